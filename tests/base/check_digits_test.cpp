// CPF and CNPJ validation and the general check digit of boleto bar codes.
#include "base/check_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValidityCase {
    std::string text;
    bool valid;
};

TEST(CheckDigits, ValidaCPF) {
    const ValidityCase cases[] = {
        {"", true},
        {"   ", true},
        {"-.", true}, // separators without digits
        {"529.982.247-25", true},
        {"52998224725", true},
        {" 529 982 247 25 ", true},
        {"123.456.789-09", true}, // first digit from a remainder of 10
        {"529.982.247-24", false},
        {"529.982.247-52", false},
        {"529.982.247/25", false},
        {"529,982,247-25", false},
        {"529.982.247-2a", false},
        {"529.982.247-25\t", false},
        {"529.982.247-2", false},
        {"5299822472500", false},
        {"000.000.000-00", true}, // repeated digits pass the arithmetic
        {"111.111.111-11", true},
        {"999.999.999-99", true},
        {"111.111.111-12", false},
        {"11.222.333/0001-81", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::ValidaCPF(c.text), c.valid) << '[' << c.text << ']';
}

TEST(CheckDigits, ValidaCNPJ) {
    const ValidityCase cases[] = {
        {"", true},
        {"  ", true},
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"45.997.418/0001-53", true},
        {"60.701.190/0001-04", true},
        {" 33 000 167 0001 01 ", true},
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-18", false},
        {"A1.222.333/0001-81", false},
        {"11.222.333/0001-8a", false},
        {"11.222.333\\0001-81", false},
        {"1122233300018", false},
        {"112223330001810", false},
        {"00.000.000/0000-00", true}, // no rejection of repeated digits: only their check digits count
        {"11.111.111/1111-11", false},
        {"529.982.247-25", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::ValidaCNPJ(c.text), c.valid) << '[' << c.text << ']';
}

// The Receita Federal's example and its neighbours; a CNPJ of digits alone is left to ValidaCNPJ.
TEST(CheckDigits, CnpjAlfanumericoValido) {
    const ValidityCase cases[] = {
        {"12.ABC.345/01DE-35", true},
        {"12ABC34501DE35", true},
        {" 12 ABC 345 01DE 35 ", true},
        {"12ABC34501DF16", true},
        {"12ABC34501DE36", false},
        {"12ABC34501DE53", false},
        {"12abc34501de35", false},
        {"12ABC34501DEA5", false},
        {"12ABC34501DE3", false},
        {"12ABC34501DE350", false},
        {"12ABC_34501DE35", false},
        {"11.222.333/0001-81", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::CnpjAlfanumericoValido(c.text), c.valid) << '[' << c.text << ']';
}

TEST(CheckDigits, DigitoCodigoBarrasOfBoletoBarCodes) {
    struct Case {
        std::string code;
        int digit;
    };
    const std::string bb = "00193373700000001000500940144816060680935031"; // a published Banco do Brasil code
    const Case cases[] = {
        {bb, 3},
        {"23790984700000123453381260007827139500006334", 8},
        {"34190100000000270001090063571277307144464009", 9},
        {"10490744800000020509152106000200040000100517", 2},
        {"10490744800000020509152106000200040000100516", 4},
        {"34190100000000270001090063571277307144464000", 5},
        {"23790984700000123453381260007827139500006335", 6},
        {"03390100000000010009063140000000012222210103", 7},
        // Remainders 10, 1 and 0 all give 1.
        {"23790984700000123453381260007827139500006332", 1},
        {"34190100000000270001090063571277307144464003", 1},
        {"03390100000000010009063140000000012222210101", 1},
        {"", 1},
        // Position 5 is skipped whatever it holds, counted in characters.
        {"00190373700000001000500940144816060680935031", 3},
        {"0019X373700000001000500940144816060680935031", 3},
        {"0019é373700000001000500940144816060680935031", 3},
        // A character that is not a digit counts as 0.
        {"001933737A0000001000500940144816060680935031", 3},
        // Trimmed, then cut or zero-filled to 44.
        {"  " + bb + "  ", 3},
        {bb + "7", 3},
        {"0019337370000000100050094014481606068093503", 5},
        {"00193373700000001000500940144816060680935030", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::DigitoCodigoBarras(c.code), c.digit) << '[' << c.code << ']';
}

} // namespace
