// The preview window over a report of three pages: the pages reach the driver when the window shows, the
// navigation keys move within and across pages, the page box goes to a typed page, the zoom list.
#include "base/preview/preview.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/report/labels.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

class Preview : public testing::Test {
protected:
    Preview() {
        database.SetDatabaseName("PREVIEW");
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Open();
        query.SetDatabase(&database);
        // Two detail bands a page: five records give three pages.
        query.SQL().SetText("SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL "
                            "UNION ALL SELECT 4 FROM DUAL UNION ALL SELECT 5 FROM DUAL");
        report.SetDataSet(&query);
        report.ReportTitle = "Créditos";
        auto* detail = new report::TQRBand(&report);
        detail->BandType = report::TQRBandType::rbDetail;
        detail->Height = 450;
        detail->SetParent(&report);
        auto* label = new report::TQRLabel(&report);
        label->Caption = "registro";
        label->SetParent(detail);
    }

    db::TDatabase database{nullptr};
    db::TQuery query{nullptr};
    report::TQuickRep report{nullptr};
    ui::ScriptedDriver user;
};

TEST_F(Preview, PagesReachTheDriverAndTheKeysNavigate) {
    auto preview = ui::CreateForm<base::TF_Preview>();
    const ui::TppViewer& viewer = *preview->ppViewer1;
    user.Do([&](ui::TForm&) {
        ASSERT_EQ(user.Previews().size(), 1u);
        EXPECT_EQ(user.Previews()[0].title, "Créditos");
        EXPECT_EQ(user.Previews()[0].pageCount, 3);
        EXPECT_NE(user.Previews()[0].pageText(3).find("registro"), std::string::npos);
        EXPECT_EQ(preview->ActiveControl(), preview->NumEdit1);
        EXPECT_EQ(preview->NumEdit1->Text(), "1");
        EXPECT_EQ(preview->L_Status->Caption(), "Página 1 de 3");
    });
    const int bottom = viewer.VertBottom();
    ASSERT_GT(bottom, 80);
    const struct {
        uint16_t key;
        ui::TShiftState shift;
        int page, position;
    } steps[] = {
        {ui::VK_NEXT, 0, 1, 80},      // within the page: ten increments
        {ui::VK_DOWN, 0, 1, 88},      // one increment
        {ui::VK_END, 0, 1, bottom},   // the bottom of the page
        {ui::VK_NEXT, 0, 2, 0},       // at the bottom: the top of the next page
        {ui::VK_PRIOR, 0, 1, bottom}, // at the top: the bottom of the previous one
        {ui::VK_PRIOR, 0, 1, bottom - 80},
        {ui::VK_HOME, 0, 1, 0},
        {ui::VK_END, ui::ssCtrl, 3, 0}, // the last page
        {ui::VK_NEXT, 0, 3, 80},
        {ui::VK_HOME, ui::ssCtrl, 1, 0}, // the first page
    };
    for (const auto& s : steps)
        user.Key(s.key, s.shift).Do([&](ui::TForm&) {
            EXPECT_EQ(viewer.AbsolutePageNo(), s.page) << s.key << "/" << s.shift;
            EXPECT_EQ(viewer.VertScrollBar().Position, s.position) << s.key << "/" << s.shift;
            EXPECT_EQ(preview->NumEdit1->Text(), std::to_string(s.page)) << s.key << "/" << s.shift;
        });
    user.Type("NumEdit1", "2\r").Do([&](ui::TForm&) { EXPECT_EQ(viewer.AbsolutePageNo(), 2); });
    user.Select("AdrockComboBox1", 1).Do([&](ui::TForm&) {
        EXPECT_EQ(viewer.ZoomSetting(), ui::zsWholePage);
        EXPECT_LE(viewer.VertScrollBar().Range, viewer.Height);
        EXPECT_EQ(preview->ActiveControl(), preview->NumEdit1);
    });
    user.Select("AdrockComboBox1", 6).Do([&](ui::TForm&) {
        EXPECT_EQ(viewer.ZoomSetting(), ui::zsPercentage);
        EXPECT_EQ(viewer.ZoomPercentage(), 75);
    });
    user.Click("B_Sair");
    preview->Execute(report);
    EXPECT_EQ(user.Problems(), "");
    // Each showing generates the report once more.
    user.Click("B_Sair");
    preview->Execute(report);
    EXPECT_EQ(user.Previews().size(), 2u);
}

} // namespace
