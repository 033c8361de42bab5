// The receipt report's steps; its bands and fields are in recibo_cheque.form.
#include "document_printing/cheques/recibo_cheque.h"

#include "platform/rtl/text.h"

#include <cstdlib>

namespace document_printing {

// Fills the receipt's computed captions from the current record of its query. The query is run
// again before the report prints; the band step then writes the payer, the amount in words and the
// place and date, using the month function for the last. The registration at the end publishes
// handlers and fields under the names by which the form description reaches them.
std::string NomeMesMaiusculo(int month) {
    static const char* const names[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

void TF_Recibo_Cheque::F_Recibo_ChequeBeforePrint(rtl::TComponent*, bool&) {
    Q_Recibo->Close();
    Q_Recibo->Open();
}

void TF_Recibo_Cheque::QRBand1BeforePrint(rtl::TComponent*, bool&) {
    QRLabelPagador->Caption =
        "Recebemos de " + rtl::AnsiUpperCase(Q_Recibo->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString());
    // The receipt's own net amount: a cheque of several receipts gives each its share in words.
    Extenso1->SetValor(Q_Recibo->FieldByName("VALOR_LIQUIDO").AsFloat());
    QRLabelExtenso->Caption = rtl::AnsiUpperCase(Extenso1->Texto());
    const std::string data = Q_Recibo->FieldByName("DATA").AsString();
    // The date is cut by position from text in day/month/year order: "05/03/2024" in Curitiba
    // gives "CURITIBA, 05 de MARÇO de 2024". A month part that is not a number becomes 0 and
    // leaves the name empty.
    QRLabelData->Caption = rtl::AnsiUpperCase(Q_Recibo->FieldByName("CIDADE_EMPRESA").AsString()) + ", " +
                           rtl::Copy(data, 1, 2) + " de " + NomeMesMaiusculo(std::atoi(rtl::Copy(data, 4, 2).c_str())) +
                           " de " + rtl::Copy(data, 7, 4);
}

VALMO_DEFINE_CLASS(TF_Recibo_Cheque, report::TQuickRep, [](rtl::ClassInfo& c) {
    using R = TF_Recibo_Cheque;
    c.Method<R>("F_Recibo_ChequeBeforePrint", &R::F_Recibo_ChequeBeforePrint);
    c.Method<R>("QRBand1BeforePrint", &R::QRBand1BeforePrint);
    c.Field<R>("Q_Recibo", &R::Q_Recibo);
    c.Field<R>("Extenso1", &R::Extenso1);
    c.Field<R>("QRLabelPagador", &R::QRLabelPagador);
    c.Field<R>("QRLabelExtenso", &R::QRLabelExtenso);
    c.Field<R>("QRLabelData", &R::QRLabelData);
})

} // namespace document_printing
