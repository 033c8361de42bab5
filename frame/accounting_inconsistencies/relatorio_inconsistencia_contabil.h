// The printable list of the accounting inconsistencies: the company and period in its header, one line per
// inconsistency with its whole description, on the report base.
#pragma once

#include "base/reports/relatorio_default.h"

namespace frame {

class TF_Relatorio_Inconsistencia_Contabil : public base::TF_Relatorio_Default {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Inconsistencia_Contabil)
public:
    explicit TF_Relatorio_Inconsistencia_Contabil(rtl::TComponent* owner) : base::TF_Relatorio_Default(owner) {}

    report::TQRLabel* pplbEmpresa = nullptr;
    report::TQRLabel* pplbPeriodo = nullptr;

    // The inconsistencies to print (not owned): the report's records and its detail line's data.
    void SetInconsistencias(db::TDataSet* dataSet);
};

} // namespace frame
