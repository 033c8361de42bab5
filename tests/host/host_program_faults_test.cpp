// The host program under faults and odd input: a full disk (a size limit on the files it writes), a
// read-only database, files that are no ERP database, a FIFO, odd answers and command lines. After each
// failure the database and the folders hold nothing half done.
#include "fault_runs.h"
#include "host/demo_documents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using hosttest::HostProgram;
using hosttest::FileText;
using hosttest::Names;
using hosttest::ProgramRun;
using hosttest::RunHost;
using hosttest::QueryFile;
using hosttest::RunHostOnFullDisk;

namespace fs = std::filesystem;

// Smaller than the demo database: init cannot build it.
constexpr rlim_t kFullDisk = 96 * 1024;

// The tables of a SQLite file, read without the project's layers (which would add theirs).
std::vector<std::string> SqliteTables(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &statement,
                       nullptr);
    std::vector<std::string> tables;
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return tables;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The command that runs the program with a tmpfs of the size mounted on the folder, in a mount namespace of
// its own, then prints "left on the disk: " and what the tmpfs still holds; empty where mounting is not
// allowed.
std::string OnSmallDisk(const fs::path& disk, const std::string& size) {
    fs::create_directory(disk);
    const std::string mount = "mount -t tmpfs -o size=" + size + " tmpfs " + disk.string();
    if (std::system(("unshare -m sh -c '" + mount + "' 2>/dev/null").c_str()) != 0) return {};
    return "unshare -m sh -c '" + mount +
           " && { " VALMO_HOST_PROGRAM " \"$@\"; s=$?; echo \"left on the disk: $(ls -A " + disk.string() +
           ")\"; exit $s; }' sh";
}

constexpr const char* kPaymentState =
    "SELECT SITUACAO, NVL(NOME_ARQUIVO, '-') FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2";
constexpr const char* kPaymentOne =
    "SELECT SITUACAO, NVL(NOME_ARQUIVO, '-') FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1";

// Leaves `commits` small commits in the database's write-ahead log, not moved into the file, so that a run
// that opens the database goes on writing the log after them.
void FillTheLog(const std::string& file, int commits) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr), SQLITE_OK);
    const int version = 1000;
    for (int i = 1; i <= commits; ++i)
        ASSERT_EQ(sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version + i)).c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    sqlite3_close(db);
}

// Guards the mend: the marks that cannot be committed after the writer wrote and checked its file leave no
// file behind, and the message names the database file, the reason and what became of the remessa; the
// retry writes the file afresh. The database's log, filled past the size of the shared memory beside it,
// may grow no further than it has when the marks begin (read from a run held there, on a copy), so that
// their commit is the write that fails.
TEST_F(HostProgram, PayLeavesNoFileWhenItsMarksCannotBeCommitted) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    // Read before the log is filled: the last connection to close moves the log into the file.
    const std::string before = QueryFile(file, kPaymentState);
    FillTheLog(file, 12);
    const fs::path remessa = folder / "remessa";
    const fs::path copy = folder / "copy";
    fs::create_directories(copy / "remessa");
    for (const char* part : {"", "-wal"}) fs::copy_file(file + part, (copy / "erp.db").string() + part);
    hosttest::HeldRun held(copy, {"--db", "erp.db", "pay", "cnab240", "2", "--dir", "remessa"}, "fsync .gravando");
    ASSERT_TRUE(held.Held()) << held.Output();
    const rlim_t logAtTheMarks = fs::file_size(copy / "erp.db-wal");
    EXPECT_EQ(held.Release().status, 0);
    ASSERT_GT(logAtTheMarks, 40u * 1024) << "the log must outgrow the shared memory, which the limit also bounds";
    const std::string pay = "--db " + file + " pay cnab240 2 --dir " + remessa.string();
    const ProgramRun full = RunHostOnFullDisk(pay, logAtTheMarks);
    EXPECT_EQ(full.status, 2) << full.output;
    const std::string temporary = (remessa / "PG").string();
    EXPECT_NE(full.output.find("[error] disk I/O error (database file " + file +
                               ": File too large)\nO pagamento não foi marcado como enviado; o arquivo " + temporary),
              std::string::npos)
        << full.output;
    EXPECT_NE(full.output.find(".REM.gravando foi removido.\n"), std::string::npos) << full.output;
    EXPECT_EQ(full.output.find("gerado !"), std::string::npos) << full.output;
    EXPECT_EQ(hosttest::IntegrityCheck(file), "ok");
    EXPECT_EQ(QueryFile(file, kPaymentState), before);
    EXPECT_TRUE(fs::is_empty(remessa)) << Names(remessa).front();
    const ProgramRun retry = RunHost(pay);
    EXPECT_EQ(retry.status, 0) << retry.output;
    EXPECT_EQ(Names(remessa).size(), 1u);
    EXPECT_NE(QueryFile(file, kPaymentState), before);
}

