// Band reports without data: page sizes, band order, headers and footers, before-print events, elements
// placed and moved at run time, and their text rendering.
#include "platform/print/page_text.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"
#include "platform/rtl/datetime.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace report;

// Builds small reports in code, has the report engine lay them out, and checks the resulting print
// items or their rendering as text. AddBand, Add and AddLabel create the parts on the shared
// report rep, and Text prepares it and renders its pages. Layout happens in Prepare, so whatever a
// test sets has to be set before that call, or in an event that runs during it. Places are in
// screen units, 96 to the inch, and 8 units make one text column.
class BandReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The header test prints the date and time, so the clock has to stand still.
        rtl::SetFixedNow(rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(14, 30, 0));
        rep.Page.LeftMargin = 40; // text column 5
    }
    // Gives the real clock back, so that the fixed time does not reach other tests.
    void TearDown() override { rtl::SetFixedNow(std::nullopt); }

    TQRBand* AddBand(TQRBandType type, int height = 20) {
        // The constructor argument and SetParent are separate steps: a part made with rep alone is
        // not yet placed anywhere.
        auto* band = new TQRBand(&rep);
        band->BandType = type;
        band->Height = height;
        band->SetParent(&rep);
        return band;
    }
    // Sets only the horizontal place, relative to the band; tests that need several rows set Top
    // themselves.
    template <typename T> T* Add(TQRCustomBand* band, int left) {
        auto* element = new T(&rep);
        element->SetParent(band);
        element->Left = left;
        return element;
    }
    TQRLabel* AddLabel(TQRCustomBand* band, int left, const std::string& caption) {
        auto* label = Add<TQRLabel>(band, left);
        label->Caption = caption;
        return label;
    }
    std::string Text() {
        // Pages gives the outcome of the last Prepare, so each call of Text lays the report out
        // anew.
        rep.Prepare();
        return print::PageSetText(rep.Pages());
    }

    TQuickRep rep{nullptr};
};

TEST_F(BandReportTest, PageSizesInScreenUnits) {
    // A4 is 210 by 297 mm, which gives 793.7 by 1122.5 units, rounded to 794 by 1123. Letter is
    // 8.5 by 11 inches, exactly 816 by 1056.
    const struct {
        TQRPaperSize paper;
        TPrinterOrientation orientation;
        int width, height;
    } cases[] = {
        {TQRPaperSize::A4, TPrinterOrientation::poPortrait, 794, 1123},
        {TQRPaperSize::A4, TPrinterOrientation::poLandscape, 1123, 794},
        {TQRPaperSize::Letter, TPrinterOrientation::poPortrait, 816, 1056},
        {TQRPaperSize::Letter, TPrinterOrientation::poLandscape, 1056, 816},
    };
    for (const auto& c : cases) {
        rep.Page.PaperSize = c.paper;
        rep.Page.Orientation = c.orientation;
        EXPECT_EQ(rep.Page.Width(), c.width);
        EXPECT_EQ(rep.Page.Height(), c.height);
        // A report without a single band still gives one page.
        rep.Prepare();
        ASSERT_EQ(rep.PageCount(), 1);
        // The prepared page may keep a fraction of a unit, so it is rounded before comparing.
        EXPECT_EQ(std::lround(rep.Pages().pages[0].width), c.width);
    }
}

TEST_F(BandReportTest, BandsInTheirPlacesOnThePage) {
    rep.ReportTitle = "Relação";
    // Added out of order: the engine prints them by type.
    AddLabel(AddBand(TQRBandType::rbSummary), 0, "summary");
    TQRBand* footer = AddBand(TQRBandType::rbPageFooter);
    AddLabel(footer, 0, "footer");
    // Left 400 and the margin of 40 make 440 units, text column 55, the same as for the date in
    // the header.
    auto* page = Add<TQRSysData>(footer, 400);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = "Página: ";
    // 40 + 80 = 120 units, so 15 blanks stand before the text.
    AddLabel(AddBand(TQRBandType::rbDetail), 80, "detail");
    TQRBand* header = AddBand(TQRBandType::rbPageHeader);
    auto* title = Add<TQRSysData>(header, 0);
    title->Data = TQRSysDataType::qrsReportTitle;
    auto* printed = Add<TQRSysData>(header, 400);
    printed->Data = TQRSysDataType::qrsDateTime;
    AddLabel(AddBand(TQRBandType::rbTitle), 0, "title");
    EXPECT_EQ(Text(), "     Relação                                           05/03/2024 14:30:00\n"
                      "     title\n"
                      "               detail\n"
                      "     summary\n"
                      "     footer                                            Página: 1\n");
    const auto& items = rep.Pages().pages[0].items;
    // The footer is laid out last and the page number was added to it second, so it is the last
    // item.
    const auto& last = std::get<print::TextItem>(items.back());
    EXPECT_EQ(last.text, "Página: 1");
    // 1123 less the bottom margin of 38 and the band's height of 20 gives 1065, however little the
    // page holds above it.
    EXPECT_DOUBLE_EQ(last.box.top, 1123 - 38 - 20); // the footer sits on the bottom margin
    EXPECT_EQ(rep.Pages().title, "Relação");
}

