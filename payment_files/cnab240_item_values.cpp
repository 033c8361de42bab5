// The CNAB 240 writers' item amounts.
#include "payment_files/cnab240_item_values.h"

#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"

namespace payment_files {

void CalculaValores(Cnab240Generico& c) {
    c.acrescimos = c.descontos = 0;
    const db::TDataSet& a = *c.arquivo;
    if (Texto(a, "TIPO") != "D") return;
    c.acrescimos = Valor(a, "DESPESAS") + Valor(a, "TAXA_BOLETO") + Valor(a, "VALOR_MORA") + Valor(a, "MULTA");
    const double pagamento = c.pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime();
    const double hoje = rtl::Date();
    c.descontos = Valor(a, "ABATIMENTO");
    if (a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento)
        c.descontos += Texto(a, "TIPO_DESCONTO") != "P" ? Valor(a, "DESCONTO")
                                                        : Valor(a, "VALOR_BRUTO") * Valor(a, "DESCONTO") / 100;
    const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
    if (vencimento >= pagamento && hoje < vencimento) c.descontos += Valor(a, "DESCONTO_DIARIO") * (vencimento - hoje);
}

} // namespace payment_files
