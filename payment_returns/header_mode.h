// What the readers that test their header for a remittance file and end by the mode share (Bradesco Pagfor
// 500, Safra): the refusal of a remittance file and end rule E3.
#pragma once

#include "payment_returns/return_reader.h"

namespace payment_returns {

// Shows "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!" and ends with a silent abort.
[[noreturn]] void RefuseRemittanceFile();

// End rule E3: b_processa disabled when ModoRetorno is 1 and no rejection was marked, enabled otherwise.
void EndRuleE3(Reading& reading, bool rejectionMarked);

} // namespace payment_returns
