// The amount a title still has to receive, read under the save's write lock.
#include "credit_identification/saldo_titulo.h"

#include "platform/db/query.h"

namespace credit_identification {

namespace {

constexpr int kRecursoOcupado = 54;

} // namespace

double ValorAReceberNaGravacao(db::TDatabase& database, double titulo) {
    NadaGravadoSeOcupado("deste recebimento", [&database] { database.LockForWrite(); });
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("SELECT t.valor - VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(t.sequencial_titulo_receber) "
                    "a_receber\n"
                    "  FROM VALMO_FIN.TITULO_RECEBER t\n"
                    " WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber");
    q.ParamByName("sequencial_titulo_receber").SetAsFloat(titulo);
    q.Open();
    const double aReceber = q.Eof() || q.FieldByName("A_RECEBER").IsNull() ? 0 : q.FieldByName("A_RECEBER").AsFloat();
    q.Close();
    return aReceber;
}

bool Ocupado(const std::exception& e) {
    const auto* banco = dynamic_cast<const db::EDBEngineError*>(&e);
    return banco && banco->OracleCode() == kRecursoOcupado;
}

std::string ComNotaNadaGravado(const std::exception& e, const char* acao) {
    return std::string(e.what()) + "\rNada " + acao +
           " foi gravado; faça de novo quando a outra sessão tiver gravado ou deixado o seu trabalho.";
}

} // namespace credit_identification
