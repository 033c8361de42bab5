// One payment of 10,000 credit items written and checked through each writer's export, beside a plain loop
// running the same queries directly on sqlite3 (prepared once) on the same database file; for each writer
// prints both rates, then the export's time as a multiple of the plain loop's, timed in pairs. The export
// runs on the host's connection outside any transaction of the host, as on the ERP's, so each statement it
// runs outside its own transactions commits by itself. Adding a writer is adding its row to kWriters.
#include "bench/paired_ratio.h"
#include "bench/run_folder.h"
#include "frame/exports.h"
#include "host/demo_bank_payments.h"
#include "host/demo_data.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/payment_forms/enviar_pagamento_banco_senha.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "platform/rtl/dynamic_library.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 10000;

// What a writer's plain loop runs besides the items query, the log and the settled-title test of each title:
// the queries the export runs for its item checks and its records.
struct PlainQueries {
    bool supplierPerTitle = false;    // the supplier's TIPO_PESSOA, for the CPF/CNPJ test
    bool switchPerTitle = false;      // the configuration switch validar_cnpj_cpf, read again for each title
    bool batches = false;             // the batch query, and the items reopened for each batch
    bool controlFieldPerItem = false; // a control field the database computes for each item
};

struct Writer {
    const char* writer; // the export's suffix
    PlainQueries plain;
};

// clang-format off
const Writer kWriters[] = {
    {"cnab240",         {.batches = true}},
    {"itau",            {.supplierPerTitle = true, .batches = true}},
    {"bradescocnab240", {.batches = true}},
    {"brasil",          {.batches = true}},
    {"santander",       {.supplierPerTitle = true, .switchPerTitle = true, .batches = true}},
    {"bradesco",        {.supplierPerTitle = true}},
    {"safra",           {.supplierPerTitle = true, .switchPerTitle = true}},
    {"citibank",        {.supplierPerTitle = true}},
    {"unibanco",        {.supplierPerTitle = true, .controlFieldPerItem = true}},
    {"real",            {.supplierPerTitle = true, .batches = true}},
    {"hsbc",            {.supplierPerTitle = true, .batches = true}},
};
// clang-format on

// The writer's demo payment; the benchmark's payment of the writer is 100 more, on the same account.
const host::DemoBankPayment& Demo(const std::string& writer) {
    for (const host::DemoBankPayment& demo : host::DemoBankPayments())
        if (demo.writer == writer) return demo;
    throw std::runtime_error("no demo payment for the writer " + writer);
}
int Payment(const std::string& writer) { return Demo(writer).payment + 100; }

class Sqlite {
public:
    explicit Sqlite(const std::string& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~Sqlite() { sqlite3_close(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    void Exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
    }
    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
        return stmt;
    }

private:
    sqlite3* db_ = nullptr;
};

// Copies the row of `table` whose `key` is `from`, once for each of the new keys, with the changes of `set`
// (an UPDATE's SET list over the copy, where ?1 is the new key).
void CopyRow(Sqlite& db, const std::string& table, const std::string& key, long from, const std::vector<long>& keys,
             const std::string& set) {
    db.Exec("CREATE TEMP TABLE COPIA AS SELECT * FROM \"" + table + "\" WHERE " + key + " = " + std::to_string(from));
    sqlite3_stmt* change = db.Prepare("UPDATE COPIA SET " + set);
    sqlite3_stmt* insert = db.Prepare("INSERT INTO \"" + table + "\" SELECT * FROM COPIA");
    for (long k : keys) {
        sqlite3_bind_int64(change, 1, k);
        if (sqlite3_step(change) != SQLITE_DONE || sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error("copying a row of " + table + " failed");
        sqlite3_reset(change);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(change);
    sqlite3_finalize(insert);
    db.Exec("DROP TABLE COPIA");
}

// The demo database in a file both loops open, with one more payment per writer: its demo payment's first
// title, a credit in account, copied kItems times (each title its own number).
std::string DatabaseFile() {
    static const std::string file = [] {
        const std::string path = (bench::RunFolder() / "erp.db").string();
        host::CreateDemoDatabase(path, true);
        Sqlite db(path);
        db.Exec("BEGIN");
        db.Exec("UPDATE \"VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO\" SET DIRETORIO_ARQUIVO_REMESSA = '" +
                bench::RunFolder().string() + "/'");
        for (const Writer& w : kWriters) {
            const int demo = Demo(w.writer).payment, payment = Payment(w.writer);
            const long title = demo * 100 + 1;
            CopyRow(db, "VALMO_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO", demo, {payment},
                    "SEQUENCIAL_PAGAMENTO = ?1, NUMERO_PAGAMENTO = ?1");
            std::vector<long> keys;
            for (long k = 1; k <= kItems; ++k)
                keys.push_back(payment * 100000L + k);
            CopyRow(db, "VALMO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", title, keys,
                    "SEQUENCIAL_TITULO_PAGAR = ?1, NUMERO_TITULO = ?1");
            CopyRow(db, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE", title, keys,
                    "ID_TITULO_PAGAR_MODALIDADE = ?1, SEQUENCIAL_TITULO_PAGAR = ?1, SEQUENCIAL_PAGAMENTO = " +
                        std::to_string(payment));
            CopyRow(db, "VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO", "ID_TITULO_PAGAR_MODALIDADE", title, keys,
                    "SEQUENCIAL_ITEM_PAGAMENTO = ?1, SEQUENCIAL_TITULO_PAGAR = ?1, ID_TITULO_PAGAR_MODALIDADE = ?1");
        }
        db.Exec("COMMIT");
        return path;
    }();
    return file;
}

void RemoveRemessaFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(bench::RunFolder()))
        if (entry.path().filename().string().starts_with("PG")) std::filesystem::remove(entry.path());
}

// The writer's export on the host's payment screen over the database of DatabaseFile, writing the payment's
// file.
class ExportRun {
public:
    explicit ExportRun(const std::string& writer) : payment_(Payment(writer)) {
        host::OpenHostDatabase(database_, DatabaseFile());
        envio_.BindDatabase(database_);
        plugin_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database_.Handle(), nullptr);
        write_ = plugin_.Procedure<void (*)(ui::TForm**, ui::TForm*)>("ex_gera_pagamento_eletronico_" + writer);
    }
    ~ExportRun() { plugin_.Procedure<frame::LibExitProc>("LibExit")(); }

