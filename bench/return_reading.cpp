// A CNAB 240 return of 10,000 segment A details matched through the export, beside a plain loop running
// the same item lookups directly on sqlite3 (prepared once, on a table declared as the ERP's); prints both
// rates, then the export's time as a multiple of the plain loop's, timed in pairs. The export runs inside
// a transaction of the host's connection, as every host job does.
#include "bench/paired_ratio.h"
#include "frame/exports.h"
#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/jobs.h"
#include "host/return_form/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/rtl/dynamic_library.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kDetails = 10000;

std::string Detail(int key) {
    std::string line(240, ' ');
    const auto put = [&line](int start, const std::string& text) { line.replace(start - 1, text.size(), text); };
    char keyText[21];
    std::snprintf(keyText, sizeof keyText, "%020d", key);
    put(1, "00100013");
    put(14, "A");
    put(21, "34101234500000001234560FORNECEDOR");
    put(74, keyText);
    put(94, "10012026");
    put(155, "12012026000000000012345");
    put(231, "00");
    return line;
}

std::string ReturnFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "valmo_bench_return.ret").string();
    std::ofstream out(path, std::ios::binary);
    std::string header(240, ' '), batch(240, ' '), trailer(240, ' ');
    header.replace(0, 8, "00100000");
    batch.replace(0, 13, "0010001103001");
    trailer.replace(0, 8, "00199999");
    out << header << "\r\n" << batch << "\r\n";
    for (int key = 1; key <= kDetails; ++key)
        out << Detail(key) << "\r\n";
    out << trailer << "\r\n";
    return path;
}

// The export on the host's return screen, over an item table of kDetails rows and the return file.
class ExportRun {
public:
    ExportRun() {
        host::database::InstallPackages();
        database_.SetDatabaseName("Host_Base");
        database_.Params().SetValue("SERVER NAME", ":memory:");
        database_.Open();
        host::database::CreateSchema(database_.Engine());
        db::TQuery q(nullptr);
        q.SetDatabase(&database_);
        q.SQL().SetText("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (:k, :k, :k)");
        database_.StartTransaction();
        for (int key = 1; key <= kDetails; ++key) {
            q.ParamByName("k").SetAsInteger(key);
            q.ExecSQL();
        }
        database_.Commit();
        form_.BindDatabase(database_);
        form_.Edit2->SetText(ReturnFile());
        plugin_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database_.Handle(), nullptr);
        read_ = plugin_.Procedure<void (*)(ui::TForm**)>("ex_processar_retorno_cnab240");
    }
    ~ExportRun() { plugin_.Procedure<frame::LibExitProc>("LibExit")(); }

    void Run() {
        ui::TForm* variable = &form_;
        host::InTransaction(database_, [&] {
            read_(&variable);
            return 0;
        });
    }
    bool AllDetailsRead() const { return form_.Q_Retorno->RecordCount() == kDetails; }

private:
    ui::ScriptedDriver user_;
    ui::TApplication application_;
    db::TDatabase database_{nullptr};
    host::TF_Processar_Retorno& form_ = ui::CreateForm<host::TF_Processar_Retorno>(application_);
    rtl::DynamicLibrary plugin_{
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib/libvalmo_banco.so").string()};
    void (*read_)(ui::TForm**) = nullptr;
};

// The same lookups prepared once directly on sqlite3, on a table declared as the ERP's.
class PlainLoop {
public:
    PlainLoop() {
        sqlite3_open(":memory:", &db_);
        sqlite3_exec(db_,
                     // The table as the ERP schema declares it, so that both sides look up the same index.
                     "CREATE TABLE item (sequencial_item_pagamento NUMBER(15) NOT NULL PRIMARY KEY, "
                     "sequencial_titulo_pagar NUMBER(15), id_titulo_pagar_modalidade NUMBER(15), retorno VARCHAR2(1))",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        for (int key = 1; key <= kDetails; ++key)
            sqlite3_exec(db_, ("INSERT INTO item VALUES (" + std::to_string(key) + ", 1, 1, NULL)").c_str(), nullptr,
                         nullptr, nullptr);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "select sequencial_titulo_pagar, id_titulo_pagar_modalidade from item where "
                           "sequencial_item_pagamento = ? and (retorno <> 'O' or retorno is null)",
                           -1, &stmt_, nullptr);
    }
    ~PlainLoop() {
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }

    void Run() {
        for (int key = 1; key <= kDetails; ++key) {
            sqlite3_bind_int64(stmt_, 1, key);
            if (sqlite3_step(stmt_) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(stmt_, 0));
            sqlite3_reset(stmt_);
        }
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

void BM_ReturnThroughExport(benchmark::State& state) {
    ExportRun run;
    for (auto _ : state)
        run.Run();
    if (!run.AllDetailsRead()) state.SkipWithError("details were lost");
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_ReturnThroughExport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

void BM_LookupsOnSqlite(benchmark::State& state) {
    PlainLoop loop;
    for (auto _ : state)
        loop.Run();
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_LookupsOnSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// The two side by side: each iteration times one export and one plain loop right after it, so that the
// machine's changes of speed between the two benchmarks above do not enter their ratio. The iteration's
// time is the export's.
void BM_ExportBesidePlainLoop(benchmark::State& state) {
    ExportRun run;
    PlainLoop loop;
    bench::TimeInPairs(
        state, [&] { return bench::Seconds([&] { run.Run(); }); },
        [&] {
            loop.Run(); // untimed: the loop is timed in the cache it left itself, as when it runs alone
            return bench::Seconds([&] { loop.Run(); });
        });
    if (!run.AllDetailsRead()) state.SkipWithError("details were lost");
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_ExportBesidePlainLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->MinWarmUpTime(1)->MinTime(4);

} // namespace
