// The credit reports' behaviour; their bands and sub-report queries are in relatorio_identificacao_credito.form.
#include "credit_identification/relatorio_identificacao_credito.h"

#include "base/database_routines.h"
#include "base/reports/logo_step.h"
#include "credit_identification/identificacao_credito.h"
#include "platform/report/data_elements.h"
#include "platform/rtl/format.h"
#include "platform/ui/form_loader.h"

namespace credit_identification {

// Binds one report class to the credit list and shapes it as analytic or synthetic. Configura must
// run before printing, since it stores the list that both BeforePrint handlers read through
// lista_. Before the report prints, the header labels are filled from the list form's controls;
// before each credit band of the analytic report, the sub-report queries are reopened with that
// credit's keys. The synthetic report turns the sub-reports off and moves the column captions to a
// page-level band.
void TF_Relatorio_Identificacao_Credito::Configura(TF_Identificacao_Credito& lista, bool analitico) {
    lista_ = &lista;
    analitico_ = analitico;
    // The report walks the list's own open query rather than a copy, so it shares that query's
    // current row with the list.
    SetDataSet(lista.Q_Identificao_Credito);
    // The credit line reads the list's query; the sub-reports' fields name their own queries.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* campo = dynamic_cast<report::TQRDBText*>(Components(i)); campo && !campo->DataSet())
            campo->SetDataSet(lista.Q_Identificao_Credito);
    lbTitulo->Caption = analitico ? "Identificação de Créditos - Analítico" : "Identificação de Créditos - Sintético";
    ReportTitle = lbTitulo->Caption;
    for (report::TQRSubDetail* sub : {SubTitulos, SubCheques, SubDevolucoes})
        sub->Enabled = analitico;
    if (!analitico) CaptionsOnEachPage();
}

// Builds a column header band that looks like QRGroup1, moves the group's captions into it and
// switches the group off. Nothing here moves them back, so a report set up as synthetic stays that
// way; use another instance for the analytic one.
void TF_Relatorio_Identificacao_Credito::CaptionsOnEachPage() {
    // Owned by the report, which frees its components.
    auto* colunas = new report::TQRBand(this);
    colunas->BandType = report::TQRBandType::rbColumnHeader;
    colunas->Height = QRGroup1->Height;
    const report::TQRFont& fonte = QRGroup1->Font();
    colunas->Font().SetFontName(fonte.FontName());
    colunas->Font().SetSize(fonte.Size());
    colunas->Font().SetStyle(fonte.Style());
    colunas->Font().SetColor(fonte.Color());
    colunas->ParentFont = QRGroup1->ParentFont;
    colunas->SetParent(this);
    // The captions are gathered in a separate list first, so the loop does not depend on the
    // group's own contents while SetParent takes them away.
    const std::vector<report::TQRPrintable*> legendas = QRGroup1->Printables();
    for (report::TQRPrintable* legenda : legendas)
        legenda->SetParent(colunas);
    // Its captions are gone; left enabled, the group would still take up its height above each
    // credit.
    QRGroup1->Enabled = false;
}

// Reads the filter texts from the form's controls at print time, so the header shows what the
// controls hold then, including edits made since the query was opened.
void TF_Relatorio_Identificacao_Credito::RelatorioBeforePrint(rtl::TComponent*, bool&) {
    TF_Identificacao_Credito& l = *lista_;
    // Locate moves Q_Empresa to the company's row; when no row matches, the caption is left empty
    // rather than showing whichever company the query stood on.
    pplbEmpresa->Caption = l.Q_Empresa->Locate("CODIGO_EMPRESA", l.Empresa())
                               ? l.Q_Empresa->FieldByName("RAZAO_SOCIAL").AsString()
                               : std::string();
    pplbConta->Caption = l.Edit2->Text() + " - " + l.Label14->Caption();
    pplbBanco->Caption = l.Label3->Caption() + " - " + l.Label11->Caption();
    pplbAgencia->Caption = l.Label4->Caption() + " - " + l.Label12->Caption();
    pplbPeriodo->Caption = l.AdrockDateTimeEdit1->Text() + " à " + l.AdrockDateTimeEdit2->Text();
    pplbEmissao->Caption = rtl::FormatDateTime("dd/mm/yyyy", rtl::Date());
    pplbUsuario->Caption = "Usuário: " + base::UsuarioConectado();
    base::CarregaLogotipo(*QRImage1);
}

// Runs before the credit's sub-reports, so they find their queries already on this credit's rows.
// The synthetic report leaves at once and spares three queries per credit.
void TF_Relatorio_Identificacao_Credito::BandaCreditoBeforePrint(rtl::TComponent*, bool&) {
    if (!analitico_) return;
    db::TQuery& credito = *lista_->Q_Identificao_Credito;
    for (db::TQuery* q : {Q_Rel_Titulo, Q_Rel_Cheque}) {
        // The query is closed before its parameter changes, so that Open runs it again with the
        // new key instead of keeping the previous credit's rows.
        q->Close();
        q->ParamByName("sequencial_movimento_bancario")
            .SetValue(credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        q->Open();
    }
    // Devolutions hang on ID_CREDITO_INDEFINIDO, not on the bank movement's sequence, so this
    // query stays out of the loop above.
    Q_Rel_Devolucao->Close();
    Q_Rel_Devolucao->ParamByName("ID_CREDITO_INDEFINIDO")
        .SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_Rel_Devolucao->Open();
}

// Each string is the name its member is registered under; a renamed component or handler needs its
// string and the form's use of it kept in step.
VALMO_DEFINE_CLASS(TF_Relatorio_Identificacao_Credito, report::TQuickRep, [](rtl::ClassInfo& c) {
    using F = TF_Relatorio_Identificacao_Credito;
    c.Method<F>("RelatorioBeforePrint", &F::RelatorioBeforePrint);
    c.Method<F>("BandaCreditoBeforePrint", &F::BandaCreditoBeforePrint);
    c.Field<F>("QRImage1", &F::QRImage1);
    c.Field<F>("lbTitulo", &F::lbTitulo);
    c.Field<F>("pplbEmpresa", &F::pplbEmpresa);
    c.Field<F>("pplbConta", &F::pplbConta);
    c.Field<F>("pplbBanco", &F::pplbBanco);
    c.Field<F>("pplbAgencia", &F::pplbAgencia);
    c.Field<F>("pplbPeriodo", &F::pplbPeriodo);
    c.Field<F>("pplbEmissao", &F::pplbEmissao);
    c.Field<F>("pplbUsuario", &F::pplbUsuario);
    c.Field<F>("QRGroup1", &F::QRGroup1);
    c.Field<F>("BandaCredito", &F::BandaCredito);
    c.Field<F>("SubTitulos", &F::SubTitulos);
    c.Field<F>("SubCheques", &F::SubCheques);
    c.Field<F>("SubDevolucoes", &F::SubDevolucoes);
    c.Field<F>("Q_Rel_Titulo", &F::Q_Rel_Titulo);
    c.Field<F>("Q_Rel_Cheque", &F::Q_Rel_Cheque);
    c.Field<F>("Q_Rel_Devolucao", &F::Q_Rel_Devolucao);
})

} // namespace credit_identification
