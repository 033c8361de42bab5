// The amount in words of a cheque face: the two framed lines the words are printed on, and the longest words
// that the two lines print whole.
#pragma once

#include <string>

namespace document_printing {

// The words that lines 1 and 2 print, in characters; longer words would lose their end.
constexpr int kMaxChequeWordsLength = 110;

struct ChequeWordsLines {
    std::string line1, line2;
};

// The two lines of the upper-cased words `words`. With `withFigures` (the company's IMPRIMIR_VALOR_EXTENSO)
// line 1 starts with the amount in figures `figures` in brackets and its window shrinks by its length. The
// words fill line 1's window, cut where the window ends (inside a word too) and go on at the start of line 2;
// the line they end on is closed by "*" up to its window's end and ")", and a line 2 left without words is
// "(" + stars + ")". Characters after position kMaxChequeWordsLength are not printed.
ChequeWordsLines FrameChequeWords(const std::string& words, bool withFigures, const std::string& figures);

} // namespace document_printing