TEST_F(BandReportTest, BeforePrintHidesBandsAndChangesElements) {
    TQRBand* detail = AddBand(TQRBandType::rbDetail);
    TQRLabel* label = AddLabel(detail, 0, "design");
    TQRBand* summary = AddBand(TQRBandType::rbSummary);
    AddLabel(summary, 0, "hidden");
    // The event runs before the band's elements are placed, so its changes count for this very
    // print: 40 + 160 = 200 units, 25 blanks. The flag is left alone, and the band prints.
    detail->BeforePrint = [&](rtl::TComponent* sender, bool&) {
        EXPECT_EQ(sender, detail);
        label->Caption = "changed";
        label->Left = 160;
    };
    summary->BeforePrint = [](rtl::TComponent*, bool& printBand) { printBand = false; };
    EXPECT_EQ(Text(), "                         changed\n");

    rep.BeforePrint = [](rtl::TComponent*, bool& printReport) { printReport = false; };
    // Refusing the report also drops the page that Text prepared above.
    rep.Prepare();
    EXPECT_EQ(rep.PageCount(), 0);
}

TEST_F(BandReportTest, HeadersOnFirstPageAndFooterOnLastAreOptions) {
    AddLabel(AddBand(TQRBandType::rbPageHeader), 0, "header");
    AddLabel(AddBand(TQRBandType::rbDetail), 0, "detail");
    AddLabel(AddBand(TQRBandType::rbPageFooter), 0, "footer");
    // The only page is both the first and the last, so each option takes its band away.
    rep.FirstPageHeader = false;
    rep.LastPageFooter = false;
    EXPECT_EQ(Text(), "     detail\n");
}

TEST_F(BandReportTest, AddPrintablePlacesEachToTheRightOfTheOthers) {
    TQRBand* band = AddBand(TQRBandType::rbColumnHeader);
    std::vector<int> lefts;
    // Each label starts 10 units after the one before: 10, then 10 + 100 + 10 = 120, then 120 + 50
    // + 10 = 180. The width set after adding is the one that counts.
    for (int width : {100, 50, 70}) {
        auto* label = band->AddPrintable<TQRLabel>();
        label->Width = width;
        lefts.push_back(label->Left);
    }
    EXPECT_EQ(lefts, (std::vector<int>{10, 120, 180}));
    delete band->Printables()[1]; // freeing an element takes it off its band
    EXPECT_EQ(band->Printables().size(), 2u);
    // The gap left by the freed label is not filled; the place follows from the rightmost one: 180
    // + 70 + 10 = 260.
    EXPECT_EQ(band->AddPrintable<TQRLabel>()->Left, 260);
    // The band spans the page between its margins, 716 units, and follows a change of orientation
    // without a new Prepare.
    EXPECT_EQ(band->Width(), 794 - 40 - 38);
    rep.Page.Orientation = TPrinterOrientation::poLandscape;
    EXPECT_EQ(band->Width(), 1123 - 40 - 38);
}

TEST_F(BandReportTest, AlignmentAutoSizeAndClipping) {
    TQRBand* band = AddBand(TQRBandType::rbDetail, 60);
    auto* right = AddLabel(band, 0, "right");
    // The label is put against the band's right edge, at 40 + 716 = 756 units, whatever its Left
    // says.
    right->AlignToBand = true;
    right->Alignment = TAlignment::taRightJustify;
    auto* clipped = AddLabel(band, 0, "cut to its box");
    clipped->Top = 20;
    // Without this the label would take the width of its text. Fixed at 48 units it shows 6 text
    // columns, "cut to".
    clipped->AutoSize = false;
    clipped->Width = 48;
    auto* memo = new TQRMemo(&rep);
    memo->SetParent(band);
    memo->Top = 40;
    memo->Width = 120;
    // Counted in text columns, the width of 120 holds 15: "one two three" takes 13, and " four"
    // would make it 18. The memo needs three lines but has only 20 units of the band left, so it
    // has to grow.
    memo->AutoStretch = true;
    memo->Lines.SetText("one two three four five six seven");
    EXPECT_EQ(Text(), "                                                                                         right\n"
                      "     cut to\n"
                      "     one two three\n"
                      "     four five six\n"
                      "     seven\n");
}

