// The CNAB 240 writers' item amounts and boleto bar code.
#include "payment_files/cnab240_item_values.h"

#include "base/check_digits.h"
#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <cstdint>

namespace payment_files {

namespace {

std::string Texto(const db::TDataSet& ds, const char* name) { return ds.FieldByName(name).AsString(); }
double Valor(const db::TDataSet& ds, const char* name) { return ds.FieldByName(name).AsFloat(); }

// The due-date factor: days since 7 October 1997; after 9999 (21 February 2025) the factor starts again at
// 1000, as the banks read it, so that the bar code keeps its 44 digits.
int64_t FatorVencimento(const db::TDataSet& a, const char* vencimento) {
    const int64_t dias = static_cast<int64_t>(a.FieldByName(vencimento).AsDateTime()) - 35710;
    return dias > 9999 ? (dias - 10000) % 9000 + 1000 : dias;
}

} // namespace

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

std::string CodigoBarras(const db::TDataSet& a, const char* vencimento) {
    const std::string campoLivre = EspacosDireita(rtl::AnsiUpperCase(base::TiraAcentos(Texto(a, "CAMPO_LIVRE"))), 25);
    const std::string banco = ZerosEsquerda(Texto(a, "CODIGO_BANCO_FORNECEDOR"), 3);
    std::string codigo;
    if (Valor(a, "VALOR_DOCUMENTO") != 0) {
        codigo = banco + "9" + ZerosEsquerda(rtl::Copy(Texto(a, "DIGITO_CODIGO_BARRA"), 1, 1), 1) +
                 ZerosEsquerda(Texto(a, "FATOR_VENCIMENTO"), 4) +
                 rtl::FormatFloat("0000000000", Valor(a, "VALOR_DOCUMENTO") * 100) + campoLivre;
    } else {
        codigo = banco + "9" + "0" + ZerosEsquerda(rtl::IntToStr(FatorVencimento(a, vencimento)), 4) +
                 rtl::FormatFloat("0000000000", Valor(a, "VALOR_BRUTO") * 100) + campoLivre;
        codigo =
            rtl::Copy(codigo, 1, 4) + std::to_string(base::DigitoCodigoBarras(codigo)) + rtl::Copy(codigo, 6, 1000);
    }
    return codigo;
}

} // namespace payment_files
