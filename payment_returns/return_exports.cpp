// The exported return readers: each takes the host's variable holding its return form and runs one reader;
// every exception, the silent abort included, leaves unchanged.
#include "frame/exports.h"
#include "payment_returns/bradesco_cnab240_return.h"
#include "payment_returns/bradesco_pagfor_return.h"
#include "payment_returns/cnab240_return.h"
#include "payment_returns/hsbc_return.h"
#include "payment_returns/itau_return.h"
#include "payment_returns/real_return.h"
#include "payment_returns/safra_return.h"
#include "payment_returns/santander_return.h"
#include "payment_returns/unibanco_return.h"
#include "platform/rtl/exceptions.h"

namespace {

// Forwards the host's form to a reader built for that one call, so nothing held in the reader
// object carries over to the next call. The form arrives as a pointer to the host's variable, and
// both are checked before the reader is built. Each export only picks the reader type and passes
// its own name for the error text.
template <typename Reader> void RunReader(const char* exportName, ui::TForm** form) {
    // The pointer is tested first, because *form may be read only once form is known not to be
    // null.
    if (!form || !*form) throw rtl::Exception(std::string(exportName) + ": a tela de retorno não foi informada");
    Reader reader;
    reader.Run(**form);
}

} // namespace

// Runs the same reader type as ex_processar_retorno_cnab240; only the name in the missing-form
// error differs, so a change to Cnab240Return reaches both.
VALMO_EXPORT void ex_processar_retorno_brasil(ui::TForm** form) {
    RunReader<payment_returns::Cnab240Return>("ex_processar_retorno_brasil", form);
}

VALMO_EXPORT void ex_processar_retorno_cnab240(ui::TForm** form) {
    RunReader<payment_returns::Cnab240Return>("ex_processar_retorno_cnab240", form);
}

VALMO_EXPORT void ex_processar_retorno_bradescocnab240(ui::TForm** form) {
    RunReader<payment_returns::BradescoCnab240Return>("ex_processar_retorno_bradescocnab240", form);
}

// Nothing here looks at the file to choose between the two Bradesco readers: the export the host
// calls decides.
VALMO_EXPORT void ex_processar_retorno_bradesco(ui::TForm** form) {
    RunReader<payment_returns::BradescoPagforReturn>("ex_processar_retorno_bradesco", form);
}

VALMO_EXPORT void ex_processar_retorno_unibanco(ui::TForm** form) {
    RunReader<payment_returns::UnibancoReturn>("ex_processar_retorno_unibanco", form);
}

VALMO_EXPORT void ex_processar_retorno_safra(ui::TForm** form) {
    RunReader<payment_returns::SafraReturn>("ex_processar_retorno_safra", form);
}

VALMO_EXPORT void ex_processar_retorno_real(ui::TForm** form) {
    RunReader<payment_returns::RealReturn>("ex_processar_retorno_real", form);
}

VALMO_EXPORT void ex_processar_retorno_itau(ui::TForm** form) {
    RunReader<payment_returns::ItauReturn>("ex_processar_retorno_itau", form);
}

VALMO_EXPORT void ex_processar_retorno_santander(ui::TForm** form) {
    RunReader<payment_returns::SantanderReturn>("ex_processar_retorno_santander", form);
}

VALMO_EXPORT void ex_processar_retorno_hsbc(ui::TForm** form) {
    RunReader<payment_returns::HsbcReturn>("ex_processar_retorno_hsbc", form);
}
