// PDF rendering of pages: texts, lines, rectangles and pictures land where the page model puts them, each
// page at its own size; the words and the pixels of the rendered page are read back with poppler.
#include "platform/print/page_pdf.h"
#include "platform/print/page_text.h"
#include "platform/print/text_page_render.h"
#include "platform/rtl/exceptions.h"

#include "pdf_check.h"
#include "print_fixture.h"
#include "tests/error_of.h"

#include <cmath>

namespace {

class PagePdfTest : public printtest::PrinterTest {};

TEST_F(PagePdfTest, ItemsLandInPlace) {
    print::Page page;
    print::TextItem title;
    title.box = {100, 200, 300, 20};
    title.text = "Relação de cheques";
    title.font.size = 14;
    page.items.push_back(title);
    print::TextItem right = title;
    right.box = {100, 300, 300, 20};
    right.text = "1.234,50";
    right.font.size = 10;
    right.alignment = print::Alignment::Right;
    page.items.push_back(right);
    page.items.push_back(print::LineItem{100, 400, 500, 400, 2, print::kBlack});
    page.items.push_back(
        print::ImageItem{{600, 100, 64, 32}, Read(VALMO_TEST_DATA "/platform/print/fixtures/logo.png"), true});
    print::PageSet pages{"Cheques", {page, print::Page{print::kA4Height, print::kA4Width, {}}}};
    const std::string pdf = (dir / "items.pdf").string();
    print::WritePdf(pages, pdf);

    const auto words = pdfcheck::Words(pdf, 1);
    const pdfcheck::Word first = pdfcheck::Find(words, "Relação");
    EXPECT_NEAR(first.left, 100, 2);
    EXPECT_GT(first.top, 198);
    EXPECT_LT(first.bottom, 222);
    const pdfcheck::Word amount = pdfcheck::Find(words, "1.234,50");
    EXPECT_NEAR(amount.right, 400, 2); // right-aligned to its box

    const pdfcheck::GreyImage image = pdfcheck::Render(pdf, 1);
    EXPECT_EQ(image.width, 794);
    EXPECT_EQ(image.height, 1123);
    EXPECT_GT(image.DarkPixels(100, 399, 500, 401), 300);           // the line
    EXPECT_GT(image.DarkPixels(602, 102, 662, 130), 60 * 28 * 0.9); // the stretched black picture
    EXPECT_EQ(image.DarkPixels(100, 420, 500, 600), 0);             // nothing where nothing was put
    const pdfcheck::GreyImage second = pdfcheck::Render(pdf, 2);
    EXPECT_EQ(second.width, 1123); // the second page lies landscape
}

TEST_F(PagePdfTest, NothingToWriteOrNowhereToWrite) {
    try {
        print::WritePdf(print::PageSet{}, (dir / "none.pdf").string());
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "There is no page to write to " + (dir / "none.pdf").string());
    }
    print::PageSet one{"", {print::Page{}}};
    EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] { print::WritePdf(one, "/nonexistent/folder/x.pdf"); }),
              "Cannot write the PDF file /nonexistent/folder/x.pdf: No such file or directory");
    print::Page bad;
    bad.items.push_back(print::ImageItem{{0, 0, 10, 10}, "not a picture", false});
    try {
        print::WritePdf(print::PageSet{"", {bad}}, (dir / "bad.pdf").string());
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "The picture cannot be read as a PNG image");
    }
}

// Guards the mend: character pages keep every cell on their page, whatever the width of the face found for
// "Courier"; a line filled to the last column of each pitch ends at the page's edge (it ended 1.9 pt past it).
TEST_F(PagePdfTest, CharacterPagesKeepEveryCellOnThePage) {
    print::TextPage characters;
    const auto fill = [&characters](int line, char32_t ch, print::TFontes fonts, int count) {
        characters.lines[line].assign(static_cast<size_t>(count), print::TextCell{ch, fonts});
    };
    fill(1, U'W', {}, 80);                              // 10 cpi across the 80 columns
    fill(3, U'M', {print::TTipoFonte::comp17}, 136);    // 17 cpi across the same width
    fill(5, U'8', {print::TTipoFonte::negrito}, 80);
    const print::TextLayout layout; // 80 columns of 10 cpi, 66 lines
    const std::string pdf = (dir / "characters.pdf").string();
    print::WritePdf(print::TextPagesToPageSet({characters}, layout, "Boletos"), pdf);
    const double width = pdfcheck::PageWidth(pdf, 1);
    EXPECT_NEAR(width, 80 * print::kUnitsPerInch / 10, 0.5);
    const auto words = pdfcheck::Words(pdf, 1);
    ASSERT_EQ(words.size(), 3u);
    for (const pdfcheck::Word& word : words) {
        EXPECT_NEAR(word.left, 0, 0.5) << word.text;
        EXPECT_LE(word.right, width + 0.01) << word.text;
        EXPECT_GT(word.right, width - 2) << word.text;
    }
}

TEST(PageText, ColumnsRowsAlignmentAndOverwrite) {
    print::Page page;
    auto text = [&](double left, double top, double width, const char* s, print::Alignment a = print::Alignment::Left,
                    bool clip = false) {
        print::TextItem t;
        t.box = {left, top, width, 17};
        t.text = s;
        t.alignment = a;
        t.clip = clip;
        page.items.push_back(t);
    };
    text(80, 50, 100, "second row");
    text(0, 10, 80, "abc");
    text(16, 10, 80, "XY");                            // overwrites on the same row
    text(0, 50, 80, "right", print::Alignment::Right); // ends before column 80/8
    text(0, 90, 32, "clipped text", print::Alignment::Left, true);
    text(0, 130, 32, "clipped right", print::Alignment::Right, true);
    const std::string one = "abXY\n     rightsecond row\nclip\night\n";
    EXPECT_EQ(print::PageText(page), one);
    EXPECT_EQ(print::PageSetText(print::PageSet{"", {page, page}}), one + "\f\n" + one);
}

} // namespace
