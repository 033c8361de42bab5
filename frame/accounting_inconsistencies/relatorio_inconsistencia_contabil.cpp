// The inconsistency report's published members and its data; its bands are in relatorio_inconsistencia_contabil.form.
#include "frame/accounting_inconsistencies/relatorio_inconsistencia_contabil.h"

#include "platform/report/data_elements.h"

namespace frame {

// Points the report and its data texts at the dataset the caller hands over, so that the records
// the report walks and the fields it prints come from the same rows; the two published labels get
// their captions from the screen.
void TF_Relatorio_Inconsistencia_Contabil::SetInconsistencias(db::TDataSet* dataSet) {
    SetDataSet(dataSet);
    // The cast gives null for a component of another type, so those are passed over and a data
    // text added to the form later is bound without a change here.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* text = dynamic_cast<report::TQRDBText*>(Components(i))) text->SetDataSet(dataSet);
}

VALMO_DEFINE_CLASS(TF_Relatorio_Inconsistencia_Contabil, base::TF_Relatorio_Default, [](rtl::ClassInfo& c) {
    c.Field<TF_Relatorio_Inconsistencia_Contabil>("pplbEmpresa", &TF_Relatorio_Inconsistencia_Contabil::pplbEmpresa);
    c.Field<TF_Relatorio_Inconsistencia_Contabil>("pplbPeriodo", &TF_Relatorio_Inconsistencia_Contabil::pplbPeriodo);
})

} // namespace frame
