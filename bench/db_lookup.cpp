// The same statements through the database layer (a new query object per statement, as the system's code
// makes them) and directly through sqlite3 (prepared once): an indexed lookup, and a grouped SUM over
// 100,000 amounts that the layer adds exactly. Runs are repeated and interleaved, so that a busy machine
// slows both sides alike; prints the median rates and their ratios.
#include "bench/run_folder.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The lookup benchmarks ask for keys 1 to kRows, so the table must be filled with exactly that
// range for each lookup to find a row.
constexpr int kRows = 10000;
constexpr int kAmounts = 100000;
// With 100,000 amounts, each account gets 1,000 of them and the grouped sum returns 100 rows.
constexpr int kAccounts = 100;

// The path is worked out once, so the setup and both sides of the comparison use the same file.
std::string DatabaseFile() {
    static const std::string file = (bench::RunFolder() / "db_lookup.db").string();
    return file;
}

// The table looked up: companies by their primary key, on a file as in production.
void CreateData() {
    db::TDatabase database(nullptr);
    database.SetDatabaseName("Bench_Setup");
    database.Params().SetValue("SERVER NAME", DatabaseFile());
    database.Open();
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("CREATE TABLE VALMO_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(5) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60))");
    q.ExecSQL();
    q.SQL().SetText("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:codigo, :nome)");
    // One transaction spans both fills, so the 110,000 inserts are not committed one by one.
    database.StartTransaction();
    for (int i = 1; i <= kRows; ++i) {
        q.ParamByName("codigo").SetAsFloat(i);
        q.ParamByName("nome").SetAsString("Empresa " + std::to_string(i));
        q.ExecSQL();
    }
    q.SQL().SetText("CREATE TABLE VALMO_FIN.LANCAMENTO (CONTA NUMBER(5), VALOR NUMBER(15,2))");
    q.ExecSQL();
    q.SQL().SetText("INSERT INTO VALMO_FIN.LANCAMENTO (CONTA, VALOR) VALUES (:conta, :valor)");
    for (int i = 0; i < kAmounts; ++i) {
        q.ParamByName("conta").SetAsInteger(i % kAccounts);
        // Spreads the amounts over 0.00 to 9999.99 in a repeatable way: i = 1 gives 79.19 and i =
        // 127 gives 57.13. The largest product, 99999 * 7919, is about 792 million and still fits
        // a 32-bit int.
        q.ParamByName("valor").SetAsFloat((i * 7919 % 1000000) / 100.0);
        q.ExecSQL();
    }
    database.Commit();
}

// BM_LayerSum reads the column by its alias TOTAL, so the two must change together.
constexpr const char* kSumSql = "SELECT CONTA, SUM(VALOR) TOTAL FROM VALMO_FIN.LANCAMENTO GROUP BY CONTA";

// The layer's database under the alias the system's queries name.
void OpenAsDataBase(db::TDatabase& database) {
    // The layer benchmarks give their queries this same name, which is how a query finds the
    // database without a pointer to it.
    database.SetDatabaseName("Data_Base");
    database.Params().SetValue("SERVER NAME", DatabaseFile());
    database.Open();
}

// Opened without the create flag, so the file must already exist: CreateData has to run first. The
// caller closes the handle.
sqlite3* OpenDirect() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
}

void BM_LayerLookup(benchmark::State& state) {
    db::TDatabase database(nullptr);
    OpenAsDataBase(database);
    int key = 0;
    for (auto _ : state) {
        // Made inside the loop on purpose: building the query, setting its SQL and binding its
        // parameter are part of the time measured, while opening the database is not.
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select RAZAO_SOCIAL NOME from VALMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
        // The keys run 1, 2, up to 10000 and then start again at 1, the same sequence as in
        // BM_DirectLookup.
        q.ParamByName("empresa").SetAsFloat(key++ % kRows + 1);
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName("NOME").AsString());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayerLookup);

