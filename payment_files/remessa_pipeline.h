// The steps that every payment writer shares: the inconsistency log, reopening the items, the settled-title
// test, the stop on a non-empty log, the folder check, the file name rules, and the writing, check and
// marking of remessa_entrega.h. A writer's own source gives its checks and records and calls
// these in order. `programa` is the writer's program tag, the comment exactly as the writer spells it
// ("/*PRG #7863*/", "/*PRG# 7327*/"), written after the statements' first word and a blank.
#pragma once

#include "payment_files/payment_forms.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace payment_files {

// Inserts one log row and commits the whole session, and notes the row as this export's; a database error
// passes to the caller.
void GravaLogRemessa(const std::string& mensagem, double tituloPagar, double codigoFornecedor);

// Empties the log table with "DELETE VALMO_FIN.LOG_REMESSA_PAGFOR", so that only the rows of this run can
// stop the writer (other sessions' rows go too); a database error passes to the caller.
void EsvaziaLogRemessa();

// Logs the problem with the current item's SEQUENCIAL_TITULO_PAGAR and CODIGO_FORNECEDOR.
void GravaLogItem(PaymentForms& forms, const std::string& mensagem);

// Reopens Q_Arquivo from SQL_Arquivo, with SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO bound from Q_Pagamento:
// the items the checks see, noted as such (PaymentForms::itens) for the marks.
void ReabreItens(PaymentForms& forms);

// The payment's items as they read now: a query of its own on "Data_Base" with SQL_Arquivo, bound and
// opened as ReabreItens opens Q_Arquivo without extra lines; Q_Arquivo is left as it is.
std::unique_ptr<db::TQuery> AbreItensDoPagamento(PaymentForms& forms);

// Reopens Q_Arquivo on the items of the current row of Q_Lote: its MODALIDADE_PAGAMENTO, and its
// FINALIDADE_DOC or, when the batch has none, the items without one.
void ReabreItensDoLote(PaymentForms& forms);

// Reopens Q_Arquivo on the items whose FINALIDADE_DOC and MODALIDADE_PAGAMENTO equal the current row of
// Q_Lote's, both bound as texts; a batch without FINALIDADE_DOC matches no item. `linhaFinalidade` is the
// writer's first line as it spells it.
void ReabreItensDaFinalidade(PaymentForms& forms,
                             const char* linhaFinalidade = "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC");

// The settled-title test of the items, its query made once for a writer's whole item loop.
class TituloLiquidado {
public:
    explicit TituloLiquidado(const std::string& programa);
    ~TituloLiquidado();
    // For the current item, a title: logs "Título já está liquidado!" when the title has a settlement date,
    // else notes it as open for the marks (TitulosLiquidadosDesdeOsTestes).
    void Verifica(PaymentForms& forms);

private:
    std::unique_ptr<db::TQuery> query_;
};

// The titles that this export's settled-title test found open and that have a settlement date now, by the
// test's own condition, as their keys' texts.
std::vector<std::string> TitulosLiquidadosDesdeOsTestes(const std::string& programa);

// When the log table holds any row (whoever wrote it), or this export wrote log rows (whatever another
// session deleted since: they are written again, RepoeLogDaExecucao): shows the log report, then
// "Envio do arquivo cancelado !", and ends with the silent abort. `selectLog` is the writer's statement.
void CancelaSeHouverLog(PaymentForms& forms, const std::string& selectLog);

// How a writer tests the folder parameter: empty after trimming blanks, or empty as stored.
enum class TesteDiretorio { Aparado, ComoGravado };

// Without parameters or with an empty folder (by the test): the error message and the silent abort.
void ExigeDiretorio(PaymentForms& forms, TesteDiretorio teste = TesteDiretorio::Aparado);

enum class RegraNome {
    PerguntaUmaVez,  // ask once; a confirmed choice is used without a second test
    PerguntaAteLivre // ask until the chosen name is free
};

class ReservaDoNome;
struct ColunasCnpj;

struct NomeRemessa {
    std::string caminho;    // the folder as stored + name + extension, or the path chosen in the dialog
    std::string nomePuro;   // without folder and extension
    std::string arquivo;    // the file on disk: caminho with its file name upper-cased
    bool substitui = false; // an existing file chosen in the ask once dialog, which the file replaces
    std::shared_ptr<const ReservaDoNome> reserva; // the unit's file, created under the temporary name
};

// Where a writer takes today's day and month from: cut from the short date text, or formatted "DD" and "MM".
enum class DiaMes { DaDataCurta, Formatados };

// Reopens Q_Remessa; the bare name "PG" + today's day and month + the day's file number (at least two digits).
std::string NomeDoDia(PaymentForms& forms, DiaMes diaMes);

// The bare name + extension in the folder as stored, reserved for this run in one step with its test: the
// unit's file is created under the temporary name, then the name is tested. When it is taken (an entry of
// any kind has the upper-cased name, another run is writing it, or a payment sent under it left its file
// under the temporary name), nothing is kept and another name is asked for by the rule, no file or lock held
// while the person chooses; a cancelled dialog ends with the silent abort. A name that cannot be tested or
// reserved (its folder is missing, a file, or may not be written) raises the file error of GravaArquivo.
NomeRemessa CaminhoRemessa(PaymentForms& forms, const std::string& nomePuro, const std::string& extensao,
                           RegraNome regra);

// NomeDoDia (day and month from the short date text), then CaminhoRemessa.
NomeRemessa MontaNomeRemessa(PaymentForms& forms, const std::string& extensao, RegraNome regra);

// GravaArquivo, then EntregaRemessa with ErroRemessa set to 0 just before it (so that a failure of an earlier
// export does not count) and "Arquivo <path> gerado !".
void GravaConfereEMarca(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome,
                        bool soContaPagadora, const std::function<void()>& grava);

// The end of a CNAB 240 writer that tests the verdict: the folder check, the name (".REM", ask until free),
// the guarded writing by `grava`, `aposGravar` when given, and EntregaRemessa (the counter of every account's
// row) with "Arquivo <path> gerado !".
void GravaVerificaEMarca(PaymentForms& forms, const std::string& programa, const std::function<void()>& grava,
                         const std::function<void()>& aposGravar = {});

// The whole run of a CNAB 240 batch writer: the items reopened, ValorGerado and ErroRemessa at 0, the
// company's CNPJ checked (VerificaCnpjEmpresa on the writer's `colunas`); on each item the settled-title test
// of a title, the characters of its documents (VerificaCaracteresDocumentos on `colunas`), the writer's own
// checks (`valida`) and the check that a batch of Q_Lote selects it (LotesDoPagamento); the stop on a filled
// log ("Select <programa> * from valmo_fin.log_remessa_pagfor"), then GravaVerificaEMarca with `grava`, the
// file written holding each item once (CancelaSeAlgumItemNaoFoiEscritoUmaVez).
void ValidaGravaVerificaEMarca(PaymentForms& forms, const std::string& programa, const ColunasCnpj& colunas,
                               void (*valida)(PaymentForms&), const std::function<void()>& grava);

} // namespace payment_files
