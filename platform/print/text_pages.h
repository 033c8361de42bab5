// Pages of character cells with their fonts, as the text-print component keeps them, and their printer bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace print {

// Character pitches of the default font (characters per inch).
enum class TSize { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
// Lines per inch.
enum class TLinha { Seis, Oito };
// Font attributes of a placed text; normal is 10 characters per inch, the compN the condensed pitches.
enum class TTipoFonte { normal, negrito, italico, sublinhado, expandido, comp12, comp17, comp20 };

// A set of font attributes, written as {negrito, comp12}.
class TFontes {
public:
    TFontes() = default;
    TFontes(std::initializer_list<TTipoFonte> fonts) {
        for (TTipoFonte f : fonts)
            bits_ |= Bit(f);
    }
    bool Has(TTipoFonte f) const { return bits_ & Bit(f); }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const TFontes&) const = default;

private:
    static uint32_t Bit(TTipoFonte f) { return 1u << static_cast<int>(f); }
    uint32_t bits_ = 0;
};

struct TextCell {
    char32_t ch = U' ';
    TFontes fonts; // empty: the default font
};
// Cells of one line, the first being column 1.
using TextLine = std::vector<TextCell>;
struct TextPage {
    std::map<int, TextLine> lines; // by 1-based line number
};

struct TextLayout {
    int lines = 66;
    int columns = 80;
    TLinha lpp = TLinha::Seis;
    TSize pitch = TSize::S10cpp;
};

// Characters per inch of a pitch, and of a cell's fonts on a page of the default pitch given.
int Cpi(TSize size);
int CellCpi(const TFontes& fonts, int defaultCpi);

// The pages as Epson ESC/P printer bytes in Windows-1252: initialise, line pitch, page length and default
// pitch; each line's cells up to its last non-blank one with the codes of their fonts (a cell after a text of
// another pitch is reached by absolute positioning, so each text starts at its own column); CR LF after each
// line, a form feed after each page; the printer's reset at the end.
std::string EpsonBytes(const std::vector<TextPage>& pages, const TextLayout& layout);

} // namespace print
