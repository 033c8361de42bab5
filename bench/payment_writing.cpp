// One payment of 10,000 credit items written as a generic CNAB 240 file and checked through the export,
// beside a plain loop running the same queries directly on sqlite3 (prepared once) on the same database
// file; prints both rates. The export runs inside a transaction of the host's connection, as every host job
// does.
#include "frame/exports.h"
#include "host/demo_data.h"
#include "host/jobs.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/payment_forms/enviar_pagamento_banco_senha.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/rtl/dynamic_library.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kItems = 10000;
constexpr int kPayment = 9;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "valmo_bench_remessa";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The demo database with one more payment of kItems titles paid by TED, in a file both loops open.
std::string DatabaseFile() {
    static const std::string file = [] {
        const std::string path = (Folder() / "erp.db").string();
        host::CreateDemoDatabase(path, true);
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, path);
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        database.StartTransaction();
        q.SQL().SetText("INSERT INTO VALMO_FIN.PAGAMENTO_ELETRONICO VALUES (9, 6000, 1, 1, "
                        "TO_DATE('16/12/2026', 'DD/MM/YYYY'), NULL, 0, 'A', NULL)");
        q.ExecSQL();
        q.SQL().SetText("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :pasta");
        q.ParamByName("pasta").SetAsString(Folder().string() + "/");
        q.ExecSQL();
        db::TQuery title(nullptr), mode(nullptr), item(nullptr);
        for (db::TQuery* each : {&title, &mode, &item})
            each->SetDatabase(&database);
        title.SQL().SetText("INSERT INTO VALMO_FIN.TITULO_PAGAR VALUES (:k, 1, 101, :numero, '01', "
                            "TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 0, 0, 0, "
                            "0, 0, 0, NULL, NULL, 0, NULL)");
        mode.SQL().SetText("INSERT INTO VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                           "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, "
                           "FINALIDADE_DOC, CODIGO_COMPENSACAO, COMP_TIPO_SERVICO, CODIGO_BANCO_FORNECEDOR, "
                           "CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, "
                           "DIGITO_CONTA_CORRENTE, TIPO_CONTA) VALUES (:k, :k, 9, 100, '41', '01', '018', '01', "
                           "'001', '3456', '7', '98765', '1', '01')");
        item.SQL().SetText("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES "
                           "(VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, :k, :k, NULL)");
        for (int k = 100000; k < 100000 + kItems; ++k) {
            title.ParamByName("k").SetAsInteger(k);
            title.ParamByName("numero").SetAsString(std::to_string(k));
            mode.ParamByName("k").SetAsInteger(k);
            item.ParamByName("k").SetAsInteger(k);
            title.ExecSQL();
            mode.ExecSQL();
            item.ExecSQL();
        }
        database.Commit();
        return path;
    }();
    return file;
}

void RemoveRemessaFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (entry.path().extension() == ".REM") std::filesystem::remove(entry.path());
}

void BM_PaymentThroughExport(benchmark::State& state) {
    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, DatabaseFile());
    auto& envio = ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application);
    envio.BindDatabase(database);
    rtl::DynamicLibrary plugin(
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib/libvalmo_banco.so").string());
    plugin.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database.Handle(), nullptr);
    const auto write = plugin.Procedure<void (*)(ui::TForm**, ui::TForm*)>("ex_gera_pagamento_eletronico_cnab240");
    for (auto _ : state) {
        envio.AbrePagamento(kPayment);
        auto& senha = ui::CreateForm<host::TF_Enviar_Pagamento_Banco_Senha>(application);
        ui::TForm* variable = &envio;
        host::InTransaction(database, [&] {
            write(&variable, &senha);
            return 0;
        });
        state.PauseTiming();
        delete &senha;
        RemoveRemessaFiles();
        state.ResumeTiming();
    }
    if (user.Messages().empty() || user.Messages().back().text.find("gerado !") == std::string::npos)
        state.SkipWithError("the file was not written");
    state.SetItemsProcessed(state.iterations() * kItems);
    plugin.Procedure<frame::LibExitProc>("LibExit")();
}
// Both loops warm up and run several iterations: a lone first run varies widely and is not the steady rate.
BENCHMARK(BM_PaymentThroughExport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2)->MinTime(4);

// Steps through the rows reading every column as text.
void ReadAll(sqlite3_stmt* stmt) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
    sqlite3_reset(stmt);
}

void BM_QueriesOnSqlite(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(DatabaseFile().c_str(), &db);
    const auto prepare = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        return stmt;
    };
    const char* items = "SELECT I.*, S.VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" I, "
                        "(SELECT SUM(VALOR_BRUTO) VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" "
                        "WHERE SEQUENCIAL_PAGAMENTO = ?1) S WHERE I.SEQUENCIAL_PAGAMENTO = ?1 "
                        "ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO";
    sqlite3_stmt* all = prepare(items);
    sqlite3_stmt* batch = prepare((std::string("SELECT * FROM (") + items +
                                   ") V WHERE V.MODALIDADE_PAGAMENTO = ?2 "
                                   "AND V.FINALIDADE_DOC = ?3")
                                      .c_str());
    sqlite3_stmt* settled = prepare("SELECT sequencial_titulo_pagar, codigo_fornecedor FROM \"VALMO_FIN.TITULO_PAGAR\" "
                                    "WHERE sequencial_titulo_pagar = ? AND data_baixa IS NOT NULL");
    sqlite3_stmt* batches = prepare("SELECT DISTINCT MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM "
                                    "\"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ? "
                                    "ORDER BY 1, 2");
    sqlite3_stmt* log = prepare("SELECT * FROM \"VALMO_FIN.LOG_REMESSA_PAGFOR\"");
    for (auto _ : state) {
        sqlite3_bind_int(all, 1, kPayment);
        while (sqlite3_step(all) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(all); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(all, i));
            sqlite3_bind_int64(settled, 1, sqlite3_column_int64(all, 3));
            ReadAll(settled);
        }
        sqlite3_reset(all);
        ReadAll(log);
        sqlite3_bind_int(batches, 1, kPayment);
        ReadAll(batches);
        sqlite3_bind_int(batch, 1, kPayment);
        sqlite3_bind_text(batch, 2, "41", -1, SQLITE_STATIC);
        sqlite3_bind_text(batch, 3, "01", -1, SQLITE_STATIC);
        ReadAll(batch);
    }
    for (sqlite3_stmt* stmt : {all, batch, settled, batches, log})
        sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QueriesOnSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2)->MinTime(4);

} // namespace
