// The remessa file put in place and the payment marked as sent, in the order whose failure a person can
// see and mend: a late payment, never one paid twice.
#include "payment_files/remessa_entrega.h"

#include "base/database_routines.h"
#include "payment_files/cabecalhos_conferidos.h"
#include "payment_files/caractere_invalido.h"
#include "payment_files/file_check.h"
#include "payment_files/remessa_file.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/engine/connection.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

#include <cerrno>
#include <optional>
#include <vector>

namespace payment_files {

namespace {

constexpr const char* kSavepointMarcas = "MARCAS_REMESSA";

// The counter, the bare name and SITUACAO 'E', on the database of the statements.
void GravaMarcas(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome, bool soContaPagadora) {
    const double pagamento = forms.pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat();
    std::vector<std::string> contador = {"UPDATE " + programa + " VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
                                         "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "};
    if (soContaPagadora) contador.push_back(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL");
    auto counter = base::DataBaseQuery(contador);
    if (soContaPagadora)
        counter->ParamByName("SEQUENCIAL")
            .SetAsFloat(forms.pagamento.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat());
    counter->ExecSQL();
    auto name = base::DataBaseQuery({"UPDATE " + programa + " VALMO_FIN.PAGAMENTO_ELETRONICO ",
                                     "   SET NOME_ARQUIVO = :nome_arquivo_puro ",
                                     "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "});
    name->ParamByName("nome_arquivo_puro").SetAsString(nome.nomePuro);
    name->ParamByName("sequencial_pagamento").SetAsFloat(pagamento);
    name->ExecSQL();
    auto sent = base::DataBaseQuery({"UPDATE " + programa + " VALMO_FIN.PAGAMENTO_ELETRONICO ",
                                     "   SET SITUACAO = 'E' ", " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"});
    sent->ParamByName("sequencial_pagamento").SetAsFloat(pagamento);
    sent->ExecSQL();
}

// Whether the payment's row or its paying account's, which the file's headers and records were written from,
// or its items as its own item query reads them now, differ from what the run read. The items are read again
// only when another session has committed since the checks read them. A file whose batches wrote a checked
// item other than once gets here only because the items had changed when that was found, whatever they hold now.
bool PagamentoAlterado(PaymentForms& forms) {
    if (CabecalhosAlterados(forms) || !forms.escritos.CadaUmUmaVez()) return true;
    const ItensConferidos& itens = forms.itens;
    if (!itens.PodemTerMudado(forms.pagamento.Database().Engine().DataVersion())) return false;
    return !itens.Iguais(*AbreItensDoPagamento(forms));
}

// The settled titles' refusal: "O título T ... foi liquidado" or "Os títulos T1, T2 ... foram liquidados".
std::string TextoLiquidados(const std::vector<std::string>& liquidados, const std::string& pagamento) {
    if (liquidados.size() == 1)
        return "O título " + liquidados[0] + " do pagamento " + pagamento + " foi liquidado por outra sessão";
    std::string lista = liquidados[0];
    for (std::size_t i = 1; i < liquidados.size(); ++i)
        lista += ", " + liquidados[i];
    return "Os títulos " + lista + " do pagamento " + pagamento + " foram liquidados por outra sessão";
}

// Why the payment may not be marked, as its row, its titles and its items are now: the row is gone; another
// session sent it since Q_Pagamento read it (unsent then, or sent under another name); a title that the
// checks found open has been settled since; or the payment, its paying account or its items are not as the
// run read them. Empty when the marks may be written.
std::optional<std::string> MarcasImpedidas(PaymentForms& forms, const std::string& programa) {
    const db::TQuery& inicio = forms.pagamento;
    const std::string pagamento = inicio.FieldByName("SEQUENCIAL_PAGAMENTO").AsString();
    auto agora = base::DataBaseQuery({"SELECT SITUACAO, NOME_ARQUIVO",
                                      "  FROM VALMO_FIN.PAGAMENTO_ELETRONICO",
                                      " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"});
    agora->ParamByName("sequencial_pagamento").SetAsFloat(inicio.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    agora->Open();
    if (agora->IsEmpty()) return TextoPagamentoNaoExiste(pagamento);
    const std::string nome = agora->FieldByName("NOME_ARQUIVO").AsString();
    const bool enviadoAoLer =
        inicio.FieldByName("SITUACAO").AsString() == "E" && inicio.FieldByName("NOME_ARQUIVO").AsString() == nome;
    if (agora->FieldByName("SITUACAO").AsString() == "E" && !enviadoAoLer)
        return "O pagamento " + pagamento + " já foi enviado por outra sessão como " + nome;
    const std::vector<std::string> liquidados = TitulosLiquidadosDesdeOsTestes(programa);
    if (!liquidados.empty()) return TextoLiquidados(liquidados, pagamento);
    if (PagamentoAlterado(forms)) return TextoItensAlterados(pagamento);
    return std::nullopt;
}

// Undoes what the marks wrote inside the caller's transaction; the caller's own work stays pending.
void DesfazMarcas(db::TDatabase& database, const std::exception& erro) {
    try {
        database.Engine().RollbackToSavepoint(kSavepointMarcas);
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(erro.what()) + "\rAs marcas do pagamento não puderam ser desfeitas: " +
                             e.what());
    }
}

// The marks in one transaction, or under a savepoint of their own inside the caller's transaction, written
// only when nothing impedes them (MarcasImpedidas): else nothing is written and the reason comes back.
// Raises what failed, nothing of the marks committed or pending.
std::optional<std::string> MarcaEnviado(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome,
                                        bool soContaPagadora) {
    db::TDatabase& database = forms.pagamento.Database();
    const bool propria = !database.InTransaction();
    if (propria)
        database.StartTransaction();
    else
        database.Engine().Savepoint(kSavepointMarcas);
    try {
        // What the payment's row, its titles and its items say is current only under the write lock, held to
        // the commit.
        database.LockForWrite();
        const std::optional<std::string> impedimento = MarcasImpedidas(forms, programa);
        if (!impedimento) GravaMarcas(forms, programa, nome, soContaPagadora);
        if (propria && impedimento)
            database.Rollback();
        else if (propria)
            database.Commit();
        return impedimento;
    } catch (const std::exception& e) {
        if (propria) base::DesfazTransacao(database);
        else DesfazMarcas(database, e);
        throw;
    }
}

// The file is not sent: what became of the temporary file, for the message.
std::string RemoveTemporario(const std::string& temporario) {
    RemessaFile& arquivo = Unidade().ArquivoRemessa;
    const std::string motivo = arquivo.Discard();
    if (motivo.empty()) return "o arquivo " + temporario + " foi removido";
    return "o arquivo " + temporario + " não pôde ser removido (" + motivo + ") e não vale como remessa";
}

// An error before the marks were committed: its text, that the payment is unsent and what became of the file.
std::string TextoNaoMarcado(const std::string& erro, const std::string& temporario) {
    return erro + "\rO pagamento não foi marcado como enviado; " + RemoveTemporario(temporario) + ".";
}

// The file under its final name; only a file chosen over in the dialog is replaced there.
void PoeNoLugar(const std::string& temporario, const NomeRemessa& nome) {
    if (nome.substitui)
        Renomeia(temporario, nome.arquivo);
    else
        RenomeiaSemSubstituir(temporario, nome.arquivo);
}

// A file that failed the check is kept for a person to see, under a name that no one sends to the bank
// and that leaves the final name free for the retry; an earlier refused file of the name is replaced.
void GuardaRecusado(const std::string& temporario, const NomeRemessa& nome) {
    try {
        Renomeia(temporario, nome.arquivo + ".recusado");
    } catch (const std::exception& e) {
        throw rtl::EInOutError(std::string(e.what()) +
                               "\rO arquivo não passou na verificação e o pagamento não foi marcado como enviado.");
    }
    ui::MessageDlg("O arquivo " + nome.arquivo + " não passou na verificação e foi renomeado para " + nome.arquivo +
                       ".recusado. Não o envie ao banco!",
                   ui::TMsgDlgType::mtInformation, ui::mbOK);
}

// The file is not sent because of `impedimento`: it is removed, the reason shown, and the export ends.
[[noreturn]] void Recusa(const std::string& impedimento, const std::string& temporario) {
    const std::string motivo = Unidade().ArquivoRemessa.Discard();
    ui::MessageDlg(impedimento + "; o arquivo não foi gerado." +
                       (motivo.empty() ? "" : "\rO arquivo " + temporario + " não pôde ser removido: " + motivo),
                   ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

// Before the file check: when another session has committed since the checks read the items, what would
// impede the marks now. A file written from items changed meanwhile is thus refused as such, not as a file
// that fails its check; the marks test again under their lock.
std::optional<std::string> ImpedidasAntesDaVerificacao(PaymentForms& forms, const std::string& programa) {
    if (!forms.itens.PodemTerMudado(forms.pagamento.Database().Engine().DataVersion())) return std::nullopt;
    return MarcasImpedidas(forms, programa);
}

// Gives up the file's lock when the delivery ends, whichever way.
struct FimDaEntrega {
    ~FimDaEntrega() { Unidade().ArquivoRemessa.Release(); }
};

} // namespace

std::string TextoErroDeGravacao(const NomeRemessa& nome, const std::string& motivo) {
    return "Erro ao gravar o arquivo " + nome.arquivo + ": " + motivo + "\rO arquivo não foi gerado.";
}

std::string TextoPagamentoNaoExiste(const std::string& pagamento) {
    return "O pagamento " + pagamento + " não existe mais";
}

std::string TextoItensAlterados(const std::string& pagamento) {
    return "Os itens do pagamento " + pagamento + " foram alterados por outra sessão depois que foram conferidos";
}

void GravaArquivo(const NomeRemessa& nome, const std::function<void()>& grava) {
    RemessaFile& arquivo = Unidade().ArquivoRemessa;
    try {
        grava();
        arquivo.Close();
    } catch (const std::exception& e) {
        const std::string motivo = arquivo.Discard();
        Unidade().ErroRemessa = 1;
        const std::string naoRemovido =
            motivo.empty() ? "" : "\rO arquivo " + arquivo.Path() + " não pôde ser removido: " + motivo;
        if (dynamic_cast<const rtl::EAbort*>(&e) != nullptr) throw;
        // A character the file cannot hold is a refusal of the data, told as it stands.
        const std::string texto = dynamic_cast<const ECaractereInvalido*>(&e) != nullptr
                                      ? e.what() + naoRemovido
                                      : TextoErroDeGravacao(nome, e.what()) + naoRemovido;
        // File and database errors pass to the host; the data's own problems are shown and end the export.
        if (const auto* io = dynamic_cast<const rtl::EInOutError*>(&e)) throw rtl::EInOutError(texto, io->ErrorCode());
        if (dynamic_cast<const rtl::EDatabaseError*>(&e) != nullptr) throw rtl::Exception(texto);
        ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
}

void EntregaRemessa(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome, bool soContaPagadora,
                    const std::string& mensagem) {
    const FimDaEntrega fim;
    const std::string temporario = Unidade().ArquivoRemessa.Path();
    std::optional<std::string> impedimento;
    try {
        SincronizaNoDisco(temporario);
        impedimento = ImpedidasAntesDaVerificacao(forms, programa);
    } catch (const std::exception& e) {
        throw rtl::Exception(TextoNaoMarcado(e.what(), temporario));
    }
    if (impedimento) Recusa(*impedimento, temporario);
    try {
        VerificaArquivoRemessa(forms);
    } catch (const rtl::EInOutError& e) {
        // A file that cannot be read back is neither passed nor refused: it is not kept.
        const std::string erro = "Erro ao verificar o arquivo " + nome.arquivo + ": " + e.what();
        throw rtl::EInOutError(TextoNaoMarcado(erro, temporario), e.ErrorCode());
    } catch (...) {
        // A record the check cannot read as its bank's (a conversion error) is a failed check.
        Unidade().ErroRemessa = 1;
        GuardaRecusado(temporario, nome);
        throw;
    }
    if (Unidade().ErroRemessa != 0) {
        GuardaRecusado(temporario, nome);
        return;
    }
    try {
        impedimento = MarcaEnviado(forms, programa, nome, soContaPagadora);
    } catch (const std::exception& e) {
        throw rtl::Exception(TextoNaoMarcado(e.what(), temporario));
    }
    if (impedimento) Recusa(*impedimento, temporario);
    try {
        PoeNoLugar(temporario, nome);
    } catch (const rtl::EInOutError& e) {
        // A file that took the name meanwhile is not replaced: the person gives this one another name.
        const std::string destino = e.ErrorCode() == EEXIST
                                        ? "um nome livre (" + nome.arquivo + " é outro arquivo, que ficou como estava)"
                                        : nome.arquivo;
        throw rtl::EInOutError(std::string(e.what()) + "\rO pagamento foi marcado como enviado: o arquivo de remessa "
                               "está em " + temporario + " e deve ser renomeado para " + destino +
                               " antes de ir ao banco.");
    }
    try {
        SincronizaPasta(nome.arquivo);
    } catch (const std::exception& e) {
        throw rtl::EInOutError(std::string(e.what()) + "\rO pagamento foi marcado como enviado e o arquivo " +
                               nome.arquivo + " está no lugar, mas o disco pode não o ter guardado.");
    }
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtInformation, ui::mbOK);
}

} // namespace payment_files
