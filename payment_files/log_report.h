// The report of the payment writers' inconsistency log, and its showing when a writer stops on the log.
#pragma once

#include "base/reports/relatorio_default.h"
#include "payment_files/payment_forms.h"
#include "platform/db/query.h"

#include <functional>

namespace payment_files {

class TF_Relatorio_Log_Remessa_Pagfor : public base::TF_Relatorio_Default {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Log_Remessa_Pagfor)
public:
    explicit TF_Relatorio_Log_Remessa_Pagfor(rtl::TComponent* owner) : base::TF_Relatorio_Default(owner) {}

    report::TQRLabel* QRLabel2 = nullptr;
    report::TQRLabel* QRLabel3 = nullptr;
    report::TQRLabel* QRLabel11 = nullptr;
    db::TQuery* Q_Relatorio = nullptr;
};

// Creates the report (owned by the sending form), fills its three labels from Q_Pagamento, reopens
// Q_Relatorio through `reabre` and shows the preview; the report is freed in every case.
void MostraLogRemessa(PaymentForms& forms, const std::function<void(db::TQuery& relatorio)>& reabre);

} // namespace payment_files
