// The steps after the item checks shared by the Bradesco Pagfor 500 and Safra 400 writers: the stop on a
// non-empty log, nothing more for a payment without items (but the stop of CancelaSeOPagamentoMudou), the
// name (day and month formatted) built before the folder check, the folder tested as stored, a taken name
// asked once, the guarded writing, the file check, and the marking with only the paying account's counter
// raised.
#pragma once

#include "payment_files/payment_forms.h"

#include <functional>
#include <string>

namespace payment_files {

// `programa` is the writer's program tag; `grava` writes the records into the created file. The payment is
// marked as sent only when the check passes: ErroRemessa is set to 0 just before it, so that a failure of
// an earlier export does not count.
void EnviaRemessaContaPagadora(PaymentForms& forms, const std::string& programa, const std::function<void()>& grava);

} // namespace payment_files
