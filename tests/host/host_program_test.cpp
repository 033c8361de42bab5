// The host program as a person runs it: its command line, init on a file, the demo job end to end and the
// return job on a database with payment items.
#include "host/command_line.h"
#include "host/demo_data.h"
#include "host_program_run.h"

#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

// Options are read only up to the first word that is not one. That word becomes the job and all
// that follows goes to args unexamined, so --force after init is left for the job to judge instead
// of being refused as an unknown option.
TEST(HostCommandLine, ReadsOptionsBeforeTheJobAndLeavesTheRestToIt) {
    const host::CommandLine line =
        host::ParseCommandLine({"--db", "a.db", "--answers", "ans.txt", "--settings", "s.ini", "init", "--force"});
    EXPECT_EQ(line.database, "a.db");
    EXPECT_EQ(line.answers, "ans.txt");
    EXPECT_EQ(line.settings, "s.ini");
    EXPECT_EQ(line.job, "init");
    EXPECT_EQ(line.args, std::vector<std::string>{"--force"});
    // Without --db the database is valmo.db, a relative name, so it is resolved against the
    // working folder. The test that pays from a new folder relies on this default.
    EXPECT_EQ(host::ParseCommandLine({"demo"}).database, "valmo.db");
    // Asking for help needs no job: the same words without --help would be refused because no job
    // is named.
    EXPECT_TRUE(host::ParseCommandLine({"--help"}).help);
}

