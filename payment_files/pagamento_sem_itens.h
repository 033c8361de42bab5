// A payment whose item query found no item: the writers that then write nothing (Citibank, Unibanco,
// Pagfor, Safra) say so when another session deleted the payment, or moved its date, after Q_Pagamento read
// it, since the query, bound to the date read, then finds none of the items the payment holds.
#pragma once

#include "payment_files/payment_forms.h"

namespace payment_files {

// Reads the payment's row: when it is gone, or its DATA_PAGAMENTO is not Q_Pagamento's, shows "O pagamento N
// não existe mais; o arquivo não foi gerado." or "Os itens do pagamento N foram alterados por outra sessão
// depois que foram conferidos; o arquivo não foi gerado." and ends with the silent abort. A payment as read
// passes, the writer ending as for a payment without items; a database error passes to the caller.
void CancelaSeOPagamentoMudou(PaymentForms& forms);

} // namespace payment_files
