// The A4 portrait report base: the current company's logo, the title and a line in the page header;
// product line, issue date and time and page number in the page footer. Reports derive from it, add their
// bands in their own resource and are made with ui::CreateForm.
#pragma once

#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"

namespace base {

class TF_Relatorio_Default : public report::TQuickRep {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Default)
public:
    explicit TF_Relatorio_Default(rtl::TComponent* owner) : report::TQuickRep(owner) {}

    report::TQRBand* QRBand2 = nullptr; // page header
    report::TQRBand* QRBand4 = nullptr; // page footer
    report::TQRImage* QRImage1 = nullptr;
    report::TQRLabel* QRLabel1 = nullptr; // the report's title
    report::TQRShape* QRShape1 = nullptr;
    report::TQRShape* QRShape2 = nullptr;
    report::TQRLabel* QRLabel4 = nullptr;
    report::TQRLabel* QRLabel5 = nullptr;
    report::TQRSysData* QRSysData1 = nullptr;
    report::TQRLabel* QRLabel6 = nullptr;
    report::TQRSysData* QRSysData2 = nullptr;

    // The logo step.
    void F_Relatorio_DefaultBeforePrint(rtl::TComponent* sender, bool& printReport);
    // ReportTitle, else the title its page header prints, else the report's name.
    std::string Title() const override;
};

} // namespace base
