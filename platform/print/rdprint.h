// The text-print component: print jobs of pages of character cells at 1-based lines and columns, handed to
// the printer as Epson printer bytes when the job closes.
#pragma once

#include "platform/print/text_pages.h"
#include "platform/rtl/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace print {

class TRDprint : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TRDprint)
public:
    explicit TRDprint(rtl::TComponent* owner) : rtl::TComponent(owner) {}

    // The page the cells describe; these persist from job to job and may be set while a job is open (the
    // job is printed with the values in force when it closes).
    TSize FonteTamanhoPadrao = TSize::S10cpp;
    int TamanhoQteColunas = 80;
    int TamanhoQteLinhas = 66;
    TLinha TamanhoQteLPP = TLinha::Seis;

    // Opens a job on one empty page; an unfinished job is dropped.
    void Abrir();
    // Places the text from the line and column in the default font, over what those cells held, one cell per
    // character. A text is measured in the pitch it is printed in: the characters that would end past the
    // page's width (TamanhoQteColunas cells of the default pitch) are not printed, nor those left of column 1.
    // A line outside the page, or no open job, raises rtl::Exception naming the component.
    void Imp(int linha, int coluna, std::string_view texto);
    void ImpF(int linha, int coluna, std::string_view texto, TFontes fontes);
    void Novapagina();
    // Asks the user-interface driver's printer set-up; a declined set-up cancels the open job.
    bool Setup();
    // Ends the job and hands its pages to the printer hand-off, unless the set-up was declined. Raises when
    // no job is open, and EPrinterError when the hand-off cannot start.
    void Fechar();

    bool Aberto() const { return open_; }
    // The pages of the open job, else of the last one closed (a cancelled one too).
    const std::vector<TextPage>& Paginas() const { return pages_; }
    // The page the properties describe now.
    TextLayout Layout() const { return {TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao}; }

private:
    std::string Who() const;
    // How many characters of a text placed at the column fit the page's width in the text's pitch.
    int CharactersThatFit(int coluna, const TFontes& fontes) const;
    void RequireOpen(const char* operation) const;

    std::vector<TextPage> pages_;
    bool open_ = false;
    bool cancelled_ = false;
};

} // namespace print
