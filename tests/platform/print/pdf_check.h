// Reading a PDF back for tests with the poppler tools: the words of a page with their boxes, and the page
// as a grey image (and as a PNG to look at).
#pragma once

#include <string>
#include <vector>

namespace pdfcheck {

// Runs the program (no shell) and waits for it; false when it could not run or failed.
bool Run(const std::vector<std::string>& argv);

struct Word {
    std::string text;
    double left, top, right, bottom; // screen units (96 to the inch)
};
// The words of one page (1-based), from pdftotext -bbox.
std::vector<Word> Words(const std::string& pdf, int page);
// The width of one page (1-based) in screen units, from pdftotext -bbox.
double PageWidth(const std::string& pdf, int page);
// The word with the text (the one nearest to the top given, when it appears more than once); fails the
// test when there is none.
Word Find(const std::vector<Word>& words, const std::string& text, double top = 0);

// The words as lines of text: words whose tops lie within two units of each other, left to right, joined by
// one blank; lines from the top of the page.
std::vector<std::string> Lines(const std::vector<Word>& words);
// Each pair of words whose boxes overlap, as "first | second", and each word reaching past `right`, as
// "word > right"; empty when every word stands apart on the page.
std::vector<std::string> Collisions(const std::vector<Word>& words, double right);

// A page as grey pixels at 96 dots per inch (one pixel per screen unit), from pdftoppm.
struct GreyImage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    // Pixels darker than mid-grey in the box.
    int DarkPixels(double left, double top, double right, double bottom) const;
};
GreyImage Render(const std::string& pdf, int page);
// Writes the page as PNG next to the PDF (same name, page number and ".png") and gives its path.
std::string WritePng(const std::string& pdf, int page);

} // namespace pdfcheck
