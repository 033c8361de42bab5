// The list of issued cheques: the titles each cheque of a pass pays, grouped by supplier in date order, on
// Letter paper without the report base's page footer.
#pragma once

#include "base/reports/relatorio_default.h"
#include "platform/db/query.h"

namespace document_printing {

class TF_Rel_Cheque_Emitido : public base::TF_Relatorio_Default {
    VALMO_COMPONENT_CLASS(TF_Rel_Cheque_Emitido)
public:
    explicit TF_Rel_Cheque_Emitido(rtl::TComponent* owner) : base::TF_Relatorio_Default(owner) {}

    report::TQRLabel* QRLabel2 = nullptr; // "Banco: " and the screen's bank name
    db::TQuery* Q_Relatorio = nullptr;

    // The bank label, from the cheque screen's bank name.
    void QRBand2BeforePrint(rtl::TComponent* sender, bool& printBand);
};

} // namespace document_printing
