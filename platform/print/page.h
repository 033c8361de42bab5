// The page model that reports and printouts lay out: pages of placed texts, lines, rectangles and pictures in
// screen units (96 to the inch), rendered to plain text for tests and to PDF for people.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace print {

constexpr double kUnitsPerInch = 96;
// Paper sizes in screen units, portrait.
constexpr double kA4Width = 210 / 25.4 * kUnitsPerInch;  // about 794
constexpr double kA4Height = 297 / 25.4 * kUnitsPerInch; // about 1123
constexpr double kLetterWidth = 8.5 * kUnitsPerInch;     // 816
constexpr double kLetterHeight = 11 * kUnitsPerInch;     // 1056

// An RGB colour, 0xRRGGBB.
using Colour = uint32_t;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

struct Font {
    std::string name = "Arial";
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = kBlack;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };

// One line of text aligned inside its box; a clipped text shows only what fits the box. A text that a
// face draws wider than the width its layout measured for it (when given) is condensed to that width, so
// that what the layout keeps apart stays apart.
struct TextItem {
    Rect box;
    std::string text;
    Font font;
    Alignment alignment = Alignment::Left;
    bool clip = false;
    double measured = 0;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 1;
    Colour colour = kBlack;
};

// A rectangle with an outline (none when penWidth is 0) and a fill (none when not filled).
struct RectItem {
    Rect box;
    double penWidth = 1;
    Colour pen = kBlack;
    bool filled = false;
    Colour fill = kWhite;
};

// A PNG picture drawn into its box, scaled to it when stretched, else at its own size and clipped to the box.
struct ImageItem {
    Rect box;
    std::string png;
    bool stretch = false;
};

using Item = std::variant<TextItem, LineItem, RectItem, ImageItem>;

struct Page {
    double width = kA4Width;
    double height = kA4Height;
    std::vector<Item> items; // in drawing order
};

struct PageSet {
    std::string title;
    std::vector<Page> pages;
};

// Width and height of a PNG picture in pixels (its header); raises rtl::Exception when the bytes are not a PNG.
struct ImageSize {
    int width = 0, height = 0;
};
ImageSize PngSize(const std::string& png);

} // namespace print
