// A return file of 10,000 matched details read through each reader's export, beside a plain loop running
// the same item lookups directly on sqlite3 (prepared once, on a table declared as the ERP's); prints both
// rates for the CNAB 240 reader, then each reader's time as a multiple of its plain loop's, timed in pairs.
// The export runs on the host's connection outside any transaction of the host, as the return job runs it.
// A reader is one line of the table of readers: its export, its file's lines and the statement of its lookup.
#include "bench/paired_ratio.h"
#include "bench/return_lines.h"
#include "bench/run_folder.h"
#include "frame/exports.h"
#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/return_form/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/rtl/dynamic_library.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Cnab240Detail;
using bench::Digits;
using bench::Line;

constexpr int kDetails = 10000;

std::string PagforDetail(int key) {
    return Line(500, {{3, "012345678000199"},
                      {18, "FORNECEDOR"},
                      {96, "341012345000000001234506"},
                      {120, "D" + Digits(15, key)},
                      {166, "20260110"},
                      {195, "0000012345"},
                      {205, "000000000012345"},
                      {250, "01"},
                      {264, "0120260112"},
                      {279, "BW"},
                      {416, "NF 1"}});
}

std::string UnibancoDetail(int key) {
    return Line(403, {{1, "2"},
                      {44, "034112340000012345"},
                      {62, "00000000000012345"},
                      {79, Digits(15, key)},
                      {106, "FORNECEDOR"},
                      {253, "100126"},
                      {324, "56"},
                      {351, "120126"},
                      {376, "52"}});
}

std::string SafraDetail(int key) {
    return Line(400, {{38, "D" + Digits(24, key) + "12345678000199"},
                      {80, "NF 1"},
                      {108, "L00"},
                      {147, "1001260000000012345"},
                      {218, "0000000012345"},
                      {247, "3410004321"},
                      {260, "0000054321"},
                      {296, "FORNECEDOR"},
                      {385, "120126"}});
}

// A CNAB 240 segment A of a reader's own demo file with the key put at 74, `width` digits wide.
std::string OwnCnab240Detail(const char* demo, int width, int key) {
    std::string line = demo;
    line.replace(73, static_cast<size_t>(width), Digits(width, key));
    return line;
}

std::string RealDetail(int key) {
    return OwnCnab240Detail("3560001300001A   0003560050160000055443321 FORNECEDOR DEMO 1             0000000000000000009516122026                  000000000012500                    16122026000000000012500                                                     00        ",
                            20, key);
}

std::string ItauDetail(int key) {
    return OwnCnab240Detail("3410001300001A   0003410074500000000332217 FORNECEDOR DEMO 1             0000000000000000007016122026                  000000000012500                    16122026000000000012500                                                     00        ",
                            20, key);
}

std::string SantanderDetail(int key) {
    return OwnCnab240Detail("0330001300001A   0000330445500001300123456 FORNECEDOR DEMO 1             0000000000000000011316122026                  000000000012500                    16122026000000000012500                                                     00        ",
                            20, key);
}

std::string HsbcDetail(int key) {
    return OwnCnab240Detail("3990001300001A   0003990021520000000987654 FORNECEDOR DEMO 1             0000000000000061    16122026                  000000000012500                                                                                                00        ",
                            16, key);
}

struct Reader {
    const char* bank;              // the export's suffix
    std::vector<std::string> head; // the lines before the details
    std::string (*detail)(int key);
    const char* lookup; // the reader's statement on the plain loop's table
};

const char* const kItemLookup = "select sequencial_titulo_pagar, id_titulo_pagar_modalidade from item where "
                                "sequencial_item_pagamento = ? and (retorno <> 'O' or retorno is null)";
const char* const kModalityLookup = "select id_titulo_pagar_modalidade from item where "
                                    "sequencial_item_pagamento = ? and (retorno <> 'O' or retorno is null)";

