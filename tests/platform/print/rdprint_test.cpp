// The text-print component: placements, overwrite, fonts and paging in a table of cases, its printer bytes,
// the set-up answer and the hand-off at close.
#include "platform/print/handoff.h"
#include "platform/print/rdprint.h"

#include "print_fixture.h"

#include <functional>

namespace {

using print::TFontes;
using print::TRDprint;
using print::TTipoFonte;
using Pages = std::vector<std::vector<std::string>>;

// Runs whole jobs of the text-print component, from Abrir through the placements to Fechar, and
// compares the bytes that reach the printer folder. PrintedPages cuts the opening and closing
// codes off the single printed file and splits the rest into pages and lines. The table of cases
// shares one component and so has to clear files and settings between jobs, while each other test
// starts with a new one. Setup is answered by the scripted driver of the base fixture.
class RDprintTest : public printtest::PrinterTest {
protected:
    // The only printed file's pages as lines, without the job's opening and closing codes.
    Pages PrintedPages() {
        const auto files = Printed();
        EXPECT_EQ(files.size(), 1u);
        // The expectation above does not end the function, so this keeps files[0] from being read
        // when there is none.
        if (files.size() != 1) return {};
        std::string bytes = Read(files[0]);
        // The literal is split after each \x1b that a hex digit follows; unsplit, the 2 or the C
        // would be read as part of the escape.
        const std::string opening = "\x1b@\x1b"
                                    "2\x1b"
                                    "C";
        EXPECT_EQ(bytes.compare(0, opening.size(), opening), 0);
        // The search starts one byte late, because the byte after the opening is the page length
        // and not a code. The 2 steps over the found code itself.
        bytes = bytes.substr(bytes.find("\x1bP", opening.size() + 1) + 2); // after the default pitch
        bytes = bytes.substr(0, bytes.rfind('\f') + 1);                    // before the reset
        Pages pages;
        size_t at = 0;
        // Each page ends with a form feed, so two in a row give a page without lines, as the case
        // of the new pages expects.
        for (size_t ff; (ff = bytes.find('\f', at)) != std::string::npos; at = ff + 1) {
            std::vector<std::string> lines;
            const std::string page = bytes.substr(at, ff - at);
            for (size_t from = 0, end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2)
                lines.push_back(page.substr(from, end - from));
            pages.push_back(lines);
        }
        return pages;
    }

