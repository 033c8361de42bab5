// The accounting accounts of a receipt or a cheque movement checked before its post: each of the four typed
// account numbers resolved to the key stored beside it, among the accounts of a company and of the companies
// it is a branch of.
#pragma once

#include "platform/db/query.h"

namespace credit_identification {

// What an account must be besides of the last level: the credit detail screen also wants it active (and so
// existing); the settlement screen takes an inactive one and takes a number that names none as no account.
enum class ContaExigida { UltimoNivel, UltimoNivelAtiva };

// For the pairs CONTA_CA1/CONTA_ACRESCIMO1, CONTA_CA2/CONTA_ACRESCIMO2, CONTA_CD1/CONTA_DESCONTO1 and
// CONTA_CD2/CONTA_DESCONTO2 of `linha`, in this order: a null or 0 number clears the key; any other is read
// through `valida` (the screen's statement: :numero_conta and :codigo_empresa in, CODIGO_CONTA_CONTABIL,
// POSSUI_FILHOS and, for an active account, ATIVA out) and the key takes the first account's
// CODIGO_CONTA_CONTABIL. An account with child accounts is refused ("A conta acréscimo 1 não é do último
// nível !" ...), and where an active one is wanted an inactive or missing one too ("A conta acréscimo 1 não
// está ativa !" ...): the message, then a silent abort.
void ValidaContasContabeis(db::TQuery& linha, db::TQuery& valida, double empresa, ContaExigida exigida);

} // namespace credit_identification
