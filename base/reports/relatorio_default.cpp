// The report base's published members and its logo step.
#include "base/reports/relatorio_default.h"

#include "base/reports/logo_step.h"

namespace base {

// Leaves printReport untouched, so the logo step never cancels the printing. QRImage1 must be set
// by then, as it is dereferenced here.
void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(rtl::TComponent*, bool&) { CarregaLogotipo(*QRImage1); }

// QRLabel1 is tested for null before its caption is read, so the title can be asked for on a
// report without that label.
std::string TF_Relatorio_Default::Title() const {
    if (!ReportTitle.empty() || !QRLabel1 || QRLabel1->Caption.empty()) return report::TQuickRep::Title();
    return QRLabel1->Caption;
}

// The compiler does not compare the quoted names with the members, so renaming a member means
// changing both.
VALMO_DEFINE_CLASS(TF_Relatorio_Default, report::TQuickRep, [](rtl::ClassInfo& c) {
    using R = TF_Relatorio_Default;
    c.Method<R>("F_Relatorio_DefaultBeforePrint", &R::F_Relatorio_DefaultBeforePrint);
    c.Field<R>("QRBand2", &R::QRBand2);
    c.Field<R>("QRBand4", &R::QRBand4);
    c.Field<R>("QRImage1", &R::QRImage1);
    c.Field<R>("QRLabel1", &R::QRLabel1);
    c.Field<R>("QRShape1", &R::QRShape1);
    c.Field<R>("QRShape2", &R::QRShape2);
    c.Field<R>("QRLabel4", &R::QRLabel4);
    c.Field<R>("QRLabel5", &R::QRLabel5);
    c.Field<R>("QRSysData1", &R::QRSysData1);
    c.Field<R>("QRLabel6", &R::QRLabel6);
    c.Field<R>("QRSysData2", &R::QRSysData2);
})

} // namespace base
