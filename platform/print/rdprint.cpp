// The text-print component's jobs: cells placed on pages, the set-up answer and the hand-off at close.
#include "platform/print/rdprint.h"

#include "platform/print/handoff.h"
#include "platform/print/print_driver.h"
#include "platform/rtl/publish.h"
#include "platform/rtl/text.h"

namespace print {

// Collects text into cells between Abrir and Fechar, which encodes all pages at once and hands the
// bytes over. Text goes to the last page, so Novapagina decides where later calls write. Abrir
// clears the cancelled mark, so a declined Setup counts only when it comes after Abrir; it stops
// the hand-off, not the placing of text.
std::string TRDprint::Who() const { return Name().empty() ? ClassName() : Name(); }

void TRDprint::RequireOpen(const char* operation) const {
    if (!open_) throw rtl::Exception(Who() + ": " + operation + " needs an open print job (Abrir)");
}

void TRDprint::Abrir() {
    pages_.assign(1, TextPage{});
    open_ = true;
    cancelled_ = false;
}

int TRDprint::CharactersThatFit(int coluna, const TFontes& fontes) const {
    // The page is TamanhoQteColunas cells of the default pitch wide; the text's characters are as wide as
    // its own pitch makes them (twice that when expanded).
    const int defaultCpi = Cpi(FonteTamanhoPadrao);
    const int cpi = CellCpi(fontes, defaultCpi);
    const int widthFactor = fontes.Has(TTipoFonte::expandido) ? 2 : 1;
    const int cellsLeft = TamanhoQteColunas - coluna + 1;
    // At 80 columns of 10 cpi, column 71 leaves 10 cells: comp20 fits 10 * 20 / 10 = 20
    // characters, expandido alone 5. The division rounds down, dropping a character that would fit
    // only in part.
    return cellsLeft <= 0 ? 0 : cellsLeft * cpi / (defaultCpi * widthFactor);
}

void TRDprint::Imp(int linha, int coluna, std::string_view texto) { ImpF(linha, coluna, texto, {}); }

void TRDprint::ImpF(int linha, int coluna, std::string_view texto, TFontes fontes) {
    RequireOpen("Imp");
    if (linha < 1 || linha > TamanhoQteLinhas)
        throw rtl::Exception(Who() + ": line " + std::to_string(linha) + " is outside the page of " +
                             std::to_string(TamanhoQteLinhas) + " lines");
    const std::u32string chars = rtl::ToChars(texto);
    const int fit = CharactersThatFit(coluna, fontes);
    for (int i = 0; i < static_cast<int>(chars.size()) && i < fit; ++i) {
        // One cell per character whatever the pitch, so those 20 condensed characters take cells
        // 71 to 90, past the page's column count.
        const int column = coluna + i;
        // Skipped characters still use up their place: from column -1 the third character lands in
        // column 1.
        if (column < 1) continue;
        TextLine& line = pages_.back().lines[linha];
        // Growing the line fills a gap before the text with default-font blanks.
        if (static_cast<int>(line.size()) < column) line.resize(column);
        line[column - 1] = TextCell{chars[i], fontes};
    }
}

void TRDprint::Novapagina() {
    RequireOpen("Novapagina");
    pages_.emplace_back();
}

bool TRDprint::Setup() {
    const bool confirmed = CurrentPrintDriver().PrinterSetup();
    if (!confirmed) cancelled_ = true;
    return confirmed;
}

void TRDprint::Fechar() {
    RequireOpen("Fechar");
    // Closed before the hand-off, so one that raises still leaves the job ended, with its pages
    // readable through Paginas.
    open_ = false;
    if (cancelled_) return;
    HandOffBytes(EpsonBytes(pages_, Layout()), ".txt");
}

namespace {

void Publish(rtl::ClassInfo& c) {
    rtl::PublishEnum(c, "FonteTamanhoPadrao", &TRDprint::FonteTamanhoPadrao,
                     rtl::EnumNames{"TSize", {"S05cpp", "S10cpp", "S12cpp", "S15cpp", "S17cpp", "S20cpp"}});
    rtl::PublishMember(c, "TamanhoQteColunas", &TRDprint::TamanhoQteColunas);
    rtl::PublishMember(c, "TamanhoQteLinhas", &TRDprint::TamanhoQteLinhas);
    rtl::PublishEnum(c, "TamanhoQteLPP", &TRDprint::TamanhoQteLPP, rtl::EnumNames{"TLinha", {"Seis", "Oito"}});
}

} // namespace

VALMO_DEFINE_CLASS(TRDprint, rtl::TComponent, Publish)

} // namespace print
