// The settlement screen's cheque tab: the cheque lookup and search, the cheque's values at the base date, the account
// check of its value dialog and the settlement of the cheque by the working set's credits.
#include "credit_identification/identificacao_credito_por_titulo.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global2.h"
#include "credit_identification/cheque_pesquisado.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_por_cheque_detalhe.h"
#include "credit_identification/identificacao_valores.h"
#include "credit_identification/saldo_titulo.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"

namespace credit_identification {

// Turns a typed or looked-up cheque into the values that are settled. Leaving the search box runs
// LocalizaCheque, which sets sequencial_cheque_escolhido, and then AtualizaDadosCheque, which
// opens Q_Cheque_Selecionado for that key at FData_Base and copies its row into the form's
// members. The detail button takes the same two steps before its dialog works on that row. The key
// and valor_liquido_cheque belong to this tab, while the other values are shared with the title
// tab. BaixaCheque hands both to Baixa, with a callback that writes the rows of each credit's
// part.
void TF_Identificacao_Credito_Por_Titulo::PageControl1Change(rtl::TComponent*) {
    if (PageControl1->ActivePage() != TabSheet2) return;
    ComboBox2->SetItemIndex(kChave);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{edBanco, edAgencia, edConta, Label35, Label36, Label37})
        c->SetVisible(false);
    ePesqCheque->Width = 370;
    ePesqCheque->SetText("");
    ComboBox2->SetFocus();
}

// A cheque number alone may repeat between accounts, so this mode also shows bank, agency and
// account; the search box then shrinks from 370 to 90 and moves from 167 to 464 to make room. The
// other modes hide the three fields and give the box its full width back.
void TF_Identificacao_Credito_Por_Titulo::ComboBox2Change(rtl::TComponent*) {
    ePesqCheque->SetText("");
    const bool numero = ComboBox2->ItemIndex() == kNumeroCheque;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{edBanco, edAgencia, edConta, Label35, Label36, Label37})
        c->SetVisible(numero);
    // Emptied on entering number mode, so that a bank or account typed for an earlier cheque does
    // not narrow the new search.
    if (numero)
        for (ui::TEdit* e : {edBanco, edAgencia, edConta}) e->SetText("");
    ePesqCheque->Width = numero ? 90 : 370;
    ePesqCheque->Left = numero ? 464 : 167;
}

void TF_Identificacao_Credito_Por_Titulo::ePesqChequeChange(rtl::TComponent*) {
    const bool texto = !ePesqCheque->Text().empty();
    b_baixarCh->SetEnabled(texto);
    b_baixardetalheCh->SetEnabled(texto);
}

void TF_Identificacao_Credito_Por_Titulo::ePesqChequeKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_Cheque->Click();
}

void TF_Identificacao_Credito_Por_Titulo::ePesqChequeExit(rtl::TComponent*) {
    // The key has to be resolved before the values are read, as AtualizaDadosCheque loads whatever
    // sequencial_cheque_escolhido holds. An empty box skips both steps and leaves the cheque
    // chosen before as it is.
    if (!ePesqCheque->Text().empty()) {
        LocalizaCheque();
        AtualizaDadosCheque();
    }
    DBLookupComboBox2->SetFocus();
}

// Sends the focus back to the number once the account is typed; the search itself runs when the
// number box is left.
void TF_Identificacao_Credito_Por_Titulo::edContaExit(rtl::TComponent*) { ePesqCheque->SetFocus(); }

void TF_Identificacao_Credito_Por_Titulo::b_ChequeClick(rtl::TComponent*) {
    ePesqCheque->SetFocus();
    // The base date and the company come from the program, never from typing.
    const std::string data = "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", FData_Base) + "', 'DD/MM/YYYY')";
    // Lists the company's cheques without a settlement date, with their open and updated values
    // computed at the base date. The "0" format writes the company code as bare digits (12 gives
    // 12), so no decimal or thousands separator can get into the SQL.
    const rtl::Variant escolhido = frame::F_PesquisaGlobal2->Open(
        "SELECT /*PRG # 6746*/ C.SEQUENCIAL_CHEQUE_PRE \"Chave\", "
        "C.NUMERO_CHEQUE \"Cheque\",\n"
        "       C.CODIGO_BARRA \"Código Barra\", C.CODIGO_BANCO \"Banco\", "
        "C.CODIGO_AGENCIA \"Agência\",\n"
        "       C.NUMERO_CONTA \"Conta\", C.VALOR \"Valor\", C.VENCIMENTO \"Data "
        "Vencimento\",\n"
        "       CL.RAZAO_SOCIAL \"Cliente\",\n"
        "       VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, " +
            data +
            ") \"Valor Aberto\",\n       "
            "VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE,"
            " " +
            data +
            ") \"Valor Atualizado\"\n"
            "  FROM VALMO_FIN.CHEQUE_PRE C, VALMO_FIN.CLIENTE CL\n"
            " WHERE CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
            "   AND C.CODIGO_EMPRESA_LOCAL = " +
            rtl::FormatFloat("0", EmpresaDaIdentificacao()) + "\n   AND C.DATA_BAIXA IS NULL",
        1, 2, 1, base::pgWordSearch);
    // Null means that nothing was picked: the search fields keep what they held.
    if (escolhido.IsNull()) return;
    MostraChequeEscolhido(escolhido, ComboBox2->ItemIndex(), {*ePesqCheque, *edBanco, *edAgencia, *edConta});
}

