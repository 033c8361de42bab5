// The host's invoice form by the names of its members and published fields.
#include "document_printing/duplicatas/duplicata_form.h"

#include "platform/rtl/text.h"

namespace document_printing {

// Reads and writes the host form's members by name, keeping no copy here. The settings therefore
// live on the host form, and a value stored through one wrapper is seen by a later wrapper of the
// same form.
std::string DuplicataForm::SqlBase() const { return form_.GetProperty("SQL_Duplicata").AsString(); }

void DuplicataForm::SetSqlBase(const std::string& sql) { form_.SetProperty("SQL_Duplicata", rtl::Variant(sql)); }

std::string DuplicataForm::CondicoesEspeciais() const { return form_.GetProperty("Condicoes_Especiais").AsString(); }

void DuplicataForm::SetCondicoesEspeciais(const std::string& line) {
    form_.SetProperty("Condicoes_Especiais", rtl::Variant(line));
}

bool DuplicataForm::CondicoesPerguntadas() const { return form_.GetProperty("Condicoes_Perguntadas").AsBoolean(); }

void DuplicataForm::SetCondicoesPerguntadas(bool asked) {
    form_.SetProperty("Condicoes_Perguntadas", rtl::Variant(asked));
}

void DuplicataForm::SetDuplicatasMarcadas(int marcadas) {
    form_.SetProperty("Duplicatas_Marcadas", rtl::Variant(marcadas));
}

std::array<std::string, 3> DuplicataForm::GuardaExtenso(const std::string& text, int width) {
    form_.SetProperty("Extenso", rtl::Variant(text));
    std::array<std::string, 3> pieces;
    for (int i = 0; i < 3; ++i) {
        // Copy counts from 1: a width of 43 starts the pieces at 1, 44 and 87. Text past three
        // widths is in no piece, though the "Extenso" field above keeps it whole.
        pieces[i] = rtl::Copy(text, 1 + i * width, width);
        form_.SetProperty("Extenso_Linha" + std::to_string(i + 1), rtl::Variant(pieces[i]));
    }
    return pieces;
}

} // namespace document_printing
