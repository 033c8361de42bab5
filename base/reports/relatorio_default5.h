// The second report base, of the same shape as TF_Relatorio_Default: titled "Visualização", printed also
// without records, the product line aligned to the band and the title in Arial.
#pragma once

#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"

namespace base {

class TF_Relatorio_Default5 : public report::TQuickRep {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Default5)
public:
    explicit TF_Relatorio_Default5(rtl::TComponent* owner) : report::TQuickRep(owner) {}

    report::TQRBand* QRBand2 = nullptr; // page header
    report::TQRBand* QRBand4 = nullptr; // page footer
    report::TQRLabel* QRLabel4 = nullptr;
    report::TQRLabel* QRLabel5 = nullptr;
    report::TQRSysData* QRSysData1 = nullptr;
    report::TQRLabel* QRLabel6 = nullptr;
    report::TQRSysData* QRSysData2 = nullptr;
    report::TQRLabel* QRLabel1 = nullptr; // the report's title
    report::TQRImage* QRImage1 = nullptr;
    report::TQRShape* QRShape2 = nullptr;    // header line
    report::TQRShape* ShapeRodape = nullptr; // footer line

    // Both run the logo step.
    void QuickRepBeforePrint(rtl::TComponent* sender, bool& printReport);
    void QRBand2BeforePrint(rtl::TComponent* sender, bool& printBand);
};

} // namespace base
