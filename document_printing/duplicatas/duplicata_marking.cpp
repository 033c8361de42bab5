// The statement that marks a duplicata printed.
#include "document_printing/duplicatas/duplicata_marking.h"

#include "platform/db/query.h"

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

} // namespace document_printing
