// The CNAB 240 writers' item amounts.
#include "payment_files/cnab240_item_values.h"

#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"

namespace payment_files {

AcrescimosDescontos ValoresCnab240(const db::TDataSet& a, const db::TDataSet& pagamentoDs) {
    AcrescimosDescontos v;
    if (Texto(a, "TIPO") != "D") return v;
    v.acrescimos = Valor(a, "DESPESAS") + Valor(a, "TAXA_BOLETO") + Valor(a, "VALOR_MORA") + Valor(a, "MULTA");
    const double pagamento = pagamentoDs.FieldByName("DATA_PAGAMENTO").AsDateTime();
    const double hoje = rtl::Date();
    v.descontos = Valor(a, "ABATIMENTO");
    if (a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento)
        v.descontos += Texto(a, "TIPO_DESCONTO") != "P" ? Valor(a, "DESCONTO")
                                                        : Valor(a, "VALOR_BRUTO") * Valor(a, "DESCONTO") / 100;
    const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
    if (vencimento >= pagamento && hoje < vencimento) v.descontos += Valor(a, "DESCONTO_DIARIO") * (vencimento - hoje);
    return v;
}

} // namespace payment_files
