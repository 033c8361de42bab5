// The credit detail screen's saves and undos under the database's write lock: what the credit is when a save
// writes (deleted or reversed meanwhile, or identified by now beyond its value, as every session has saved it), the
// header's save, refused when another session changed what it writes after the screen read it or, for the
// screen's own save, when the customer rules refuse the titles linked by now, and an undo or a modify,
// refused when the identification it removes or changes is no longer as the screen read it.
#include "base/database_routines.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/saldo_titulo.h"

#include "platform/rtl/format.h"

#include <string_view>
#include <utility>

namespace credit_identification {

namespace {

constexpr const char* kAlteradoPorOutraSessao =
    "O crédito foi alterado por outra sessão depois de aberto. Feche-o e abra-o de novo; nada foi gravado.";

// The error of an update statement that found no row to change.
bool NenhumaLinhaAlterada(const std::exception& e) {
    return !dynamic_cast<const db::EDBEngineError*>(&e) && std::string_view(e.what()) == db::kUpdateFailed;
}

} // namespace

void TF_Identificacao_Credito_Detalhe::ConfereCreditoNaGravacao(db::TDatabase& database, double valor,
                                                                const char* acao) {
    NadaGravadoSeOcupado(acao, [&database] { database.LockForWrite(); });
    ConfereCreditoSobTrava(database, valor);
}

void TF_Identificacao_Credito_Detalhe::ConfereCreditoSobTrava(db::TDatabase& database, double valor) {
    db::TQuery& estorno = *Q_CreditoEstornado;
    estorno.Close();
    estorno.ParamByName("id_credito_indefinido").SetValue(MainTable->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    estorno.Open();
    const bool excluido = estorno.Eof() && MainTable->State() != db::TDataSetState::dsInsert &&
                          MainTable->UpdateStatus() != db::TUpdateStatus::usInserted;
    const bool estornado = !estorno.Eof() && !estorno.FieldByName("USUARIO_ESTORNO").IsNull();
    estorno.Close();
    // Nothing of the save stays, and no lock is kept while a message waits for the person.
    if (excluido) {
        database.Rollback();
        ui::MessageDlg(kExcluidoPorOutraSessao, ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
    if (estornado) {
        database.Rollback();
        Recusa(kContaInvalidaOuEstornado);
    }
    if (ExcedeCredito(valor)) {
        database.Rollback();
        ui::MessageDlg(kTotalExcedeCredito, ui::TMsgDlgType::mtError, ui::mbOK);
        AtualizaTotais(0);
        rtl::Abort();
    }
}

void TF_Identificacao_Credito_Detalhe::ConfereExclusaoSobTrava(db::TQuery& lida, db::TQuery& atual,
                                                               const std::string& naoEncontrada) {
    db::TDatabase& database = lida.Database();
    NadaGravadoSeOcupado("desta exclusão", [&database] { database.LockForWrite(); });
    ConfereLinhaSobTrava(lida, atual, naoEncontrada);
}

void TF_Identificacao_Credito_Detalhe::ConfereAlteracaoSobTrava(db::TQuery& lida, db::TQuery& atual,
                                                                const std::string& naoEncontrada) {
    try {
        ConfereLinhaSobTrava(lida, atual, naoEncontrada);
    } catch (...) {
        alteracaoRecusada_ = true;
        throw;
    }
}

void TF_Identificacao_Credito_Detalhe::ConfereLinhaSobTrava(db::TQuery& lida, db::TQuery& atual,
                                                            const std::string& naoEncontrada) {
    atual.Close();
    for (int i = 0; i < atual.Params().Count(); ++i) {
        db::TParam& chave = atual.Params()[i];
        chave.SetValue(lida.FieldByName(chave.Name()).OldValue());
    }
    atual.Open();
    bool comoLida = !atual.Eof();
    for (int i = 0; comoLida && i < atual.FieldCount(); ++i) {
        const db::TField& coluna = atual.Fields()[i];
        comoLida = coluna.Value() == lida.FieldByName(coluna.FieldName()).OldValue();
    }
    atual.Close();
    if (comoLida) return;
    // Nothing of the action stays, and no lock is kept while the message waits for the person.
    lida.Database().Rollback();
    Recusa(naoEncontrada.c_str());
}

void TF_Identificacao_Credito_Detalhe::AlteraNaAba(base::TF_DetailGrid2& dialogo, db::TQuery& aba) {
    alteracaoRecusada_ = false;
    const auto reabre = [&] {
        if (!std::exchange(alteracaoRecusada_, false)) return;
        const double movimento = MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat();
        if (&aba == Q_Titulo) AbreTitulos(movimento);
        else AbreCheques(movimento);
    };
    ReabreSeFalhar([&] { dialogo.AlteraRegistro(aba); }, reabre);
    reabre();
}

void TF_Identificacao_Credito_Detalhe::ReabreSeFalhar(const std::function<void()>& acao,
                                                      const std::function<void()>& reabre) {
    try {
        acao();
    } catch (...) {
        reabre();
        AtualizaTotais(0);
        throw;
    }
}

std::string TF_Identificacao_Credito_Detalhe::TituloNaoEncontrado() const {
    const db::TQuery& titulo = *Q_Titulo;
    return "Identificação " + rtl::FormatFloat("0", Numero(titulo.FieldByName("ID_CREDITO_IDENTIFICADO"))) +
           " do recebimento " + rtl::FormatFloat("0", Numero(titulo.FieldByName("ID_RECEBIMENTO_TITULO"))) +
           " não encontrada.";
}

std::string TF_Identificacao_Credito_Detalhe::ChequeNaoEncontrado() const {
    const db::TQuery& cheque = *Q_Cheque;
    return "Identificação do cheque " + rtl::FormatFloat("0", Numero(cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE"))) +
           " no movimento " + rtl::FormatFloat("0", Numero(cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO"))) +
           " não encontrada.";
}

void TF_Identificacao_Credito_Detalhe::Grava() { GravaCredito(false); }

void TF_Identificacao_Credito_Detalhe::GravaCredito(bool regrasDaRede) {
    auto& lista = dynamic_cast<TF_Identificacao_Credito&>(*Owner());
    db::TDatabase& database = MainTable->Database();
    const bool alteracao = MainTable->UpdateStatus() != db::TUpdateStatus::usInserted;
    const auto desfaz = [&] {
        base::DesfazTransacao(database);
        lista.DesfazGravacao();
    };
    lista.ComecaGravacao();
    if (!database.InTransaction()) database.StartTransaction();
    try {
        database.LockForWrite();
        if (regrasDaRede) ValidaClientesSobTrava();
        ConfereCreditoSobTrava(database, 0);
        if (clientePrimeiraPendente_) AtualizaClientePrimeiraIdentificacao(0);
        TF_DetailGrid2::Grava();
    } catch (const std::exception& e) {
        desfaz();
        if (alteracao && NenhumaLinhaAlterada(e)) Recusa(kAlteradoPorOutraSessao);
        throw;
    } catch (...) {
        desfaz();
        throw;
    }
    clientePrimeiraPendente_ = false;
    creditoGravado_ = true;
}

bool TF_Identificacao_Credito_Detalhe::GravaConfirmada() {
    const bool novo = MainTable->State() == db::TDataSetState::dsInsert;
    NadaGravadoSeFalhar(novo ? "deste crédito novo" : "das alterações deste crédito",
                        [this] { GravaCredito(true); });
    return true;
}

} // namespace credit_identification
