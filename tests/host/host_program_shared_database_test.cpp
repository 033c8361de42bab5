// Several sessions on one database file, as several clerks at their desks: a job starts and a reader reads
// while another session holds a write transaction, a writer that cannot have the database says which one is
// busy and that nothing of its job was done, and two clerks' working sets never meet.
#include "host/demo_data.h"
#include "host_program_run.h"
#include "host_program_session.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::RunHost;

using SharedDatabase = hosttest::HostProgramOnDemo;

constexpr const char* kPaymentTwo =
    "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2";

TEST_F(SharedDatabase, JobsStartAndReadWhileAnotherSessionWritesAndAWriterThatCannotWaitSaysWhichDatabase) {
    // The database keeps a write-ahead log beside it; the file holds the whole database once closed.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
    EXPECT_EQ(hosttest::Names(folder), (std::vector<std::string>{"erp.db", "remessa"}));
    const ProgramRun paid = RunHost("--db " + file + " pay cnab240 1");
    ASSERT_EQ(paid.status, 0) << paid.output;
    const std::string written = hosttest::FirstNameOfTheDay() + ".REM";
    const std::string remessa = (folder / "remessa" / written).string();
    const std::string retorno = (folder / "retorno.ret").string();
    host::WriteDemoReturn(remessa, retorno);
    const std::string unsent = hosttest::QueryFile(file, kPaymentTwo);
    const hosttest::HeldWriteTransaction other(file);
    const ProgramRun log = RunHost("--db " + file + " log");
    EXPECT_EQ(log.status, 0) << log.output;
    const ProgramRun read = RunHost("--db " + file + " return cnab240 " + retorno);
    EXPECT_EQ(read.status, 0) << read.output;
    EXPECT_NE(read.output.find("process: enabled"), std::string::npos) << read.output;
    const std::string busy = "[error] ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired "
                             "(the database " +
                             file + " is held by another session's unsaved work)";
    const std::string nothing = "Nothing of this job was done; run it again once the other session has saved or "
                                "left its work.\n";
    const ProgramRun clear = RunHost("--db " + file + " log --clear");
    EXPECT_EQ(clear.status, 2) << clear.output;
    EXPECT_EQ(clear.output, busy + "\n" + nothing);
    const ProgramRun pay = RunHost("--db " + file + " pay cnab240 2");
    EXPECT_EQ(pay.status, 2) << pay.output;
    EXPECT_NE(pay.output.find(busy), std::string::npos) << pay.output;
    EXPECT_NE(pay.output.find("O pagamento não foi marcado como enviado"), std::string::npos) << pay.output;
    EXPECT_NE(pay.output.find(nothing), std::string::npos) << pay.output;
    EXPECT_EQ(hosttest::QueryFile(file, kPaymentTwo), unsent);
    EXPECT_EQ(hosttest::Names(folder / "remessa"), std::vector<std::string>{written});
}

// December's pending credits of the account 12345-6, then the settlement screen.
const std::string kSettlement = "> set Edit2 12345-6\n"
                                "> press Edit2 Tab\n"
                                "> set AdrockDateTimeEdit1 01/12/2026\n"
                                "> set AdrockDateTimeEdit2 31/12/2026\n"
                                "> click b_executa\n"
                                "> click btnPorTitulo\n";

TEST_F(SharedDatabase, TwoClerksWorkingSetsNeverMeet) {
    // Clerk A puts credit 1 in its working set and stays at the screen.
    hosttest::HostOnTerminal a("--db " + file + " screen creditos");
    a.WaitFor("> ");
    std::istringstream steps(kSettlement + "> rows DBGrid1 1\n> click btnAdiciona\n");
    for (std::string step; std::getline(steps, step);) {
        a.Type(step.substr(2));
        a.WaitFor("[step] ");
        a.WaitFor("> ");
    }
    // Clerk B puts credit 5 in its own and leaves.
    const ProgramRun b = RunWithAnswers("screen creditos", kSettlement + "> rows DBGrid1 2\n> click btnAdiciona\n"
                                                                       "> click B_Sair\n");
    EXPECT_EQ(b.status, 0) << b.output;
    // A adds credit 5 too: its set holds both of its credits.
    a.Type("rows DBGrid1 1");
    a.WaitFor("[step] ");
    a.Type("click btnAdiciona");
    a.WaitFor("[step] ");
    a.Type("show");
    const std::string shown = a.WaitFor("[step] ");
    a.Type("click B_Sair");
    a.WaitFor("[step] ");
    const ProgramRun ended = a.End();
    EXPECT_EQ(ended.status, 0) << ended.output;
    // 1.500,00 and 480,00: B's credit never took the place of A's.
    EXPECT_NE(shown.find("1.980,00"), std::string::npos) << shown;
}

} // namespace
