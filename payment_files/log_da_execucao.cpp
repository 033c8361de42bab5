// The export's own log rows put back where another session deleted them.
#include "payment_files/log_da_execucao.h"

#include "base/database_routines.h"
#include "payment_files/remessa_unit.h"

#include <algorithm>
#include <vector>

namespace payment_files {

namespace {

// The rows of this export that the log, as `log` read it, lacks: each row of the table stands for one of
// this export's rows equal to it.
std::vector<LinhaLog> Faltantes(db::TQuery& log) {
    std::vector<LinhaLog> faltam = Unidade().LogDaExecucao;
    for (log.First(); !log.Eof(); log.Next()) {
        const LinhaLog linha{log.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(),
                             log.FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                             log.FieldByName("OBSERVACAO").AsString()};
        const auto igual = std::find(faltam.begin(), faltam.end(), linha);
        if (igual != faltam.end()) faltam.erase(igual);
    }
    return faltam;
}

void Insere(const LinhaLog& linha) {
    auto query = base::DataBaseQuery({"INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, "
                                      "CODIGO_FORNECEDOR, OBSERVACAO) ",
                                      " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM) "});
    query->ParamByName("SEQUENCIAL").SetAsFloat(linha.tituloPagar);
    query->ParamByName("CODIGO").SetAsFloat(linha.codigoFornecedor);
    query->ParamByName("MENSAGEM").SetAsString(linha.observacao);
    query->ExecSQL();
}

} // namespace

void RepoeLogDaExecucao(const std::string& selectLog, db::TQuery& relatorio) {
    auto log = base::DataBaseQuery({selectLog});
    // What the table holds stays as read until the report has read it too.
    base::SobTravaDeEscrita(log->Database(), [&] {
        log->Open();
        for (const LinhaLog& linha : Faltantes(*log))
            Insere(linha);
        relatorio.Close();
        relatorio.Open();
    });
}

} // namespace payment_files
