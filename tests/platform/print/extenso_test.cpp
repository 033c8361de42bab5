// Amounts in words over a table of amounts, the range's boundaries and the component's properties.
#include "platform/print/extenso.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using print::AmountInWords;

// Checks the Portuguese wording of money amounts, first through the plain function and then
// through the component that wraps it. Each table pairs an amount with its exact text or its
// refusal message, and covers both ends of the accepted range, zero to one cent below ten billion.
// The component tests set the amount and the currency word and read the text back, so they also
// show that it follows each change.
struct WordsCase {
    double amount;
    const char* words;
};

TEST(AmountInWords, TableOfAmounts) {
    // The last group is joined by "e" when it is below 100 or a round hundred, as in 1001 and
    // 1100, and by a comma otherwise, as in 1230. "de" comes before the currency only when nothing
    // follows the millions or billions: 1000000 takes it and 1000001 does not. -0.001 is accepted
    // because it rounds to zero before the range is checked.
    const WordsCase cases[] = {
        {0, "zero reais"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {0.99, "noventa e nove centavos"},
        {1, "um real"},
        {1.01, "um real e um centavo"},
        {1.5, "um real e cinquenta centavos"},
        {2, "dois reais"},
        {14, "quatorze reais"},
        {21, "vinte e um reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {110, "cento e dez reais"},
        {999, "novecentos e noventa e nove reais"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1230, "mil, duzentos e trinta reais"},
        {2000, "dois mil reais"},
        {100000, "cem mil reais"},
        {101000, "cento e um mil reais"},
        {1000000, "um milhão de reais"},
        {1000001, "um milhão e um reais"},
        {1200000, "um milhão e duzentos mil reais"},
        {1234567.89, "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e "
                     "nove centavos"},
        {2000000.99, "dois milhões de reais e noventa e nove centavos"},
        {1000000000, "um bilhão de reais"},
        {3000000000.01, "três bilhões de reais e um centavo"},
        {1001000000, "um bilhão e um milhão de reais"},
        {9999999999.99, "nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e nove mil, "
                        "novecentos e noventa e nove reais e noventa e nove centavos"},
        {1.005, "um real e um centavo"}, // halves away from zero on the decimal form
        {-0.001, "zero reais"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountInWords(c.amount), c.words) << c.amount;
}

TEST(AmountInWords, OutsideTheColumnsRangeIsRefused) {
    // Both amounts lie one cent outside the range, so they fix its two ends exactly.
    const std::pair<double, const char*> cases[] = {
        {-0.01, "The amount -0,01 cannot be written in words: it must be from 0,00 to 9.999.999.999,99"},
        {10000000000.0, "The amount 10.000.000.000,00 cannot be written in words: it must be from 0,00 to "
                        "9.999.999.999,99"},
    };
    for (const auto& [amount, message] : cases) {
        try {
            AmountInWords(amount);
            FAIL() << amount;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(Extenso, ComponentTextFollowsItsAmountAndWords) {
    rtl::TComponent form(nullptr);
    // Owned by the form on the stack, which frees it at the end of the test.
    auto* extenso = new print::TExtenso(&form);
    extenso->SetName("Extenso1");
    EXPECT_EQ(extenso->Texto(), "zero reais");
    // Set by property name, so the published properties are tested as well as the direct setters.
    extenso->SetProperty("Valor", 2.5);
    EXPECT_EQ(extenso->GetProperty("Texto").AsString(), "dois reais e cinquenta centavos");
    extenso->SetProperty("MoedaPlural", "dólares");
    // Only the word for the whole units changes; the cents keep their own.
    EXPECT_EQ(extenso->Texto(), "dois dólares e cinquenta centavos");
    EXPECT_EQ(testsupport::ErrorOf<rtl::Exception>([&] { extenso->SetValor(-1); }),
              "The amount -1,00 cannot be written in words: it must be from 0,00 to 9.999.999.999,99");
    EXPECT_DOUBLE_EQ(extenso->Valor(), 2.5); // a refused amount leaves the component as it was
}

} // namespace
