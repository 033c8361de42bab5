// The valuation of a title settled by a credit.
#include "credit_identification/valoracao_titulo.h"

#include <cmath>

namespace credit_identification {

// Values one title in three steps: the additions and discounts the company's switches allow, the
// net value they give, and a correction that brings this net to the updated value. It works on its
// arguments alone and rounds nothing.
ValoresRecebimento ValoraTitulo(const TituloEmAberto& titulo, const RegrasRecebimento& regras,
                                rtl::TDateTime dataCredito) {
    double a1 = 0, a2 = 0;
    if (titulo.DiasAtraso > 0) {
        a1 = (regras.Multa1 ? titulo.ValorMulta : 0) + (regras.Mora1 ? titulo.ValorMora : 0);
        a2 = (regras.Multa2 ? titulo.ValorMulta : 0) + (regras.Mora2 ? titulo.ValorMora : 0);
    }
    double d1 = 0, d2 = 0;
    // A discount date equal to the credit's date still earns the discount; a title without a date
    // gets none.
    if (titulo.DataDesconto && *titulo.DataDesconto >= dataCredito) {
        const double desconto = titulo.Desconto / 100 * titulo.ValorAberto;
        if (regras.DescontoAte1) d1 = desconto;
        if (regras.DescontoAte2) d2 = desconto;
    }
    if (regras.Abatimento1) d1 += titulo.Abatimento;
    if (regras.Abatimento2) d2 += titulo.Abatimento;
    const double base = titulo.ValorAberto + a1 + a2 - d1 - d2;
    // At most one of the two corrections is above 0. With 100 open and 3 of additions, base is
    // 103: an updated value of 105 adds 2 to Acrescimo1, one of 101 adds 2 to Desconto1.
    const double acrescimo = titulo.ValorAtualizado > base ? std::fabs(titulo.ValorAtualizado - base) : 0;
    const double desconto = titulo.ValorAtualizado > base ? 0 : std::fabs(base - titulo.ValorAtualizado);
    ValoresRecebimento valores;
    valores.ValorBruto = titulo.ValorAberto;
    valores.ValorLiquido = base + acrescimo - desconto;
    valores.Acrescimo1 = a1 + acrescimo;
    valores.Acrescimo2 = a2;
    valores.Desconto1 = d1 + desconto;
    valores.Desconto2 = d2;
    return valores;
}

} // namespace credit_identification
