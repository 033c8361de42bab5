// The cheque face's two lines of words over a table of word lengths, with and without the amount in figures;
// the receipt's month in capitals.
#include "document_printing/cheques/cheque_words.h"
#include "document_printing/cheques/recibo_cheque.h"

#include "platform/print/extenso.h"
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

namespace {

using document_printing::FrameChequeWords;

// Words of n characters whose every position can be told apart: "ABC...Z" repeated.
std::string Words(int n) {
    std::string w;
    for (int i = 0; i < n; ++i)
        w += char('A' + i % 26);
    return w;
}

std::string Stars(int n) { return std::string(n, '*'); }

TEST(ChequeWords, WindowsStarsAndBrackets) {
    struct Case {
        const char* name;
        int length;
        const char* figures; // null: the words alone
        std::string line1, line2;
    };
    const std::string w = Words(110);
    const Case cases[] = {
        {"short words close line 1", 20, nullptr, "(" + w.substr(0, 20) + Stars(33) + ")", "(" + Stars(54) + ")"},
        {"53 characters: no star", 53, nullptr, "(" + w.substr(0, 53) + ")", "(" + Stars(55) + ")"},
        {"54 characters fill the window", 54, nullptr, "(" + w.substr(0, 54), Stars(53) + ")"},
        {"55 characters: no bracket on line 1", 55, nullptr, "(" + w.substr(0, 55), Stars(53) + ")"},
        {"words over the window go on at line 2, cut inside a word", 70, nullptr, "(" + w.substr(0, 55),
         w.substr(55, 15) + Stars(38) + ")"},
        {"109 characters: line 2 has no bracket", 109, nullptr, "(" + w.substr(0, 55), w.substr(55, 54)},
        {"110 characters print whole", 110, nullptr, "(" + w.substr(0, 55), w.substr(55, 55)},
        // V has 8 characters: line 1's window ends at 44, line 2's stars at 99.
        {"with the figures", 20, "1.500,00", "(1.500,00)(" + w.substr(0, 20) + Stars(22) + ")", "(" + Stars(57) + ")"},
        {"with the figures, words over line 1", 60, "1.500,00", "(1.500,00)(" + w.substr(0, 44),
         w.substr(44, 16) + Stars(37) + ")"},
        {"with the figures, 110 characters whole", 110, "1.500,00", "(1.500,00)(" + w.substr(0, 44), w.substr(44, 66)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = FrameChequeWords(w.substr(0, c.length), c.figures != nullptr, c.figures ? c.figures : "");
        EXPECT_EQ(lines.line1, c.line1);
        EXPECT_EQ(lines.line2, c.line2);
    }
}

TEST(ChequeWords, AccentedWordsCountCharacters) {
    const std::string words = rtl::AnsiUpperCase(print::AmountInWords(3000000));
    ASSERT_EQ(words, "TRÊS MILHÕES DE REAIS");
    const auto lines = FrameChequeWords(words, false, "");
    EXPECT_EQ(lines.line1, "(" + words + Stars(32) + ")");
    EXPECT_EQ(rtl::Length(lines.line1), 55);
}

TEST(ChequeReceipt, MonthInCapitals) {
    using document_printing::NomeMesMaiusculo;
    EXPECT_EQ(NomeMesMaiusculo(1), "JANEIRO");
    EXPECT_EQ(NomeMesMaiusculo(3), "MARÇO");
    EXPECT_EQ(NomeMesMaiusculo(12), "DEZEMBRO");
    EXPECT_EQ(NomeMesMaiusculo(0), "");
    EXPECT_EQ(NomeMesMaiusculo(13), "");
}

} // namespace
