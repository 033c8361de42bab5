// The host program in a new user's first runs, with only the README and --help: which demo payment each
// bank takes, the payment log that stops the writers, a payment sent twice, the README's commands, init
// --force on old remessa files, boletos of a second layout and the demo's files.
#include "host/boletos_job.h"
#include "host_program_run.h"
#include "tests/platform/print/pdf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::FileText;
using hosttest::Names;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

bool Has(const ProgramRun& run, const std::string& part) { return run.output.find(part) != std::string::npos; }

// Tests on this fixture start with a database that init has already made; those on HostProgram
// itself run init through the commands under test, or need no database.
class FirstRun : public HostProgram {
protected:
    // The body runs after the base class and the two members below are built, so db and file are
    // ready here. EXPECT is used because a constructor cannot take the return that a failing
    // ASSERT makes.
    FirstRun() { EXPECT_EQ(RunHost(db + " init").status, 0); }
    const std::string db = "--db " + file;
    // Where pay writes when it is given no --dir, as the init --force test relies on.
    const fs::path remessa = folder / "remessa";
};

// The order of the runs matters: the row count read from the first refusal must come back in the
// second refusal, in the listing and in the clearing, and the payment refused before the clearing
// must go through after it.
TEST_F(FirstRun, InitAndHelpNameEachBanksDemoPaymentAndTheLogThatStopsTheWritersCanBeSeenAndEmptied) {
    // The constructor's database is removed so that this init makes a new one and its output can
    // be read.
    fs::remove(file);
    const ProgramRun init = RunHost(db + " init");
    const ProgramRun help = RunHost("--help");
    for (const ProgramRun* run : {&init, &help})
        for (const char* line : {"pay cnab240 1 ", "pay itau 17 ", "pay bradesco 11 ", "pay cnab240 21 "})
            EXPECT_TRUE(Has(*run, line)) << line << "\n" << run->output;
    EXPECT_TRUE(Has(help, "log [--clear]")) << help.output;

    // Another bank's payment fails the Itaú writer's checks, whose log rows then stop its own payment.
    const ProgramRun wrong = RunHost(db + " pay itau 1");
    EXPECT_EQ(wrong.status, 1) << wrong.output;
    EXPECT_TRUE(Has(wrong, "[information] Envio do arquivo cancelado !")) << wrong.output;
    // 35 is the length of the text searched for, so rows begins at the number; stoi then reads its
    // digits and stops at the space after them.
    const std::string rows = wrong.output.substr(wrong.output.find("VALMO_FIN.LOG_REMESSA_PAGFOR holds ") + 35);
    const int count = std::stoi(rows);
    EXPECT_GT(count, 0) << wrong.output;
    EXPECT_TRUE(Has(wrong, "valmo-host log lists them, valmo-host log --clear empties them\n")) << wrong.output;
    const ProgramRun stopped = RunHost(db + " pay itau 17");
    EXPECT_EQ(stopped.status, 1) << stopped.output;
    // The same count as before shows that the refused payment added no rows of its own.
    EXPECT_TRUE(Has(stopped, "holds " + std::to_string(count) + " rows")) << stopped.output;

    const ProgramRun log = RunHost(db + " log");
    EXPECT_EQ(log.status, 0) << log.output;
    // rfind with position 0 can match only at the start of the output, so the column heading has
    // to be the first thing printed.
    EXPECT_EQ(log.output.rfind("SEQUENCIAL_TITULO_PAGAR\tCODIGO_FORNECEDOR\tOBSERVACAO\n", 0), 0u) << log.output;
    EXPECT_TRUE(Has(log, "\nrows: " + std::to_string(count) + "\n")) << log.output;
    const ProgramRun clear = RunHost(db + " log --clear");
    EXPECT_EQ(clear.status, 0) << clear.output;
    EXPECT_EQ(clear.output, "rows deleted from VALMO_FIN.LOG_REMESSA_PAGFOR: " + std::to_string(count) + "\n");
    EXPECT_EQ(RunHost(db + " log").output, "SEQUENCIAL_TITULO_PAGAR\tCODIGO_FORNECEDOR\tOBSERVACAO\nrows: 0\n");
    const ProgramRun sent = RunHost(db + " pay itau 17");
    EXPECT_EQ(sent.status, 0) << sent.output;
    EXPECT_FALSE(Has(sent, "LOG_REMESSA_PAGFOR")) << sent.output;

    // A wrong argument gives status 2, an error, where the refused payments above gave 1.
    const ProgramRun bad = RunHost(db + " log --all");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "[error] log: the only argument is --clear (log [--clear])\n");
}

