// Epson ESC/P encoding of character pages: the control sequences of the printer model the printouts assume.
#include "platform/print/text_pages.h"

#include "platform/rtl/text.h"

#include <cmath>

namespace print {

// Turns pages of cells into one byte string: set-up codes, each page's lines in ascending order,
// then a reset. Missing line numbers become bare line ends. A LineWriter per line tracks the pitch
// and fonts the printer is in, so font codes go out only where they change; each line ends back in
// the default font, which the next writer takes as its starting state.
int Cpi(TSize size) {
    // Indexed by the enumerator's value, so the order must follow TSize.
    constexpr int cpi[] = {5, 10, 12, 15, 17, 20};
    return cpi[static_cast<int>(size)];
}

// The narrowest condensed pitch wins when several are set, and each of them beats normal: {normal,
// comp12} gives 12.
int CellCpi(const TFontes& fonts, int defaultCpi) {
    if (fonts.Has(TTipoFonte::comp20)) return 20;
    if (fonts.Has(TTipoFonte::comp17)) return 17;
    if (fonts.Has(TTipoFonte::comp12)) return 12;
    if (fonts.Has(TTipoFonte::normal)) return 10;
    return defaultCpi;
}

namespace {

// Joined to the codes at run time, since a literal "\x1bE" would read the E as a further hex
// digit. It must stay above the constants built from it, which are initialised in order.
const std::string kEsc = "\x1b";
const std::string kInitialise = kEsc + "@";
const std::string kSixths = kEsc + "2";
const std::string kEighths = kEsc + "0";
const std::string kFormFeed = "\x0c";
const std::string kReset = kEsc + "P\x12\x14" + kEsc + "5" + kEsc + "F" + kEsc + "-0";

struct Attribute {
    TTipoFonte font;
    std::string on, off;
};
const Attribute kAttributes[] = {
    {TTipoFonte::negrito, kEsc + "E", kEsc + "F"},
    {TTipoFonte::italico, kEsc + "4", kEsc + "5"},
    {TTipoFonte::sublinhado, kEsc + "-1", kEsc + "-0"},
    {TTipoFonte::expandido, kEsc + "\x0e", "\x14"},
};

// Pitch codes; 5 is 10 in double width.
std::string PitchCode(int cpi) {
    switch (cpi) {
    case 5:
        return "\x12" + kEsc + "P" + kEsc + "W1";
    case 12:
        return "\x12" + kEsc + "M";
    case 15:
        return "\x12" + kEsc + "g";
    case 17:
        return kEsc + "P" + kEsc + "\x0f";
    case 20:
        return kEsc + "M" + kEsc + "\x0f";
    default:
        return "\x12" + kEsc + "P";
    }
}

// Writes one line's cells, switching the printer from one cell's fonts to the next one's.
class LineWriter {
public:
    LineWriter(std::string& out, int defaultCpi) : out_(out), defaultCpi_(defaultCpi), cpi_(defaultCpi) {}

    void Cell(int column, const TextCell& cell) {
        SwitchTo(cell.fonts, column);
        out_ += rtl::Utf8ToCp1252(rtl::CharToUtf8(cell.ch));
        // Such a cell moves the head by another width than a default cell, so the next run needs
        // positioning.
        if (cpi_ != defaultCpi_ || cell.fonts.Has(TTipoFonte::expandido)) displaced_ = true;
    }
    // Ends the line in the default font.
    void End() { SwitchTo({}, 0); }

private:
    // Column 0 asks for no positioning.
    void SwitchTo(const TFontes& fonts, int column) {
        const int cpi = CellCpi(fonts, defaultCpi_);
        // Positioning happens only at a change of fonts; inside a run the characters follow each
        // other at their own pitch and must not be pulled back to the default columns.
        const bool newRun = !(fonts == fonts_);
        for (const Attribute& a : kAttributes)
            if (fonts_.Has(a.font) && !fonts.Has(a.font)) out_ += a.off;
        if (cpi != cpi_) {
            // The double width that PitchCode(5) turns on outlasts a pitch change, so it is ended
            // before the new pitch is set.
            if (cpi_ == 5) out_ += kEsc + "W0";
            out_ += PitchCode(cpi);
        }
        // After a text of another pitch or width the head is not where the columns put it.
        if (displaced_ && column > 0 && newRun) {
            // Counted in sixtieths of an inch, low byte first: column 61 at 10 cpi is 360, sent as
            // 104 and 1.
            const int at = static_cast<int>(std::lround((column - 1) * 60.0 / defaultCpi_));
            out_ += kEsc + "$" + char(at % 256) + char(at / 256);
            displaced_ = false;
        }
        for (const Attribute& a : kAttributes)
            if (!fonts_.Has(a.font) && fonts.Has(a.font)) out_ += a.on;
        fonts_ = fonts;
        cpi_ = cpi;
    }

    std::string& out_;
    const int defaultCpi_;
    int cpi_;
    TFontes fonts_;
    bool displaced_ = false;
};

} // namespace

std::string EpsonBytes(const std::vector<TextPage>& pages, const TextLayout& layout) {
    const int defaultCpi = Cpi(layout.pitch);
    std::string out = kInitialise + (layout.lpp == TLinha::Oito ? kEighths : kSixths);
    // The length travels as one byte; outside 1 to 127 the code is left out and no page length is
    // set.
    if (layout.lines >= 1 && layout.lines <= 127) out += kEsc + "C" + char(layout.lines);
    out += PitchCode(defaultCpi);
    for (const TextPage& page : pages) {
        int lineNumber = 1;
        for (const auto& [number, cells] : page.lines) {
            for (; lineNumber < number; ++lineNumber)
                out += "\r\n";
            // Trailing blanks that carry a font are kept, since an underlined blank prints.
            size_t last = cells.size();
            while (last > 0 && cells[last - 1].ch == U' ' && cells[last - 1].fonts.Empty())
                --last;
            LineWriter writer(out, defaultCpi);
            for (size_t i = 0; i < last; ++i)
                writer.Cell(static_cast<int>(i) + 1, cells[i]);
            writer.End();
            out += "\r\n";
            ++lineNumber;
        }
        out += kFormFeed;
    }
    // kReset holds no code that ends this double width.
    if (defaultCpi == 5) out += kEsc + "W0";
    return out + kReset;
}

} // namespace print
