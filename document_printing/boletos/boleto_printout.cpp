// The boleto run: pages first, the titles' numbers and state written only after the hand-off, under the
// write lock taken once the set-up was accepted.
#include "document_printing/boletos/boleto_printout.h"

#include "base/database_routines.h"
#include "platform/db/query.h"
#include "platform/print/handoff.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace document_printing {

namespace {

constexpr const char* kBoletosImpressosPorOutraSessao =
    "Estes títulos foram numerados ou marcados como impressos por outra sessão depois que a lista foi lida e não "
    "foram impressos nem numerados de novo: ";

std::string BankNumberNamed(double bankNumber) { return "número bancário " + rtl::FormatFloat("0", bankNumber); }

// A title as it stands in VALMO_FIN.TITULO_RECEBER.
struct TitleNow {
    std::string state; // bank number and state in one text; empty when the title is gone
    std::string named; // its bank number as the person is told it
};

TitleNow StateOf(double key) {
    auto query = base::DataBaseQuery(
        {"select NVL(SITUACAO, '-') || ' ' || NVL(NUMERO_TITULO_BANCO, -1) ESTADO, NUMERO_TITULO_BANCO",
         "from VALMO_FIN.TITULO_RECEBER", "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"});
    query->ParamByName("sequencial_titulo_receber").SetAsFloat(key);
    query->Open();
    if (query->IsEmpty()) return {{}, "excluído"};
    const db::TField& bankNumber = query->FieldByName("NUMERO_TITULO_BANCO");
    return {query->FieldByName("ESTADO").AsString(),
            bankNumber.IsNull() ? "sem número bancário" : BankNumberNamed(bankNumber.AsFloat())};
}

struct NumberedTitle {
    double bankNumber;
    double key;
    std::string number; // NUMERO_TITULO, to name the title to the person
    std::string state;  // StateOf when the run began: the title is still to be printed while it stays so
    std::string named;  // its bank number as the person is told it: this run's, or the one another session gave
};

// The update requires the state the run began with, which the caller read again under the write lock.
void RecordPrinted(const NumberedTitle& title) {
    auto query = base::DataBaseQuery(
        {"update VALMO_FIN.TITULO_RECEBER", "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'",
         "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber",
         "and NVL(SITUACAO, '-') || ' ' || NVL(NUMERO_TITULO_BANCO, -1) = :estado"});
    query->ParamByName("numero_titulo_banco").SetAsFloat(title.bankNumber);
    query->ParamByName("sequencial_titulo_receber").SetAsFloat(title.key);
    query->ParamByName("estado").SetAsString(title.state);
    query->ExecSQL();
}

// The titles as a person would write them down: number (número bancário N), ...
std::string Listed(const std::vector<NumberedTitle>& titles) {
    std::string list;
    for (const NumberedTitle& title : titles)
        list += std::string(list.empty() ? "" : ", ") + title.number + " (" + title.named + ")";
    return list + ".";
}

// A page per title of the dataset that `print` accepts, each with the bank number of its place in the run;
// returns the titles printed, their state left to the caller.
std::vector<NumberedTitle> LayOut(const BoletoLayout& layout, db::TDataSet& titles, print::TRDprint& rd,
                                  double firstBankNumber, const std::function<bool(double key)>& print) {
    std::vector<NumberedTitle> numbered;
    double bankNumber = firstBankNumber;
    for (titles.First(); !titles.Eof(); titles.Next(), bankNumber += 1) {
        const double key = titles.FieldByName("sequencial_titulo_receber").AsFloat();
        if (!print(key)) continue;
        if (!numbered.empty()) rd.Novapagina();
        BoletoTitle title(titles, bankNumber);
        for (const BoletoCell& cell : layout.cells)
            PlaceCell(rd, cell, title);
        numbered.push_back(
            {bankNumber, key, titles.FieldByName("NUMERO_TITULO").AsString(), {}, BankNumberNamed(bankNumber)});
    }
    return numbered;
}

} // namespace

void PrintBoletos(const BoletoLayout& layout, db::TDataSet& titles, print::TRDprint& rd) {
    titles.Open();
    const double firstBankNumber = titles.FieldByName("numero_primeiro_boleto").AsFloat();
    layout.settings.ApplyTo(rd);
    rd.Abrir();
    std::vector<NumberedTitle> run = LayOut(layout, titles, rd, firstBankNumber, [](double) { return true; });
    for (NumberedTitle& title : run)
        title.state = StateOf(title.key).state;
    if (!rd.Setup()) {
        rd.Fechar();
        ui::MessageDlg(std::string(kBoletoSetupDeclined) + kBoletosNotRecorded, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    // From the accepted set-up until the titles are recorded the run holds the write lock, so that no other
    // session prints or numbers them meanwhile; a title whose state another session changed since the run
    // began is neither printed nor numbered.
    db::TDatabase& database = base::DataBaseQuery({})->Database();
    std::vector<NumberedTitle> printed, byAnotherSession;
    database.StartTransaction();
    try {
        database.LockForWrite();
        std::set<double> still;
        for (NumberedTitle title : run) {
            const TitleNow now = StateOf(title.key);
            const bool unchanged = now.state == title.state;
            // One another session changed is named by the number it now holds.
            if (!unchanged) title.named = now.named;
            (unchanged ? printed : byAnotherSession).push_back(title);
            if (unchanged) still.insert(title.key);
        }
        // The pages again without the titles another session has; with none left the job stays open, to be
        // dropped by the next.
        if (!byAnotherSession.empty()) {
            rd.Abrir();
            LayOut(layout, titles, rd, firstBankNumber, [&still](double key) { return still.contains(key); });
        }
        if (!printed.empty() || byAnotherSession.empty()) rd.Fechar();
    } catch (rtl::Exception& e) {
        base::DesfazTransacao(database);
        e.SetMessage(e.Message() + "\r" + kBoletosNotRecorded);
        throw;
    } catch (...) {
        base::DesfazTransacao(database);
        throw;
    }
    try {
        for (const NumberedTitle& title : printed)
            RecordPrinted(title);
        database.Commit();
    } catch (rtl::Exception& e) {
        base::DesfazTransacao(database);
        e.SetMessage(e.Message() + "\r" + kBoletosHandedOffNotRecorded + Listed(printed));
        print::HandOffNotRecorded();
        throw;
    }
    if (!byAnotherSession.empty())
        ui::MessageDlg(kBoletosImpressosPorOutraSessao + Listed(byAnotherSession), ui::TMsgDlgType::mtWarning,
                       ui::mbOK);
}

} // namespace document_printing