    void Run() {
        envio_.AbrePagamento(payment_);
        senha_ = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco_Senha>(application_);
        ui::TForm* variable = &envio_;
        write_(&variable, senha_);
    }
    // What the run left: the confirmation form and the file.
    void CleanUp() {
        delete senha_;
        senha_ = nullptr;
        RemoveRemessaFiles();
    }
    // Whether the last run ended with the success message.
    bool FileWritten() const {
        return !user_.Messages().empty() && user_.Messages().back().text.find(" gerado") != std::string::npos;
    }
    std::string Messages() const {
        std::string all;
        for (const std::string& text : user_.MessageTexts())
            all += text + "; ";
        return all;
    }

private:
    int payment_;
    ui::ScriptedDriver user_;
    ui::TApplication application_;
    db::TDatabase database_{nullptr};
    host::TF_Enviar_Pagamento_Banco& envio_ = ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application_);
    ui::TForm* senha_ = nullptr;
    rtl::DynamicLibrary plugin_{
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lib/libvalmo_banco.so").string()};
    void (*write_)(ui::TForm**, ui::TForm*) = nullptr;
};

void ExpectWritten(benchmark::State& state, const ExportRun& run) {
    if (!run.FileWritten()) state.SkipWithError(("the file was not written: " + run.Messages()).c_str());
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_PaymentThroughExport(benchmark::State& state, const Writer& w) {
    ExportRun run(w.writer);
    for (auto _ : state) {
        run.Run();
        state.PauseTiming();
        run.CleanUp();
        state.ResumeTiming();
    }
    ExpectWritten(state, run);
}

// Steps through the rows reading every column as text.
void ReadAll(sqlite3_stmt* stmt) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
    sqlite3_reset(stmt);
}

