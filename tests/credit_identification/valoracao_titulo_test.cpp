// The valuation of a title settled by a credit, over a table of titles and receipt switches.
#include "credit_identification/valoracao_titulo.h"

#include <gtest/gtest.h>

namespace {

using credit_identification::RegrasRecebimento;
using credit_identification::TituloEmAberto;
using credit_identification::ValoraTitulo;

// Values titles with an open value of 1000 as if settled by a credit on this date. The helpers
// below build a title, add discount terms and turn on receipt switches; ValoraTitulo then spreads
// the difference between open and updated value over two addition and two discount slots. The date
// matters for the discount, which is compared with it.
const rtl::TDateTime kCredito = rtl::EncodeDate(2026, 12, 15);

TituloEmAberto Titulo(int dias, double atualizado, double multa = 0, double mora = 0) {
    TituloEmAberto t;
    t.ValorAberto = 1000;
    t.ValorAtualizado = atualizado;
    t.ValorMulta = multa;
    t.ValorMora = mora;
    t.DiasAtraso = dias;
    return t;
}

// The title is taken by value, so the discount terms go onto a copy. An empty date means that the
// title has no discount date.
TituloEmAberto ComDesconto(TituloEmAberto t, std::optional<rtl::TDateTime> data, double abatimento = 0) {
    // A percentage: 2 percent of the open 1000 is the 20 expected in the cases.
    t.Desconto = 2;
    t.DataDesconto = data;
    t.Abatimento = abatimento;
    return t;
}

RegrasRecebimento Regras(const char* ligadas) {
    RegrasRecebimento r;
    const std::string s = ligadas;
    // A switch is on when its name occurs anywhere in the list, so no name may be part of another.
    const auto tem = [&s](const char* nome) { return s.find(nome) != std::string::npos; };
    r.Multa1 = tem("multa1"), r.Mora1 = tem("mora1"), r.Multa2 = tem("multa2"), r.Mora2 = tem("mora2");
    r.DescontoAte1 = tem("ate1"), r.Abatimento1 = tem("abat1"), r.DescontoAte2 = tem("ate2");
    r.Abatimento2 = tem("abat2");
    return r;
}

TEST(ValoraTitulo, AdditionsDiscountsAndTheGapToTheUpdatedValue) {
    struct Case {
        const char* what;
        TituloEmAberto titulo;
        RegrasRecebimento regras;
        double acrescimo1, acrescimo2, desconto1, desconto2;
    };
    // The switched amounts are entered first, then the gap to the updated value is closed through
    // slot 1. With the fine in both slots, 1000 + 21.67 + 20 = 1041.67 lies 20 above 1021.67, so
    // 20 goes into discount 1. With nothing entered, 1010 leaves a gap of 10 for addition 1.
    const Case cases[] = {
        {"on time, nothing owed beyond the open value", Titulo(0, 1000), Regras("multa1 mora1"), 0, 0, 0, 0},
        {"late: fine and interest into addition 1", Titulo(5, 1021.67, 20, 1.67), Regras("multa1 mora1"), 21.67, 0, 0,
         0},
        {"late: the fine in both slots, the surplus over the updated value into discount 1",
         Titulo(5, 1021.67, 20, 1.67), Regras("multa1 mora1 multa2"), 21.67, 20, 20, 0},
        {"not late: no parameter additions, the updated value's gap into addition 1", Titulo(0, 1021.67, 20, 1.67),
         Regras("multa1 mora1"), 21.67, 0, 0, 0},
        {"late without switches: the gap into addition 1", Titulo(3, 1010, 20, 1), Regras(""), 10, 0, 0, 0},
        {"an updated value below the open value goes into discount 1", Titulo(0, 990), Regras(""), 0, 0, 10, 0},
        {"discount date after the credit: the percentage discount", ComDesconto(Titulo(0, 980), kCredito + 3),
         Regras("ate1"), 0, 0, 20, 0},
        {"discount date on the credit's date still counts", ComDesconto(Titulo(0, 980), kCredito), Regras("ate2"), 0, 0,
         0, 20},
        {"discount date before the credit: only the abatement", ComDesconto(Titulo(0, 990), kCredito - 1, 10),
         Regras("ate1 abat2"), 0, 0, 0, 10},
        {"no discount date: no percentage discount, the abatement into both slots",
         ComDesconto(Titulo(0, 980), std::nullopt, 10), Regras("ate1 ate2 abat1 abat2"), 0, 0, 10, 10},
    };
    for (const Case& c : cases) {
        const auto v = ValoraTitulo(c.titulo, c.regras, kCredito);
        // Sums such as 20 + 1.67 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(v.Acrescimo1, c.acrescimo1, 1e-9) << c.what;
        EXPECT_NEAR(v.Acrescimo2, c.acrescimo2, 1e-9) << c.what;
        EXPECT_NEAR(v.Desconto1, c.desconto1, 1e-9) << c.what;
        EXPECT_NEAR(v.Desconto2, c.desconto2, 1e-9) << c.what;
        // Whatever the split, the receipt is the open value settled at the updated value.
        EXPECT_EQ(v.ValorBruto, 1000) << c.what;
        EXPECT_NEAR(v.ValorLiquido, c.titulo.ValorAtualizado, 1e-9) << c.what;
        EXPECT_NEAR(v.ValorBruto + v.Acrescimo1 + v.Acrescimo2 - v.Desconto1 - v.Desconto2, v.ValorLiquido, 1e-9)
            << c.what;
    }
}

} // namespace
