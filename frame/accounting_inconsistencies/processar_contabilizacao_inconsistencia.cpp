// The accounting-inconsistency screen; its components are in processar_contabilizacao_inconsistencia.form.
#include "frame/accounting_inconsistencies/processar_contabilizacao_inconsistencia.h"

#include "base/database_routines.h"
#include "platform/rtl/format.h"
#include "platform/ui/form_loader.h"

namespace frame {

// Prepares the inconsistency screen and prints its report. FormCreate stores the company name and
// the period as text, creates the report with the screen as owner, gives it the screen's query and
// hooks its BeforePrint. A click on B_Imprime then starts Print, and RelatorioBeforePrint copies
// the stored texts into the header labels. FormCreate must therefore have run before a print.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate(rtl::TComponent* sender) {
    base::TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = base::LeNomeEmpresa(base::EmpresaAtual().AsDouble());
    const std::string inicio = rtl::DateToStr(base::DataHoraServidor());
    sPeriodoContabil = inicio + " a " + rtl::DateToStr(base::DataHoraServidor());
    Relatorio = &ui::CreateForm<TF_Relatorio_Inconsistencia_Contabil>(*this);
    Relatorio->SetInconsistencias(Q_Inconsistencia);
    Relatorio->BeforePrint = [this](rtl::TComponent* report, bool& printReport) {
        RelatorioBeforePrint(report, printReport);
    };
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(rtl::TComponent* sender, bool& printReport) {
    // Assigning BeforePrint in FormCreate makes this handler the one that runs, so the base
    // report's step has to be called from here. It shares printReport by reference, and its
    // decision stands because nothing below changes it.
    Relatorio->F_Relatorio_DefaultBeforePrint(sender, printReport);
    Relatorio->pplbEmpresa->Caption = sEmpresaContabil;
    Relatorio->pplbPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(rtl::TComponent*) { Relatorio->Print(); }

// The form's components and events are looked up by these names, so a rename must be made in the
// .form as well. Relatorio is absent because FormCreate creates it in code.
VALMO_DEFINE_CLASS(TF_ProcessarContabilizacaoInconsistencia, base::TF_Single_Form5, [](rtl::ClassInfo& c) {
    using F = TF_ProcessarContabilizacaoInconsistencia;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("B_ImprimeClick", &F::B_ImprimeClick);
    c.Field<F>("DS_Inconsistencia", &F::DS_Inconsistencia);
    c.Field<F>("Q_Inconsistencia", &F::Q_Inconsistencia);
    c.Field<F>("ToolButton1", &F::ToolButton1);
    c.Field<F>("B_Imprime", &F::B_Imprime);
    c.Field<F>("cxGrid1", &F::cxGrid1);
    c.Field<F>("cxGrid1DBTableView1", &F::cxGrid1DBTableView1);
    c.Field<F>("cxGrid1Level1", &F::cxGrid1Level1);
})

} // namespace frame