    TRDprint rd{nullptr};
};

// The steps run between Abrir and Fechar; pages holds the expected lines of each page.
struct Case {
    const char* name;
    std::function<void(TRDprint&)> steps;
    Pages pages;
};

TEST_F(RDprintTest, PlacementsOverwriteFontsAndPaging) {
    // Widths are counted in inches. From column 6 of 10, half an inch is left, which takes 10 of
    // the 13 characters at 20 to the inch. A text at column -1 loses the two characters that fall
    // on columns -1 and 0. After "abc" at 12 to the inch, the head is sent to 18/60 inch, the end
    // of the third column, and two blanks lead to column 6.
    const Case cases[] = {
        {"line and column are 1-based", [](TRDprint& r) { r.Imp(3, 5, "x"); }, {{"", "", "    x"}}},
        {"a later text overwrites", [](TRDprint& r) { r.Imp(1, 1, "abcdef"), r.Imp(1, 3, "XY"); }, {{"abXYef"}}},
        {"lines in any order", [](TRDprint& r) { r.Imp(2, 2, "b"), r.Imp(1, 1, "a"); }, {{"a", " b"}}},
        {"cut at the last column",
         [](TRDprint& r) { r.TamanhoQteColunas = 10, r.Imp(1, 8, "abcdef"); },
         {{"       abc"}}},
        // The page is 10 cells of 10 characters an inch: one inch holds 20 condensed characters, five expanded.
        {"condensed text measured in its own pitch",
         [](TRDprint& r) { r.TamanhoQteColunas = 10, r.ImpF(1, 1, std::string(25, 'c'), {TTipoFonte::comp20}); },
         {{"\x1bM\x1b\x0f" + std::string(20, 'c') + "\x12\x1bP"}}},
        {"condensed text from a later column",
         [](TRDprint& r) { r.TamanhoQteColunas = 10, r.ImpF(1, 6, "abcdefghijklm", {TTipoFonte::comp20}); },
         {{"     \x1bM\x1b\x0f" + std::string("abcdefghij") + "\x12\x1bP"}}},
        {"expanded text measured in double width",
         [](TRDprint& r) { r.TamanhoQteColunas = 10, r.ImpF(1, 1, "abcdefgh", {TTipoFonte::expandido}); },
         {{"\x1b\x0e" + std::string("abcde") + "\x14"}}},
        {"nothing left of column 1", [](TRDprint& r) { r.Imp(1, -1, "abcd"); }, {{"cd"}}},
        {"an empty text places nothing", [](TRDprint& r) { r.Imp(2, 1, ""), r.Imp(3, 90, "x"); }, {{}}},
        {"new pages",
         [](TRDprint& r) { r.Imp(1, 1, "p1"), r.Novapagina(), r.Novapagina(), r.Imp(2, 1, "p3"); },
         {{"p1"}, {}, {"", "p3"}}},
        {"Windows-1252 text", [](TRDprint& r) { r.Imp(1, 1, "APÓS O VENCIMENTO"); }, {{"AP\xd3S O VENCIMENTO"}}},
        {"bold",
         [](TRDprint& r) { r.ImpF(1, 3, "ab", {TTipoFonte::negrito}), r.Imp(1, 6, "c"); },
         {{"  \x1b"
           "Eab\x1b"
           "F c"}}},
        {"condensed text, then the next text at its own column",
         [](TRDprint& r) { r.ImpF(1, 1, "abc", {TTipoFonte::comp12}), r.Imp(1, 6, "c"); },
         {{"\x12\x1bMabc\x12\x1bP\x1b$\x12" + std::string(1, '\0') + "  c"}}},
        {"bold condensed to the line's end",
         [](TRDprint& r) {
             // The pitch codes enclose the bold codes: pitch, bold on, text, bold off, pitch back.
             // Nothing follows on the line, so no move to a column is sent.
             r.ImpF(1, 2, "d", {TTipoFonte::negrito, TTipoFonte::comp17});
         },
         {{" \x1bP\x1b\x0f\x1b"
           "Ed\x1b"
           "F\x12\x1bP"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PrintedPages accepts exactly one file, so that of the case before has to go.
        for (const auto& f : Printed())
            std::filesystem::remove(f);
        // Properties outlive a job; without this, the 10 columns set by one case would cut the
        // texts of the next.
        rd.TamanhoQteColunas = 80;
        rd.Abrir();
        c.steps(rd);
        // The file is there to read only once the job is closed.
        rd.Fechar();
        EXPECT_EQ(PrintedPages(), c.pages);
    }
}

TEST_F(RDprintTest, JobBytesCarryThePropertiesInForceAtClose) {
    rd.FonteTamanhoPadrao = print::TSize::S12cpp;
    rd.Abrir();
    rd.TamanhoQteLinhas = 24; // set after open, as the printouts do
    rd.TamanhoQteLPP = print::TLinha::Oito;
    rd.Imp(1, 1, "abc");
    rd.Fechar();
    ASSERT_EQ(Printed().size(), 1u);
    // The head of the job shows 24 lines as \x18 and the closer line spacing, though both were set
    // after Abrir: it is made from the values found at Fechar.
    EXPECT_EQ(Read(Printed()[0]), std::string("\x1b@\x1b"
                                              "0\x1b"
                                              "C\x18\x12\x1bM") +
                                      "abc\r\n\f" +
                                      "\x1bP\x12\x14\x1b"
                                      "5\x1b"
                                      "F\x1b-0");
    rd.Abrir(); // the properties persist to the next job
    EXPECT_EQ(rd.TamanhoQteLinhas, 24);
    EXPECT_EQ(rd.GetProperty("FonteTamanhoPadrao").AsString(), "S12cpp");
}

TEST_F(RDprintTest, PublishedProperties) {
    // The name of an enumeration value is accepted in another letter case.
    rd.SetProperty("TamanhoQteLPP", "oito");
    rd.SetProperty("TamanhoQteColunas", 82);
    EXPECT_EQ(rd.TamanhoQteLPP, print::TLinha::Oito);
    EXPECT_EQ(rd.TamanhoQteColunas, 82);
    try {
        rd.SetProperty("FonteTamanhoPadrao", "S11cpp");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "'S11cpp' is not a valid TSize");
    }
}

TEST_F(RDprintTest, MisuseIsReportedByName) {
    rd.SetName("RDprint1");
    // The order matters, as all cases share rd: the first two need it closed. The third leaves its
    // job open, so the Abrir of the fourth also shows that opening again is accepted.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { rd.Imp(1, 1, "x"); }, "RDprint1: Imp needs an open print job (Abrir)"},
        {[&] { rd.Fechar(); }, "RDprint1: Fechar needs an open print job (Abrir)"},
        {[&] { rd.Abrir(), rd.Imp(67, 1, "x"); }, "RDprint1: line 67 is outside the page of 66 lines"},
        {[&] { rd.Abrir(), rd.Imp(0, 1, "x"); }, "RDprint1: line 0 is outside the page of 66 lines"},
    };
    for (const auto& [step, message] : cases) {
        try {
            step();
            FAIL() << message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST_F(RDprintTest, DeclinedSetupCancelsTheJob) {
    // One answer for each of the two Setup calls below.
    driver.answers = {false, true};
    rd.Abrir();
    rd.Imp(1, 1, "declined");
    EXPECT_FALSE(rd.Setup());
    rd.Imp(2, 1, "still placed, never printed");
    rd.Fechar();
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(rd.Aberto());

    rd.Abrir(); // the next job is not cancelled
    rd.Imp(1, 1, "accepted");
    EXPECT_TRUE(rd.Setup());
    rd.Fechar();
    // PrintedPages also checks that there is one file, so the declined job has left none behind.
    EXPECT_EQ(PrintedPages(), (Pages{{"accepted"}}));
    // Two calls in all: neither Abrir nor Fechar asks for the set-up by itself.
    EXPECT_EQ(driver.setups, 2);
}

TEST_F(RDprintTest, FailedHandOffIsReportedToTheCaller) {
    // Replaces the whole settings text, so the printer folder is no longer set and the command is
    // used. The message expected below names the program without its argument.
    Settings("VALMO_PRINTER_COMMAND=/nonexistent/valmo-printer --now\n");
    rd.Abrir();
    rd.Imp(1, 1, "x");
    try {
        rd.Fechar();
        FAIL();
    } catch (const print::EPrinterError& e) {
        EXPECT_EQ(e.Message(),
                  "The printer hand-off could not start /nonexistent/valmo-printer: No such file or directory");
    }
    // The job is closed even though its hand-off failed.
    EXPECT_FALSE(rd.Aberto());
}

} // namespace