// On a disk that is really full, with a few KiB left for the database and the remessa folder: a payment is
// either sent with its whole file under its final name, or unsent with no such file and sent by the retry.
TEST_F(HostProgram, PayOnAFullDiskSendsTheWholeFileOrNothing) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const fs::path disk = folder / "disk";
    if (OnSmallDisk(disk, "4m").empty()) GTEST_SKIP() << "no tmpfs can be mounted here: pay on a full disk is not tried";
    const std::string unsentDb = (folder / "unsent.db").string();
    fs::copy_file(file, unsentDb);
    const std::string clean = RunHost("--db " + file + " pay cnab240 1 --dir " + (folder / "remessa").string()).output;
    ASSERT_EQ(Names(folder / "remessa").size(), 1u) << clean;
    const std::string reference = FileText((folder / "remessa" / Names(folder / "remessa")[0]).string());
    int sent = 0, refused = 0;
    for (const int freeKib : {0, 4, 8, 12, 16, 24, 32, 48, 64}) {
        SCOPED_TRACE(freeKib);
        const fs::path out = folder / ("after-" + std::to_string(freeKib));
        fs::create_directories(out / "remessa");
        // The database and the remessa folder on the tmpfs, a filler taking all but the free KiB; what the
        // tmpfs holds afterwards is copied out.
        const std::string d = disk.string();
        const std::string script = "mount -t tmpfs -o size=4m tmpfs " + d + " && cp " + unsentDb + " " + d +
                                   "/erp.db && mkdir " + d + "/remessa && head -c $(( $(df --output=avail -B1 " +
                                   d + " | tail -1) - " + std::to_string(freeKib * 1024) + " )) /dev/zero > " + d +
                                   "/filler 2>/dev/null; cd " + d + " && " VALMO_HOST_PROGRAM
                                   " --db erp.db pay cnab240 1 --dir remessa; s=$?; rm -f filler; rm -rf " +
                                   (out / "remessa").string() + "; cp -a " + d + "/. " + out.string() + "/; exit $s";
        const ProgramRun run = RunHost("-c '" + script + "'", "unshare -m sh");
        const std::string db = (out / "erp.db").string();
        EXPECT_EQ(hosttest::IntegrityCheck(db), "ok");
        const std::vector<std::string> files = Names(out / "remessa");
        if (QueryFile(db, kPaymentOne) != QueryFile(file, kPaymentOne)) {
            EXPECT_NE(run.status, 0) << run.output;
            for (const std::string& name : files)
                EXPECT_NE(name.find(".gravando"), std::string::npos) << name << ": " << run.output;
            const ProgramRun retry = RunHost("--db " + db + " pay cnab240 1 --dir " + (out / "remessa").string());
            EXPECT_EQ(retry.status, 0) << retry.output;
            ++refused;
        } else {
            EXPECT_EQ(run.status, 0) << run.output;
            ++sent;
        }
        std::vector<std::string> finals;
        for (const std::string& name : Names(out / "remessa"))
            if (name.find(".gravando") == std::string::npos) finals.push_back(name);
        ASSERT_EQ(finals.size(), 1u) << run.output;
        EXPECT_EQ(FileText((out / "remessa" / finals[0]).string()).size(), reference.size());
    }
    std::cout << "pay on a full disk: " << sent << " sent, " << refused << " refused and sent by the retry\n";
    EXPECT_GT(refused, 0);
}

