// The printer hand-off: a command run with an argument vector, a device, a folder, and what cannot start.
#include "platform/print/handoff.h"

#include "print_fixture.h"
#include "printer_gate.h"

#include <cstdlib>
#include <fstream>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using print::PrinterSetting;
namespace fs = std::filesystem;

class HandOffTest : public printtest::PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        // The hand-off's temporary files go to a folder of the test's own.
        temporary = dir / "tmp";
        fs::create_directory(temporary);
        const char* before = std::getenv("TMPDIR");
        tmpdirBefore = before ? before : "";
        setenv("TMPDIR", temporary.c_str(), 1);
    }
    void TearDown() override {
        if (tmpdirBefore.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", tmpdirBefore.c_str(), 1);
        PrinterTest::TearDown();
    }
    fs::path Job(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::vector<fs::path> Temporaries() const {
        return {fs::directory_iterator(temporary), fs::directory_iterator()};
    }

    fs::path temporary;
    std::string tmpdirBefore;
};

TEST_F(HandOffTest, CommandGetsThePathAsItsLastArgumentWithoutAShell) {
    // A blank and a shell character in one argument reach the program unchanged.
    const fs::path target = dir / "spool dir;x";
    fs::create_directory(target);
    Settings("VALMO_PRINTER_COMMAND=cp -t \"" + target.string() + "\"\n");
    print::HandOffFile(Job("Dup.txt", "\x1b\x0f"
                                      "dup\r\n")
                           .string());
    EXPECT_EQ(Read(target / "Dup.txt"), "\x1b\x0f"
                                        "dup\r\n");
}

TEST_F(HandOffTest, DeviceReceivesTheBytes) {
    const fs::path device = dir / "lp0";
    std::ofstream(device).close();
    Settings("VALMO_PRINTER_DEVICE=" + device.string() + "\n");
    print::HandOffBytes("cheque\r\n", ".txt");
    EXPECT_EQ(Read(device), "cheque\r\n"); // the copy has ended
    EXPECT_EQ(Temporaries(), std::vector<fs::path>{});
}

TEST_F(HandOffTest, FolderKeepsEveryFile) {
    const fs::path job = Job("Cheque.txt", "one");
    print::HandOffFile(job.string());
    std::ofstream(job, std::ios::trunc) << "two";
    print::HandOffFile(job.string());
    ASSERT_EQ(Printed().size(), 2u);
    EXPECT_EQ(Read(printer / "Cheque.txt"), "one");
    EXPECT_EQ(Read(printer / "Cheque-1.txt"), "two");
    EXPECT_TRUE(fs::exists(job)); // the caller's file stays
}

// What a spooler watching the folder sees: a hidden name it ignores, then the whole file under a free name.
TEST_F(HandOffTest, AFolderCopyIsWrittenHiddenAndRenamedWithoutReplacingAFile) {
    std::ofstream(printer / "Dup.txt") << "queued";
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_NE(watch, -1);
    ASSERT_NE(inotify_add_watch(watch, printer.c_str(), IN_CREATE | IN_MOVED_TO), -1);
    print::HandOffFile(Job("Dup.txt", "whole").string());

    std::vector<std::pair<uint32_t, std::string>> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            events.emplace_back(reinterpret_cast<inotify_event*>(p)->mask & (IN_CREATE | IN_MOVED_TO),
                                reinterpret_cast<inotify_event*>(p)->name);
    close(watch);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, static_cast<uint32_t>(IN_CREATE));
    EXPECT_TRUE(events[0].second.starts_with(".")) << events[0].second;
    EXPECT_FALSE(events[0].second.ends_with(".txt")) << events[0].second;
    EXPECT_EQ(events[1], std::make_pair(static_cast<uint32_t>(IN_MOVED_TO), std::string("Dup-1.txt")));
    EXPECT_EQ(Printed(), (std::vector<fs::path>{printer / "Dup-1.txt", printer / "Dup.txt"}));
    EXPECT_EQ(Read(printer / "Dup.txt"), "queued");
    EXPECT_EQ(Read(printer / "Dup-1.txt"), "whole");
}

