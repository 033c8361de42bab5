// Reading a report's PDF back.
#include "tests/host/reports/report_pdf.h"

#include "platform/print/page_pdf.h"

#include <gtest/gtest.h>

namespace hosttest {

namespace {

// Texts keep within the page's margin, which is at least this wide.
constexpr double kMargin = 24;

} // namespace

// The empty check comes first because pages[0] is read below. A constructor cannot use a fatal
// assertion, so it records the failure and returns, leaving the word lists empty.
PdfPage::PdfPage(const print::PageSet& pages, const std::string& name) {
    if (pages.pages.empty()) {
        ADD_FAILURE() << name << " has no page";
        return;
    }
    print::WritePdf(pages, name + ".pdf");
    Read(name + ".pdf", pages.pages[0].width);
}

PdfPage::PdfPage(const ui::PreviewRequest& preview, const std::string& name, double pageWidth) {
    preview.savePdf(name + ".pdf");
    Read(name + ".pdf", pageWidth);
}

// Lines and collisions are both derived from the words, so those are read first. A page 1123 wide
// puts the right limit at 1099.
void PdfPage::Read(const std::string& pdf, double pageWidth) {
    words_ = pdfcheck::Words(pdf, 1);
    lines_ = pdfcheck::Lines(words_);
    collisions_ = pdfcheck::Collisions(words_, pageWidth - kMargin);
    image_ = pdfcheck::Render(pdf, 1);
}

// Exactly 10 dark pixels still count as unseen.
bool PdfPage::Shows(const std::string& word) const {
    const pdfcheck::Word w = pdfcheck::Find(words_, word);
    return image_.DarkPixels(w.left, w.top, w.right, w.bottom) > 10;
}

} // namespace hosttest
