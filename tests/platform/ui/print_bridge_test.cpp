// Printouts reach the scripted user through the user-interface driver.
#include "platform/print/print_driver.h"
#include "platform/report/quickrep.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

// Checks that a live ScriptedDriver receives printer setup and previews, whether they come through
// the current print driver or from a TQuickRep.
TEST(PrintBridge, SetUpAndPreviewGoToTheUserInterfaceDriver) {
    ui::ScriptedDriver user;
    // The refusal scripted here is what PrinterSetup returns on the next line.
    user.AcceptPrint(false);
    EXPECT_FALSE(print::CurrentPrintDriver().PrinterSetup());
    {
        // pages is destroyed at the end of this block, so the pageText call below depends on what
        // the recorded preview holds itself.
        print::PageSet pages;
        pages.title = "Listagem";
        pages.pages.emplace_back();
        print::CurrentPrintDriver().Preview(pages);
    }
    ASSERT_EQ(user.Previews().size(), 1u);
    EXPECT_EQ(user.Previews()[0].title, "Listagem");
    EXPECT_EQ(user.Previews()[0].pageCount, 1);
    EXPECT_NO_THROW(user.Previews()[0].pageText(1));  // the pages outlive the report
}

TEST(PrintBridge, AReportPreviewReachesTheScriptedUser) {
    ui::ScriptedDriver user;
    report::TQuickRep rep(nullptr);
    rep.ReportTitle = "Inconsistências";
    rep.Preview();
    ASSERT_EQ(user.Previews().size(), 1u);
    EXPECT_GE(user.Previews()[0].pageCount, 1);
}

} // namespace