void TF_Identificacao_Credito_Por_Titulo::b_baixardetalheChClick(rtl::TComponent*) {
    LocalizaCheque();
    AtualizaDadosCheque();
    // The dialog gets the loaded query itself, not a copy. A cheque that is already loaded is not
    // read again, so the dialog starts from what its record now holds.
    F_Identificacao_Credito_Por_Cheque_Detalhe->AlteraRegistro(*Q_Cheque_Selecionado);
}

void TF_Identificacao_Credito_Por_Titulo::LocalizaCheque() {
    if (ePesqCheque->Text().empty()) return;
    db::TQuery& busca = *Q_LocalizaCheque;
    PesquisaChequeAberto(busca, ComboBox2->ItemIndex(), {*ePesqCheque, *edBanco, *edAgencia, *edConta},
                         EmpresaDaIdentificacao());
    // No match sets the key to 0, which BaixaCheque refuses, so a failed search cannot leave the
    // previous cheque chosen.
    sequencial_cheque_escolhido = busca.Eof() ? 0 : busca.FieldByName("CHAVE").AsFloat();
    // Taken before Close, since the result is no longer there to be tested afterwards.
    const bool achado = !busca.Eof();
    busca.Close();
    if (!achado) {
        ePesqCheque->SetText("");
        Recusa("Cheque Inexistente nesta empresa!", ePesqCheque);
    }
}

void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque() {
    db::TQuery& cheque = *Q_Cheque_Selecionado;
    const db::TParam& carregado = cheque.ParamByName("CHEQUE");
    // The key last bound to the query tells which cheque is loaded. Only another key, or none
    // bound yet, reads the database; the same key keeps the members and any values changed in the
    // record.
    if (carregado.IsNull() || carregado.AsFloat() != sequencial_cheque_escolhido) {
        cheque.Close();
        cheque.ParamByName("CHEQUE").SetAsFloat(sequencial_cheque_escolhido);
        cheque.ParamByName("DATA_BASE").SetAsDate(FData_Base);
        cheque.Open();
        db::TQuery& parametros = *Q_ParametrosCheque;
        parametros.Close();
        parametros.ParamByName("codigo_empresa").SetAsFloat(EmpresaDaIdentificacao());
        parametros.Open();
        // The cheque is already open here, so it is discarded before the refusal: the key and the
        // net value go back to 0 and nothing half loaded can be settled. The lines below count on
        // Recusa not returning, as they read the parameters' row.
        if (parametros.Eof()) {
            parametros.Close();
            DescartaItem(cheque, "CHEQUE", "DATA_BASE", sequencial_cheque_escolhido, valor_liquido_cheque,
                         {lblNumeroCheque, lblVencimentoCh, lblVrAbertoCh, lblVrBrutoCh, lblVrAcrescimoCh,
                          lblVrDescontoCh, lblVrLiquidoCh});
            Recusa("Parâmetros Financeiros inexistente nesta empresa!");
        }
        F_Identificacao_Credito_Por_Cheque_Detalhe->ContasPadrao(
            {Numero(parametros.FieldByName("CONTA_ACRESCIMO1")), Numero(parametros.FieldByName("CONTA_ACRESCIMO2")),
             Numero(parametros.FieldByName("CONTA_DESCONTO1")), Numero(parametros.FieldByName("CONTA_DESCONTO2"))});
        parametros.Close();
        const auto campo = [&cheque](const char* nome) { return Numero(cheque.FieldByName(nome)); };
        const bool achado = !cheque.IsEmpty();
        acrescimo1 = campo("ACRESCIMO1");
        acrescimo2 = campo("ACRESCIMO2");
        desconto1 = campo("DESCONTO1");
        desconto2 = campo("DESCONTO2");
        numero_titulo = cheque.FieldByName("NUMERO_CHEQUE").AsString();
        // Without a row the dates become 0 and FData_Base keeps its value.
        vencimento = achado ? cheque.FieldByName("DATA_VENCIMENTO").AsDateTime() : 0;
        valor = campo("VALOR");
        valor_aberto = campo("VALOR_ABERTO");
        datadia = achado ? cheque.FieldByName("DATA_DIA").AsDateTime() : 0;
        // The base date becomes the one the cheque's row carries, and later lookups value their
        // cheques at it.
        if (achado) FData_Base = cheque.FieldByName("DATA").AsDateTime();
        valorabertodia = campo("VALOR_ABERTO_DIA");
        valor_bruto = campo("VALOR_BRUTO");
        // The second copy is this tab's own: loading a title overwrites valor_liquido but not the
        // amount Baixa compares for the cheque.
        valor_liquido = valor_liquido_cheque = campo("VALOR_LIQUIDO");
        conta_acrescimo1 = campo("CONTA_ACRESCIMO1");
        conta_acrescimo2 = campo("CONTA_ACRESCIMO2");
        conta_desconto1 = campo("CONTA_DESCONTO1");
        conta_desconto2 = campo("CONTA_DESCONTO2");
        codigo_especie = cheque.FieldByName("CODIGO_ESPECIE").AsString();
    }
    MostraItem({lblNumeroCheque, lblVencimentoCh, lblVrAbertoCh, lblVrBrutoCh, lblVrAcrescimoCh, lblVrDescontoCh,
                lblVrLiquidoCh});
}

