// The demo data of the credit identification: histories, movement kinds, settlement types, customers of a
// network, receivable titles, pre-dated cheques, collection accounts and unidentified credits in each state.
#pragma once

#include "platform/db/database.h"

namespace host {

// Inserts the credit identification's demo rows.
void FillDemoCredits(db::TDatabase& database);

// Keys of demo credits that tests and the demo refer to.
inline constexpr int kDemoCreditoPendente = 1;     // manual, no links
inline constexpr int kDemoCreditoIdentificado = 2; // receipt-made, fully identified by a title
inline constexpr int kDemoCreditoEstornado = 3;    // manual, reversed
inline constexpr int kDemoCreditoParcial = 4;      // receipt-made, part identified by a cheque
inline constexpr int kDemoCreditoDevolucao = 5;    // manual, part identified by a devolution
inline constexpr int kDemoCreditoTitulos = 6;      // manual, second company, part identified by titles
inline constexpr int kDemoContaCobranca = 31;      // company 1, account "12345-6" at Banco do Brasil
inline constexpr int kDemoContaCobrancaItau = 32;  // company 1, the same number at Itaú
inline constexpr int kDemoHistoricoCredito = 10;   // "DEPOSITO NAO IDENTIFICADO", a credit

} // namespace host