// Guards the mends: init builds under a name of its own and leaves no half-made database, and reports the
// engine's own error (a write past the size limit is SQLite's "disk I/O error"), not "not an error", with
// the database file it was writing, the system's reason and that the database was not created.
TEST_F(HostProgram, InitOnAFullDiskLeavesNoDatabaseAndNamesTheEnginesError) {
    const ProgramRun full = RunHostOnFullDisk("--db " + file + " init", kFullDisk);
    EXPECT_EQ(full.status, 2) << full.output;
    const std::string building = "[error] disk I/O error (database file " + file + ".init-";
    EXPECT_EQ(full.output.substr(0, building.size()), building);
    EXPECT_EQ(full.output.substr(building.size() + 6), ": File too large)\nThe database was not created.\n");
    EXPECT_TRUE(fs::is_empty(folder)) << Names(folder).front();
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    // A replacement that fails keeps the database that was there.
    const std::string before = Contents(file);
    const ProgramRun replacing = RunHostOnFullDisk("--db " + file + " init --force", kFullDisk);
    EXPECT_EQ(replacing.status, 2);
    EXPECT_NE(replacing.output.find("\nThe database was not created; the database file " + file + " is as it was.\n"),
              std::string::npos)
        << replacing.output;
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"erp.db", "remessa"}));
    // On a disk that is really full the engine says so.
    const fs::path disk = folder / "disk";
    const std::string small = OnSmallDisk(disk, "64k");
    if (small.empty())
        GTEST_SKIP() << "no tmpfs can be mounted here: init on a full disk is tried through the size limit only";
    const ProgramRun tmpfs = RunHost("--db " + (disk / "erp.db").string() + " init", small);
    EXPECT_EQ(tmpfs.status, 2) << tmpfs.output;
    const std::string onTmpfs = "[error] database or disk is full (database file " + (disk / "erp.db").string() + ".init-";
    EXPECT_EQ(tmpfs.output.substr(0, onTmpfs.size()), onTmpfs);
    EXPECT_EQ(tmpfs.output.substr(onTmpfs.size() + 6),
              ": No space left on device)\nThe database was not created.\nleft on the disk: \n");
}

