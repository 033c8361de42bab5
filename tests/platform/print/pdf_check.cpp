// Reading a PDF back with pdftotext and pdftoppm.
#include "pdf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

// Starts the poppler programs as child processes, lets each write its result to a file beside the
// PDF, and turns most of those files into words in screen units or grey pixels. Words, PageWidth,
// Render and WritePng all go through Run and record a failed run as a test failure, then go on.
// Find, Lines and Collisions start no program and work on the list that Words gave.
extern char** environ;

namespace pdfcheck {

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Each replacement shortens the text, so searching again from its start comes to an end.
std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [from, to] : entities)
        for (size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, std::strlen(from), to);
    return text;
}

} // namespace

bool Run(const std::vector<std::string>& argv) {
    // The pointers lead into the strings of argv, so argv has to outlive the call; the spawn
    // function asks for char* without const.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The program finds the end of its arguments by this null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up on the PATH and hands it the test's own environment.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    // A program ended by a signal counts as failed too, not just one with a non-zero exit code.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<Word> Words(const std::string& pdf, int page) {
    const std::string out = pdf + ".words.html";
    const std::string p = std::to_string(page);
    EXPECT_TRUE(Run({"pdftotext", "-bbox", "-f", p, "-l", p, pdf, out}));
    const std::string html = Slurp(out);
    std::vector<Word> words;
    // The groups come as left, top, right, bottom and text, while Word has the text first.
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // pdftotext measures in points, 72 to the inch: 595 points become about 793.3 units.
    constexpr double k = 96.0 / 72;
    for (std::sregex_iterator i(html.begin(), html.end(), word), end; i != end; ++i)
        words.push_back({Unescape((*i)[5]), std::stod((*i)[1]) * k, std::stod((*i)[2]) * k, std::stod((*i)[3]) * k,
                         std::stod((*i)[4]) * k});
    return words;
}

double PageWidth(const std::string& pdf, int page) {
    const std::string out = pdf + ".page.html";
    const std::string p = std::to_string(page);
    EXPECT_TRUE(Run({"pdftotext", "-bbox", "-f", p, "-l", p, pdf, out}));
    const std::string html = Slurp(out);
    std::smatch found;
    if (!std::regex_search(html, found, std::regex(R"re(<page width="([\d.]+)")re"))) {
        ADD_FAILURE() << "no page " << page << " in " << pdf;
        return 0;
    }
    return std::stod(found[1]) * 96.0 / 72;
}

Word Find(const std::vector<Word>& words, const std::string& text, double top) {
    const Word* best = nullptr;
    // Among words equally near to top the first in the list wins, as only a smaller distance
    // replaces it.
    for (const Word& w : words)
        if (w.text == text && (!best || std::abs(w.top - top) < std::abs(best->top - top))) best = &w;
    if (best) return *best;
    ADD_FAILURE() << "no word " << text << " on the page";
    // The failure does not stop the test, so the caller gets a word with an empty box to go on
    // with.
    return {text, 0, 0, 0, 0};
}

std::vector<std::string> Lines(const std::vector<Word>& words) {
    std::vector<Word> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
        return std::abs(a.top - b.top) > 2 ? a.top < b.top : a.left < b.left;
    });
    std::vector<std::string> lines;
    // Lies far above the page, so that the first word opens a line before lines.back() is used.
    double top = -100;
    for (const Word& w : sorted) {
        if (std::abs(w.top - top) > 2) {
            lines.emplace_back();
            top = w.top;
        } else {
            lines.back() += ' ';
        }
        lines.back() += w.text;
    }
    return lines;
}

std::vector<std::string> Collisions(const std::vector<Word>& words, double right) {
    // The boxes of a face's glyphs reach a little into the next line's; half a unit of either side is slack.
    constexpr double slack = 0.5;
    // Two ranges are apart when one ends before the other begins, give or take the slack: 0 to 10
    // and 9.6 to 20 are apart, as 10 <= 10.1. Boxes collide only when they are apart in neither
    // direction.
    const auto apart = [](double a0, double a1, double b0, double b1) { return a1 <= b0 + slack || b1 <= a0 + slack; };
    std::vector<std::string> found;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& a = words[i];
        if (a.right > right + slack) found.push_back(a.text + " > " + std::to_string(int(right)));
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Word& b = words[j];
            if (!apart(a.left, a.right, b.left, b.right) && !apart(a.top, a.bottom, b.top, b.bottom))
                found.push_back(a.text + " | " + b.text);
        }
    }
    return found;
}

int GreyImage::DarkPixels(double left, double top, double right, double bottom) const {
    int dark = 0;
    // The box is cut to whole pixels and to the image, without its right and bottom edge: rows 399
    // to 401 cover just 399 and 400.
    for (int y = std::max(0, int(top)); y < std::min(height, int(bottom)); ++y)
        for (int x = std::max(0, int(left)); x < std::min(width, int(right)); ++x)
            if (pixels[size_t(y) * width + x] < 128) ++dark;
    return dark;
}

GreyImage Render(const std::string& pdf, int page) {
    const std::string base = pdf + ".grey";
    const std::string p = std::to_string(page);
    EXPECT_TRUE(Run({"pdftoppm", "-gray", "-r", "96", "-f", p, "-l", p, "-singlefile", pdf, base}));
    const std::string bytes = Slurp(base + ".pgm");
    GreyImage image;
    std::istringstream header(bytes);
    std::string magic;
    int max = 0;
    header >> magic >> image.width >> image.height >> max;
    EXPECT_EQ(magic, "P5");
    // Reading max stops right behind its digits; one whitespace byte follows before the pixels.
    // Skipping more could swallow pixels whose value looks like a blank.
    const size_t start = static_cast<size_t>(header.tellg()) + 1;
    image.pixels.assign(bytes.begin() + start, bytes.end());
    EXPECT_EQ(image.pixels.size(), size_t(image.width) * image.height);
    return image;
}

std::string WritePng(const std::string& pdf, int page) {
    // For items.pdf and page 2 the base is items-2, to which pdftoppm adds the ending.
    const std::string base = std::filesystem::path(pdf).replace_extension().string() + "-" + std::to_string(page);
    const std::string p = std::to_string(page);
    EXPECT_TRUE(Run({"pdftoppm", "-png", "-r", "96", "-f", p, "-l", p, "-singlefile", pdf, base}));
    return base + ".png";
}

} // namespace pdfcheck
