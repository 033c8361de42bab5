// What a file carries besides its items: the payment's row (Q_Pagamento: its number, dates, PIX mark, paying
// account and bank) and its paying account's (Q_Parametro: the account's agency and number, its bank and
// agreements, the company's name, CNPJ and address), which every writer's headers and records read.
#pragma once

#include "payment_files/payment_forms.h"

namespace payment_files {

// Whether Q_Pagamento's or Q_Parametro's rows, as the file was written from them, differ from what the same
// statements with the same parameters read now, in any column but those no file carries: the payment's
// SITUACAO and NOME_ARQUIVO (the marks test them on their own), the parameters' folder and file counter.
bool CabecalhosAlterados(PaymentForms& forms);

} // namespace payment_files
