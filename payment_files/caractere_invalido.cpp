// The refusal of a character that the remessa file cannot hold.
#include "payment_files/caractere_invalido.h"

#include "platform/db/field.h"
#include "platform/rtl/text.h"
#include "platform/rtl/unicode_forms.h"
#include "platform/rtl/words.h"

#include <cstdio>

namespace payment_files {

namespace {

// Finds the characters Windows-1252 cannot hold, swaps those whose base letter it can, and builds
// the exception that reports the others. TrocaPorLetraBase returns the first character it cannot
// replace, ColunaComCaractere traces a character back to a column, and ECaractereInvalido joins
// both into a message that NaLinha completes.
std::string Codigo(char32_t c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
    return hex;
}

} // namespace

ECaractereInvalido::ECaractereInvalido(char32_t caractere, std::string campo, std::string coluna,
                                       const db::TDataSet* item)
    : rtl::Exception({}), inicio_("Caractere inválido (" + rtl::CharToUtf8(caractere) + ", U+" + Codigo(caractere) +
                                  ") no campo " + campo + " (" + coluna + ") da linha ") {
    if (item)
        item_ = " (título " + item->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() + ", fornecedor " +
                item->FieldByName("CODIGO_FORNECEDOR").AsString() + ")";
    NaLinha(0);
}

void ECaractereInvalido::NaLinha(int linha) {
    SetMessage(inicio_ + std::to_string(linha) + " do arquivo" + item_ +
               ".\rCorrija o cadastro e tente gerá-lo novamente!");
}

char32_t TrocaPorLetraBase(std::string& text) {
    if (rtl::IsAscii(text)) return 0;
    std::u32string chars = rtl::ToChars(text);
    bool trocou = false;
    for (char32_t& c : chars) {
        if (rtl::InCp1252(c)) continue;
        const char32_t base = rtl::BaseLetter(c);
        // The swaps made so far exist only in chars, so this return leaves text unchanged.
        if (base == 0 || !rtl::InCp1252(base)) return c;
        c = base;
        trocou = true;
    }
    if (trocou) text = rtl::FromChars(chars);
    return 0;
}

std::string ColunaComCaractere(const db::TDataSet* dataset, char32_t caractere) {
    if (!dataset || !dataset->Active() || dataset->IsEmpty()) return {};
    const std::string procurado = rtl::CharToUtf8(caractere);
    const db::TFields& fields = dataset->Fields();
    for (int i = 0; i < fields.Count(); ++i)
        if (rtl::Composed(fields[i].AsString()).find(procurado) != std::string::npos) return fields[i].FieldName();
    return {};
}

} // namespace payment_files
