// A report's preview goes to the user-interface driver and its print to the printer hand-off.
#include "platform/print/handoff.h"
#include "platform/print/page_text.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"

#include "tests/platform/print/print_fixture.h"
#include "tests/error_of.h"

namespace {

using namespace report;

// Sends a one-label report down its two ways out and checks that each leaves the other untouched:
// a preview reaches the driver as pages with the report's title, and a print reaches the printer
// as a PDF file. Neither test calls Prepare first, as both calls build the pages themselves.
class ReportOutputTest : public printtest::PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        auto* band = new TQRBand(&rep);
        band->SetParent(&rep);
        auto* label = new TQRLabel(&rep);
        label->SetParent(band);
        label->Caption = "Inconsistências";
        rep.ReportTitle = "Log";
    }
    TQuickRep rep{nullptr};
};

TEST_F(ReportOutputTest, PreviewHandsThePagesToTheDriver) {
    rep.Preview();
    ASSERT_EQ(driver.previews.size(), 1u);
    EXPECT_EQ(driver.previews[0].title, "Log");
    EXPECT_EQ(print::PageSetText(driver.previews[0]), "    Inconsistências\n");
    EXPECT_TRUE(Printed().empty());
}

TEST_F(ReportOutputTest, PrintHandsThePagesToThePrinter) {
    rep.Print();
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Read(Printed()[0]).substr(0, 5), "%PDF-");
    EXPECT_TRUE(driver.previews.empty());
    // Points the hand-off at a program that does not exist, so the second print must raise an
    // error carrying the command and the system's reason.
    Settings("VALMO_PRINTER_COMMAND=/nonexistent/lp\n");
    EXPECT_EQ(testsupport::ErrorOf<print::EPrinterError>([&] { rep.Print(); }),
              "The printer hand-off could not start /nonexistent/lp: No such file or directory");
}

} // namespace
