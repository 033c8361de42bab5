// The additions and deductions of a title item of the Pagfor 500 and Safra 400 writers.
#include "payment_files/item_amounts.h"

#include "payment_files/item_columns.h"

namespace payment_files {

namespace {

using db::Decimal;

// Works out, for a row whose TIPO is "D", the exact decimal sum to add to the title and the sum to
// take off. Acrescimos depends on the days late and on which charges are filled in; Descontos
// weighs the payment date against the discount and due dates. Both only read the current row, so
// the caller must have placed the data set on it.
rtl::TDateTime Data(const db::TDataSet& a, const char* name) { return a.FieldByName(name).AsDateTime(); }

Decimal Acrescimos(const db::TDataSet& a) {
    Decimal despesas = Quantia(a, "DESPESAS");
    Decimal encargo;
    if (a.FieldByName("DIAS_ATRASO").AsInteger() > 0) {
        // Late with no DESPESAS, fine and interest are both charged; with DESPESAS, only one joins
        // it, the fine first. MULTA 2 and VALOR_MORA 1 give 3 alone, but 7 beside DESPESAS 5.
        if (despesas.IsZero()) {
            despesas = Quantia(a, "MULTA");
            encargo = Quantia(a, "VALOR_MORA");
        } else if (Valor(a, "MULTA") > 0) {
            encargo = Quantia(a, "MULTA");
        } else if (Valor(a, "MORA_DIARIA") > 0) {
            encargo = Quantia(a, "VALOR_MORA");
        }
    }
    return despesas + encargo;
}

Decimal Descontos(const db::TDataSet& a, rtl::TDateTime pagamento) {
    const double hoje = rtl::Date();
    // Type "P" makes DESCONTO a percentage: 5 on a VALOR_BRUTO of 200 gives 10. Otherwise it is
    // the amount itself.
    const Decimal porData = a.FieldByName("TIPO_DESCONTO").AsString() == "P"
                                ? Quantia(a, "VALOR_BRUTO") * Quantia(a, "DESCONTO") / Decimal(100)
                                : Quantia(a, "DESCONTO");
    const rtl::TDateTime vencimento = Data(a, "DATA_VENCIMENTO_ORIGINAL");
    const bool temDiario = vencimento >= pagamento && Valor(a, "DESCONTO_DIARIO") > 0;
    // Subtracting dates gives days, counted here from today and not from the payment date: 0.50 a
    // day with 10 days left gives 5.
    const Decimal diario = Quantia(a, "DESCONTO_DIARIO") * Decimal::OfDouble(vencimento - hoje);
    const rtl::TDateTime dataDesconto = Data(a, "DATA_DESCONTO1");
    const bool noPrazo = dataDesconto >= pagamento;
    Decimal abatimento = Valor(a, "ABATIMENTO") > 0 ? Quantia(a, "ABATIMENTO") : Decimal();
    Decimal outro;
    // Without an abatement both discounts add up, so 4 by date and 3 daily give 7. An abatement of
    // 10 takes only one of them, the date's first, and gives 14.
    if (abatimento.IsZero()) {
        if (noPrazo) abatimento = porData;
        if (temDiario) outro = diario;
    } else if (noPrazo && Valor(a, "DESCONTO") > 0) {
        outro = porData;
    } else if (temDiario) {
        outro = diario;
    }
    return abatimento + outro;
}

} // namespace

AcrescimosDescontos AcrescimosDescontosDoTitulo(const db::TDataSet& arquivo, rtl::TDateTime dataPagamento) {
    if (arquivo.FieldByName("TIPO").AsString() != "D") return {};
    return {Acrescimos(arquivo), Descontos(arquivo, dataPagamento)};
}

} // namespace payment_files
