// A CNAB 240 return of 10,000 segment A details matched through the export, beside a plain loop running
// the same item lookups directly on sqlite3 (prepared once, on a table declared as the ERP's); prints both
// rates. The export runs inside a transaction of the host's connection, as every host job does.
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

void BM_ReturnThroughExport(benchmark::State& state) {
    ui::ScriptedDriver user;
    ui::TApplication application;
    host::database::InstallPackages();
    db::TDatabase database(nullptr);
    database.SetDatabaseName("Host_Base");
    database.Params().SetValue("SERVER NAME", ":memory:");
    database.Open();
    host::database::CreateSchema(database.Engine());
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (:k, :k, :k, NULL)");
    database.StartTransaction();
    for (int key = 1; key <= kDetails; ++key) {
        q.ParamByName("k").SetAsInteger(key);
        q.ExecSQL();
    }
    database.Commit();

    auto& form = ui::CreateForm<host::TF_Processar_Retorno>(application);
    form.BindDatabase(database);
    form.Edit2->SetText(ReturnFile());

    rtl::DynamicLibrary plugin(
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib/libvalmo_banco.so").string());
    plugin.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database.Handle(), nullptr);
    const auto read = plugin.Procedure<void (*)(ui::TForm**)>("ex_processar_retorno_cnab240");
    ui::TForm* variable = &form;
    for (auto _ : state)
        host::InTransaction(database, [&] {
            read(&variable);
            return 0;
        });
    if (form.Q_Retorno->RecordCount() != kDetails) state.SkipWithError("details were lost");
    state.SetItemsProcessed(state.iterations() * kDetails);
    plugin.Procedure<frame::LibExitProc>("LibExit")();
}
BENCHMARK(BM_ReturnThroughExport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

void BM_LookupsOnSqlite(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 // The table as the ERP schema declares it, so that both sides look up the same index.
                 "CREATE TABLE item (sequencial_item_pagamento NUMBER(15) NOT NULL PRIMARY KEY, "
                 "sequencial_titulo_pagar NUMBER(15), id_titulo_pagar_modalidade NUMBER(15), retorno VARCHAR2(1))",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int key = 1; key <= kDetails; ++key)
        sqlite3_exec(db, ("INSERT INTO item VALUES (" + std::to_string(key) + ", 1, 1, NULL)").c_str(), nullptr,
                     nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "select sequencial_titulo_pagar, id_titulo_pagar_modalidade from item where "
                       "sequencial_item_pagamento = ? and (retorno <> 'O' or retorno is null)",
                       -1, &stmt, nullptr);
    for (auto _ : state) {
        for (int key = 1; key <= kDetails; ++key) {
            sqlite3_bind_int64(stmt, 1, key);
            if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_LookupsOnSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

} // namespace