TEST(HostCommandLine, BadCommandLinesNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    // The second case shows that a word with leading dashes before the job is taken as an option
    // and never as the job's name. The third shows that an empty command line is an error, with no
    // default job.
    const Case cases[] = {
        {{"--db"}, "The option --db needs a file name"},
        {{"--verbose", "demo"}, "Unknown option --verbose"},
        {{}, "No job named (valmo-host --help lists the jobs)"},
    };
    for (const Case& c : cases) {
        try {
            host::ParseCommandLine(c.words);
            // Reached only when the parser accepts the words. Without it a case that throws
            // nothing would pass unnoticed. It does not end the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(HostProgram, InitCreatesTheDatabaseAndReplacesItOnlyWithForce) {
    EXPECT_EQ(RunHost("--db " + file + " init").status, 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    const ProgramRun refused = RunHost("--db " + file + " init");
    // A refusal to replace the file ends with 1, while the failures reported as [error] in these
    // tests end with 2. Scripts can tell the two apart.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("exists; use init --force to replace it"), std::string::npos) << refused.output;
    EXPECT_EQ(RunHost("--db " + file + " init --force").status, 0);
}

// Guards the mend: what an init that was stopped left beside the file goes with the next init, each file
// named; the files of an init still building (which holds the lock of its file) stay.
TEST_F(HostProgram, InitRemovesAndNamesTheLeftoversOfAStoppedInitAndKeepsThoseOfOneStillBuilding) {
    // A leftover is named after the database file, then .init- and six characters, with or without
    // the suffix of a SQLite side file. The last name has no main file beside it, so a side file
    // alone must go as well.
    const std::vector<std::string> stopped = {"erp.db.init-a1B2c3", "erp.db.init-a1B2c3-journal",
                                              "erp.db.init-Zz9yY8-wal"};
    // Each name stays for its own reason: the first is locked by a running init, the second is the
    // journal of that locked file, the third belongs to another database, and the last has nothing
    // after the dash.
    const std::vector<std::string> kept = {"erp.db.init-q7R8s9", "erp.db.init-q7R8s9-journal", "other.db.init-a1B2c3",
                                           "erp.db.init-"};
    // Every file gets the same content, so only its name and the lock can decide whether it is
    // removed.
    for (const std::vector<std::string>* names : {&stopped, &kept})
        for (const std::string& name : *names)
            Write(name, "x");
    // Another init building its database holds the lock of its file.
    const int building = open((folder / "erp.db.init-q7R8s9").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(building, -1);
    // The lock belongs to this open descriptor and lasts until it is closed. O_CLOEXEC keeps the
    // descriptor out of the programs the test starts, so the test alone holds the lock while init
    // runs.
    ASSERT_EQ(flock(building, LOCK_EX), 0);
    const ProgramRun init = RunHost("--db " + file + " init");
    // Must come after the run: closing the descriptor drops the lock, and init would then take the
    // building file for a leftover.
    close(building);
    EXPECT_EQ(init.status, 0) << init.output;
    for (const std::string& name : stopped)
        EXPECT_NE(init.output.find("removed " + (folder / name).string() + ", left by an init that was stopped\n"),
                  std::string::npos)
            << name << "\n"
            << init.output;
    // The folder must hold exactly the kept names plus what init itself makes, the database and
    // the remessa folder. The comparison also depends on order, hence the sort.
    std::vector<std::string> left = kept;
    left.push_back("erp.db");
    left.push_back("remessa");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(hosttest::Names(folder), left);
}

TEST_F(HostProgram, DemoLoadsThePluginHandsItTheConnectionAndReleasesIt) {
    const ProgramRun demo = RunHost("demo");
    EXPECT_EQ(demo.status, 0) << demo.output;
    EXPECT_NE(demo.output.find("DBSync: the library took the connection; session rows left: 0"), std::string::npos)
        << demo.output;
    EXPECT_NE(demo.output.find("plug-in unloaded"), std::string::npos) << demo.output;
    // Checked apart from the status, so that an error shown on the way fails the test even when
    // the demo ends with 0.
    EXPECT_EQ(demo.output.find("[error]"), std::string::npos) << demo.output;
}

TEST_F(HostProgram, DemoWritesTheGenericCnab240FileOfEveryModality) {
    const ProgramRun demo = RunHost("demo");
    EXPECT_EQ(demo.status, 0) << demo.output;
    EXPECT_NE(demo.output.find("remessa file written: "), std::string::npos) << demo.output;
    // A CNAB 240 record is laid out by column, so the blanks are part of what is checked: a field
    // one place too wide would shift the rest and the text would not be found.
    EXPECT_NE(demo.output.find("  10499999         000008000036000000"), std::string::npos) << demo.output;
    // The bank's return of that file, read back: the title items matched by their seu número.
    EXPECT_NE(demo.output.find("return file read: "), std::string::npos) << demo.output;
    // The tabs at both ends make the first and last columns match whole. Without the closing tab a
    // last column of 10 would pass for 1.
    EXPECT_NE(demo.output.find("\tOK\t\tMETALURGICA PARANA LTDA\t1\t03456\t7\t98765\t1\t"), std::string::npos)
        << demo.output;
    EXPECT_EQ(demo.output.find("REJEITADO"), std::string::npos) << demo.output;
    EXPECT_NE(demo.output.find("caption: Confirmação de Pagamentos"), std::string::npos) << demo.output;
}

// pay exits 0 only when the payment is marked as sent afterwards.
TEST_F(HostProgram, PayPrintsThePathOfTheFileOrExitsOneWhenThePaymentIsNotSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string();
    // Does no harm if init has already made the folder: create_directory then returns false and
    // does not throw.
    std::filesystem::create_directory(remessa);
    const ProgramRun sent = RunHost("--db " + file + " pay cnab240 2 --dir " + remessa);
    EXPECT_EQ(sent.status, 0) << sent.output;
    // Takes the last line with its line break. The search starts at size - 2 to step over the
    // final break: for "a\nb\n", of size 4, it starts at index 2, finds the break at 1 and yields
    // "b\n". With a single line rfind gives npos, and npos + 1 wraps to 0, the whole output.
    const std::string path = sent.output.substr(sent.output.rfind('\n', sent.output.size() - 2) + 1);
    // The 3 extra characters are those of "/PG", the start of the file's name inside the folder
    // given with --dir.
    EXPECT_EQ(path.substr(0, remessa.size() + 3), remessa + "/PG") << sent.output;
    // Drops the line break still at the end of path, which would otherwise be part of the name
    // looked up.
    EXPECT_TRUE(std::filesystem::exists(path.substr(0, path.size() - 1))) << sent.output;
    // With this row in place the next pay is cancelled with an information message and status 1,
    // which is neither a success nor an [error] with status 2.
    hosttest::RunSql(file, "INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR VALUES (1, 2, 'pendente')");
    // In the test's folder, which takes the log's preview.
    const ProgramRun refused =
        RunHost("--db " + file + " pay cnab240 1 --dir " + remessa, "cd " + folder.string() + " && " VALMO_HOST_PROGRAM);
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("[information] Envio do arquivo cancelado !"), std::string::npos) << refused.output;
    const ProgramRun bad = RunHost("--db " + file + " pay cnab240 um");
    EXPECT_EQ(bad.status, 2);
    // The whole output is compared, so a payment that is not a number must be refused before the
    // job prints anything else.
    EXPECT_EQ(bad.output, "[error] pay: the payment um is not a payment number (its SEQUENCIAL_PAGAMENTO, digits only)\n");
}

TEST_F(HostProgram, HelpListsTheJobsTheBanksTheSettingsAndTheStepsAndAnUnknownJobIsAnError) {
    const ProgramRun help = RunHost("--help");
    EXPECT_EQ(help.status, 0);
    // BANK is listed twice because the jobs differ: pay accepts citibank and return does not. The
    // errors for an unknown bank in the tests below give the same two lists.
    for (const char* part :
         {"init [--force]", "pay BANK PAYMENT [--dir DIR]",
          "BANK: bradesco, bradescocnab240, brasil, citibank, cnab240, hsbc, itau, real, safra, santander, unibanco",
          "BANK: bradesco, bradescocnab240, brasil, cnab240, hsbc, itau, real, safra, santander, unibanco",
          "LAYOUT: banco_do_brasil, bradesco", "NAME: cheques, creditos",
          "VALMO_PRINTER_COMMAND  the printer hand-off's program and its "
          "arguments (default: lp)",
          "VALMO_ROLE_PASSWORD", "route-monitoring.invalid", "> tick CHECKBOX", "> rows GRID N [N ...]", "> show",
          "Answers line N (STEP): reason"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part << "\n" << help.output;
    // No init has run in this test, so the unknown job must be reported ahead of a missing
    // database.
    const ProgramRun unknown = RunHost("--db " + file + " pagar");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("[error] Unknown job pagar"), std::string::npos) << unknown.output;
}

// Each start-up failure names what to mend, and the plug-in, once loaded, is released (no unload report).
TEST_F(HostProgram, StartUpFailuresNameTheFileAndReleaseThePlugin) {
    // The last two cases need a sound database, so that the settings file or the bank is what
    // stops them.
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    // SQLite takes a file of no bytes for a valid empty database, so this one opens and fails only
    // for its missing schema. The 200 letters of the next file lack SQLite's header, so that one
    // fails as no database at all.
    const std::string empty = Write("empty.db", "");
    const std::string text = Write("text.db", std::string(200, 'x'));
    struct Case {
        std::string args;
        std::string output;
    };
    const Case cases[] = {
        {"--db " + empty + " pay cnab240 1",
         "[error] The database file " + empty +
             " has no ERP schema; create it with valmo-host init (init --force replaces it)\n"},
        {"--db " + text + " pay cnab240 1",
         "[error] The database file " + text + " cannot be opened: file is not a database\n"},
        {"--db " + file + " --settings " + (folder / "none.ini").string() + " pay cnab240 1",
         "[error] Cannot read the settings file " + (folder / "none.ini").string() + ": No such file or directory\n"},
        {"--db " + file + " pay banco 1",
         "[error] pay: unknown bank banco (one of bradesco, bradescocnab240, brasil, citibank, cnab240, hsbc, "
         "itau, real, safra, santander, unibanco)\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunHost(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        // Equality, not a search: any line beyond the error, such as a report at unload, fails the
        // case.
        EXPECT_EQ(run.output, c.output) << c.args;
    }
}

// A message's line breaks reach the terminal as line breaks; the hand-off that cannot start is named.
TEST_F(HostProgram, AHandOffThatCannotStartEndsBoletosWithTheMessageOnItsLines) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string settings = Write("settings.ini", "VALMO_PRINTER_COMMAND=/nonexistent/lp\n");
    const ProgramRun run = RunHost("--db " + file + " --settings " + settings + " boletos banco_do_brasil --pdf " +
                                   (folder / "b.pdf").string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("[error] The printer hand-off could not start /nonexistent/lp: No such file or "
                              "directory\nNenhum título foi numerado nem marcado como impresso.\n"),
              std::string::npos)
        << run.output;
    // A carriage return left in the message would send the terminal's cursor back to the start of
    // the line, so only plain line feeds may come out.
    EXPECT_EQ(run.output.find('\r'), std::string::npos);
}

// The demo's accounts keep their remessa files beside the database, whatever the working folder.
TEST_F(HostProgram, InitThenPayInANewFolderWritesTheFileBesideTheDatabase) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // The cd makes the default valmo.db land in the test's folder. The && keeps the program from
    // running in some other folder if the cd fails.
    const std::string here = "cd " + folder.string() + " && " VALMO_HOST_PROGRAM;
    ASSERT_EQ(RunHost("init", here).status, 0);
    const std::string remessa = (folder / "remessa").string() + "/PG";
    struct Case {
        std::string program;
        std::string args;
    };
    // The same database is reached first by its default name from its own folder, then as
    // ../valmo.db from elsewhere. Both must write under the database's folder. Each case pays a
    // different payment, so neither depends on the other having been sent.
    const Case cases[] = {{here, "pay cnab240 1"},
                          {"cd " + elsewhere.string() + " && " VALMO_HOST_PROGRAM, "--db ../valmo.db pay cnab240 2"}};
    for (const Case& c : cases) {
        const ProgramRun run = RunHost(c.args, c.program);
        EXPECT_EQ(run.status, 0) << run.output;
        // The line that pay prints: the file's path.
        std::istringstream lines(run.output);
        std::string path;
        // If no line starts with the expected folder, path stays empty, and the existence check
        // then fails and shows the output.
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(remessa)) path = line;
        EXPECT_TRUE(std::filesystem::exists(path)) << run.output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

// Guards the mend: the library's load cannot fail, so an unreadable translation file beside the host's
// executable is raised by the first export the host calls (DBSync), and the job ends with an error.
TEST_F(HostProgram, ATranslationFileBesideTheProgramIsLoadedOrItsErrorRaisedByDBSync) {
    // The program is copied because the translation file is looked for beside the executable.
    // Writing it next to the built program would reach the other tests that run it.
    const std::filesystem::path program = folder / "valmo-host";
    std::filesystem::copy_file(VALMO_HOST_PROGRAM, program);
    struct Case {
        const char* name;
        const char* text;
        int status;
    };
    const Case cases[] = {
        {"two languages", "[Portuguese]\nscxGridNoDataInfoText=Sem dados\n[Spanish]\nscxGridNoDataInfoText=Sin datos\n",
         0},
        {"a line outside a section", "scxGridNoDataInfoText=Sem dados\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary: it truncates what the previous case wrote and is closed at
        // the end of this statement, so the file is complete before the program starts.
        std::ofstream(folder / "traducaodevexpress.ini") << c.text;
        const ProgramRun demo = RunHost("demo", program.string());
        EXPECT_EQ(demo.status, c.status) << demo.output;
        // Here and on the next line both sides are yes or no: a case that ends 0 may show neither
        // an error nor the file's name, and a case that ends 2 must show both.
        EXPECT_EQ(demo.output.find("[error]") != std::string::npos, c.status != 0) << demo.output;
        EXPECT_EQ(demo.output.find("traducaodevexpress.ini") != std::string::npos, c.status != 0) << demo.output;
    }
}

// The payment items that the return fixtures name (item, title, modality, RETORNO).
void InsertPaymentItems(const std::string& file) {
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    db::TQuery insert(nullptr);
    insert.SetDatabase(&database);
    // The statement is set once and run for each row. Every pass must set all four parameters, or
    // a row would go in with a value of the row before.
    insert.SQL().SetText(
        "INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (:item, :titulo, :modalidade, :retorno)");
    const std::tuple<int, int, int, const char*> items[] = {
        {12345, 900, 70, ""}, {12346, 901, 71, "O"}, {12347, 902, 72, "P"}, {12348, 903, 73, ""},
        {12349, 904, 74, ""}, {12350, 905, 75, ""},  {12351, 906, 76, ""},
    };
    for (const auto& [item, titulo, modalidade, retorno] : items) {
        insert.ParamByName("item").SetAsInteger(item);
        insert.ParamByName("titulo").SetAsInteger(titulo);
        insert.ParamByName("modalidade").SetAsInteger(modalidade);
        insert.ParamByName("retorno").SetAsString(retorno);
        insert.ExecSQL();
    }
}

TEST_F(HostProgram, ReturnPrintsTheScreenAReaderFilledAndTheErrorThatStoppedIt) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    InsertPaymentItems(file);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    const std::string mixed = FileText(returns + "cnab240_mixed.out");
    // The first line of the expected output, with its line break (the + 1). The cases that stop
    // before keeping any row expect this line followed directly by the caption.
    const std::string header = mixed.substr(0, mixed.find('\n') + 1);
    struct Case {
        std::string args;
        int status;
        std::string output;
    };
    const Case cases[] = {
        {"cnab240 " + returns + "cnab240_mixed.ret", 0, FileText(returns + "cnab240_mixed.out")},
        {"bradescocnab240 " + returns + "empty.ret", 0, FileText(returns + "empty.out")},
        // A reading that stops shows what it kept, with the button it left, before its error.
        {"cnab240 " + returns + "cnab240_bad_amount.ret", 2,
         header + "caption: Confirmação de Pagamentos\nmode: 0\nprocess: disabled\n"
                  "[error] Arquivo de retorno, linha 3: '00000000001234X' não é um valor válido\n"},
        {"cnab240 " + returns + "cnab240_bad_second_amount.ret", 2,
         FileText(returns + "cnab240_bad_second_amount.out") +
             "[error] Arquivo de retorno, linha 4: '00000000001234X' não é um valor válido\n"},
        {"cnab240 " + returns + "missing.ret", 2,
         header + "caption: Confirmação de Agendamento\nmode: 0\nprocess: disabled\n"
                  "[error] Não foi possível abrir o arquivo de retorno \"" + returns +
             "missing.ret\": No such file or directory\n"},
        {"cnab240", 2, "[error] return: give the bank and the return file (return BANK FILE)\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunHost("--db " + file + " return " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.output, c.output) << c.args;
    }
    // An unknown bank names the banks the library's exports accept.
    const ProgramRun unknown = RunHost("--db " + file + " return banco " + returns + "empty.ret");
    EXPECT_EQ(unknown.status, 2);
    // A search from the end limited to position 0 can match only at the start, so this checks that
    // the error is the first thing printed.
    EXPECT_EQ(unknown.output.rfind("[error] return: unknown bank banco (one of ", 0), 0u) << unknown.output;
    EXPECT_NE(unknown.output.find("(one of bradesco, bradescocnab240, brasil, cnab240, hsbc, itau, real, safra, "
                                  "santander, unibanco)"),
              std::string::npos)
        << unknown.output;
    // The return file does not exist either, so this also fixes the order: the database is checked
    // before the return file is opened.
    const ProgramRun noDatabase = RunHost("--db " + (folder / "none.db").string() + " return cnab240 x.ret");
    EXPECT_EQ(noDatabase.status, 2);
    EXPECT_EQ(noDatabase.output,
              "[error] The database file " + (folder / "none.db").string() + " does not exist; create it with init\n");
    // SQLite by default creates a missing file when it opens it, so a mistyped name could leave an
    // empty database behind. The job must refuse without creating one.
    EXPECT_FALSE(std::filesystem::exists(folder / "none.db"));
}

} // namespace
