// One payment of 10,000 credit items written as a generic CNAB 240 file and checked through the export,
// beside a plain loop running the same queries directly on sqlite3 (prepared once) on the same database
// file; prints both rates, then the export's time as a multiple of the plain loop's, timed in pairs. The
// export runs inside a transaction of the host's connection, as every host job does.
#include "bench/paired_ratio.h"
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
#include <stdexcept>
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
        q.SQL().SetText("INSERT INTO VALMO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                        "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, REMESSA_PIX, SITUACAO) "
                        "VALUES (9, 6000, 1, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 0, 'A')");
        q.ExecSQL();
        q.SQL().SetText("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :pasta");
        q.ParamByName("pasta").SetAsString(Folder().string() + "/");
        q.ExecSQL();
        db::TQuery title(nullptr), mode(nullptr), item(nullptr);
        for (db::TQuery* each : {&title, &mode, &item})
            each->SetDatabase(&database);
        title.SQL().SetText("INSERT INTO VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                            "CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO, DATA_VENCIMENTO, "
                            "DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, ABATIMENTO, DESPESAS, TAXA_BOLETO, VALOR_MORA, "
                            "MULTA, DESCONTO, DESCONTO_DIARIO) VALUES (:k, 1, 101, :numero, '01', "
                            "TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 0, 0, 0, "
                            "0, 0, 0, 0)");
        mode.SQL().SetText("INSERT INTO VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                           "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, "
                           "FINALIDADE_DOC, CODIGO_COMPENSACAO, COMP_TIPO_SERVICO, CODIGO_BANCO_FORNECEDOR, "
                           "CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, "
                           "DIGITO_CONTA_CORRENTE, TIPO_CONTA) VALUES (:k, :k, 9, 100, '41', '01', '018', '01', "
                           "'001', '3456', '7', '98765', '1', '01')");
        item.SQL().SetText("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                           "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                           "VALUES (VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, :k, :k)");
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

// The export on the host's payment screen over the database of DatabaseFile, writing the payment's file.
class ExportRun {
public:
    ExportRun() {
        host::OpenHostDatabase(database_, DatabaseFile());
        envio_.BindDatabase(database_);
        plugin_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database_.Handle(), nullptr);
        write_ = plugin_.Procedure<void (*)(ui::TForm**, ui::TForm*)>("ex_gera_pagamento_eletronico_cnab240");
    }
    ~ExportRun() { plugin_.Procedure<frame::LibExitProc>("LibExit")(); }

    void Run() {
        envio_.AbrePagamento(kPayment);
        senha_ = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco_Senha>(application_);
        ui::TForm* variable = &envio_;
        host::InTransaction(database_, [&] {
            write_(&variable, senha_);
            return 0;
        });
    }
    // What the run left: the confirmation form and the file.
    void CleanUp() {
        delete senha_;
        senha_ = nullptr;
        RemoveRemessaFiles();
    }
    bool FileWritten() const {
        return !user_.Messages().empty() && user_.Messages().back().text.find("gerado !") != std::string::npos;
    }

private:
    ui::ScriptedDriver user_;
    ui::TApplication application_;
    db::TDatabase database_{nullptr};
    host::TF_Enviar_Pagamento_Banco& envio_ = ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application_);
    ui::TForm* senha_ = nullptr;
    rtl::DynamicLibrary plugin_{
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib/libvalmo_banco.so").string()};
    void (*write_)(ui::TForm**, ui::TForm*) = nullptr;
};

void BM_PaymentThroughExport(benchmark::State& state) {
    ExportRun run;
    for (auto _ : state) {
        run.Run();
        state.PauseTiming();
        run.CleanUp();
        state.ResumeTiming();
    }
    if (!run.FileWritten()) state.SkipWithError("the file was not written");
    state.SetItemsProcessed(state.iterations() * kItems);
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

// The export's queries run directly on sqlite3, prepared once, on the same database file.
class PlainLoop {
public:
    PlainLoop() {
        sqlite3_open(DatabaseFile().c_str(), &db_);
        const char* items = "SELECT I.*, S.VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" I, "
                            "(SELECT SUM(VALOR_BRUTO) VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" "
                            "WHERE SEQUENCIAL_PAGAMENTO = ?1) S WHERE I.SEQUENCIAL_PAGAMENTO = ?1 "
                            "ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO";
        all_ = Prepare(items);
        batch_ = Prepare((std::string("SELECT * FROM (") + items +
                          ") V WHERE V.MODALIDADE_PAGAMENTO = ?2 "
                          "AND V.FINALIDADE_DOC = ?3")
                             .c_str());
        settled_ = Prepare("SELECT sequencial_titulo_pagar, codigo_fornecedor FROM \"VALMO_FIN.TITULO_PAGAR\" "
                           "WHERE sequencial_titulo_pagar = ? AND data_baixa IS NOT NULL");
        batches_ = Prepare("SELECT DISTINCT MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM "
                           "\"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ? "
                           "ORDER BY 1, 2");
        log_ = Prepare("SELECT * FROM \"VALMO_FIN.LOG_REMESSA_PAGFOR\"");
    }
    ~PlainLoop() {
        for (sqlite3_stmt* stmt : {all_, batch_, settled_, batches_, log_})
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    void Run() {
        sqlite3_bind_int(all_, 1, kPayment);
        while (sqlite3_step(all_) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(all_); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(all_, i));
            sqlite3_bind_int64(settled_, 1, sqlite3_column_int64(all_, 3));
            ReadAll(settled_);
        }
        sqlite3_reset(all_);
        ReadAll(log_);
        sqlite3_bind_int(batches_, 1, kPayment);
        ReadAll(batches_);
        sqlite3_bind_int(batch_, 1, kPayment);
        sqlite3_bind_text(batch_, 2, "41", -1, SQLITE_STATIC);
        sqlite3_bind_text(batch_, 3, "01", -1, SQLITE_STATIC);
        ReadAll(batch_);
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return stmt;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt *all_ = nullptr, *batch_ = nullptr, *settled_ = nullptr, *batches_ = nullptr, *log_ = nullptr;
};

void BM_QueriesOnSqlite(benchmark::State& state) {
    PlainLoop loop;
    for (auto _ : state)
        loop.Run();
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QueriesOnSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2)->MinTime(4);

// The two side by side: each iteration times one export and one plain loop right after it, so that the
// machine's changes of speed between the two benchmarks above do not enter their ratio. The iteration's
// time is the export's.
void BM_ExportBesidePlainLoop(benchmark::State& state) {
    ExportRun run;
    PlainLoop loop;
    bench::TimeInPairs(
        state, [&] { return bench::Seconds([&] { run.Run(); }); },
        [&] {
            const double seconds = bench::Seconds([&] { loop.Run(); });
            run.CleanUp();
            return seconds;
        });
    if (!run.FileWritten()) state.SkipWithError("the file was not written");
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ExportBesidePlainLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->MinWarmUpTime(2)->MinTime(8);

} // namespace
