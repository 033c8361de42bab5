// The statement that marks a duplicata printed, and the marking of those handed to the printer.
#include "document_printing/duplicatas/duplicata_marking.h"

#include "platform/db/query.h"
#include "platform/print/handoff.h"
#include "platform/rtl/exceptions.h"

namespace document_printing {

void MarcaDuplicataImpressa(double sequencialTituloReceber) {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText("UPDATE valmo_fin.titulo_receber tr                       \n"
                        "   SET tr.situacao_duplicata = 'I'                       \n"
                        " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
                        "   AND tr.situacao_duplicata = 'G'                       ");
    query.ParamByName("p_sequencial_titulo_receber").SetAsFloat(sequencialTituloReceber);
    query.ExecSQL();
}

void MarcaDuplicatasEnviadas(const std::vector<DuplicataEnviada>& duplicatas) {
    for (size_t i = 0; i < duplicatas.size(); ++i) {
        try {
            MarcaDuplicataImpressa(duplicatas[i].sequencialTituloReceber);
        } catch (rtl::Exception& e) {
            std::string titulos;
            for (size_t j = i; j < duplicatas.size(); ++j)
                titulos += (titulos.empty() ? "" : ", ") + duplicatas[j].numeroTitulo;
            e.SetMessage(e.Message() + "\r" + kDuplicatasEnviadasNaoMarcadas + titulos + ".");
            print::HandOffNotRecorded();
            throw;
        }
    }
}

} // namespace document_printing
