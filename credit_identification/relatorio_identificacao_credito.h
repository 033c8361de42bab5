// The credit reports over the list's own query, so that they print its rows, filters and order: the
// analytic one (each credit followed by its titles, cheques and devolutions) and the synthetic one (one
// line per credit), one class with the sub-reports switched on or off.
#pragma once

#include "platform/db/query.h"
#include "platform/report/band.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"
#include "platform/report/sub_detail.h"

namespace credit_identification {

class TF_Identificacao_Credito;

class TF_Relatorio_Identificacao_Credito : public report::TQuickRep {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Identificacao_Credito)
public:
    explicit TF_Relatorio_Identificacao_Credito(rtl::TComponent* owner) : report::TQuickRep(owner) {}

    report::TQRImage* QRImage1 = nullptr;
    report::TQRLabel* lbTitulo = nullptr;
    report::TQRLabel* pplbEmpresa = nullptr;
    report::TQRLabel* pplbConta = nullptr;
    report::TQRLabel* pplbBanco = nullptr;
    report::TQRLabel* pplbAgencia = nullptr;
    report::TQRLabel* pplbPeriodo = nullptr;
    report::TQRLabel* pplbEmissao = nullptr;
    report::TQRLabel* pplbUsuario = nullptr;
    report::TQRGroup* QRGroup1 = nullptr; // the column captions above each credit of the analytic report
    report::TQRBand* BandaCredito = nullptr;
    report::TQRSubDetail* SubTitulos = nullptr;
    report::TQRSubDetail* SubCheques = nullptr;
    report::TQRSubDetail* SubDevolucoes = nullptr;
    db::TQuery* Q_Rel_Titulo = nullptr;
    db::TQuery* Q_Rel_Cheque = nullptr;
    db::TQuery* Q_Rel_Devolucao = nullptr;

    // Prints the list's query with the list's filters in its header; analytic with the sub-reports.
    void Configura(TF_Identificacao_Credito& lista, bool analitico);

    void RelatorioBeforePrint(rtl::TComponent* sender, bool& printReport);
    // Reopens the sub-reports' queries for the credit about to print.
    void BandaCreditoBeforePrint(rtl::TComponent* sender, bool& printBand);

private:
    // The synthetic report's captions: once at the top of each page, under the page header.
    void CaptionsOnEachPage();

    TF_Identificacao_Credito* lista_ = nullptr;
    bool analitico_ = true;
};

} // namespace credit_identification