void TF_Identificacao_Credito_Por_Titulo::Q_Cheque_SelecionadoAfterOpen(db::TDataSet*) {
    // Set on each opening and for display only: 1234.5 shows with two decimals, while the field
    // keeps its full value.
    for (const char* campo :
         {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "ACRESCIMO1", "DESCONTO1", "ACRESCIMO2",
          "DESCONTO2", "VALOR", "VALOR_ABERTO", "VALOR_ABERTO_DIA", "VALOR_ATUALIZADO"})
        Q_Cheque_Selecionado->FieldByName(campo).DisplayFormat = "##,###,###,##0.00";
}

void TF_Identificacao_Credito_Por_Titulo::Q_Cheque_SelecionadoBeforePost(db::TDataSet*) {
    // Runs ahead of the post, so the accounts are checked and their keys resolved before the
    // record is accepted.
    ValidaContas(*Q_Cheque_Selecionado);
}

void TF_Identificacao_Credito_Por_Titulo::BaixaCheque() {
    // Checked first, so that Baixa starts no transaction without a cheque.
    if (sequencial_cheque_escolhido == 0) Recusa("Escolha o cheque a baixar antes de gravar.", ePesqCheque);
    // With a net value of 100.00, credits of 60.00 and 40.00 pass and the callback runs once for
    // each; 60.00 and 39.99 are refused with this message.
    Baixa(valor_liquido_cheque,
          "A soma dos créditos excede ou é inferior ao valor líquido do cheque. "
          "Verifique!",
          {kBrutoAcimaDoAbertoDoCheque,
           [](db::TDatabase& database) { return ChequeAReceberNaGravacao(database, sequencial_cheque_escolhido); }},
          [this](db::TQuery& credito, const ParteDoCredito& parte) {
              const rtl::Variant movimento = credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
              db::TQuery& insere = *Q_MovimentoCheque;
              // Binds the values a title receipt shares; only the cheque's key is left to add
              // before the insert.
              LigaParte(insere, credito, parte);
              insere.ParamByName("sequencial_cheque_pre").SetAsFloat(sequencial_cheque_escolhido);
              insere.ExecSQL();
              // The link ties the credit and its bank movement to the cheque. Both inserts run
              // inside Baixa's transaction, so a failure here also undoes the movement just
              // written.
              db::TQuery& link = *Q_CreditoIdentificadoCheque;
              link.ParamByName("id_credito_indefinido").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
              link.ParamByName("movimento").SetValue(movimento);
              link.ParamByName("cheque").SetAsFloat(sequencial_cheque_escolhido);
              link.ExecSQL();
          });
}

} // namespace credit_identification
