// The split of a settlement's additions and discounts among its credits, over a table of working sets.
#include "credit_identification/rateio_baixa.h"

#include "platform/rtl/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using credit_identification::Encargos;
using credit_identification::RateiaEncargos;

// Each credit's part as "net gross addition1 addition2 discount1 discount2", parts joined by " / ".
std::string Partes(const std::vector<double>& valores, const Encargos& totais) {
    const auto partes = RateiaEncargos(valores, totais);
    // A refusal becomes a text, so the tables can expect it like any other result.
    if (!partes) return "refused";
    std::string s;
    for (const auto& p : *partes) {
        if (!s.empty()) s += " / ";
        // The order matches the four totals in the cases: two additions, then two discounts. The
        // separator is left out at the start and after " / ", which already ends in a blank.
        for (double v : {p.ValorLiquido, p.ValorBruto, p.Encargo.Acrescimo1, p.Encargo.Acrescimo2, p.Encargo.Desconto1,
                         p.Encargo.Desconto2})
            s += (s.empty() || s.back() == ' ' ? "" : " ") + rtl::FormatFloat("0.00", v);
    }
    return s;
}

TEST(RateiaEncargos, SharesRoundedToTheCentAndTheLastCreditTakesTheRemainder) {
    struct Case {
        const char* what;
        std::vector<double> valores;
        Encargos totais;
        const char* partes;
    };
    // Shares are equal per credit, not proportional to the amounts: 10.00 over three gives 3.33,
    // 3.33 and, as the remainder, 3.34. The gross is the net less the additions plus the
    // discounts, so 25.00 - 3.33 = 21.67. For a discount of 0.01 over two, 0.005 rounds up to 0.01
    // and the last credit gets nothing. The 1.005 is stored slightly below the half cent and must
    // still give 1.01.
    const Case cases[] = {
        {"additions of 10.00 over 25.00, 35.00 and 40.00",
         {25, 35, 40},
         {10, 0, 0, 0},
         "25,00 21,67 3,33 0,00 0,00 0,00 / 35,00 31,67 3,33 0,00 0,00 0,00 / "
         "40,00 36,66 3,34 0,00 0,00 0,00"},
        {"additions of 2000.00 over three credits of 1,000.00",
         {1000, 1000, 1000},
         {2000, 0, 0, 0},
         "1000,00 333,33 666,67 0,00 0,00 0,00 / 1000,00 333,33 666,67 0,00 0,00 "
         "0,00 / "
         "1000,00 333,34 666,66 0,00 0,00 0,00"},
        {"a discount of 0.01 over two credits: half a cent rounds away from zero",
         {49.99, 50},
         {0, 0, 0.01, 0},
         "49,99 50,00 0,00 0,00 0,01 0,00 / 50,00 50,00 0,00 0,00 0,00 0,00"},
        {"one credit takes everything, rounded to the cent",
         {100.004},
         {1.005, 2, 0.5, 0.25},
         "100,00 97,74 1,01 2,00 0,50 0,25"},
        {"all four kinds at once",
         {30, 30, 40.5},
         {1, 2, 0.1, 0.2},
         "30,00 29,10 0,33 0,67 0,03 0,07 / 30,00 29,10 0,33 0,67 0,03 0,07 / "
         "40,50 39,60 0,34 0,66 0,04 0,06"},
    };
    for (const Case& c : cases) EXPECT_EQ(Partes(c.valores, c.totais), c.partes) << c.what;
}

TEST(RateiaEncargos, ACreditTooSmallForItsAdditionsPassesTheRestOnToTheCreditsAfterIt) {
    struct Case {
        const char* what;
        std::vector<double> valores;
        Encargos totais;
        const char* partes;
    };
    // A credit's additions may not exceed its amount, so its gross never falls below zero. In the
    // first case the share is 30 / 3 = 10: the credit of 2.00 takes 2.00, the missing 8.00 joins
    // the next one's share to make 18.00, and the last takes 10.00. With amount 4.00 and shares of
    // 1.00 and 10.00, the first addition fits within half the amount and stays whole, leaving 3.00
    // for the second. In the refused case 3.00 is left for a credit of 1.00, with none after it.
    const Case cases[] = {
        {"addition 1 only: the small credit's addition becomes its amount",
         {2, 100, 100},
         {30, 0, 0, 0},
         "2,00 0,00 2,00 0,00 0,00 0,00 / 100,00 82,00 18,00 0,00 0,00 0,00 / "
         "100,00 90,00 10,00 0,00 0,00 0,00"},
        {"both additions beyond its amount: half of it each",
         {3, 100},
         {20, 20, 0, 0},
         "3,00 0,00 1,50 1,50 0,00 0,00 / 100,00 63,00 18,50 18,50 0,00 0,00"},
        {"an odd cent: the halves still add up to its amount",
         {0.05, 100},
         {20, 20, 0, 0},
         "0,05 0,00 0,03 0,02 0,00 0,00 / 100,00 60,05 19,97 19,98 0,00 0,00"},
        {"the small addition carried whole, the other takes the rest",
         {4, 100},
         {2, 20, 0, 0},
         "4,00 0,00 1,00 3,00 0,00 0,00 / 100,00 82,00 1,00 17,00 0,00 0,00"},
        {"the carry may pass through several credits",
         {1, 2, 100},
         {15, 0, 0, 0},
         "1,00 0,00 1,00 0,00 0,00 0,00 / 2,00 0,00 2,00 0,00 0,00 0,00 / 100,00 "
         "88,00 12,00 0,00 0,00 0,00"},
        {"a small last credit cannot pass anything on",
         {100, 1},
         {0, 0, 0, 0},
         "100,00 100,00 0,00 0,00 0,00 0,00 / "
         "1,00 1,00 0,00 0,00 0,00 0,00"},
        {"the last credit too small for what is left: refused", {50, 50, 1}, {0, 9, 0, 0}, "refused"},
    };
    for (const Case& c : cases) EXPECT_EQ(Partes(c.valores, c.totais), c.partes) << c.what;
}

} // namespace
