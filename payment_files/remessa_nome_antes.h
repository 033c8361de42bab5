// The steps after the item checks shared by the writers that build the file name before the folder check
// (Citibank, Unibanco 320): the stop on a non-empty log, the name (day and month cut from the short date
// text), the folder tested as stored, a taken name asked until free, nothing more for a payment without
// items, the guarded writing, the file check and the marking with every account's counter raised.
#pragma once

#include "payment_files/payment_forms.h"

#include <functional>
#include <string>

namespace payment_files {

// `programa` is the writer's program tag; `grava` writes the records into the created file. A payment
// without items ends after the name and folder steps: no file, check, update or message, unless another
// session changed the payment since it was read (CancelaSeOPagamentoMudou). The payment is
// marked as sent only when the check passes (ErroRemessa is set to 0 after the writing, just before it).
void EnviaRemessaNomeAntesDaPasta(PaymentForms& forms, const std::string& programa,
                                  const std::function<void()>& grava);

} // namespace payment_files