// A payment already sent is written again only when the question is answered Yes.
TEST_F(FirstRun, APaymentAlreadySentIsWrittenAgainOnlyWhenThePersonSaysYes) {
    const std::string pay = db + " pay cnab240 2 --dir " + remessa.string();
    ASSERT_EQ(RunHost(pay).status, 0);
    const std::vector<std::string> first = Names(remessa);
    ASSERT_EQ(first.size(), 1u);
    // Drops the last four characters, the length of an extension such as .REM, because the
    // question names the file without it.
    const std::string bare = first[0].substr(0, first[0].size() - 4);
    const std::string question = "[confirmation] payment 2 was already sent as " + bare + "; write it again? -> ";
    const ProgramRun declined = RunHost(pay);
    EXPECT_EQ(declined.status, 1) << declined.output;
    // With no answers file the question gets No. Comparing the whole output also shows that
    // nothing else was said, and the folder must still hold just the first file.
    EXPECT_EQ(declined.output, question + "No\nno new file of payment 2 was marked as sent\n");
    EXPECT_EQ(Names(remessa), first);
    // The text before the equals sign is only the end of the question, so the answer does not
    // depend on the file name, which changes with the day.
    const std::string answers = Write("answers.txt", "write it again? = Yes\n");
    const ProgramRun again = RunHost("--answers " + answers + " " + pay);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(Has(again, question + "Yes\n")) << again.output;
    // Two names mean that the second file was written beside the first and did not replace it.
    EXPECT_EQ(Names(remessa).size(), 2u);
}

// The README's first run, each command as it stands, with valmo-host on the PATH as the README sets it.
TEST_F(HostProgram, TheReadmesFirstRunWorksAsWrittenAndItAndHelpGiveTheExitStatuses) {
    const std::string readme = FileText(std::string(VALMO_TEST_DATA) + "/../README.md");
    // The script below sets the PATH itself, so this line is what ties it to the README's own
    // instruction.
    ASSERT_NE(readme.find("export PATH=\"$PWD/build/bin:$PATH\""), std::string::npos);
    std::istringstream lines(readme.substr(readme.find("A first run:")));
    std::vector<std::string> commands;
    std::string line;
    // Two reads step over the heading and the line after it; the commands are the run of lines
    // indented by four spaces that follows, and the first line without that indent ends it. The
    // indent and a trailing remark are cut: in "    valmo-host demo  # x" the remark is found at
    // 19, so 15 characters are kept. With no remark, the huge count left by npos is cut to the
    // line's end by substr.
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line) && line.starts_with("    "))
        commands.push_back(line.substr(4, line.find("  #") - 4));
    // Without this floor, a README whose layout had changed could give no commands and leave the
    // script with nothing to try.
    ASSERT_GE(commands.size(), 4u);
    // The bracket opens a subshell that is closed by the ")" passed to RunHost as its arguments,
    // with the script standing where the program normally does. Joining with && stops at the first
    // command that fails and makes its status the script's.
    std::string script = "(cd " + folder.string() + " && PATH=" + fs::path(VALMO_HOST_PROGRAM).parent_path().string() +
                         ":$PATH";
    for (const std::string& command : commands)
        script += " && " + command;
    const ProgramRun run = RunHost(")", script);
    EXPECT_EQ(run.status, 0) << script << "\n" << run.output;
    EXPECT_EQ(Names(folder / "work" / "remessa").size(), 2u) << run.output;
    const ProgramRun help = RunHost("--help");
    EXPECT_TRUE(Has(help, "exit status: 0 the job ran to its end")) << help.output;
    EXPECT_TRUE(Has(help, "; 2 an error\n")) << help.output;
    for (const char* status : {"### Exit status\n\n- 0: the job ran to its end", "\n- 1: the library refused the job",
                               "\n- 2: an error"})
        EXPECT_NE(readme.find(status), std::string::npos) << status;
    // Where a return file to read comes from, which the demo leaves (DemoKeepsItsFiles...).
    EXPECT_NE(readme.find("`valmo-host demo --keep DIR` leaves `DIR/remessa/retorno.ret`"), std::string::npos);
    EXPECT_TRUE(Has(help, "return file to read: demo --keep DIR leaves DIR/remessa/retorno.ret")) << help.output;
}