// The writer's queries run directly on sqlite3, prepared once, on the same database file.
class PlainLoop {
public:
    explicit PlainLoop(const Writer& w) : plain_(w.plain), payment_(Payment(w.writer)), db_(DatabaseFile()) {
        const std::string items = "SELECT I.*, S.VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" I, "
                                  "(SELECT SUM(VALOR_BRUTO) VALOR_TOTAL FROM \"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" "
                                  "WHERE SEQUENCIAL_PAGAMENTO = ?1) S WHERE I.SEQUENCIAL_PAGAMENTO = ?1 "
                                  "ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO";
        all_ = db_.Prepare(items);
        batch_ = db_.Prepare("SELECT * FROM (" + items + ") V WHERE V.MODALIDADE_PAGAMENTO = ?2 " +
                             "AND V.FINALIDADE_DOC = ?3");
        settled_ = db_.Prepare("SELECT sequencial_titulo_pagar, codigo_fornecedor FROM \"VALMO_FIN.TITULO_PAGAR\" "
                               "WHERE sequencial_titulo_pagar = ? AND data_baixa IS NOT NULL");
        supplier_ = db_.Prepare("SELECT TIPO_PESSOA FROM \"VALMO_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = ?");
        switch_ = db_.Prepare("SELECT VALIDAR_CNPJ_CPF FROM CONFIG_VALMO");
        batches_ = db_.Prepare("SELECT DISTINCT MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM "
                               "\"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ? "
                               "ORDER BY 1, 2");
        log_ = db_.Prepare("SELECT * FROM \"VALMO_FIN.LOG_REMESSA_PAGFOR\"");
        control_ = db_.Prepare("SELECT (CAST(?1 AS INTEGER) + CAST(?2 AS INTEGER)) * CAST(?3 AS INTEGER)");
    }
    ~PlainLoop() {
        for (sqlite3_stmt* stmt : {all_, batch_, settled_, supplier_, switch_, batches_, log_, control_})
            sqlite3_finalize(stmt);
    }
    PlainLoop(const PlainLoop&) = delete;
    PlainLoop& operator=(const PlainLoop&) = delete;

    void Run() {
        sqlite3_bind_int(all_, 1, payment_);
        while (sqlite3_step(all_) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(all_); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(all_, i));
            sqlite3_bind_int64(settled_, 1, sqlite3_column_int64(all_, 3));
            ReadAll(settled_);
            if (plain_.switchPerTitle) ReadAll(switch_);
            if (plain_.supplierPerTitle) {
                sqlite3_bind_int64(supplier_, 1, sqlite3_column_int64(all_, 5));
                ReadAll(supplier_);
            }
            if (plain_.controlFieldPerItem) {
                for (int i = 1; i <= 3; ++i)
                    sqlite3_bind_text(control_, i, "000012345678901234", -1, SQLITE_STATIC);
                ReadAll(control_);
            }
        }
        sqlite3_reset(all_);
        ReadAll(log_);
        if (!plain_.batches) return;
        sqlite3_bind_int(batches_, 1, payment_);
        while (sqlite3_step(batches_) == SQLITE_ROW) {
            sqlite3_bind_int(batch_, 1, payment_);
            sqlite3_bind_text(batch_, 2, reinterpret_cast<const char*>(sqlite3_column_text(batches_, 0)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(batch_, 3, reinterpret_cast<const char*>(sqlite3_column_text(batches_, 1)), -1,
                              SQLITE_TRANSIENT);
            ReadAll(batch_);
        }
        sqlite3_reset(batches_);
    }

private:
    PlainQueries plain_;
    int payment_;
    Sqlite db_;
    sqlite3_stmt *all_ = nullptr, *batch_ = nullptr, *settled_ = nullptr, *supplier_ = nullptr,
                 *switch_ = nullptr, *batches_ = nullptr, *log_ = nullptr, *control_ = nullptr;
};

void BM_QueriesOnSqlite(benchmark::State& state, const Writer& w) {
    PlainLoop loop(w);
    for (auto _ : state)
        loop.Run();
    state.SetItemsProcessed(state.iterations() * kItems);
}

// The two side by side: each iteration times one export and one plain loop right after it, so that the
// machine's changes of speed between the two benchmarks above do not enter their ratio. The iteration's
// time is the export's.
void BM_ExportBesidePlainLoop(benchmark::State& state, const Writer& w) {
    ExportRun run(w.writer);
    PlainLoop loop(w);
    bench::TimeInPairs(
        state, [&] { return bench::Seconds([&] { run.Run(); }); },
        [&] {
            const double seconds = bench::Seconds([&] { loop.Run(); });
            run.CleanUp();
            return seconds;
        });
    ExpectWritten(state, run);
}

// Every loop warms up and runs several iterations: a lone first run varies widely and is not the steady rate.
const bool kRegistered = [] {
    for (const Writer& w : kWriters) {
        const std::string name = std::string("/") + w.writer;
        benchmark::RegisterBenchmark(("BM_PaymentThroughExport" + name).c_str(), BM_PaymentThroughExport, w)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(2)
            ->MinTime(4);
        benchmark::RegisterBenchmark(("BM_QueriesOnSqlite" + name).c_str(), BM_QueriesOnSqlite, w)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(2)
            ->MinTime(4);
        benchmark::RegisterBenchmark(("BM_ExportBesidePlainLoop" + name).c_str(), BM_ExportBesidePlainLoop, w)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinWarmUpTime(2)
            ->MinTime(8);
    }
    return true;
}();

} // namespace
