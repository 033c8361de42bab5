// The check of a remessa file right after its writer closed it: line lengths, headers, last record, record
// counts and total, by the bank and layout of the payment.
#pragma once

#include "payment_files/payment_forms.h"

namespace payment_files {

// Re-reads the file assigned to ArquivoRemessa. Every failed test shows its message (information box) and
// sets ErroRemessa to 1; a failed header test ends the check. A tested position that does not hold a whole
// number raises rtl::EConvertError, a file that cannot be read or changes while it is read rtl::EInOutError.
void VerificaArquivoRemessa(PaymentForms& forms);

} // namespace payment_files
