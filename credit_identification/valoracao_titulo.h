// The value of a receivable title settled by a credit: the open value at the identification date, the
// company's additions (fine, interest) and discounts (early-payment discount, abatement), and the gap to the
// title's updated value.
#pragma once

#include "platform/rtl/datetime.h"

#include <optional>

namespace credit_identification {

// What the title owes at the identification date.
struct TituloEmAberto {
    double ValorAberto = 0, ValorAtualizado = 0, ValorMulta = 0, ValorMora = 0;
    int DiasAtraso = 0;
    double Desconto = 0; // early-payment discount, a percentage of the open value
    std::optional<rtl::TDateTime> DataDesconto;
    double Abatimento = 0;
};

// The company's receipt switches (VALMO_FIN.PARAMETROS): what additions 1 and 2 and discounts 1 and 2 take.
struct RegrasRecebimento {
    bool Multa1 = false, Mora1 = false, Multa2 = false, Mora2 = false;
    bool DescontoAte1 = false, Abatimento1 = false, DescontoAte2 = false, Abatimento2 = false;
};

struct ValoresRecebimento {
    double ValorBruto = 0, ValorLiquido = 0, Acrescimo1 = 0, Acrescimo2 = 0, Desconto1 = 0, Desconto2 = 0;
};

// Fine and interest go into the additions only for a late title, the percentage discount only while the
// discount date is not before the credit's date, the abatement always; the gap between that net value and
// the updated value goes into addition 1 (discount 1 when the updated value is lower), so the net value is
// the updated value and the gross value the open value.
ValoresRecebimento ValoraTitulo(const TituloEmAberto& titulo, const RegrasRecebimento& regras,
                                rtl::TDateTime dataCredito);

} // namespace credit_identification
