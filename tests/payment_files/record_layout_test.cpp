// Field filling of bank records and the coverage check of record tables.
#include "payment_files/fill_routines.h"
#include "payment_files/record_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace payment_files;

ValueSource Fixed(std::string text) {
    return [text] { return text; };
}

TEST(RecordLayout, FieldsFillByKind) {
    const struct {
        RecordField field;
        const char* expected;
    } cases[] = {
        {Digits(1, 5, Fixed("42")), "00042"},
        {Digits(1, 3, Fixed("12345")), "123"},
        {Digits(1, 3, Fixed("12345"), Cut::No), "12345"},
        {Text(1, 20, Fixed("Conceição Ltda"), Treatment::Cleaned), "CONCEICAO LTDA      "},
        {Text(1, 6, Fixed("Ação"), Treatment::AsStored), "Ação  "},
        {Text(1, 3, Fixed("Ação"), Treatment::UpperCase), "AÇÃ"},
        {Text(1, 4, Fixed("São Paulo"), Treatment::Cleaned), "SAO "},
        {Text(1, 2, Fixed("PIX-QR"), Treatment::AsStored, Cut::No), "PIX-QR"},
        {Literal(1, "0000"), "0000"},
        {Blanks(1, 3), "   "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatField(c.field), c.expected);
}

TEST(RecordLayout, CoverageFindsGapsOverlapsAndWrongEnds) {
    const auto blank = [](int start, int length) { return Blanks(start, length); };
    EXPECT_EQ(CoverageProblem({blank(1, 3), blank(4, 7)}, 10), "");
    EXPECT_EQ(CoverageProblem({blank(1, 3), blank(5, 6)}, 10), "gap at 4-4");
    EXPECT_EQ(CoverageProblem({blank(1, 3), blank(3, 8)}, 10), "overlap at 3");
    EXPECT_EQ(CoverageProblem({blank(1, 3), blank(4, 6)}, 10), "the fields end at 9, not at 10");
}

TEST(FillRoutines, NeverCutAndCountCharacters) {
    EXPECT_EQ(ZerosEsquerda("5", 2), "05");
    EXPECT_EQ(ZerosEsquerda("123", 2), "123");
    EXPECT_EQ(EspacosDireita("ç", 3), "ç  ");
    EXPECT_EQ(EspacosDireita("abcd", 3), "abcd");
    EXPECT_EQ(SomenteAlfanumericos("Ag-12/ção X"), "Ag12oX");
    EXPECT_EQ(Centavos(1234.567, 15), "000000000123457");
    EXPECT_EQ(Centavos(0.005, 10), "0000000001");
    EXPECT_EQ(Centavos(103, 15), "000000000010300");
}

} // namespace
