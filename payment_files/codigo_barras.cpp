// The boleto bar code of the CNAB 240 writers.
#include "payment_files/codigo_barras.h"

#include "base/check_digits.h"
#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

// Composes the boleto bar code as 3 + 1 + 1 + 4 + 10 + 25 characters, taking the stored check
// digit and factor or working them out with FatorVencimento, which keeps the factor at four
// digits: 9999 days stay 9999, 10000 give 1000, 18999 give 9999 and 19000 give 1000 again.
int64_t FatorVencimento(const db::TDataSet& item) {
    const int64_t dias = static_cast<int64_t>(item.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime()) - 35710;
    return dias > 9999 ? (dias - 10000) % 9000 + 1000 : dias;
}

std::string CodigoBarras(const db::TDataSet& item) {
    auto texto = [&item](const char* name) { return item.FieldByName(name).AsString(); };
    auto valor = [&item](const char* name) { return item.FieldByName(name).AsFloat(); };
    const std::string campoLivre = EspacosDireita(rtl::AnsiUpperCase(base::TiraAcentos(texto("CAMPO_LIVRE"))), 25);
    const std::string banco = ZerosEsquerda(texto("CODIGO_BANCO_FORNECEDOR"), 3);
    if (valor("VALOR_DOCUMENTO") != 0)
        return banco + "9" + ZerosEsquerda(rtl::Copy(texto("DIGITO_CODIGO_BARRA"), 1, 1), 1) +
               ZerosEsquerda(texto("FATOR_VENCIMENTO"), 4) +
               rtl::FormatFloat("0000000000", valor("VALOR_DOCUMENTO") * 100) + campoLivre;
    // The "0" holds the check digit's place while DigitoCodigoBarras reads the code. Both parts
    // count on a three-character bank, which puts the digit at position 5.
    const std::string codigo = banco + "9" + "0" + ZerosEsquerda(rtl::IntToStr(FatorVencimento(item)), 4) +
                               rtl::FormatFloat("0000000000", valor("VALOR_BRUTO") * 100) + campoLivre;
    return rtl::Copy(codigo, 1, 4) + std::to_string(base::DigitoCodigoBarras(codigo)) + rtl::Copy(codigo, 6, 1000);
}

} // namespace payment_files