TEST_F(FirstRun, InitForceRemovesThePaymentFilesOfItsRemessaFolderNamingEachAndKeepsTheOthers) {
    ASSERT_EQ(RunHost(db + " pay cnab240 1").status, 0);
    ASSERT_EQ(Names(remessa).size(), 1u);
    // Kept for the end of the test, where the first payment after init --force must get this very
    // name again.
    const std::string sent = (remessa / Names(remessa)[0]).string();
    // Today's names, as a writer makes them, beside names that only look like them.
    const std::string day = hosttest::Today("%d%m");
    // For 3 February the day part is 0302, which gives PG030299.TXT, a name that is removed. The
    // lower-case name and the one with .bak after .REM are kept, so the match has to heed case and
    // run to the end of the name.
    const std::string text = "PG" + day + "99.TXT", lower = "pg" + day + "01.rem", copy = "PG" + day + "01.REM.bak";
    for (const std::string& name : {text, std::string("notes.txt"), lower, copy})
        std::ofstream(remessa / name) << "x";
    const ProgramRun init = RunHost(db + " init --force");
    EXPECT_EQ(init.status, 0) << init.output;
    for (const std::string& removed : {sent, (remessa / text).string()})
        EXPECT_TRUE(Has(init, "remessa file removed: " + removed + "\n")) << init.output;
    for (const std::string& kept : {std::string("notes.txt"), lower, copy})
        EXPECT_TRUE(Has(init, "other file kept: " + (remessa / kept).string() + "\n")) << init.output;
    // The expected order is by byte value: capital P comes before n, and n before small p.
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{copy, "notes.txt", lower}));
    // The counter starts again and meets no old file.
    const ProgramRun again = RunHost(db + " pay cnab240 1");
    EXPECT_EQ(again.status, 0) << again.output;
    // The same path as the first payment's shows both that the numbering restarted and that the
    // old file was out of its way.
    EXPECT_TRUE(again.output.ends_with("\n" + sent + "\n")) << again.output;
}

// Each layout's PDF holds every cell of its pages inside the page (the cells that end at a page's last column
// are pinned by the platform's character-page test).
TEST_F(FirstRun, EachBoletoLayoutHasUnprintedDemoTitlesAfterAnotherAndItsPdfKeepsEveryCellOnThePage) {
    const std::string spool = (folder / "spool").string();
    fs::create_directory(spool);
    const std::string settings = Write("settings.ini", "VALMO_PRINTER_FOLDER=" + spool + "\n");
    // The names come from the host's own list, so a new layout is tested without a change here.
    // The layouts run one after another on the same database, so titles numbered for one must not
    // use up those of the next.
    for (const std::string& layout : host::BoletoLayoutNames()) {
        SCOPED_TRACE(layout);
        const std::string pdf = (folder / (layout + ".pdf")).string();
        const ProgramRun run = RunHost(db + " --settings " + settings + " boletos " + layout + " --pdf " + pdf);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run, "titles numbered: ")) << run.output;
        // The first page is measured. The hundredth added to the width below allows for rounding
        // in the coordinates read from the PDF.
        const double width = pdfcheck::PageWidth(pdf, 1);
        const std::vector<pdfcheck::Word> words = pdfcheck::Words(pdf, 1);
        EXPECT_FALSE(words.empty());
        for (const pdfcheck::Word& word : words) {
            EXPECT_LE(word.right, width + 0.01) << word.text;
            EXPECT_GE(word.left, 0) << word.text;
        }
    }
    // The loop has already numbered this layout's titles, so a second run finds none and is
    // refused with status 1, although it names a new PDF.
    const ProgramRun none = RunHost(db + " --settings " + settings + " boletos real --pdf " +
                                    (folder / "again.pdf").string());
    EXPECT_EQ(none.status, 1) << none.output;
    EXPECT_EQ(none.output, "no unprinted titles of company 1 for the layout real\n");
}

