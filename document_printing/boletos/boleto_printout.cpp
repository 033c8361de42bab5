// The boleto run: pages first, the titles' numbers and state written only after the hand-off.
#include "document_printing/boletos/boleto_printout.h"

#include "platform/db/query.h"
#include "platform/print/handoff.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"

namespace document_printing {

namespace {

struct NumberedTitle {
    double bankNumber;
    double key;
    std::string number; // NUMERO_TITULO, to name the title to the person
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

// The titles from `first` on, handed off but not recorded, as a person would write them down.
std::string NotRecorded(const std::vector<NumberedTitle>& titles, size_t first) {
    std::string list;
    for (size_t i = first; i < titles.size(); ++i)
        list += std::string(list.empty() ? "" : ", ") + titles[i].number + " (número bancário " +
                rtl::FormatFloat("0", titles[i].bankNumber) + ")";
    return std::string(kBoletosHandedOffNotRecorded) + list + ".";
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
        numbered.push_back({bankNumber, titles.FieldByName("sequencial_titulo_receber").AsFloat(),
                            titles.FieldByName("NUMERO_TITULO").AsString()});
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
    for (size_t i = 0; i < numbered.size(); ++i) {
        try {
            RecordPrinted(numbered[i]);
        } catch (rtl::Exception& e) {
            e.SetMessage(e.Message() + "\r" + NotRecorded(numbered, i));
            print::HandOffNotRecorded();
            throw;
        }
    }
}

} // namespace document_printing
