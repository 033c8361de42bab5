// The amount a title or a cheque still has to receive, read under the save's write lock.
#include "credit_identification/saldo_titulo.h"

#include "platform/db/query.h"

#include <string_view>
#include <utility>

namespace credit_identification {

namespace {

// Reads what a title or cheque still has to receive and words the errors of a save that stopped.
// Both amount readers go through AReceberSobATrava, which locks first and queries afterwards on
// the same database. The note functions all build on ComNota, which keeps an error's first line
// and puts one note after it. QuandoFazerDeNovo picks the closing advice from the error's Oracle
// code.
constexpr const char* kQuandoOutraSessaoDeixar = "quando a outra sessão tiver gravado ou deixado o seu trabalho.";
constexpr const char* kDepoisDaCausa = "depois de corrigir a causa do erro.";

// Takes the write lock, then reads the one-row A_RECEBER of sql for the key bound as :chave (0 when no row).
double AReceberSobATrava(db::TDatabase& database, const char* sql, double chave) {
    // The lock must come before the query: otherwise another session could commit a receipt
    // between the read and this save, and the amount would be out of date.
    TravaParaRecebimento(database);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.ParamByName("chave").SetAsFloat(chave);
    q.Open();
    // Eof is tested first, so the field is not read without a row.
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
    // NVL matters for a cheque without movements: the SUM is then null, the subtraction would be
    // null too, and the untouched cheque would read as 0 instead of its full value.
    return AReceberSobATrava(database,
                             "SELECT c.valor - NVL((SELECT SUM(m.valor_bruto) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m\n"
                             "                       WHERE m.sequencial_cheque_pre = c.sequencial_cheque_pre), 0) "
                             "a_receber\n"
                             "  FROM VALMO_FIN.CHEQUE_PRE c\n"
                             " WHERE c.sequencial_cheque_pre = :chave",
                             cheque);
}

bool Ocupado(const std::exception& e) {
    // An exception of another type gives a null pointer here and counts as not busy.
    const auto* banco = dynamic_cast<const db::EDBEngineError*>(&e);
    return banco && banco->OracleCode() == db::kResourceBusy;
}

const char* QuandoFazerDeNovo(const std::exception& e) {
    return Ocupado(e) ? kQuandoOutraSessaoDeixar : kDepoisDaCausa;
}

// With acao "deste recebimento" the note reads "Nada deste recebimento foi gravado; faça de novo",
// followed by the advice.
std::string ComNotaNadaGravado(const std::exception& e, const char* acao) {
    return ComNota(e, std::string("Nada ") + acao + " foi gravado; faça de novo " + QuandoFazerDeNovo(e));
}

void AnotaParteGravada(rtl::Exception& e, const std::string& nota) {
    std::string texto = ComNota(e, nota);
    // ComNota has put in a line break, so the comparison limits the erasure to the error's own
    // line; when the phrase is absent, find gives npos, which is never below the break's position.
    if (const size_t dito = texto.find(db::kNothingChanged); dito < texto.find('\r'))
        texto.erase(dito, std::string_view(db::kNothingChanged).size());
    e.SetMessage(std::move(texto));
    e.SetPartDone();
}

void AnotaCabecalhoGravado(rtl::Exception& e, const char* item) {
    // The test comes before any change, so a silent abort gets neither a text nor the part-done
    // mark.
    if (dynamic_cast<const rtl::EAbort*>(&e) != nullptr) return;
    AnotaParteGravada(e, std::string("Os dados do crédito foram gravados; a baixa ") + item + " não: faça-a de novo " +
                             QuandoFazerDeNovo(e));
}

db::EDBEngineError ErroComCreditoGravado(const db::EDBEngineError& e, const std::string& naoGravado) {
    // Works on a copy, because the caught error is const.
    db::EDBEngineError gravado = e;
    AnotaParteGravada(gravado, "Os dados do crédito foram gravados; " + naoGravado);
    return gravado;
}

std::string ComNota(const std::exception& e, const std::string& nota) {
    const std::string texto = e.what();
    // Without a line break find gives npos and substr keeps the whole text. "X\rold" with the note
    // "new" becomes "X\rnew", so notes never pile up.
    return texto.substr(0, texto.find('\r')) + "\r" + nota;
}

} // namespace credit_identification
