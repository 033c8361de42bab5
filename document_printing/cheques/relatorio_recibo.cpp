// The receipt dialog's behaviour; its caption and button bindings are in relatorio_recibo.form.
#include "document_printing/cheques/relatorio_recibo.h"

#include "base/database_routines.h"
#include "document_printing/cheques/cheque_report_statements.h"
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "document_printing/cheques/recibo_cheque.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/form_loader.h"

namespace document_printing {

namespace {

// Binds every parameter of the name, as a name used twice in a statement takes one value.
void SetEvery(db::TQuery& query, const std::string& name, const rtl::Variant& value) {
    // The comparison ignores case, so the mixed spelling "SEQUENCIAl_conta_corrente" used below
    // still finds its parameter. A name the statement lacks binds nothing and raises nothing here.
    for (int i = 0; i < query.Params().Count(); ++i)
        if (rtl::SameText(query.Params()[i].Name(), name)) query.Params()[i].SetValue(value);
}

} // namespace

void TF_Relatorio_Recibo::FormShow(rtl::TComponent* sender) {
    TF_Print_Form::FormShow(sender);
    // Enabled after the base's step, so that whatever that step does to the buttons, both end up
    // usable.
    B_Visualiza->SetEnabled(true);
    B_Imprime->SetEnabled(true);
}

void TF_Relatorio_Recibo::B_ImprimeClick(rtl::TComponent* sender) {
    TF_Print_Form::B_ImprimeClick(sender);
    TF_Impressao_Cheque_Ferlane& tela = *F_Impressao_Cheque_Ferlane;
    std::string chaves;
    // The grid answers only for the row the table stands on, so the table is walked from first to
    // last. Selected keys 12 and 15 give "12,15".
    for (tela.TB_Work_Cheque->First(); !tela.TB_Work_Cheque->Eof(); tela.TB_Work_Cheque->Next())
        if (tela.DBGrid1->CurrentRowSelected())
            chaves +=
                (chaves.empty() ? "" : ",") +
                rtl::IntToStr(tela.TB_Work_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value().AsInt64());
    const bool imprime = sender == B_Imprime;
    // Only the print button brings up the print dialog, and cancelling it leaves before the report
    // is created or its query opened.
    if (imprime && !PrintDialog1->Execute()) return;

    rtl::ComponentPtr<TF_Recibo_Cheque> recibo(&ui::CreateForm<TF_Recibo_Cheque>(*this));
    const rtl::Variant empresa = base::EmpresaAtual();
    const rtl::Variant bancoObrigatorio = base::LeParametro("obrigatorio_banco_pagar");
    // The bank counts as mandatory only when the parameter exists and equals 1. Null is tested
    // first so that it is not read as a number.
    recibo->Q_Recibo->SQL().SetText(ReceiptsSql(chaves, !bancoObrigatorio.IsNull() && bancoObrigatorio.AsInt64() == 1,
                                                rtl::IntToStr(empresa.AsInt64())));
    // Binding has to follow the statement's text, since the parameters come from it, and precede
    // Open.
    SetEvery(*recibo->Q_Recibo, "empresa", empresa);
    SetEvery(*recibo->Q_Recibo, "SEQUENCIAl_conta_corrente",
             tela.TB_Work_Cheque->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    recibo->Q_Recibo->Open();
    if (imprime)
        recibo->Print();
    else
        recibo->Preview();
}

VALMO_DEFINE_CLASS(TF_Relatorio_Recibo, base::TF_Print_Form, [](rtl::ClassInfo& c) {
    using F = TF_Relatorio_Recibo;
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("B_ImprimeClick", &F::B_ImprimeClick);
})

} // namespace document_printing
