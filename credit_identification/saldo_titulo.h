// What a receivable title or a pre-dated cheque still has to receive when a receipt of it is saved, read where no
// other session's receipt can come in before the save commits; and the notes an error of an action gets, saying
// what of the action was saved.
#pragma once

#include "platform/db/database.h"
#include "platform/db/errors.h"

#include <exception>
#include <string>

namespace credit_identification {

// Inside the save's transaction: takes the database's write lock, so that what is read next stays as read until the
// commit. When another session's unsaved work keeps the lock, the ORA-00054 error raised says that nothing of the
// receipt was saved.
void TravaParaRecebimento(db::TDatabase& database);

// Inside the save's transaction, before it has read anything: takes the database's write lock and reads the
// title's VALOR less every receipt saved of it, whatever its date (VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO);
// 0 for a title that no longer exists. When another session's unsaved work keeps the lock, the ORA-00054 error
// raised says that nothing of the receipt was saved.
double ValorAReceberNaGravacao(db::TDatabase& database, double titulo);

// The same for a pre-dated cheque: its VALOR less the VALOR_BRUTO of every saved VALMO_FIN.MOVIMENTO_CHEQUE_PRE
// row of it, whatever its date; 0 for a cheque that no longer exists.
double ChequeAReceberNaGravacao(db::TDatabase& database, double cheque);

// The refusal of a cheque's receipt above what the cheque still has to receive.
inline constexpr const char* kBrutoAcimaDoAbertoDoCheque =
    "O valor bruto não pode ser maior que o valor em aberto do cheque.";

// True for the error of a database that another session keeps (ORA-00054).
bool Ocupado(const std::exception& e);

// The error's text and, after a line break, that nothing of the action (named, as "deste estorno") was saved
// and that it can be done again (QuandoFazerDeNovo: once the other session has saved or left its work, or once
// the error's cause, a full disk, is mended); a note an inner step gave the error is replaced.
std::string ComNotaNadaGravado(const std::exception& e, const char* acao);

// A busy database's error with the note `nota` (what was saved, what was not and what to do) in place of any note
// it had: the database's one-line text, a line break, the note.
std::string ComNota(const std::exception& e, const std::string& nota);

// What a person does before the action is done again: wait for the other session when it keeps the database,
// else mend the error's cause ("quando a outra sessão ...", "depois de corrigir a causa do erro.").
const char* QuandoFazerDeNovo(const std::exception& e);

// The error met after part of its action was committed, marked as such (PartDone): its text with the note of what
// was saved and what not, after a line break; the database's word that its failed read changed nothing is dropped.
void AnotaParteGravada(rtl::Exception& e, const std::string& nota);

// The error that stopped an addition (of "do cheque", "do título") after the credit header's save committed: the
// note that the credit's data were saved and the addition not (AnotaParteGravada); a silent abort is left as it is.
void AnotaCabecalhoGravado(rtl::Exception& e, const char* item);

// The error met after the credit's save committed, with the note that the credit was saved and what of the action
// was not (AnotaParteGravada).
db::EDBEngineError ErroComCreditoGravado(const db::EDBEngineError& e, const std::string& naoGravado);

// Runs one action's writing, which saves all or nothing; a busy database's error leaves it with the note.
template <typename Trabalho> void NadaGravadoSeOcupado(const char* acao, Trabalho trabalho) {
    try {
        trabalho();
    } catch (const db::EDBEngineError& e) {
        if (!Ocupado(e)) throw;
        throw db::EDBEngineError(ComNotaNadaGravado(e, acao), e.OracleCode(), e.EngineMessage());
    }
}

// The same, and any other database error leaves it with the note that nothing of it was saved.
template <typename Trabalho> void NadaGravadoSeFalhar(const char* acao, Trabalho trabalho) {
    try {
        trabalho();
    } catch (const db::EDBEngineError& e) {
        throw db::EDBEngineError(ComNotaNadaGravado(e, acao), e.OracleCode(), e.EngineMessage());
    }
}

} // namespace credit_identification
