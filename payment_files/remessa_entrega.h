// The last steps of every payment writer: the file written under a temporary name beside its final path,
// checked, made durable, the payment marked as sent in one transaction, and only then the file renamed to
// its final name. A payment marked as sent thus always has its file (under its final name, or under the
// temporary name when the rename failed, which is reported with both paths); an unsent payment never has a
// file under its final name, except a file that failed the check, which is left there unmarked. Two runs
// never write one file: each creates its own, and a rename replaces no file but one chosen over in the ask
// once dialog.
#pragma once

#include "payment_files/payment_forms.h"

#include <functional>
#include <string>

namespace payment_files {

struct NomeRemessa;

// Creates the file under the temporary name of `caminho` (CriaTemporario) and runs `grava` on it. An
// exception while creating or writing makes a failed file: the error is shown, the file is closed and
// removed when this run created it, ErroRemessa becomes 1 and the export ends with the silent abort.
void GravaArquivo(const std::string& caminho, const std::function<void()>& grava);

// After GravaArquivo: the file check; a failed check puts the file under its final name, unmarked. A file
// that passed is made durable, the remessa counter raised (of every parameter row, or only of the paying
// account's), the bare name stored and the payment marked as sent (SITUACAO 'E') in one transaction (when
// none is active), the file renamed to its final name, and `mensagem` shown. The marks are written only
// while the payment is unsent or as Q_Pagamento read it (its SITUACAO and NOME_ARQUIVO): a payment that
// another session sent meanwhile gets no mark, the file is removed, the error is shown and the export ends
// with the silent abort. A failure before the marks are committed removes the file and raises an error
// saying so; a failed rename raises an error naming both paths, the payment staying marked.
void EntregaRemessa(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome, bool soContaPagadora,
                    const std::string& mensagem);

} // namespace payment_files