// Guards the mends: the PDF's path is checked before the boletos are handed off and numbered, and every
// write of the PDF is checked: a short write is an error naming the file, and no cut file is left.
TEST_F(HostProgram, BoletosCheckThePdfBeforePrintingAndEveryWriteOfIt) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string spool = (folder / "spool").string();
    fs::create_directory(spool);
    const std::string settings = Write("settings.ini", "VALMO_PRINTER_FOLDER=" + spool + "\n");
    const std::string numbered = "SELECT COUNT(*) FROM VALMO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'";
    const std::string before = QueryFile(file, numbered);
    const std::string boletos = "--db " + file + " --settings " + settings + " boletos banco_do_brasil --pdf ";
    const std::string missing = (folder / "no/such/dir/out.pdf").string();
    struct Case {
        std::string pdf;
        std::string error;
    };
    const Case cases[] = {
        {missing, "[error] Cannot write the PDF file " + missing + ": the folder " + (folder / "no/such/dir").string() +
                      " does not exist\n"},
        {spool, "[error] Cannot write the PDF file " + spool + ": it is a folder\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunHost(boletos + c.pdf);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output, c.error);
    }
    EXPECT_TRUE(fs::is_empty(spool));
    EXPECT_EQ(QueryFile(file, numbered), before);
    // Once the boletos went to the printer, a PDF that cannot be put in place names the titles numbered.
    std::string titles = QueryFile(file, "SELECT NUMERO_TITULO FROM VALMO_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1 "
                                         "AND SITUACAO IS NULL AND CODIGO_BANCO = " +
                                             std::to_string(host::kDemoBoletoBancoDoBrasil) + " ORDER BY NUMERO_TITULO");
    ASSERT_FALSE(titles.empty());
    titles.pop_back();
    for (size_t at; (at = titles.find('\n')) != std::string::npos;)
        titles.replace(at, 1, ", ");
    const std::string printedAndNumbered = "The boletos were printed and numbered: " + titles + ".\n";
    const ProgramRun renamed = hosttest::RunWithFaults(
        folder, {"--db", file, "--settings", settings, "boletos", "banco_do_brasil", "--pdf", "out.pdf"},
        {"VALMO_FAULT_AT=rename out.pdf", "VALMO_FAULT_MODE=EIO", "VALMO_FAULT_REPORT=/dev/null"});
    EXPECT_EQ(renamed.status, 2) << renamed.output;
    EXPECT_NE(renamed.output.find("[error] Cannot write the PDF file out.pdf: Input/output error\n" + printedAndNumbered),
              std::string::npos)
        << renamed.output;
    EXPECT_FALSE(fs::exists(folder / "out.pdf"));
    ASSERT_EQ(RunHost("--db " + file + " init --force").status, 0);
    // The PDF on a disk of its own that is too small for it (the export commits its numbering itself, so
    // the database's disk must not fill).
    const fs::path disk = folder / "disk";
    const std::string small = OnSmallDisk(disk, "8k");
    if (small.empty()) GTEST_SKIP() << "no tmpfs can be mounted here: the PDF on a full disk is not tried";
    const std::string pdf = (disk / "boletos.pdf").string();
    const ProgramRun full = RunHost(boletos + pdf, small);
    EXPECT_EQ(full.status, 2) << full.output;
    EXPECT_NE(full.output.find("[error] Cannot write the PDF file " + pdf + ": No space left on device\n" +
                               printedAndNumbered + "left on the disk: \n"),
              std::string::npos)
        << full.output;
    EXPECT_EQ(full.output.find("\npdf: "), std::string::npos) << full.output;
}

// Guards the mend: the note of a PDF that cannot be written names the titles each layout's pages show, for one
// clerk the run's every title (the printer program takes the PDF's folder away once the set-up is accepted).
TEST_F(HostProgram, APdfThatCannotBeWrittenNamesTheTitlesOfEachLayout) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const fs::path gone = folder / "gone";
    const std::string settings =
        Write("settings.ini", "VALMO_PRINTER_COMMAND=sh -c \"rm -r " + gone.string() + "; cat $0 > /dev/null\"\n");
    const std::string answers = Write("answers.txt", "# none\n");
    struct Case {
        const char* layout;
        const char* titles;
    };
    for (const Case& c : {Case{"banco_do_brasil", "004512-1, 004513-1, 004514-1"}, Case{"bradesco", "000130-1"},
                          Case{"credinosp", "000123-1"}, Case{"real", "000131-1"}, Case{"pirokan", "000132-1"}}) {
        SCOPED_TRACE(c.layout);
        fs::create_directory(gone);
        const ProgramRun run = RunHost("--db " + file + " --settings " + settings + " --answers " + answers +
                                       " boletos " + c.layout + " --pdf " + (gone / "out.pdf").string());
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(std::string("\nThe boletos were printed and numbered: ") + c.titles + ".\n"),
                  std::string::npos)
            << run.output;
    }
}

