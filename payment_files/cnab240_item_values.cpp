// The CNAB 240 writers' item amounts.
#include "payment_files/cnab240_item_values.h"

#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"

namespace payment_files {

// Turns one item's columns and the payment's date into its additions and deductions, which the
// header's template then copies into a writer's state.
AcrescimosDescontos ValoresCnab240(const db::TDataSet& a, const db::TDataSet& pagamentoDs) {
    AcrescimosDescontos v;
    if (Texto(a, "TIPO") != "D") return v;
    v.acrescimos = Quantia(a, "DESPESAS") + Quantia(a, "TAXA_BOLETO") + Quantia(a, "VALOR_MORA") + Quantia(a, "MULTA");
    const double pagamento = pagamentoDs.FieldByName("DATA_PAGAMENTO").AsDateTime();
    const double hoje = rtl::Date();
    v.descontos = Quantia(a, "ABATIMENTO");
    // With type "P" DESCONTO is a percentage: VALOR_BRUTO 200.00 and DESCONTO 5 deduct 10.00. Any
    // other type deducts DESCONTO itself as an amount.
    if (a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento)
        v.descontos += Texto(a, "TIPO_DESCONTO") != "P"
                           ? Quantia(a, "DESCONTO")
                           : Quantia(a, "VALOR_BRUTO") * Quantia(a, "DESCONTO") / db::Decimal(100);
    const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
    // The days run from today: due on the 20th, seen on the 15th, gives five times
    // DESCONTO_DIARIO. The second test keeps an overdue title from a negative count.
    if (vencimento >= pagamento && hoje < vencimento) 
        v.descontos += Quantia(a, "DESCONTO_DIARIO") * db::Decimal::OfDouble(vencimento - hoje);
    return v;
}

} // namespace payment_files
