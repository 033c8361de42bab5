// The demo payments of the bank layouts beside the generic CNAB 240 one: for each writer a paying account of
// its bank, with the remessa parameters and the file layout its file check reads, and a payment whose items,
// titles and transfers, cover the forms of payment that writer knows.
#pragma once

#include "platform/db/database.h"

#include <vector>

namespace host {

// One writer's demo: its export's suffix ("bradesco" for ex_gera_pagamento_eletronico_bradesco), the bank,
// the layout of the account's parameters ("CNAB 500" ...), the paying account of company 1 and the payment.
struct DemoBankPayment {
    const char* writer;
    int bank;
    const char* layout;
    int account;
    int payment;
    const char* description;
};
const std::vector<DemoBankPayment>& DemoBankPayments();

// Inserts the descriptions of the forms of payment, the banks, the accounts with their parameters and the
// payments with their items. Runs after the main demo rows, whose items keep the first numbers of the item
// sequence.
void FillDemoBankPayments(db::TDatabase& database);

} // namespace host
