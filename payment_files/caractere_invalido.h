// The refusal of a remessa file that would carry a character of the data that Windows-1252 cannot hold and that has no
// base letter to stand for it ("Ł", an emoji): no "?" takes its place in a bank file.
#pragma once

#include "platform/db/dataset.h"
#include "platform/rtl/exceptions.h"

#include <string>

namespace payment_files {

class ECaractereInvalido : public rtl::Exception {
public:
    // The character, the record table's field, the column it comes from and, for an item's field, the item (its
    // SEQUENCIAL_TITULO_PAGAR and CODIGO_FORNECEDOR are named); the line is given by NaLinha.
    ECaractereInvalido(char32_t caractere, std::string campo, std::string coluna, const db::TDataSet* item);
    // The message, with the 1-based line of the file whose record holds the field.
    void NaLinha(int linha);
    const char* ClassName() const noexcept override { return "ECaractereInvalido"; }

private:
    std::string inicio_; // up to "da linha "
    std::string item_;   // " (título ..., fornecedor ...)" or empty
};

// The text with each character that Windows-1252 lacks replaced by its base letter (U+01CE "ǎ" by "a"); returns the
// first character that has none (0 when every character can be written).
char32_t TrocaPorLetraBase(std::string& text);

// The name of the first column of the dataset's current row whose text holds the character; empty when none does (or
// the dataset has no row).
std::string ColunaComCaractere(const db::TDataSet* dataset, char32_t caractere);

} // namespace payment_files
