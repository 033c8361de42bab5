// The same indexed lookup through the database layer (a new query object per statement, as the system's
// code makes them) and directly through sqlite3 (prepared once); prints both rates and their ratio.
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr int kRows = 10000;

std::string DatabaseFile() {
    static const std::string file = (std::filesystem::temp_directory_path() / "valmo_bench_db_lookup.db").string();
    return file;
}

// The table looked up: companies by their primary key, on a file as in production.
void CreateData() {
    std::filesystem::remove(DatabaseFile());
    db::TDatabase database(nullptr);
    database.SetDatabaseName("Bench_Setup");
    database.Params().SetValue("SERVER NAME", DatabaseFile());
    database.Open();
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("CREATE TABLE VALMO_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(5) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60))");
    q.ExecSQL();
    q.SQL().SetText("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:codigo, :nome)");
    database.StartTransaction();
    for (int i = 1; i <= kRows; ++i) {
        q.ParamByName("codigo").SetAsFloat(i);
        q.ParamByName("nome").SetAsString("Empresa " + std::to_string(i));
        q.ExecSQL();
    }
    database.Commit();
}

void BM_LayerLookup(benchmark::State& state) {
    db::TDatabase database(nullptr);
    database.SetDatabaseName("Data_Base");
    database.Params().SetValue("SERVER NAME", DatabaseFile());
    database.Open();
    int key = 0;
    for (auto _ : state) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select RAZAO_SOCIAL NOME from VALMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
        q.ParamByName("empresa").SetAsFloat(key++ % kRows + 1);
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName("NOME").AsString());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayerLookup);

void BM_DirectLookup(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT RAZAO_SOCIAL FROM \"VALMO_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1", -1, &s, nullptr);
    int key = 0;
    for (auto _ : state) {
        sqlite3_bind_double(s, 1, key++ % kRows + 1);
        std::string name;
        if (sqlite3_step(s) == SQLITE_ROW) name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        benchmark::DoNotOptimize(name);
        sqlite3_reset(s);
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectLookup);

// Keeps each benchmark's time per lookup to print the ratio after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e-9;
    }
    void Summary() const {
        const auto layer = seconds_.find("BM_LayerLookup"), direct = seconds_.find("BM_DirectLookup");
        if (layer == seconds_.end() || direct == seconds_.end()) return;
        std::printf("layer:  %.0f lookups/s\ndirect: %.0f lookups/s\nratio (layer time / direct time): %.2f\n",
                    1 / layer->second, 1 / direct->second, layer->second / direct->second);
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    CreateData();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    std::filesystem::remove(DatabaseFile());
    return 0;
}
