// The statement that marks a duplicata printed, and the printing and marking under the write lock.
#include "document_printing/duplicatas/duplicata_marking.h"

#include "base/database_routines.h"
#include "platform/db/query.h"
#include "platform/print/handoff.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

namespace document_printing {

namespace {

// The titles' numbers as a person would write them down.
std::string Titulos(const std::vector<DuplicataEnviada>& duplicatas) {
    std::string titulos;
    for (const DuplicataEnviada& duplicata : duplicatas)
        titulos += (titulos.empty() ? "" : ", ") + duplicata.numeroTitulo;
    return titulos + ".";
}

// A title in another situation is left as it is; whether it was marked.
bool MarcaDuplicataImpressa(double sequencialTituloReceber) {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    // Testing 'G' in the update itself makes check and change one step, with no gap between
    // reading and writing.
    query.SQL().SetText("UPDATE valmo_fin.titulo_receber tr                       \n"
                        "   SET tr.situacao_duplicata = 'I'                       \n"
                        " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
                        "   AND tr.situacao_duplicata = 'G'                       ");
    query.ParamByName("p_sequencial_titulo_receber").SetAsFloat(sequencialTituloReceber);
    query.ExecSQL();
    // No row is affected when the title is not 'G', which is how the caller tells a reprint from a
    // first printing.
    return query.RowsAffected() > 0;
}

} // namespace

std::string SituacaoDuplicata(double sequencialTituloReceber) {
    auto query = base::DataBaseQuery({"SELECT tr.situacao_duplicata FROM valmo_fin.titulo_receber tr",
                                      " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"});
    query->ParamByName("p_sequencial_titulo_receber").SetAsFloat(sequencialTituloReceber);
    query->Open();
    return query->IsEmpty() ? std::string() : query->FieldByName("situacao_duplicata").AsString();
}

std::map<double, std::string> SituacoesLidas(db::TDataSet& duplicatas) {
    std::map<double, std::string> situacoes;
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        const double chave = duplicatas.FieldByName("sequencial_titulo_receber").AsFloat();
        // The situation comes from a query of its own for this title, not from the columns of the
        // list being walked.
        situacoes[chave] = SituacaoDuplicata(chave);
    }
    duplicatas.First();
    return situacoes;
}

DuplicatasMarcadas ImprimeEMarcaSobTrava(const std::function<DuplicatasImpressas()>& imprime) {
    db::TDatabase& database = base::DataBaseQuery({})->Database();
    DuplicatasImpressas impressas;
    // Started outside the try: if this fails there is no transaction to roll back.
    database.StartTransaction();
    try {
        // The lock comes before the callback, so the situation the callback checks cannot be
        // changed by another session between the check and the commit.
        database.LockForWrite();
        impressas = imprime();
    } catch (...) {
        base::DesfazTransacao(database);
        throw;
    }
    DuplicatasMarcadas marcadas{impressas.passadas, 0};
    try {
        // With two titles handed off, one 'G' and one already 'I', the count ends at 1.
        for (const DuplicataEnviada& duplicata : impressas.enviadas)
            if (MarcaDuplicataImpressa(duplicata.sequencialTituloReceber)) ++marcadas.marcadas;
        // The commit sits inside the try because the paper is already out: a failed commit needs
        // the same message as a failed update.
        database.Commit();
    } catch (rtl::Exception& e) {
        base::DesfazTransacao(database);
        // The rollback also undoes the titles this loop had already marked, so the message lists
        // the whole of those handed off, not just the one that failed.
        e.SetMessage(e.Message() + "\r" + kDuplicatasEnviadasNaoMarcadas + Titulos(impressas.enviadas));
        print::HandOffNotRecorded();
        throw;
    }
    return marcadas;
}

void AvisaDuplicatasJaImpressas(const std::vector<DuplicataEnviada>& passadas) {
    if (!passadas.empty())
        ui::MessageDlg(kDuplicatasJaImpressas + Titulos(passadas), ui::TMsgDlgType::mtWarning, ui::mbOK);
}

} // namespace document_printing
