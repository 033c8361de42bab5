// The pages of one cheque copy in the printer text file "Cheque.txt": the cheque's face data, then the
// titles it pays, 14 to a page of 34 lines.
#pragma once

#include <string>
#include <vector>

namespace document_printing {

struct ChequeCopyItem {
    std::string especie, numero, razaoSocial;
    double valorLiquido = 0;
};

struct ChequeCopy {
    int copia = 0; // the copy's number
    std::string nomeBanco, agencia, data, documento, nominal;
    double valor = 0;                  // the work row's amount
    std::string extenso;               // the upper-cased amount in words
    std::vector<ChequeCopyItem> itens; // at least one
};

// The copy's lines, without line ends: one page for up to 14 items, else a page per 14 items, each page
// after the first headed as a continuation and every page but the last closed by the continuation note.
std::vector<std::string> ChequeCopyLines(const ChequeCopy& copy);

} // namespace document_printing
