// The payment receipts of chosen cheques: one receipt per cheque and title description, with the sums of
// its payments, its net amount in words, the titles paid, the company's place and date and the payee.
#pragma once

#include "platform/db/query.h"
#include "platform/print/extenso.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"

#include <string>

namespace document_printing {

// The month in capitals, "JANEIRO" to "DEZEMBRO"; empty for a number outside 1 to 12.
std::string NomeMesMaiusculo(int month);

class TF_Recibo_Cheque : public report::TQuickRep {
    VALMO_COMPONENT_CLASS(TF_Recibo_Cheque)
public:
    explicit TF_Recibo_Cheque(rtl::TComponent* owner) : report::TQuickRep(owner) {}

    db::TQuery* Q_Recibo = nullptr;
    print::TExtenso* Extenso1 = nullptr;
    report::TQRLabel* QRLabelPagador = nullptr; // "Recebemos de " and the company
    report::TQRLabel* QRLabelExtenso = nullptr; // the net amount in words
    report::TQRLabel* QRLabelData = nullptr;    // place and date

    // Reopens Q_Recibo.
    void F_Recibo_ChequeBeforePrint(rtl::TComponent* sender, bool& printReport);
    // Fills the payer, the words of the receipt's own net amount and the place and date.
    void QRBand1BeforePrint(rtl::TComponent* sender, bool& printBand);
};

} // namespace document_printing
