// A report's first page as a person sees it: written to a PDF in the build folder (to look at) and read
// back: its words as lines, the words that overlap or pass the page's margin, and whether a word is drawn
// dark enough to be seen on the white page.
#pragma once

#include "platform/print/page.h"
#include "platform/ui/driver.h"
#include "tests/platform/print/pdf_check.h"

#include <string>
#include <vector>

namespace hosttest {

class PdfPage {
public:
    // Writes `name`.pdf; fails the test when the pages are empty.
    PdfPage(const print::PageSet& pages, const std::string& name);
    // Has the preview save `name`.pdf, whose pages are `pageWidth` wide.
    PdfPage(const ui::PreviewRequest& preview, const std::string& name, double pageWidth = print::kA4Width);

    const std::vector<std::string>& Lines() const { return lines_; }
    // Words that overlap another or reach past the right margin; empty when every word stands apart.
    const std::vector<std::string>& Collisions() const { return collisions_; }
    // The word (the one nearest the top) has enough dark pixels in its box to be read.
    bool Shows(const std::string& word) const;

private:
    void Read(const std::string& pdf, double pageWidth);

    std::vector<pdfcheck::Word> words_;
    std::vector<std::string> lines_;
    std::vector<std::string> collisions_;
    pdfcheck::GreyImage image_;
};

} // namespace hosttest
