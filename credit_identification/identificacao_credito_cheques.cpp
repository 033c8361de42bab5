// The credit detail screen's cheques tab: the cheque lookup and search (by key, cheque number with bank,
// agency and account, or bar code), the valuation of a new cheque movement with or without interest, the
// checks before its post, the quick and the detailed addition, the consultation and the undo.
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_cheque.h"
#include "credit_identification/cheque_pesquisado.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/rateio_baixa.h"
#include "credit_identification/saldo_titulo.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global2.h"
#include "frame/library_objects.h"
#include "platform/rtl/format.h"

#include <cmath>

namespace credit_identification {

namespace {

constexpr const char* kMoedaDiferente = "Moeda do Cheque e da Conta Corrente devem ser iguais !";
constexpr const char* kDestaBaixa = "desta baixa";

// Rounds to the nearest whole number, so a key read as 6.9999999 gives 7 where truncation would
// give 6. Null becomes 0 through Numero, which makes two Null currencies compare as equal.
int64_t Inteiro(const db::TField& f) { return static_cast<int64_t>(std::llround(Numero(f))); }

} // namespace

// The quick addition's commit hook. It ignores the dialog's Tag, because b_baixarChClick sets Tag
// to 1 and the dialog's own hook would then write no link.
void TF_Identificacao_Credito_Detalhe::InsereCreditoIdentificadoChequeRapido(bool exclusao) {
    if (exclusao) return;
    TF_Identificacao_Credito_Detalhe& tela = *F_Identificacao_Credito_Detalhe;
    db::TQuery& link = *F_Identificacao_Credito_Cheque->Q_CreditoIdentificadoCheque;
    link.ParamByName("id_credito_indefinido")
        .SetAsFloat(F_Identificacao_Credito->Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").AsFloat());
    link.ParamByName("movimento").SetAsFloat(tela.MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    link.ParamByName("cheque").SetAsFloat(tela.ChequeEncontrado);
    link.ExecSQL();
}

void TF_Identificacao_Credito_Detalhe::b_ChequeClick(rtl::TComponent*) {
    ePesqCheque->SetFocus();
    db::TQuery& credito = *MainTable;
    const std::string data = rtl::FormatDateTime("dd/mm/yyyy", credito.FieldByName("DATA").AsDateTime());
    // The credit's date goes into the SQL as a TO_DATE literal with an explicit mask, so its
    // reading does not depend on the session's date format. Both the open and the updated amounts
    // are computed at that date, not at today's.
    const std::string dataCredito = "TO_DATE('" + data + "', 'DD/MM/YYYY')";
    // Offers only cheques without a settlement date, of the identification's company and in the
    // credit's currency; the currency rule is the same one that PesquisaCheque and
    // Q_ChequeAfterInsert enforce.
    const std::string sql =
        "SELECT /*PRG # 6359*/ C.SEQUENCIAL_CHEQUE_PRE \"Chave\", C.NUMERO_CHEQUE \"Cheque\",\n"
        "       C.CODIGO_BARRA \"Código Barra\", C.CODIGO_BANCO \"Banco\", C.CODIGO_AGENCIA \"Agência\",\n"
        "       C.NUMERO_CONTA \"Conta\", I.Cifra \"Moeda\", C.VALOR \"Valor\", C.VENCIMENTO \"Data Vencimento\",\n"
        "       CL.RAZAO_SOCIAL \"Cliente\",\n"
        "       VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, " +
        dataCredito +
        ") \"Valor Aberto\",\n"
        "       VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, " +
        dataCredito +
        ") \"Valor Atualizado\"\n"
        "  FROM VALMO_FIN.CHEQUE_PRE C, VALMO_FIN.CLIENTE CL, VALMO_FIN.INDICE I\n"
        " WHERE CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
        "   AND I.CODIGO_INDICE = C.CODIGO_INDICE\n"
        "   AND C.DATA_BAIXA IS NULL\n"
        "   AND C.CODIGO_EMPRESA_LOCAL = " +
        rtl::FormatFloat("0", EmpresaDaIdentificacao()) +
        "\n   AND C.CODIGO_INDICE = " + rtl::FormatFloat("0", Numero(credito.FieldByName("CODIGO_INDICE")));
    const rtl::Variant chave = frame::F_PesquisaGlobal2->Open(sql, 1, 2, 1, base::pgWordSearch);
    // The chosen key goes back into the search boxes according to the current criterion. The boxes
    // are passed in the same order as in PesquisaCheque: cheque, bank, agency, account.
    MostraChequeEscolhido(chave, ComboBox2->ItemIndex(), {*ePesqCheque, *edBanco, *edAgencia, *edConta});
}

void TF_Identificacao_Credito_Detalhe::ePesqChequeKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_Cheque->Click();
}

// Both additions are available only while the box has text. PesquisaCheque depends on this, since
// it returns without a search when the box is empty.
void TF_Identificacao_Credito_Detalhe::ePesqChequeChange(rtl::TComponent*) {
    const bool pesquisado = !ePesqCheque->Text().empty();
    b_baixarCh->SetEnabled(pesquisado);
    b_baixardetalheCh->SetEnabled(pesquisado);
}

// After a search, a normal return means that ChequeEncontrado holds an open cheque in the credit's
// currency. Otherwise the message is shown and Abort leaves the calling click handler before it
// saves the header or inserts a row. An empty box returns early and leaves ChequeEncontrado
// untouched.
void TF_Identificacao_Credito_Detalhe::PesquisaCheque() {
    if (ePesqCheque->Text().empty()) return;
    db::TQuery& pesquisa = *Q_PesquisaCheque;
    PesquisaChequeAberto(pesquisa, ComboBox2->ItemIndex(), {*ePesqCheque, *edBanco, *edAgencia, *edConta},
                         EmpresaDaIdentificacao());
    const bool achou = !pesquisa.Eof();
    ChequeEncontrado = achou ? pesquisa.FieldByName("CHAVE").AsFloat() : 0;
    // Both currencies are compared while the query is still open, since its fields are needed; the
    // flag then outlives the Close below and picks the message.
    const bool outraMoeda =
        achou && Inteiro(pesquisa.FieldByName("CODIGO_INDICE")) != Inteiro(MainTable->FieldByName("CODIGO_INDICE"));
    pesquisa.Close();
    if (achou && !outraMoeda) return;
    ui::MessageDlg(outraMoeda ? kMoedaDiferente : "Cheque Inexistente nesta empresa!", ui::TMsgDlgType::mtError,
                   ui::mbOK);
    ePesqCheque->SetFocus();
    ePesqCheque->SetText("");
    rtl::Abort();
}

// The pending row is cancelled before the message, so no half-filled insertion waits behind the
// box. Recusa does not return, so code after a call to this method runs only when there was no
// refusal.
void TF_Identificacao_Credito_Detalhe::RecusaCheque(const char* mensagem, ui::TWinControl* corrigir) {
    Q_Cheque->Cancel();
    Recusa(mensagem, corrigir);
}

// Fills the row that Insert has just created, both for the quick addition and for the dialog.
// Every refusal leaves by exception, so a caller whose Insert returns has a fully valued row.
void TF_Identificacao_Credito_Detalhe::Q_ChequeAfterInsert(db::TDataSet*) {
    db::TQuery& cheque = *Q_Cheque;
    db::TQuery& credito = *MainTable;
    db::TQuery& selecionado = *Q_Cheque_Selecionado;
    try {
        // 1. Whether the credit's settlement type charges interest; a missing value fails the conversion.
        const int juroCalculado = base::BuscaCampo("VALMO_FIN.TIPO_BAIXA", "CALCULAR_JURO", "CODIGO_TIPO_BAIXA", "",
                                                   credito.FieldByName("CODIGO_TIPO_BAIXA").Value())
                                      .AsInteger();
        // 2. The company's receipt rules.
        db::TQuery& parametros = *Q_Parametros;
        parametros.Close();
        parametros.ParamByName("codigo_empresa").SetAsFloat(EmpresaDaIdentificacao());
        parametros.Open();
        if (parametros.Eof()) {
            parametros.Close();
            cheque.Cancel();
            ui::MessageDlg("Atenção! É preciso configurar a tabela de parâmetros financeiros!",
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
            rtl::Abort();
        }
        // Chooses the column that receives the interest: 1 puts it in ACRESCIMO1, any other value
        // in ACRESCIMO2. It is kept in a local because the query closes next.
        const bool moraNoAcrescimo1 = Inteiro(parametros.FieldByName("MORA1")) == 1;
        parametros.Close();
        // 3. and 4. The cheque at the credit's date, in the account's currency.
        selecionado.Close();
        selecionado.ParamByName("CHEQUE").SetAsFloat(ChequeEncontrado);
        selecionado.ParamByName("DATA_BASE").SetAsDateTime(credito.FieldByName("DATA").AsDateTime());
        selecionado.Open();
        if (selecionado.Eof()) RecusaCheque("Cheque Inexistente nesta empresa!");
        if (Inteiro(selecionado.FieldByName("CODIGO_INDICE")) != Inteiro(credito.FieldByName("CODIGO_INDICE"))) {
            selecionado.Close();
            RecusaCheque(kMoedaDiferente);
        }
        // 5. The movement's keys.
        cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")
            .SetValue(credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(ChequeEncontrado);
        cheque.FieldByName("CODIGO_TIPO_BAIXA").SetValue(credito.FieldByName("CODIGO_TIPO_BAIXA").Value());
        cheque.FieldByName("TIPO").SetAsString("1");
        // 6. Not before the credit's date.
        if (credito.FieldByName("DATA").AsDateTime() > cxDateEdit2->Date()) {
            selecionado.Close();
            RecusaCheque("Data da Identificação não pode ser menor que a data de entrada do crédito!", cxDateEdit2);
        }
        // 7. to 10. Dated at the identification, valued at the credit's date.
        cheque.FieldByName("DATA").SetAsDateTime(cxDateEdit2->Date());
        // Dates count days with the time as a fraction, so floor keeps the day alone: 45000.73
        // becomes 45000.
        cheque.FieldByName("DATA_DIA").SetAsDateTime(std::floor(rtl::Now()));
        for (const char* campo : {"VENCIMENTO", "NUMERO_CHEQUE", "CODIGO_ESPECIE", "CLIENTE", "VALOR_ATUALIZADO",
                                  "VALOR_ABERTO", "VALOR_ABERTO_DIA", "VALOR"})
            cheque.FieldByName(campo).SetValue(selecionado.FieldByName(campo).Value());
        // With an open amount of 1000, an updated amount of 1030 and interest of 30, a settlement
        // type that charges interest gives gross 1000, net 1030 and an addition of 30. A type that
        // does not gives gross and net 1000 and no addition.
        const double aberto = Numero(selecionado.FieldByName("VALOR_ABERTO"));
        const double mora = Numero(selecionado.FieldByName("VALOR_MORA"));
        cheque.FieldByName("VALOR_BRUTO").SetAsFloat(aberto);
        cheque.FieldByName("VALOR_LIQUIDO")
            .SetAsFloat(juroCalculado == 1 ? Numero(selecionado.FieldByName("VALOR_ATUALIZADO")) : aberto);
        // All four are set to zero first, so that at most one of them, the interest column chosen
        // above, ends up with a value and the others are 0 instead of Null.
        for (const char* campo : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
            cheque.FieldByName(campo).SetAsFloat(0);
        if (mora > 0 && juroCalculado == 1)
            cheque.FieldByName(moraNoAcrescimo1 ? "ACRESCIMO1" : "ACRESCIMO2").SetAsFloat(mora);
        selecionado.Close();
    } catch (...) {
        // Whatever failed, the selection is closed and the insertion undone. The state is tested
        // because RecusaCheque and the missing-parameters branch have already cancelled the row.
        // Rethrowing makes the caller's Insert fail too.
        selecionado.Close();
        if (cheque.State() == db::TDataSetState::dsInsert) cheque.Cancel();
        throw;
    }
}

// Runs before each write of a cheque movement, new or changed. The accounts and derived columns
// come first; the checks made under the lock come last, so that their figures still hold when the
// row is written.
void TF_Identificacao_Credito_Detalhe::Q_ChequeBeforePost(db::TDataSet*) {
    db::TQuery& cheque = *Q_Cheque;
    ValidaContas(cheque);
    db::TQuery& dados = *Q_ChequeDados;
    dados.Close();
    dados.ParamByName("cheque").SetValue(cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
    dados.Open();
    // Copied again from the cheque at every post, so the movement shows the cheque's current data;
    // when the cheque has no row, the three columns become Null.
    for (const char* campo : {"NUMERO_CHEQUE", "CODIGO_ESPECIE", "CLIENTE"})
        cheque.FieldByName(campo).SetValue(dados.Eof() ? rtl::Variant::Null() : dados.FieldByName(campo).Value());
    dados.Close();
    // Numero counts a Null part as 0, so 30 and Null add up to 30 instead of making the total
    // Null.
    cheque.FieldByName("ACRESCIMOS")
        .SetAsFloat(Numero(cheque.FieldByName("ACRESCIMO1")) + Numero(cheque.FieldByName("ACRESCIMO2")));
    cheque.FieldByName("DESCONTOS")
        .SetAsFloat(Numero(cheque.FieldByName("DESCONTO1")) + Numero(cheque.FieldByName("DESCONTO2")));
    // Under the save's write lock the credit's totals and what the cheque still has to receive stay as read until
    // the commit. Nothing is written yet: a refusal lets the lock go before its message.
    db::TDatabase& database = cheque.Database();
    // A changed movement is already counted in the cheques' total; only a new one adds to it.
    const bool novo = cheque.State() == db::TDataSetState::dsInsert;
    ConfereCreditoNaGravacao(database, novo ? Numero(cheque.FieldByName("VALOR_LIQUIDO")) : 0, "deste recebimento");
    // A changed movement is compared with its stored state and ends here. The last-movement date
    // and the amount still to receive are tested for new movements only.
    if (!novo) {
        ConfereAlteracaoSobTrava(cheque, *Q_ChequeIdentificado, ChequeNaoEncontrado());
        return;
    }
    ConfereDataMovimentoSobTrava(cheque);
    // Reads again what the cheque still has to receive, because the amount valued at insertion may
    // be out of date. If 1000 was open then and another session has since received 600, a gross of
    // 1000 exceeds the remaining 400 and is refused.
    if (MaiorNoCentavo(Numero(cheque.FieldByName("VALOR_BRUTO")),
                       ChequeAReceberNaGravacao(database, Numero(cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE"))))) {
        database.Rollback();
        Recusa(kBrutoAcimaDoAbertoDoCheque);
    }
}

// Repeats the test of VerificaDataMovimentoCheque at the moment of saving, since another session
// may have written a later movement after the user was asked. Here no new date is requested: a
// date before the limit ends the save, an equal one passes.
void TF_Identificacao_Credito_Detalhe::ConfereDataMovimentoSobTrava(db::TQuery& cheque) {
    db::TQuery& ultima = *F_Identificacao_Credito_Cheque->Q_UltimaData;
    ultima.Close();
    ultima.ParamByName("SEQUENCIAL_CHEQUE_PRE").SetValue(cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
    ultima.Open();
    // Held as a Variant of its own because the query is closed before the value is compared and
    // shown.
    const rtl::Variant limite = ultima.FieldByName("ULTIMA_DATA").Value();
    ultima.Close();
    const double data = cheque.FieldByName("DATA").AsDateTime();
    if (limite.IsNull() || data >= limite.AsDateTime()) return;
    // Nothing of the save stays, and no lock is kept while the message waits for the person.
    cheque.Database().Rollback();
    // The joined string is a temporary that lives until the whole expression ends, so the pointer
    // from c_str stays valid while Recusa shows the message.
    Recusa(("A última data de movimentação deste cheque (" + rtl::FormatDateTime("dd/mm/yyyy", limite.AsDateTime()) +
            "), gravada por outra sessão, é maior do que a data do movimento (" +
            rtl::FormatDateTime("dd/mm/yyyy", data) + "). Baixa não efetuada; nada foi gravado.")
               .c_str());
}

void TF_Identificacao_Credito_Detalhe::Q_ChequeAfterPost(db::TDataSet*) { HabilitaCabecalho(); }

// The check comes first, so a refusal by exception leaves the link in place. The link is then
// removed while the movement is still the current row, which supplies both keys.
void TF_Identificacao_Credito_Detalhe::Q_ChequeBeforeDelete(db::TDataSet*) {
    ConfereExclusaoSobTrava(*Q_Cheque, *Q_ChequeIdentificado, ChequeNaoEncontrado());
    db::TQuery& link = *Q_ExcluiCreditoCheque;
    link.ParamByName("movimento").SetValue(Q_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
    link.ParamByName("cheque").SetValue(Q_Cheque->FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
    link.ExecSQL();
}

void TF_Identificacao_Credito_Detalhe::Q_ChequeAfterDelete(db::TDataSet*) { HabilitaCabecalho(); }

void TF_Identificacao_Credito_Detalhe::Q_ChequeAfterOpen(db::TDataSet*) {
    for (const char* campo : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "VALOR", "VALOR_ABERTO",
                              "VALOR_ABERTO_DIA", "VALOR_ATUALIZADO"})
        Q_Cheque->FieldByName(campo).DisplayFormat = "##,###,###,##0.00";
    // The additions and discounts that the cheque dialog edits have no format of their own: the amounts' own.
    for (const char* campo : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        Q_Cheque->FieldByName(campo).DisplayFormat = ",0.00";
}

// The argument names what was done, for AtualizaCreditoDepoisDe; callers pass nullptr when nothing
// was saved or when they do not know. The search box is then emptied and focused for the next
// cheque.
void TF_Identificacao_Credito_Detalhe::AtualizaCheques(const char* feito) {
    AtualizaCreditoDepoisDe(feito);
    ePesqCheque->SetText("");
    ePesqCheque->SetFocus();
}

void TF_Identificacao_Credito_Detalhe::b_baixarChClick(rtl::TComponent*) {
    PesquisaCheque();
    // Taken before SalvaCabecalho, because the error handling below has to know whether this click
    // had header changes to save.
    const bool cabecalho = Editando();
    NadaGravadoSeOcupado(kDestaBaixa, [this] { SalvaCabecalho(); });
    TF_Identificacao_Credito_Cheque& dialogo = *F_Identificacao_Credito_Cheque;
    const double movimento = MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat();
    // Shared by both handlers: it detaches the link hook so that a later save cannot run it, drops
    // the unsaved row by reopening the list, and recalculates the totals.
    const auto desfaz = [&] {
        dialogo.OnCommit = NadaAoGravar;
        AbreCheques(movimento);
        AtualizaTotais(0);
    };
    // The movement and its link are written in the dialog's save, in one transaction.
    try {
        // Insert triggers Q_ChequeAfterInsert, which values the row. The dialog is never shown
        // here; it only lends its save, so its table, mode and hook have to be set before
        // B_GravaClick.
        Q_Cheque->Insert();
        dialogo.MainTable = Q_Cheque;
        dialogo.Tag = 1;
        dialogo.OnCommit = InsereCreditoIdentificadoChequeRapido;
        dialogo.B_GravaClick(nullptr);
        dialogo.OnCommit = NadaAoGravar;
    } catch (rtl::Exception& e) {
        desfaz();
        // The header's save before it stands, whatever stopped the addition after it.
        if (cabecalho)
            AnotaCabecalhoGravado(e, "do cheque");
        else if (Ocupado(e))
            e.SetMessage(ComNotaNadaGravado(e, kDestaBaixa));
        throw;
    } catch (...) {
        // Other exception types have no message to extend, so they get the same undo and pass on
        // unchanged.
        desfaz();
        throw;
    }
    // Declined by the movement-date check: the row was not saved.
    const bool gravado = Q_Cheque->State() != db::TDataSetState::dsInsert;
    // Reopening discards the row that is still being inserted; left pending, it would stay in the
    // list as if it were a receipt.
    if (!gravado) AbreCheques(movimento);
    AtualizaCheques(gravado ? "A baixa do cheque" : nullptr);
}

// Same search and header save as the quick addition, but the user edits the values in the dialog.
// Tag 0 marks a new identification, so the hook set by FormShow writes the link.
void TF_Identificacao_Credito_Detalhe::b_baixardetalheChClick(rtl::TComponent*) {
    PesquisaCheque();
    NadaGravadoSeOcupado(kDestaBaixa, [this] { SalvaCabecalho(); });
    TF_Identificacao_Credito_Cheque& dialogo = *F_Identificacao_Credito_Cheque;
    dialogo.ValoresDigitaveis(true);
    dialogo.Tag = 0;
    dialogo.NovoRegistro(*Q_Cheque);
    AtualizaCheques(nullptr);
}

void TF_Identificacao_Credito_Detalhe::b_ModificaChClick(rtl::TComponent*) {
    if (!Q_Cheque->Active() || Q_Cheque->IsEmpty()) return;
    TF_Identificacao_Credito_Cheque& dialogo = *F_Identificacao_Credito_Cheque;
    dialogo.ValoresDigitaveis(false);
    // Tag 1 makes the dialog's commit hook do nothing, as the movement being changed was linked
    // when it was added.
    dialogo.Tag = 1;
    AlteraNaAba(dialogo, *Q_Cheque);
    AtualizaTotais(0);
    AtualizaDataIdentificacao();
}

void TF_Identificacao_Credito_Detalhe::gChequeDblClick(rtl::TComponent*) { b_ModificaCh->Click(); }

void TF_Identificacao_Credito_Detalhe::b_excluiChClick(rtl::TComponent*) {
    if (!Q_Cheque->Active() || Q_Cheque->IsEmpty()) return;
    // The row count shows whether the deletion happened: 5 rows before and 4 after means it did,
    // while 5 and 5 passes nullptr. If the deletion throws, the second function reopens the list
    // for the current movement.
    const int antes = Q_Cheque->RecordCount();
    ReabreSeFalhar([this] { F_Identificacao_Credito_Cheque->ExcluiRegistro(*Q_Cheque); },
                   [this] { AbreCheques(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat()); });
    // One row fewer: the undo was confirmed and committed.
    AtualizaCreditoDepoisDe(Q_Cheque->RecordCount() < antes ? "A exclusão do cheque" : nullptr);
    B_Sair->SetEnabled(true);
}

} // namespace credit_identification