TEST_F(BandReportTest, ShapesPicturesAndBandFrames) {
    TQRBand* band = AddBand(TQRBandType::rbDetail, 100);
    band->Color = clSilver;
    band->Frame.DrawTop = true;
    auto* line = Add<TQRShape>(band, 10);
    line->Shape = TQRShapeType::qrsHorLine;
    line->Top = 20;
    line->Width = 200;
    line->Height = 10;
    auto* box = Add<TQRShape>(band, 300);
    // A filled rectangle is expected for this shape below, so it must not be transparent.
    box->Transparent = false;
    box->Color = clBlack;
    auto* logo = Add<TQRImage>(band, 400);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08", 24);
    logo->LoadPicture(png);
    logo->Stretch = true;
    EXPECT_EQ(testsupport::ErrorOf<rtl::Exception>([&] { logo->LoadPicture("GIF89a"); }),
              "The picture is not a PNG image");
    EXPECT_EQ(logo->Picture(), png); // a refused picture leaves the one before
    rep.Prepare();
    const auto& items = rep.Pages().pages[0].items;
    // The order is the drawing order: the band's background, then the elements as they were added,
    // then the frame, which so lies on top of them.
    ASSERT_EQ(items.size(), 5u);
    const auto& fill = std::get<print::RectItem>(items[0]);
    EXPECT_EQ(fill.fill, 0xC0C0C0u);
    EXPECT_DOUBLE_EQ(fill.box.width, 794 - 40 - 38);
    const auto& hor = std::get<print::LineItem>(items[1]);
    // Top margin 38, Top 20 and half the height of 10 give 63.
    EXPECT_DOUBLE_EQ(hor.y1, 38 + 20 + 5); // through the middle of its box
    EXPECT_DOUBLE_EQ(hor.x2, 40 + 10 + 200);
    EXPECT_TRUE(std::get<print::RectItem>(items[2]).filled);
    EXPECT_TRUE(std::get<print::ImageItem>(items[3]).stretch);
    const auto& top = std::get<print::LineItem>(items[4]);
    // The frame's top line runs along the band's upper edge, which is the top margin.
    EXPECT_DOUBLE_EQ(top.y1, 38);
}

TEST_F(BandReportTest, ResourcesSetPropertiesByName) {
    TQRBand* band = AddBand(TQRBandType::rbDetail);
    TQRLabel* label = AddLabel(band, 0, "x");
    // A dotted name reaches into an object that the component holds; ObjectProperty below gives
    // such an object itself.
    rep.SetProperty("Page.Orientation", "poLandscape");
    band->SetProperty("BandType", "rbPageFooter");
    band->SetProperty("Frame.DrawTop", true);
    band->SetProperty("Color", "clSilver");
    label->SetProperty("Alignment", "taCenter");
    label->ObjectProperty("Font").SetProperty("Size", 14);
    label->ObjectProperty("Font").SetProperty("Style", "[fsBold]");
    label->ObjectProperty("Font").SetProperty("Color", "clPurple"); // a colour that forms read, once refused here
    EXPECT_EQ(rep.Page.Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(band->BandType, TQRBandType::rbPageFooter);
    EXPECT_EQ(band->Color, clSilver);
    // Setting a font property by name also ends the use of the parent's font, so the effective
    // font is the label's own.
    EXPECT_FALSE(label->ParentFont);
    EXPECT_TRUE(label->EffectiveFont().bold);
    EXPECT_DOUBLE_EQ(label->EffectiveFont().size, 14);
    EXPECT_EQ(label->Font().Color(), rtl::clPurple);
    // A name outside the enumeration is refused with the value and the type in the message.
    try {
        label->SetProperty("Alignment", "taJustify");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "'taJustify' is not a valid TAlignment");
    }
    auto* stray = new TQRLabel(&rep);
    stray->SetName("QRLabel9");
    try {
        // A band may sit on the report itself, as AddBand does, but a label may not.
        stray->SetParentComponent(&rep);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "QRLabel9 can only be placed on a report band, not on ");
    }
}

} // namespace
