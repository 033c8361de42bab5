// The inconsistency log report: its published members; bands and SQL are in F_Relatorio_Log_Remessa_Pagfor.form.
#include "payment_files/log_report.h"

#include "platform/rtl/format.h"
#include "platform/ui/form_loader.h"

namespace payment_files {

void MostraLogRemessa(PaymentForms& forms, const std::function<void(db::TQuery& relatorio)>& reabre) {
    // Owned by the sending form and freed here, also when the preview fails.
    rtl::ComponentPtr<TF_Relatorio_Log_Remessa_Pagfor> report(
        &ui::CreateForm<TF_Relatorio_Log_Remessa_Pagfor>(forms.envio));
    db::TQuery& pagamento = forms.pagamento;
    report->QRLabel2->Caption = "Empresa: " + pagamento.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
    report->QRLabel3->Caption = "Data Pagamento: " + pagamento.FieldByName("DATA_PAGAMENTO").AsString();
    report->QRLabel11->Caption = "Número Pagamento: " + pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsString();
    reabre(*report->Q_Relatorio);
    report->Preview();
}

VALMO_DEFINE_CLASS(TF_Relatorio_Log_Remessa_Pagfor, base::TF_Relatorio_Default, [](rtl::ClassInfo& c) {
    using R = TF_Relatorio_Log_Remessa_Pagfor;
    c.Field<R>("QRLabel2", &R::QRLabel2);
    c.Field<R>("QRLabel3", &R::QRLabel3);
    c.Field<R>("QRLabel11", &R::QRLabel11);
    c.Field<R>("Q_Relatorio", &R::Q_Relatorio);
})

} // namespace payment_files