TEST_F(HandOffTest, PagesGoAsAPdfDocument) {
    print::PageSet pages;
    pages.pages.emplace_back();
    print::TextItem text;
    text.box = {10, 10, 100, 20};
    text.text = "Página 1";
    pages.pages[0].items.push_back(text);
    print::HandOffPages(pages);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0].extension(), ".pdf");
    EXPECT_EQ(Read(Printed()[0]).substr(0, 5), "%PDF-");
    print::HandOffPages(print::PageSet{}); // no page, nothing handed
    EXPECT_EQ(Printed().size(), 1u);
}

TEST_F(HandOffTest, WhatCannotStartIsReported) {
    const std::pair<std::string, std::string> cases[] = {
        {"VALMO_PRINTER_COMMAND=/nonexistent/lpr -P epson",
         "The printer hand-off could not start /nonexistent/lpr: No such file or directory"},
        {"VALMO_PRINTER_DEVICE=/nonexistent/lp0",
         "The printer device /nonexistent/lp0 cannot be opened: No such file or directory"},
        {"VALMO_PRINTER_FOLDER=/nonexistent/spool",
         "The printer folder /nonexistent/spool cannot be written: No such file or directory"},
        {"VALMO_PRINTER_COMMAND=\nVALMO_PRINTER_FOLDER=/tmp",
         "Only one of the settings VALMO_PRINTER_COMMAND, VALMO_PRINTER_DEVICE and VALMO_PRINTER_FOLDER may be given"},
        {"VALMO_PRINTER_COMMAND=  ", "The setting VALMO_PRINTER_COMMAND names no program"},
        {"VALMO_PRINTER_FOLDER=", "The setting VALMO_PRINTER_FOLDER is empty"},
    };
    const fs::path job = Job("Dup.txt", "x");
    for (const auto& [settings, message] : cases) {
        Settings(settings + "\n");
        try {
            print::HandOffFile(job.string());
            FAIL() << settings;
        } catch (const print::EPrinterError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

// Nobody chose a hand-off and the spooler is not there: the message says which settings choose one.
TEST_F(HandOffTest, AMissingSpoolerNamesTheSettingsThatChooseAHandOff) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    std::string message;
    try {
        print::HandOffFile(Job("Dup.txt", "x").string(), PrinterSetting());
    } catch (const print::EPrinterError& e) {
        message = e.Message();
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(message, "The printer hand-off could not start lp: No such file or directory; the settings "
                       "VALMO_PRINTER_COMMAND, VALMO_PRINTER_DEVICE or VALMO_PRINTER_FOLDER choose the printer "
                       "hand-off");
}

// Guards the mend: the hand-off waits for the printer program, and only its success counts as handed off.
TEST_F(HandOffTest, ACommandIsWaitedForAndOnlyItsSuccessCountsAsHandedOff) {
    const std::pair<std::string, std::string> cases[] = {
        {"cp -t " + printer.string(), ""},
        {"false", "The printer program false ended with exit status 1"},
        {"sh -c \"exit 3\"", "The printer program sh ended with exit status 3"},
        {"sh -c \"kill -KILL $$\"", "The printer program sh was ended by signal 9 (Killed)"},
        // What a failed program wrote, to either stream, is told.
        {"sh -c \"echo request refused; echo lp: no such printer >&2; exit 1\"",
         "The printer program sh ended with exit status 1: request refused\nlp: no such printer"},
    };
    for (const auto& [command, message] : cases) {
        Settings("VALMO_PRINTER_COMMAND=" + command + "\n");
        std::string error;
        try {
            print::HandOffBytes("boleto\r\n", ".txt");
        } catch (const print::EPrinterError& e) {
            error = e.Message();
        }
        EXPECT_EQ(error, message) << command;
        // The program has ended, so its temporary file and its log are gone, whatever the program made of it.
        EXPECT_EQ(Temporaries(), std::vector<fs::path>{}) << command;
    }
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Read(Printed()[0]), "boleto\r\n");
    EXPECT_TRUE(driver.warnings.empty());
}

// A program still running when the wait ends has failed the hand-off; it is left to finish, writing to the log
// the message names, and its temporary file goes once it has.
TEST_F(HandOffTest, ACommandStillRunningAtTheBoundFailsAndItsFileGoesWhenItEnds) {
    const fs::path gate = dir / "gate";
    const int open_gate = printtest::OpenGate(gate); // the program's read waits for this test
    ASSERT_NE(open_gate, -1);
    Settings("VALMO_PRINTER_COMMAND=sh -c \"echo queued; read line < '" + gate.string() + "'; cp \"\"$0\"\" '" +
             (printer / "late.txt").string() + "'; echo done >&2\"\nVALMO_PRINTER_TIMEOUT=1\n");
    std::string error;
    try {
        print::HandOffBytes("late\r\n", ".txt");
    } catch (const print::EPrinterError& e) {
        error = e.Message();
    }
    const std::vector<fs::path> left = Temporaries();
    ASSERT_EQ(left.size(), 2u); // the program still needs its file, and writes to its log
    const fs::path log = left[0].extension() == ".log" ? left[0] : left[1];
    EXPECT_EQ(error, "The printer program sh had not ended after 1 second (the setting VALMO_PRINTER_TIMEOUT); it "
                     "was left to finish, so the printout may still come out; its output goes to " +
                         log.string());

    ASSERT_TRUE(printtest::ReleaseGateAndAwaitRemoval(open_gate, temporary));
    EXPECT_EQ(Read(printer / "late.txt"), "late\r\n");
    EXPECT_EQ(Temporaries(), std::vector<fs::path>{log});
    EXPECT_EQ(Read(log), "queued\ndone\n");
}

// A temporary file that cannot be removed after a hand-off that worked is named in a warning; the hand-off stands.
TEST_F(HandOffTest, ATemporaryFileThatCannotBeRemovedIsNamedAndTheHandOffStands) {
    // The program leaves a non-empty folder where the file was, which a removal cannot take.
    Settings("VALMO_PRINTER_COMMAND=sh -c \"cp \"\"$0\"\" '" + printer.string() +
             "'; rm \"\"$0\"\"; mkdir \"\"$0\"\"; touch \"\"$0\"\"/x\"\n");
    print::HandOffBytes("boleto\r\n", ".txt");
    ASSERT_EQ(Printed().size(), 1u);
    const std::vector<fs::path> left = Temporaries();
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(driver.warnings.size(), 1u);
    EXPECT_EQ(driver.warnings[0], "The printer's temporary file " + left[0].string() +
                                      " could not be removed (Directory not empty); it may be deleted by hand");
}

TEST(PrinterSetting, DefaultIsTheSpoolerCommand) {
    const PrinterSetting s = PrinterSetting::FromSettings(rtl::Settings::FromText(""));
    EXPECT_EQ(s.kind, PrinterSetting::Kind::Command);
    EXPECT_EQ(s.command, (std::vector<std::string>{"lp"}));
    const PrinterSetting quoted =
        PrinterSetting::FromSettings(rtl::Settings::FromText("VALMO_PRINTER_COMMAND=lp  -d \"Epson \"\"LX\"\"\""));
    EXPECT_EQ(quoted.command, (std::vector<std::string>{"lp", "-d", "Epson \"LX\""}));
    EXPECT_EQ(s.wait, std::chrono::seconds(60));
    EXPECT_EQ(PrinterSetting::FromSettings(rtl::Settings::FromText("VALMO_PRINTER_TIMEOUT=5")).wait,
              std::chrono::seconds(5));
}

TEST(PrinterSetting, AWaitThatIsNotWholeSecondsInRangeIsRefused) {
    for (const char* value : {"0", "-1", "1.5", "60s", "", "86401"})
        try {
            PrinterSetting::FromSettings(rtl::Settings::FromText(std::string("VALMO_PRINTER_TIMEOUT=") + value));
            ADD_FAILURE() << value;
        } catch (const print::EPrinterError& e) {
            EXPECT_EQ(e.Message(), std::string("The setting VALMO_PRINTER_TIMEOUT must be a whole number of seconds "
                                               "from 1 to 86400, not \"") +
                                       value + "\"");
        }
}

} // namespace
