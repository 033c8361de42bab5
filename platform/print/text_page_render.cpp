// Plain text and page-model forms of character pages.
#include "platform/print/text_page_render.h"

#include "platform/rtl/text.h"

namespace print {

namespace {

std::string CellsText(const TextLine& line) {
    std::u32string chars;
    for (const TextCell& cell : line)
        chars += cell.ch;
    while (!chars.empty() && chars.back() == U' ')
        chars.pop_back();
    return rtl::FromChars(chars);
}

// Font points of a fixed-pitch face at a pitch: 10 characters per inch is 12 points.
double PointsOf(int cpi) { return 120.0 / cpi; }

} // namespace

std::string TextPagesText(const std::vector<TextPage>& pages) {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p) out += "\f\n";
        const auto& lines = pages[p].lines;
        const int last = lines.empty() ? 0 : lines.rbegin()->first;
        for (int n = 1; n <= last; ++n) {
            const auto found = lines.find(n);
            out += (found == lines.end() ? std::string() : CellsText(found->second)) + "\n";
        }
    }
    return out;
}

PageSet TextPagesToPageSet(const std::vector<TextPage>& pages, const TextLayout& layout, const std::string& title) {
    const int defaultCpi = Cpi(layout.pitch);
    const double cellWidth = kUnitsPerInch / defaultCpi;
    const double lineHeight = kUnitsPerInch / (layout.lpp == TLinha::Oito ? 8 : 6);
    PageSet set;
    set.title = title;
    for (const TextPage& textPage : pages) {
        Page page;
        page.width = layout.columns * cellWidth;
        page.height = layout.lines * lineHeight;
        for (const auto& [number, line] : textPage.lines) {
            for (size_t start = 0; start < line.size();) {
                size_t end = start;
                std::u32string run;
                while (end < line.size() && line[end].fonts == line[start].fonts)
                    run += line[end++].ch;
                const TFontes fonts = line[start].fonts;
                const int cpi = CellCpi(fonts, defaultCpi);
                const bool wide = fonts.Has(TTipoFonte::expandido);
                TextItem item;
                item.box = {start * cellWidth, (number - 1) * lineHeight,
                            run.size() * kUnitsPerInch / cpi * (wide ? 2 : 1), lineHeight};
                item.text = rtl::FromChars(run);
                item.font = {"Courier", PointsOf(cpi), fonts.Has(TTipoFonte::negrito), fonts.Has(TTipoFonte::italico),
                             fonts.Has(TTipoFonte::sublinhado)};
                // The face found for "Courier" may draw a little wider than its pitch: the run keeps to its
                // cells, so the last column ends at the page's edge.
                item.measured = item.box.width;
                if (rtl::Trim(item.text).size()) page.items.push_back(item);
                start = end;
            }
        }
        set.pages.push_back(std::move(page));
    }
    return set;
}

} // namespace print
