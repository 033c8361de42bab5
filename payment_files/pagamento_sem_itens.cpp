// The stop of a writer without items when the payment is no longer as Q_Pagamento read it.
#include "payment_files/pagamento_sem_itens.h"

#include "base/database_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

#include <optional>
#include <string>

namespace payment_files {

namespace {

// Reads the payment's date again and compares it with the one the Q_Pagamento row still holds.
// Mudanca turns a missing row or another date into the first part of a message, and gives nullopt
// when the dates agree. CancelaSeOPagamentoMudou completes and shows that message, then aborts, so
// control returns to the writer only for an unchanged payment.
std::optional<std::string> Mudanca(PaymentForms& forms) {
    const db::TQuery& lido = forms.pagamento;
    const std::string pagamento = lido.FieldByName("SEQUENCIAL_PAGAMENTO").AsString();
    auto agora = base::DataBaseQuery({"SELECT DATA_PAGAMENTO FROM VALMO_FIN.PAGAMENTO_ELETRONICO",
                                      " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"});
    agora->ParamByName("sequencial_pagamento").SetAsFloat(lido.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    agora->Open();
    // Tested before the date is read, since an empty result has no row to compare.
    if (agora->IsEmpty()) return "O pagamento " + pagamento + " não existe mais";
    if (agora->FieldByName("DATA_PAGAMENTO").AsDateTime() != lido.FieldByName("DATA_PAGAMENTO").AsDateTime())
        return "Os itens do pagamento " + pagamento + " foram alterados por outra sessão depois que foram conferidos";
    return std::nullopt;
}

} // namespace

void CancelaSeOPagamentoMudou(PaymentForms& forms) {
    const std::optional<std::string> mudanca = Mudanca(forms);
    if (!mudanca) return;
    ui::MessageDlg(*mudanca + "; o arquivo não foi gerado.", ui::TMsgDlgType::mtError, ui::mbOK);
    // The silent exception unwinds the writer without a second message after the dialog.
    rtl::Abort();
}

} // namespace payment_files