TEST_F(HostProgram, DemoKeepsItsFilesInTheFolderNamedAndSaysWhetherTheyAreKept) {
    const fs::path kept = folder / "kept";
    const ProgramRun keep = RunHost("demo --keep " + kept.string());
    EXPECT_EQ(keep.status, 0) << keep.output;
    EXPECT_TRUE(Has(keep, "files kept in " + kept.string() + "\n")) << keep.output;
    const std::string written = "remessa file written: ";
    // The path runs from the end of the lead text to the end of its line; it is taken from the
    // output because the demo chooses the file's name.
    const size_t start = keep.output.find(written) + written.size();
    EXPECT_TRUE(fs::exists(keep.output.substr(start, keep.output.find('\n', start) - start))) << keep.output;
    EXPECT_TRUE(fs::exists(kept / "valmo.db"));
    EXPECT_TRUE(fs::exists(kept / "remessa" / "retorno.ret"));

    // The valmo.db left by the first run makes the same folder unusable, so a kept demo is not
    // written over.
    const ProgramRun again = RunHost("demo --keep " + kept.string());
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.output, "[error] demo: the folder " + kept.string() + " already holds a valmo.db; name another folder\n");

    const ProgramRun temporary = RunHost("demo");
    EXPECT_EQ(temporary.status, 0) << temporary.output;
    const std::string goes = "the temporary folder ";
    const size_t at = temporary.output.find(goes);
    ASSERT_NE(at, std::string::npos) << temporary.output;
    const size_t from = at + goes.size();
    // The folder's path is the text up to the next space, as in "the temporary folder /tmp/x goes
    // with its files". It can be looked for only now, after the program has ended.
    const std::string gone = temporary.output.substr(from, temporary.output.find(' ', from) - from);
    EXPECT_TRUE(Has(temporary, gone + " goes with its files as the demo ends (demo --keep DIR keeps them)\n"));
    EXPECT_FALSE(fs::exists(gone)) << temporary.output;
}

// The export names come from the plug-in's dynamic symbol table; a plug-in file that is cut short, or is no
// ELF file, is named in --help's bank lists.
TEST_F(HostProgram, HelpListsTheBanksFromThePluginsSymbolTableOrSaysWhyItCannot) {
    const std::string plugin = std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so";
    const fs::path cut = folder / "cut";
    const fs::path text = folder / "text";
    fs::create_directories(cut);
    fs::create_directories(text);
    {
        std::ifstream in(plugin, std::ios::binary);
        // The first 4096 bytes keep the ELF header, so the file is still recognised as ELF, but
        // what the header points to further on is gone. That leads to a different message from the
        // one for plain text.
        std::string head(4096, '\0');
        in.read(head.data(), 4096);
        std::ofstream(cut / "libvalmo_banco.so", std::ios::binary) << head;
    }
    // A hundred characters are more than the 64 bytes of a 64-bit ELF header, so this file is
    // refused for what it holds and not for being short.
    std::ofstream(text / "libvalmo_banco.so") << std::string(100, 'x');
    struct Case {
        fs::path dir;
        std::string banks;
    };
    const Case cases[] = {
        {VALMO_PLUGIN_DIR, "BANK: bradesco, bradescocnab240, brasil, citibank, cnab240, hsbc, itau, real, safra, "
                           "santander, unibanco\n"},
        {cut, "BANK: (The plug-in " + (cut / "libvalmo_banco.so").string() + " is not a complete ELF file)\n"},
        {text, "BANK: (The plug-in " + (text / "libvalmo_banco.so").string() + " is not a 64-bit ELF shared object)\n"},
    };
    for (const Case& c : cases) {
        // The second argument takes the program's place on the command line, which lets a variable
        // be set in front of it for this run alone.
        const ProgramRun help = RunHost("--help", "VALMO_PLUGIN_DIR=" + c.dir.string() + " " VALMO_HOST_PROGRAM);
        // An unreadable plug-in does not make --help fail; the reason is printed where the bank
        // names would stand.
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(Has(help, c.banks)) << c.banks << "\n" << help.output;
    }
}

} // namespace
