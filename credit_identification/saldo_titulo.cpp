// The amount a title or a cheque still has to receive, read under the save's write lock.
#include "credit_identification/saldo_titulo.h"

#include "platform/db/query.h"

#include <string_view>

namespace credit_identification {

namespace {

// Takes the write lock, then reads the one-row A_RECEBER of sql for the key bound as :chave (0 when no row).
double AReceberSobATrava(db::TDatabase& database, const char* sql, double chave) {
    TravaParaRecebimento(database);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.ParamByName("chave").SetAsFloat(chave);
    q.Open();
    const double aReceber = q.Eof() || q.FieldByName("A_RECEBER").IsNull() ? 0 : q.FieldByName("A_RECEBER").AsFloat();
    q.Close();
    return aReceber;
}

} // namespace

void TravaParaRecebimento(db::TDatabase& database) {
    NadaGravadoSeOcupado("deste recebimento", [&database] { database.LockForWrite(); });
}

double ValorAReceberNaGravacao(db::TDatabase& database, double titulo) {
    return AReceberSobATrava(
        database,
        "SELECT t.valor - VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(t.sequencial_titulo_receber) a_receber\n"
        "  FROM VALMO_FIN.TITULO_RECEBER t\n"
        " WHERE t.sequencial_titulo_receber = :chave",
        titulo);
}

double ChequeAReceberNaGravacao(db::TDatabase& database, double cheque) {
    return AReceberSobATrava(database,
                             "SELECT c.valor - NVL((SELECT SUM(m.valor_bruto) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m\n"
                             "                       WHERE m.sequencial_cheque_pre = c.sequencial_cheque_pre), 0) "
                             "a_receber\n"
                             "  FROM VALMO_FIN.CHEQUE_PRE c\n"
                             " WHERE c.sequencial_cheque_pre = :chave",
                             cheque);
}

bool Ocupado(const std::exception& e) {
    const auto* banco = dynamic_cast<const db::EDBEngineError*>(&e);
    return banco && banco->OracleCode() == db::kResourceBusy;
}

std::string ComNotaNadaGravado(const std::exception& e, const char* acao) {
    return ComNota(e, std::string("Nada ") + acao +
                          " foi gravado; faça de novo quando a outra sessão tiver gravado ou deixado o seu trabalho.");
}

std::string ComNotaNadaGravadoPorErro(const std::exception& e, const char* acao) {
    return ComNota(e, std::string("Nada ") + acao + " foi gravado; faça de novo depois de corrigir a causa do erro.");
}

db::EDBEngineError ErroComCreditoGravado(const db::EDBEngineError& e, const std::string& naoGravado) {
    std::string texto = ComNota(e, "Os dados do crédito foram gravados; " + naoGravado);
    if (const size_t dito = texto.find(db::kNothingChanged); dito < texto.find('\r'))
        texto.erase(dito, std::string_view(db::kNothingChanged).size());
    db::EDBEngineError gravado(texto, e.OracleCode(), e.EngineMessage());
    gravado.SetPartDone();
    return gravado;
}

std::string ComNota(const std::exception& e, const std::string& nota) {
    const std::string texto = e.what();
    return texto.substr(0, texto.find('\r')) + "\r" + nota;
}

} // namespace credit_identification
