// The boleto run: pages first, the titles' numbers and state written only after the hand-off.
#include "document_printing/boletos/boleto_printout.h"

#include "platform/db/query.h"
#include "platform/ui/dialogs.h"

namespace document_printing {

namespace {

struct NumberedTitle {
    double bankNumber;
    double key;
};

void RecordPrinted(const NumberedTitle& title) {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText("update VALMO_FIN.TITULO_RECEBER\n"
                        "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
                        "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
    query.ParamByName("numero_titulo_banco").SetAsFloat(title.bankNumber);
    query.ParamByName("sequencial_titulo_receber").SetAsFloat(title.key);
    query.ExecSQL();
    query.SQL().SetText("commit");
    query.ExecSQL();
}

} // namespace

void PrintBoletos(const BoletoLayout& layout, db::TDataSet& titles, print::TRDprint& rd) {
    titles.Open();
    double bankNumber = titles.FieldByName("numero_primeiro_boleto").AsFloat();
    titles.First();
    layout.settings.ApplyTo(rd);
    rd.Abrir();
    std::vector<NumberedTitle> numbered;
    while (!titles.Eof()) {
        BoletoTitle title(titles, bankNumber);
        for (const BoletoCell& cell : layout.cells)
            PlaceCell(rd, cell, title);
        numbered.push_back({bankNumber, titles.FieldByName("sequencial_titulo_receber").AsFloat()});
        titles.Next();
        bankNumber += 1;
        if (titles.Eof()) break;
        rd.Novapagina();
    }
    if (!rd.Setup()) {
        rd.Fechar();
        ui::MessageDlg(std::string(kBoletoSetupDeclined) + kBoletosNotRecorded, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    try {
        rd.Fechar();
    } catch (rtl::Exception& e) {
        e.SetMessage(e.Message() + "\r" + kBoletosNotRecorded);
        throw;
    }
    for (const NumberedTitle& title : numbered)
        RecordPrinted(title);
}

} // namespace document_printing