// Guards the mend: a file without the ERP schema is looked at, never written to.
TEST_F(HostProgram, AFileWithoutTheErpSchemaIsLeftAsItWas) {
    const std::string empty = Write("empty.db", "");
    const std::string other = (folder / "other.db").string();
    {
        sqlite3* db = nullptr;
        sqlite3_open(other.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE clientes (nome TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string otherBefore = Contents(other);
    for (const std::string& db : {empty, other}) {
        const ProgramRun run = RunHost("--db " + db + " return cnab240 " + db);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output, "[error] The database file " + db +
                                  " has no ERP schema; create it with valmo-host init (init --force replaces it)\n");
    }
    EXPECT_EQ(fs::file_size(empty), 0u);
    EXPECT_EQ(Contents(other), otherBefore);
    EXPECT_EQ(SqliteTables(other), std::vector<std::string>{"clientes"});
}

// Guards the mend: opening writes nothing, and a job on a database it may not write stops before its work
// (the start-up's DBSync deletes the session rows) with an error that says so.
TEST_F(HostProgram, AReadOnlyDatabaseStopsEveryJobBeforeItsWork) {
    const std::string nobody = hosttest::AsNobody();
    if (nobody.empty()) GTEST_SKIP() << "setpriv cannot run the program as nobody here";
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::string before = Contents(file);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    for (const std::string& job : {"return cnab240 " + Write("retorno.ret", "\r\n"), std::string("pay cnab240 2")}) {
        const ProgramRun run = RunHost("--db " + file + " " + job, nobody);
        EXPECT_EQ(run.status, 2) << job;
        EXPECT_EQ(run.output, "[error] The database file " + file +
                                  " is read-only; every job writes to it (its start-up deletes the session rows)\n")
            << job;
    }
    EXPECT_EQ(Contents(file), before);
    EXPECT_TRUE(fs::is_empty(folder / "remessa"));
}

// Guards the mend: an answers file that exists and could not be read (EIO) ran no step and ended the screen job
// with 0. An answers or a settings file that cannot be read ends the job with 2, naming the file and the reason,
// before any screen opens; the same files read whole run the job.
TEST_F(HostProgram, AnAnswersOrSettingsFileThatCannotBeReadEndsWith2NamingItAndTheReason) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string answers = Write("respostas.txt", "> show\n");
    const std::string settings = Write("ajustes.ini", "VALMO_PRINTER_FOLDER=" + folder.string() + "\n");
    const struct {
        const char* name;
        std::string error;
    } unreadable[] = {
        {"respostas.txt", "[error] Cannot read the answers file " + answers + ": Input/output error\n"},
        {"ajustes.ini", "[error] Cannot read the settings file " + settings + ": Input/output error\n"},
    };
    for (const char* screen : {"cheques", "creditos"}) {
        SCOPED_TRACE(screen);
        const std::vector<std::string> args = {"--db", file, "--settings", settings, "--answers", answers, "screen",
                                               screen};
        for (const auto& u : unreadable) {
            const ProgramRun run = hosttest::RunWithFaults(
                folder, args,
                {std::string("VALMO_FAULT_AT=read ") + u.name, "VALMO_FAULT_MODE=EIO", "VALMO_FAULT_REPORT=/dev/null"});
            EXPECT_EQ(run.status, 2) << run.output;
            EXPECT_EQ(run.output, u.error);
        }
        const ProgramRun read = hosttest::RunWithFaults(folder, args, {"VALMO_FAULT_REPORT=/dev/null"});
        EXPECT_EQ(read.status, 0) << read.output;
        EXPECT_NE(read.output.find("[step] line 1: show\n"), std::string::npos) << read.output;
        EXPECT_NE(read.output.find("screen closed: " + std::string(screen) + "\n"), std::string::npos) << read.output;
    }
}

// Guards the mend: a FIFO that no process writes to is refused at once; one with a writer is still read.
TEST_F(HostProgram, AReturnFileThatIsAFifoWithNoWriterIsRefused) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string fifo = (folder / "retorno.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const ProgramRun run = RunHost("--db " + file + " return cnab240 " + fifo);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("\"" + fifo + "\": é um pipe (FIFO) sem processo que escreva nele"), std::string::npos)
        << run.output;
    const ProgramRun written =
        RunHost("--db " + file + " return cnab240 " + fifo, "printf '\\r\\n' > " + fifo + " & " VALMO_HOST_PROGRAM);
    EXPECT_EQ(written.output.find("sem processo que escreva"), std::string::npos) << written.output;
}

