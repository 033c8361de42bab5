// The last steps of every payment writer: the file written under a temporary name beside its final path,
// checked, made durable, the payment marked as sent in one transaction, and only then the file renamed to
// its final name. A payment marked as sent thus always has its file (under its final name, or under the
// temporary name when the rename failed, which is reported with both paths); an unsent payment never has a
// file under its final name: a file that failed the check is kept as NAME.recusado. Two runs never write
// one file: each creates its own, and a rename replaces no file but one chosen over in the ask once dialog
// (and an earlier refused file of the name).
#pragma once

#include "payment_files/payment_forms.h"

#include <functional>
#include <string>

namespace payment_files {

struct NomeRemessa;

// The message of a file error of a remessa that was not written: "Erro ao gravar o arquivo " + the name's
// file as on disk + ": " + the reason + CR + "O arquivo não foi gerado.".
std::string TextoErroDeGravacao(const NomeRemessa& nome, const std::string& motivo);

// The reasons a payment's file is not written because of another session: the payment deleted, or its row,
// paying account or items changed since the run read them ("Os itens do pagamento N foram alterados ...").
std::string TextoPagamentoNaoExiste(const std::string& pagamento);
std::string TextoItensAlterados(const std::string& pagamento);

// Runs `grava` on the unit's file, which CaminhoRemessa created under the name's temporary name. An exception
// while writing removes the file and sets ErroRemessa to 1; a file or database error then raises
// TextoErroDeGravacao (rtl::EInOutError for a file error), any other error (a character the file cannot
// hold, a value the data cannot give) is shown and the export ends with the silent abort.
void GravaArquivo(const NomeRemessa& nome, const std::function<void()>& grava);

// After GravaArquivo: the file made durable; when another session has committed since the checks read the items, what
// impedes the marks (below) is tested, and refuses the file as the marks do. Then the file check. A failed check
// renames the file NAME.recusado (replacing an earlier one) and says so after the check's own messages, naming the
// files as on disk; the payment stays unsent. A check that cannot read the file removes it and raises rtl::EInOutError
// naming it and the reason. A file that passed gets the remessa counter raised (of every parameter row, or only of the
// paying account's), the bare name stored and the payment marked as sent (SITUACAO 'E') in one transaction (inside the
// caller's, when one is active, under a savepoint of their own), the file renamed to its final name, and `mensagem`
// shown. The marks are written only while the payment exists, is unsent or as Q_Pagamento read it (its SITUACAO and
// NOME_ARQUIVO), no title that the checks found open is settled, and the payment's row and its paying account's
// (CabecalhosAlterados) and its items (PaymentForms::itens) are as the run read them, all read under the write lock: a
// payment deleted, sent or changed by another session, or with a title settled, meanwhile gets no mark, the file is
// removed, the error naming why is shown and the export ends with the silent abort. A failure before the marks are
// committed removes the file and raises an error saying so; a failed rename raises an error naming both paths, the
// payment staying marked.
void EntregaRemessa(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome, bool soContaPagadora,
                    const std::string& mensagem);

} // namespace payment_files
