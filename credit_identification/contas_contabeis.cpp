// The account check that the credit screens run before posting a receipt or a cheque movement.
#include "credit_identification/contas_contabeis.h"

#include "credit_identification/identificacao_credito_comum.h"

namespace credit_identification {

namespace {

struct ParDeConta {
    const char* numero;
    const char* chave;
    const char* naoUltimoNivel;
    const char* inativa;
};

// The order decides which refusal the user sees first, as the check stops at the first bad
// account.
constexpr ParDeConta kPares[] = {
    {"CONTA_CA1", "CONTA_ACRESCIMO1", "A conta acréscimo 1 não é do último nível !",
     "A conta acréscimo 1 não está ativa !"},
    {"CONTA_CA2", "CONTA_ACRESCIMO2", "A conta acréscimo 2 não é do último nível !",
     "A conta acréscimo 2 não está ativa !"},
    {"CONTA_CD1", "CONTA_DESCONTO1", "A conta desconto 1 não é do último nível !",
     "A conta desconto 1 não está ativa !"},
    {"CONTA_CD2", "CONTA_DESCONTO2", "A conta desconto 2 não é do último nível !",
     "A conta desconto 2 não está ativa !"},
};

} // namespace

void ValidaContasContabeis(db::TQuery& linha, db::TQuery& valida, double empresa, ContaExigida exigida) {
    for (const ParDeConta& par : kPares) {
        const double numero = Numero(linha.FieldByName(par.numero));
        if (numero == 0) {
            linha.FieldByName(par.chave).Clear();
            continue;
        }
        valida.Close();
        valida.ParamByName("numero_conta").SetAsFloat(numero);
        valida.ParamByName("codigo_empresa").SetAsFloat(empresa);
        valida.Open();
        const bool existe = !valida.Eof();
        // The refusal is only noted here, so that `valida` is closed before Recusa leaves the
        // function.
        const char* recusa = nullptr;
        // Child accounts are tested first, so an inactive account with children gets the
        // last-level message. With UltimoNivel a missing account passes both tests and its key
        // becomes Null.
        if (existe && Numero(valida.FieldByName("POSSUI_FILHOS")) > 0)
            recusa = par.naoUltimoNivel;
        else if (exigida == ContaExigida::UltimoNivelAtiva && (!existe || Numero(valida.FieldByName("ATIVA")) == 0))
            recusa = par.inativa;
        // Taken before the Close below, while the row can still be read.
        const rtl::Variant chave = existe ? valida.FieldByName("CODIGO_CONTA_CONTABIL").Value() : rtl::Variant::Null();
        valida.Close();
        // Keys of earlier pairs are already written by now: a refusal of CONTA_CD1 leaves those of
        // CONTA_CA1 and CONTA_CA2 set and its own untouched.
        if (recusa) Recusa(recusa);
        linha.FieldByName(par.chave).SetValue(chave);
    }
}

} // namespace credit_identification