// Guards the mends: an answers line without question text, a folder as a file, and a payment number that
// is not plain digits are refused before anything is done.
TEST_F(HostProgram, OddAnswersSettingsAndPaymentNumbersAreRefusedNamingThem) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const fs::path remessa = folder / "remessa";
    const std::string answers = Write("answers.txt", "# all\n=Yes\n");
    const std::string here = "cd " + folder.string() + " && " VALMO_HOST_PROGRAM;
    struct Case {
        std::string args;
        std::string output;
    };
    const Case cases[] = {
        {"--db " + file + " --answers " + answers + " pay cnab240 2",
         "[error] Answers line 2 has no question text before \"=\": =Yes\n"},
        {"--db " + file + " --answers " + remessa.string() + " pay cnab240 2",
         "[error] Cannot read the answers file " + remessa.string() + ": it is a folder\n"},
        {"--db " + file + " --settings " + remessa.string() + " pay cnab240 2",
         "[error] Cannot read the settings file " + remessa.string() + ": it is a folder\n"},
        {"--db " + file + " pay cnab240 1,0",
         "[error] pay: the payment 1,0 is not a payment number (its SEQUENCIAL_PAGAMENTO, digits only)\n"},
        {"--db " + file + " pay cnab240 +2",
         "[error] pay: the payment +2 is not a payment number (its SEQUENCIAL_PAGAMENTO, digits only)\n"},
    };
    const std::string before = QueryFile(file, kPaymentState);
    for (const Case& c : cases) {
        const ProgramRun run = RunHost(c.args, here);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.output, c.output) << c.args;
    }
    EXPECT_EQ(QueryFile(file, kPaymentState), before);
    EXPECT_TRUE(fs::is_empty(remessa));
    EXPECT_FALSE(fs::exists(folder / "Yes"));
}

// Guards the mend: a read of the database failing after the new credit's save committed (the list's refresh) was
// told as "nothing was changed", alone or beside the note that the credit was saved, and a clerk entered the
// credit again. Each read of the run fails in turn, until one the run never makes: a run that saved the credit
// says so and never that nothing was changed; one that did not never says it was saved.
TEST_F(HostProgram, AReadFailingAfterANewCreditsSaveSaysTheCreditWasSaved) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string clean = (folder / "clean.db").string();
    fs::copy_file(file, clean);
    const std::string answers = Write("novo.txt", "> set Edit2 12345-6\n> press Edit2 Tab\n> click B_Novo\n"
                                                  "> set DBEdit4 10\n> press DBEdit4 Tab\n> set DBEdit8 123,45\n"
                                                  "> set DBEdit3 2\n> press DBEdit3 Tab\n> set DBEdit2 N-1\n"
                                                  "> click B_Grava\n");
    const std::string saved = "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO c, VALMO_FIN.MOVIMENTO_BANCARIO m "
                              "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = c.SEQUENCIAL_MOVIMENTO_BANCARIO "
                              "AND m.DOCUMENTO = 'N-1' AND c.VALOR = 123.45";
    int savedAndFailed = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        ASSERT_LT(nth, 1000) << "the run reads without end";
        for (const char* part : {"-wal", "-shm"}) fs::remove(file + part);
        fs::copy_file(clean, file, fs::copy_options::overwrite_existing);
        const ProgramRun run = hosttest::RunWithFaults(
            folder, {"--db", "erp.db", "--answers", answers, "screen", "creditos"},
            {"VALMO_FAULT_AT=pread erp.db", "VALMO_FAULT_NTH=" + std::to_string(nth), "VALMO_FAULT_MODE=EIO",
             "VALMO_FAULT_REPORT=/dev/null"});
        const bool credit = QueryFile(file, saved) == "1\n";
        if (run.status == 0) {
            EXPECT_TRUE(credit) << run.output;
            break;
        }
        EXPECT_EQ(run.status, 2) << run.output;
        if (credit) {
            ++savedAndFailed;
            EXPECT_NE(run.output.find("\nOs dados do crédito foram gravados; "), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("nothing was changed"), std::string::npos) << run.output;
        } else {
            EXPECT_EQ(run.output.find("foram gravados"), std::string::npos) << run.output;
        }
    }
    EXPECT_GT(savedAndFailed, 0);
}

} // namespace