// clang-format off
const Reader kReaders[] = {
    // bank          lines before the details                                            detail          lookup
    {"cnab240",      {Line(240, {{1, "00100000"}}), Line(240, {{1, "0010001103001"}})},   Cnab240Detail,  kItemLookup},
    {"brasil",       {Line(240, {{1, "00100000"}}), Line(240, {{1, "0010001103001"}})},   Cnab240Detail,  kItemLookup},
    {"bradescocnab240", {Line(240, {{1, "23700000"}}), Line(240, {{1, "2370001103001"}})}, Cnab240Detail, kItemLookup},
    {"bradesco",     {Line(500, {{1, "0"}, {68, "0"}, {106, "2"}})},                      PagforDetail,   kModalityLookup},
    {"unibanco",     {Line(403, {{1, "0"}})},                                             UnibancoDetail, kItemLookup},
    {"safra",        {Line(400, {{1, "0"}, {2, "2"}})},                                   SafraDetail,    kModalityLookup},
    {"real", {"35600000                                                                VALMO DEMO                                                                                                                                                              ", "35600011C2001                                                                                                                                                                                                                                   "}, RealDetail, kItemLookup},
    {"itau", {"34100000                                                                VALMO DEMO                                                                                                                                                              ", "34100011C2001                                                                                                                                                                                                                                   "}, ItauDetail, kItemLookup},
    {"santander", {"03300000                                                                VALMO DEMO                                                            2                                                                                                 ", "03300011C2001                                                                                                                                                                                                                                   "}, SantanderDetail, kItemLookup},
    {"hsbc", {"39900000                                                                VALMO DEMO                                                                                                  0                                                           ", "39900011C2001                                                                                                                                                                                                                                   "}, HsbcDetail, kItemLookup},
};
// clang-format on

std::string ReturnFile(const Reader& reader) {
    const std::string path = (bench::RunFolder() / (std::string(reader.bank) + ".ret")).string();
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : reader.head)
        out << line << "\r\n";
    for (int key = 1; key <= kDetails; ++key)
        out << reader.detail(key) << "\r\n";
    out << Line(static_cast<int>(reader.head.front().size()), {{1, "9"}}) << "\r\n"; // the trailer
    return path;
}

// The export on the host's return screen, over an item table of kDetails rows and the return file.
class ExportRun {
public:
    explicit ExportRun(const Reader& reader) {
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
        form_.Edit2->SetText(ReturnFile(reader));
        plugin_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database_.Handle(), nullptr);
        read_ = plugin_.Procedure<void (*)(ui::TForm**)>(std::string("ex_processar_retorno_") + reader.bank);
    }
    ~ExportRun() { plugin_.Procedure<frame::LibExitProc>("LibExit")(); }

    void Run() {
        ui::TForm* variable = &form_;
        read_(&variable);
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
    explicit PlainLoop(const Reader& reader) {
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
        sqlite3_prepare_v2(db_, reader.lookup, -1, &stmt_, nullptr);
        columns_ = sqlite3_column_count(stmt_);
    }
    ~PlainLoop() {
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }

    void Run() {
        for (int key = 1; key <= kDetails; ++key) {
            sqlite3_bind_int64(stmt_, 1, key);
            if (sqlite3_step(stmt_) == SQLITE_ROW) // each column the reader takes from its item
                for (int column = 0; column < columns_; ++column)
                    benchmark::DoNotOptimize(sqlite3_column_int64(stmt_, column));
            sqlite3_reset(stmt_);
        }
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int columns_ = 0;
};

void BM_ReturnThroughExport(benchmark::State& state) {
    ExportRun run(kReaders[0]);
    for (auto _ : state)
        run.Run();
    if (!run.AllDetailsRead()) state.SkipWithError("details were lost");
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_ReturnThroughExport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

void BM_LookupsOnSqlite(benchmark::State& state) {
    PlainLoop loop(kReaders[0]);
    for (auto _ : state)
        loop.Run();
    state.SetItemsProcessed(state.iterations() * kDetails);
}
BENCHMARK(BM_LookupsOnSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// Each reader beside its plain loop: each iteration times one export and one plain loop right after it, so
// that the machine's changes of speed between the two benchmarks above do not enter their ratio. The
// iteration's time is the export's.
void BM_ExportBesidePlainLoop(benchmark::State& state, const Reader& reader) {
    ExportRun run(reader);
    PlainLoop loop(reader);
    bench::TimeInPairs(
        state, [&] { return bench::Seconds([&] { run.Run(); }); },
        [&] {
            loop.Run(); // untimed: the loop is timed in the cache it left itself, as when it runs alone
            return bench::Seconds([&] { loop.Run(); });
        });
    if (!run.AllDetailsRead()) state.SkipWithError("details were lost");
    state.SetItemsProcessed(state.iterations() * kDetails);
}

const bool kRegistered = [] {
    for (const Reader& reader : kReaders)
        benchmark::RegisterBenchmark((std::string("BM_ExportBesidePlainLoop/") + reader.bank).c_str(),
                                     BM_ExportBesidePlainLoop, reader)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinWarmUpTime(1)
            ->MinTime(4);
    return true;
}();

} // namespace
