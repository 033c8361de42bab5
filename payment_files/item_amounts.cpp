// The additions and deductions of a title item of the Pagfor 500 and Safra 400 writers.
#include "payment_files/item_amounts.h"

#include "platform/db/field.h"

namespace payment_files {

namespace {

double Valor(const db::TDataSet& a, const char* name) { return a.FieldByName(name).AsFloat(); }
rtl::TDateTime Data(const db::TDataSet& a, const char* name) { return a.FieldByName(name).AsDateTime(); }

double Acrescimos(const db::TDataSet& a) {
    double despesas = Valor(a, "DESPESAS") != 0 ? Valor(a, "DESPESAS") : 0;
    double encargo = 0;
    if (a.FieldByName("DIAS_ATRASO").AsInteger() > 0) {
        if (despesas == 0) {
            despesas = Valor(a, "MULTA");
            encargo = Valor(a, "VALOR_MORA");
        } else if (Valor(a, "MULTA") > 0) {
            encargo = Valor(a, "MULTA");
        } else if (Valor(a, "MORA_DIARIA") > 0) {
            encargo = Valor(a, "VALOR_MORA");
        }
    }
    return despesas + encargo;
}

double Descontos(const db::TDataSet& a, rtl::TDateTime pagamento) {
    const double hoje = rtl::Date();
    const double porData = a.FieldByName("TIPO_DESCONTO").AsString() == "P"
                               ? Valor(a, "VALOR_BRUTO") * Valor(a, "DESCONTO") / 100
                               : Valor(a, "DESCONTO");
    const rtl::TDateTime vencimento = Data(a, "DATA_VENCIMENTO_ORIGINAL");
    const bool temDiario = vencimento >= pagamento && Valor(a, "DESCONTO_DIARIO") > 0;
    const double diario = Valor(a, "DESCONTO_DIARIO") * (vencimento - hoje);
    const rtl::TDateTime dataDesconto = Data(a, "DATA_DESCONTO1");
    const bool noPrazo = dataDesconto >= pagamento;
    double abatimento = Valor(a, "ABATIMENTO") > 0 ? Valor(a, "ABATIMENTO") : 0;
    double outro = 0;
    if (abatimento == 0) {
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