// The statement is prepared before the timed loop, so each pass pays only for binding, stepping,
// reading and resetting.
void BM_DirectLookup(benchmark::State& state) {
    sqlite3* db = OpenDirect();
    sqlite3_stmt* s = nullptr;
    // The quotes make the dotted name a single table name; without them SQLite would take the part
    // before the dot as a database name.
    sqlite3_prepare_v2(db, "SELECT RAZAO_SOCIAL FROM \"VALMO_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1", -1, &s, nullptr);
    int key = 0;
    for (auto _ : state) {
        // Bound as a double to match SetAsFloat on the layer's side.
        sqlite3_bind_double(s, 1, key++ % kRows + 1);
        std::string name;
        // The text belongs to SQLite and is valid only until the statement is stepped or reset, so
        // it is copied into name first.
        if (sqlite3_step(s) == SQLITE_ROW) name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        benchmark::DoNotOptimize(name);
        // A statement that has been stepped must be reset before it accepts the next binding.
        sqlite3_reset(s);
    }
    state.SetItemsProcessed(state.iterations());
    // The statement goes before the connection, because sqlite3_close refuses to close while one
    // is still open.
    sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectLookup);

void BM_LayerSum(benchmark::State& state) {
    db::TDatabase database(nullptr);
    OpenAsDataBase(database);
    for (auto _ : state) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(kSumSql);
        q.Open();
        double total = 0;
        // Fetches every group, so the time covers the whole result and not just the opening.
        // Adding up the totals gives the loop a value to keep.
        for (; !q.Eof(); q.Next()) total += q.FieldByName("TOTAL").AsFloat();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayerSum);

void BM_DirectSum(benchmark::State& state) {
    sqlite3* db = OpenDirect();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT CONTA, sum(VALOR) FROM \"VALMO_FIN.LANCAMENTO\" GROUP BY CONTA", -1, &s, nullptr);
    for (auto _ : state) {
        // Adds the group totals as BM_LayerSum does, so that both loops do the same work on the
        // result.
        double total = 0;
        while (sqlite3_step(s) == SQLITE_ROW) total += sqlite3_column_double(s, 1);
        benchmark::DoNotOptimize(total);
        sqlite3_reset(s);
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectSum);

// Keeps each benchmark's times per statement to print the median ratios after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base class prints its usual report first. Repetitions also yield aggregate rows such as
    // mean and median; keeping only RT_Iteration stops them from counting as measurements. The
    // adjusted time is per iteration in the benchmark's time unit, nanoseconds by default, so 1e-9
    // makes it seconds; a benchmark registered with another unit would need another factor.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.run_name.function_name].push_back(r.GetAdjustedRealTime() * 1e-9);
    }
    // These names must match the benchmark functions, since the times are stored under the
    // function name. Call it after the run, when the times are in.
    void Summary() {
        Ratio("lookup", "BM_LayerLookup", "BM_DirectLookup", "lookups/s");
        Ratio("grouped sum", "BM_LayerSum", "BM_DirectSum", "queries/s");
    }

private:
    // Sorts the stored times in place and takes the middle one: with 7 repetitions, index 3, the
    // fourth smallest. An even count gives the upper of the two middle values, and a name without
    // times gives 0.
    double Median(const std::string& name) {
        std::vector<double>& times = seconds_[name];
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    void Ratio(const char* what, const char* layerName, const char* directName, const char* unit) {
        const double layer = Median(layerName), direct = Median(directName);
        // Prints no line when either side has no times, for instance when a command-line filter
        // left it out; this also avoids dividing by zero.
        if (layer == 0 || direct == 0) return;
        // The inverse of the seconds per statement is the rate: 0.00002 s is 50,000 per second. A
        // ratio of 2.00 means the layer takes twice as long.
        std::printf("%s: layer %.0f %s, direct %.0f %s, ratio (layer time / direct time) %.2f\n", what, 1 / layer, unit,
                    1 / direct, unit, layer / direct);
    }

    // One entry per repetition, in seconds per statement, under the benchmark's function name.
    std::map<std::string, std::vector<double>> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    // Must come before the benchmarks, which open the file and read the tables made here.
    CreateData();
    // Repeated and interleaved unless the command line says otherwise (its flags come later and win).
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=7"),
                            const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    // Initialize takes the count by pointer and lowers it as it removes the flags it recognises,
    // so it needs a variable of its own.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
