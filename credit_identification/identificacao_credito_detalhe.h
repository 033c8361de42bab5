// The credit detail screen: the header that edits the list's current credit, the identified totals of
// titles, cheques and devolutions with the pending value, the rule that stamps or clears the identification
// date, the first identification's customer, the credit's type with its customer and type-change date, the
// header lock and lookups, the tabs with their identification dates, search controls and lists, the titles
// tab's search, valuation, additions, consultation and undo (identificacao_credito_titulos.cpp), the cheques
// tab's (identificacao_credito_cheques.cpp), the devolutions tab's (identificacao_credito_devolucoes.cpp),
// the title, cheque and devolution dialogs it owns, and the refusal to leave a credit whose identified total exceeds
// it.
#pragma once

#include "base/edit_base/detail_grid2.h"
#include "platform/db/data_source.h"
#include "platform/db/update_sql.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

#include <functional>
#include <utility>

namespace credit_identification {

class TF_Identificacao_Credito_Detalhe : public base::TF_DetailGrid2 {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Detalhe)
public:
    explicit TF_Identificacao_Credito_Detalhe(rtl::TComponent* owner) : base::TF_DetailGrid2(owner) {}

    ui::TDBEdit* DBEdit1 = nullptr;                   // CODIGO_ESPECIE_MOVIMENTO
    ui::TDBEdit* DBEdit4 = nullptr;                   // CODIGO_HISTORICO
    ui::TDBEdit* DBEdit8 = nullptr;                   // VALOR
    ui::TDBEdit* DBEdit3 = nullptr;                   // CODIGO_TIPO_BAIXA
    ui::TDBEdit* AdrockDBDateTimeEdit3 = nullptr;     // DATA
    ui::TDBEdit* DBEdit2 = nullptr;                   // DOCUMENTO
    ui::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr; // TIPO
    ui::TDBEdit* DbCliente = nullptr;                 // CODIGO_CLIENTE
    ui::TDBEdit* edtDataAlteracaoTipo = nullptr;      // DATA_ALTERACAO_TIPO
    ui::TSpeedButton* b_Historico = nullptr;
    ui::TSpeedButton* b_Especie = nullptr;
    ui::TSpeedButton* b_tipo_baixa = nullptr;
    ui::TSpeedButton* b_PesquisaCliente = nullptr;
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr;       // Títulos
    ui::TTabSheet* TabSheet2 = nullptr;       // Cheques
    ui::TTabSheet* TabSheet4 = nullptr;       // Devoluções Créditos
    ui::TDateTimeEdit* cxDateEdit1 = nullptr; // the titles' identification date
    ui::TDateTimeEdit* cxDateEdit2 = nullptr; // the cheques' identification date
    ui::TComboBox* ComboBox1 = nullptr;       // the titles' search criterion
    ui::TEdit* edPesquisa = nullptr;          // the searched title
    ui::TComboBox* ComboBox2 = nullptr;       // the cheques' search criterion
    ui::TEdit* ePesqCheque = nullptr;         // the searched cheque
    ui::TEdit* edBanco = nullptr;             // bank, agency and account of a cheque searched by its number
    ui::TEdit* edAgencia = nullptr;
    ui::TEdit* edConta = nullptr;
    ui::TLabel* Label10 = nullptr;
    ui::TLabel* Label11 = nullptr;
    ui::TLabel* Label12 = nullptr;
    ui::TDBGrid* gCheque = nullptr;
    ui::TDBGrid* DBGrid2 = nullptr; // the devolutions
    ui::TPanel* pnlCliente = nullptr;
    ui::TPanel* PnlDataAlteracao = nullptr;
    ui::TLabel* lValorPendente = nullptr;
    db::TQuery* Q_Total = nullptr;
    db::TQuery* Q_Total_Cheque = nullptr;
    db::TQuery* Q_Total_Devolucao = nullptr;
    db::TQuery* Q_DataIdentificacao = nullptr;
    db::TQuery* Q_MovimentoBancario = nullptr;
    db::TQuery* Q_CreditoEstornado = nullptr;
    db::TQuery* Q_ClientePrimeiraIdentificacao = nullptr;
    db::TQuery* Q_ParametroIdentificacao = nullptr;
    db::TQuery* Q_Titulo = nullptr; // the approved titles the credit's receipts settled
    ui::TDBGrid* DBGrid1 = nullptr; // the identified titles
    db::TQuery* Q_ValidaClienteTitulos = nullptr;
    db::TQuery* Q_RedeBaixaHoje = nullptr;
    db::TQuery* Q_RedeCliente = nullptr;
    db::TQuery* Q_AtualizaMoeda = nullptr;
    db::TQuery* Q_ControleFinanceiroOrdemVenda = nullptr;
    db::TQuery* Q_SituacaoAprovacao = nullptr;
    db::TQuery* Q_InstrucaoCobranca = nullptr;
    ui::TSpeedButton* b_titulos = nullptr;
    ui::TSpeedButton* b_baixar = nullptr;
    ui::TSpeedButton* b_baixardetalhe = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;
    ui::TSpeedButton* b_exclui = nullptr;
    db::TDataSource* ds_Titulo = nullptr;
    db::TDataSource* ds_Cheque = nullptr;
    db::TUpdateSQL* Upd_Titulo_Aberto = nullptr;
    db::TQuery* Q_BuscaTitulo = nullptr;
    db::TQuery* Q_BancoCodigoBarra = nullptr;
    db::TQuery* Q_Titulo_Selecionado = nullptr;
    db::TQuery* Q_Parametros = nullptr;
    db::TQuery* Q_ValidaConta = nullptr;
    db::TQuery* Q_AtualizaEmpresaLocal = nullptr;
    db::TQuery* Q_CreditoIdentificado = nullptr;
    db::TQuery* Q_ClienteTituloPesquisado = nullptr;
    db::TQuery* Q_ExcluiIdentificacao = nullptr;
    db::TQuery* Q_TituloIdentificado = nullptr; // an identified title's receipt and link as they are now
    db::TQuery* Q_TitulosVinculados = nullptr;  // the titles Q_Titulo shows, as they are now: key and customer
    db::TQuery* Q_InstrucaoRetirada = nullptr;
    db::TQuery* Q_Cheque = nullptr; // the cheque movements of the credit's bank movement
    db::TUpdateSQL* Upd_Cheque_Aberto = nullptr;
    db::TQuery* Q_PesquisaCheque = nullptr;
    db::TQuery* Q_Cheque_Selecionado = nullptr;
    db::TQuery* Q_ChequeDados = nullptr;
    db::TQuery* Q_ExcluiCreditoCheque = nullptr;
    db::TQuery* Q_ChequeIdentificado = nullptr; // a cheque movement as it is now, read by the undo
    ui::TSpeedButton* b_Cheque = nullptr;
    ui::TSpeedButton* b_baixarCh = nullptr;
    ui::TSpeedButton* b_baixardetalheCh = nullptr;
    ui::TSpeedButton* b_ModificaCh = nullptr;
    ui::TSpeedButton* b_ExcluiCh = nullptr;
    db::TQuery* Q_DevolucaoCredito = nullptr; // the devolutions of the credit
    db::TUpdateSQL* Upd_DevolucaoCredito = nullptr;
    db::TQuery* Q_DevolucaoIdentificada = nullptr; // a devolution's link and movement as they are now
    db::TDataSource* ds_DevolucaoCredito = nullptr;
    ui::TSpeedButton* b_addDevolucao = nullptr;
    ui::TSpeedButton* b_delDevolucao = nullptr;

    // The identified total of the last recount.
    double ValorTotal = 0;
    // The configured first foreign currency (moeda_estrangeira1); 0 when none is configured.
    double v_moeda_estrangeira1 = 0;
    // Whether the company keeps the financial control of the credit's payment order (read by the titles tab).
    bool vMostraOrdemVenda = false;
    // 1 while the titles tab's detailed addition adds a title.
    int baixa_detalhes = 0;
    // The key of the pre-dated cheque the cheques tab's search found.
    double ChequeEncontrado = 0;

    // Binds the header to the list's data source.
    void LigaCabecalho(db::TDataSource& fonte);
    // Recounts the three totals of the credit; returns them plus extra and shows the pending value.
    double AtualizaTotais(double extra);
    // True, after its message, when the totals plus amount exceed the credit's value.
    bool ValorExcedeCredito(double valor);
    // The saves (identificacao_credito_gravacao.cpp). Inside the transaction of a save that identifies part of
    // the credit, before it writes: takes the write lock (the ORA-00054 error of a busy database then says that
    // nothing of acao, as "deste recebimento", was saved) and refuses the save, rolled back before its message,
    // when another session deleted or reversed the credit meanwhile or when the totals saved by now plus valor
    // exceed it.
    void ConfereCreditoNaGravacao(db::TDatabase& database, double valor, const char* acao);
    // Stamps today's date as the identification date when the totals (as last recounted) equal the value
    // to the cent, or a devolution movement exists; clears it otherwise; a date already set stays.
    void AtualizaDataIdentificacao();
    // Whether AtualizaDataIdentificacao would stamp or clear the row's date, by the totals as last recounted.
    bool DataIdentificacaoDevida() const;
    // Whether a save of the credit's header committed since the screen was last shown.
    bool CreditoGravado() const { return creditoGravado_; }
    // The bank movement of the credit; 0 when it has none.
    double MovimentoBancarioCredito(double credito);
    // Records the customer of the credit's first identification (0 clears it) in the database and the row.
    void AtualizaClientePrimeiraIdentificacao(double cliente);
    // Fills a missing bank movement of the current credit from the database.
    void CarregaMovimentoBancario();
    // The header's edits, date edit and lookup buttons are enabled exactly while the credit is being
    // inserted; the edits get the window colour then and the menu colour otherwise.
    void HabilitaCabecalho();
    // Records the currency a title is received in, by the title's key, and commits the connection (also a
    // transaction its caller opened).
    void AtualizaMoeda(double moeda, double titulo);
    // True when both are above 0 and the company's export parameters activate the financial control of
    // payment orders.
    bool ControleFinanceiroOrdemVenda(double empresa, double ordemPagamentoItem);
    // Reopens the approved titles the receipts of the movement settled.
    void AbreTitulos(double movimento);
    // The display formats of the identified titles' amounts and quote.
    void Q_TituloAfterOen(db::TDataSet* dataSet);
    // Reopens the cheque movements of the bank movement.
    void AbreCheques(double movimento);
    // The approval state ('A' when unset) of the first open title of the chosen company that edPesquisa names
    // by the criterion of ComboBox1 (key, title number, bank number); 'A' when none is found.
    std::string SituacaoAprovacaoTitulo();
    // The title key when the title has a collection instruction already sent to the bank; 0 otherwise.
    double InstrucaoCobrancaEnviada(double titulo);

    // The customer network rules (identificacao_credito_rede.cpp). True when none of the titles listed
    // under key 2 of VALMO.CLAUSULA_IN (by key for criterion 0, by title number for 1, by bank number for 2)
    // is a settled title outside the customer and network of the header's customer; False for a blank one.
    bool ValidaClienteTitulos(int criterio);
    // True when the customer of a title lies outside the network of the reference customer.
    bool ClienteForaDaRede(double referencia, double clienteTitulo, double cedente);
    // Refuses (message, the credit's customer cleared, silent abort) when a linked title lies outside the
    // network of the first linked title's customer.
    void ValidaRedeTitulos();
    // Refuses (message, silent abort) when a linked title lies outside the network of a searched title's
    // customer and cedente; with no cedente only the titles of other customers are tested.
    void ValidaRedeNovoTitulo(double cliente, double cedente);

    // The titles tab (identificacao_credito_titulos.cpp). The title lookup, restricted to the customer or
    // network of the credit (or of its first identification); the chosen value goes to the search edit.
    void b_titulosClick(rtl::TComponent* sender);
    // F3 opens the title lookup.
    void edPesquisaKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    // The additions are enabled exactly while a title is searched.
    void edPesquisaChange(rtl::TComponent* sender);
    // The quick addition: the searched title is valued, and its receipt and link to the credit written in
    // one transaction, without the value dialog.
    void b_baixarClick(rtl::TComponent* sender);
    // The detailed addition: the searched title is valued in the value dialog, which writes it.
    void b_baixardetalheClick(rtl::TComponent* sender);
    // The value dialog on the current identified title, values read-only (only the accounts change); a refused
    // save of a row no longer as read reopens the titles when the dialog closes.
    void b_modificaClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    // Undoes the current identification after confirmation; a refused undo reopens the titles as they now stand.
    void b_excluiClick(rtl::TComponent* sender);
    // Finds and values the searched title into the new row; a refusal discards the row.
    void Q_TituloAfterInsert(db::TDataSet* dataSet);
    // The account checks, the sums, the over-identification and, in the detailed addition, the gross check; a
    // modify, under the save's lock, refuses a receipt or link another session undid or changed since it was read
    // ("Identificação ... do recebimento ... não encontrada."); the quick addition's new title is checked again,
    // under that lock, against the network of the titles linked by now.
    void Q_TituloBeforePost(db::TDataSet* dataSet);
    void Q_TituloAfterPost(db::TDataSet* dataSet);
    // The title's id cut out of a bar code by the positions of the bank its first three digits name; False
    // (Id unchanged) when that bank has no row.
    bool ExtraiIdTituloCodigoBarra(const std::string& codigoBarra, std::string& id);
    // Undoes one identification through the database package and reopens the titles.
    void excluirCreditoIdentificado(double idRecebimentoTitulo, double idCreditoIdentificado);
    // The quick addition's commit hook: links the current receipt to the current credit after a save.
    static void InsereCreditoIdentificado(bool exclusao);

    // The cheques tab (identificacao_credito_cheques.cpp). The lookup of the open cheques of the company in
    // the credit's currency, valued at the credit's date; the chosen cheque goes to the search edits.
    void b_ChequeClick(rtl::TComponent* sender);
    // F3 opens the cheque lookup.
    void ePesqChequeKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    // The additions are enabled exactly while a cheque is searched.
    void ePesqChequeChange(rtl::TComponent* sender);
    // Finds the searched open cheque of the company into ChequeEncontrado; refuses (message, the search
    // emptied, silent abort) a cheque in another currency than the account's, or none.
    void PesquisaCheque();
    // The quick addition: the searched cheque valued and its movement and link written in one transaction.
    void b_baixarChClick(rtl::TComponent* sender);
    // The detailed addition: the searched cheque valued in the value dialog, which writes it and its link.
    void b_baixardetalheChClick(rtl::TComponent* sender);
    // The value dialog on the current cheque movement, values read-only (only the accounts change); a refused
    // save of a movement no longer as read reopens the cheques when the dialog closes.
    void b_ModificaChClick(rtl::TComponent* sender);
    void gChequeDblClick(rtl::TComponent* sender);
    // Undoes the current cheque identification (its movement and link) after confirmation; a refused undo
    // reopens the cheques as they now stand.
    void b_excluiChClick(rtl::TComponent* sender);
    // Values the found cheque into the new movement at the credit's date, with its interest when the
    // settlement type charges it; a refusal discards the row.
    void Q_ChequeAfterInsert(db::TDataSet* dataSet);
    // The account checks, the cheque's texts again, the sums and the over-identification; a modify, under the
    // save's lock, refuses a movement another session undid or changed since it was read; a new movement is
    // checked again, under that lock, against the cheque's open value and its last movement's date.
    void Q_ChequeBeforePost(db::TDataSet* dataSet);
    void Q_ChequeAfterPost(db::TDataSet* dataSet);
    // Under the undo's write lock, refuses a movement another session undid or changed since it was read
    // ("Identificação do cheque ... no movimento ... não encontrada."); then deletes its link.
    void Q_ChequeBeforeDelete(db::TDataSet* dataSet);
    void Q_ChequeAfterDelete(db::TDataSet* dataSet);
    // The display formats of the cheque movements' amounts.
    void Q_ChequeAfterOpen(db::TDataSet* dataSet);
    // The quick cheque addition's commit hook: links the found cheque and the credit's movement to the
    // current credit after a save.
    static void InsereCreditoIdentificadoChequeRapido(bool exclusao);

    // The devolutions tab (identificacao_credito_devolucoes.cpp). Adds a devolution through its dialog after
    // the header is saved, then recounts the totals and the identification date.
    void b_addDevolucaoClick(rtl::TComponent* sender);
    // Removes the current devolution's link (its movement stays) after confirmation, then recounts; a refused
    // removal reopens the devolutions as they now stand.
    void b_delDevolucaoClick(rtl::TComponent* sender);
    // The pop-up's Adiciona and Exclui click their buttons when those are enabled.
    void AdicionaDevolucao1Click(rtl::TComponent* sender);
    void ExcluiDevolucao1Click(rtl::TComponent* sender);
    // A new devolution's keys, credit and the credit's account.
    void Q_DevolucaoCreditoAfterInsert(db::TDataSet* dataSet);
    // The dialog's checks, then the over-identification.
    void Q_DevolucaoCreditoBeforePost(db::TDataSet* dataSet);
    // Under the removal's write lock, refuses a link another session removed or changed since it was read
    // ("Identificação ... da devolução ... não encontrada.").
    void Q_DevolucaoCreditoBeforeDelete(db::TDataSet* dataSet);

    // The type of the credit: the customer only for a type other than "Indefinido"; the type-change date,
    // proposed as the server's date and time, only while the type differs from the one it was created with.
    void AdrockDBRadioGroup1Click(rtl::TComponent* sender);
    // Creates the title and cheque dialogs on the titles' and cheques' data.
    void FormCreate(rtl::TComponent* sender);
    void FormDestroy(rtl::TComponent* sender);
    // Recounts the totals, proposes the tabs' identification dates and opens the titles tab.
    void FormShow(rtl::TComponent* sender);
    // Changing to the cheques tab resets its search and reopens its list, to the devolutions tab reopens
    // theirs; both then recount the totals.
    void PageControl1Change(rtl::TComponent* sender);
    // The cheques' search criterion: bank, agency and account shown only for the cheque number.
    void ComboBox2Change(rtl::TComponent* sender);
    // The header's save before an addition or a devolution: GravaCredito without the customer rules.
    void Grava() override;
    // The save of the Grava button and of Yes on close: GravaCredito with the customer rules; a database error
    // says that nothing of the new credit or of the credit's changes was saved.
    bool GravaConfirmada() override;
    // The customer rules, then the base's close.
    void B_SairClick(rtl::TComponent* sender);
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);
    // The history's exit fills its description and movement kind, the settlement type's and the customer's
    // exits their description and name (empty when no row has the code); only while the credit is inserted
    // or edited.
    void DBEdit4Exit(rtl::TComponent* sender);
    void DBEdit3Exit(rtl::TComponent* sender);
    void DbClienteExit(rtl::TComponent* sender);
    // The lookups of the history (then its exit), of the movement kind and of the settlement type (then its
    // exit), among the credit ones.
    void b_HistoricoClick(rtl::TComponent* sender);
    void b_EspecieClick(rtl::TComponent* sender);
    void b_tipo_baixaClick(rtl::TComponent* sender);
    // The customer lookup (then the customer's exit).
    void b_PesquisaClienteClick(rtl::TComponent* sender);
    // F3 in the history, kind, settlement type or customer edit clicks its lookup button when that is enabled.
    void DBEdit4KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void DBEdit1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void DBEdit3KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void DbClienteKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);

private:
    bool Editando() const;
    double Total(db::TQuery& query) const;
    // The tabs' identification dates: fixed to the credit's date when the company's data_identificacao_ci
    // is 'E', otherwise today's and editable.
    void PropoeDatasIdentificacao();
    // The checks of the linked titles that the exit runs first, over Q_Titulo.
    void ValidaClientes();
    // ValidaClientes, ValidaRedeTitulos and ValidaRedeNovoTitulo over titulos (rows with
    // SEQUENCIAL_TITULO_RECEBER and CODIGO_CLIENTE); sobTrava, inside a save under its write lock, rolls the save
    // back before a refusal's message.
    void ConfereClientes(db::TQuery& titulos, bool sobTrava);
    void ConfereRedeTitulos(db::TQuery& titulos, bool sobTrava);
    void ConfereRedeNovoTitulo(double cliente, double cedente, db::TQuery& titulos, bool sobTrava);
    // The save's customer rules under its write lock, over the linked titles as they now are.
    void ValidaClientesSobTrava();
    // Q_TitulosVinculados opened on the credit's movement.
    db::TQuery& TitulosVinculados();
    // The base's save inside a transaction that first takes the write lock, runs the customer rules
    // (regrasDaRede) over the linked titles as they now are, and checks the credit as ConfereCreditoNaGravacao
    // does; the header's modify finds the credit only when the columns it writes still hold what this screen
    // read (else "O crédito foi alterado por outra sessão ..."). One that fails leaves the credit without the
    // devolution movement its rollback undid.
    void GravaCredito(bool regrasDaRede);
    // The customer and cedente (0 when none) of the title the search edit names by the search criterion.
    std::pair<double, double> ClienteCedentePesquisado();
    // The credit header saved, its bank movement loaded and the row back in edit mode, when it is being
    // inserted or edited.
    void SalvaCabecalho();
    // The credit header saved before an addition; "Erro! Não foi possível efetuar a baixa!" when it fails: a
    // refusal's message and a silent abort, or a database error (not one of its rules) raised with that text,
    // the error's and the note that nothing of the addition was saved.
    void GravaCabecalho();
    // The approval state of the searched title; a refusal with the message when it is not approved.
    void VerificaAprovacao(const char* mensagem);
    // The client rule over the searched title; a refusal with the message.
    void VerificaClienteTitulo(const char* mensagem);
    // The removal instruction of a title whose collection instruction was already sent.
    void InstrucaoRetirada(double titulo);
    // The titles, totals and identification date again.
    void AtualizaTitulos();
    // The four account checks of a new or changed title or cheque movement: last level and active.
    void ValidaContas(db::TQuery& linha);
    // The cheques, totals and identification date again.
    void AtualizaCheques();
    // Reopens the devolutions of the credit.
    void AbreDevolucoes();
    // A refusal inside the filling of a new cheque movement: the row discarded, the message, a silent abort.
    [[noreturn]] void RecusaCheque(const char* mensagem, ui::TWinControl* corrigir = nullptr);
    // A refusal inside the filling of a new title: the row discarded, the message, a silent abort.
    [[noreturn]] void RecusaTitulo(const char* mensagem);
    // The quick addition's network rule under its save's write lock, over the linked titles as they now are and
    // the searched title's customer and cedente as they now are; a refusal rolls the save back first.
    void ValidaRedeNovoTituloSobTrava();
    // The last check of a new title's save, after every message of the addition: under the write lock, a gross
    // value above what the title still has to receive rolls the save back and is refused.
    void ConfereValorAReceber(db::TQuery& titulo);
    // "Total de Valor Bruto maior que Valor do Título!" after the save's rollback.
    [[noreturn]] void RecusaBrutoMaior(db::TDatabase& database);
    // ConfereCreditoNaGravacao under the lock already taken.
    void ConfereCreditoSobTrava(db::TDatabase& database, double valor);
    // Inside an undo's transaction, before it deletes: takes the write lock (a busy database's error then says
    // that nothing of the undo was saved), then ConfereLinhaSobTrava.
    void ConfereExclusaoSobTrava(db::TQuery& lida, db::TQuery& atual, const std::string& naoEncontrada);
    // Inside a modify's transaction, under the lock its save took: ConfereLinhaSobTrava; a refusal leaves the
    // tab to be reopened when the value dialog closes.
    void ConfereAlteracaoSobTrava(db::TQuery& lida, db::TQuery& atual, const std::string& naoEncontrada);
    // Under the write lock, reads atual, its parameters bound from the fields of the same names of lida's
    // current row as read; unless atual finds that row with every column as lida read it (another session undid
    // or changed it since the screen read it), rolls back and refuses with naoEncontrada.
    void ConfereLinhaSobTrava(db::TQuery& lida, db::TQuery& atual, const std::string& naoEncontrada);
    // A new cheque movement's last check of its date, under the save's write lock and after the cheque dialog's
    // question: a movement of the cheque saved meanwhile after its date rolls the save back and is refused.
    void ConfereDataMovimentoSobTrava(db::TQuery& cheque);
    // The title's and the cheque's "not found" message of the current row of Q_Titulo and Q_Cheque.
    std::string TituloNaoEncontrado() const;
    std::string ChequeNaoEncontrado() const;
    // The value dialog's modify of the tab's current row (Q_Titulo or Q_Cheque); one refused because the row is
    // no longer as read reopens the tab as it now stands when the dialog closes.
    void AlteraNaAba(base::TF_DetailGrid2& dialogo, db::TQuery& aba);
    // Runs a tab's undo or modify; one that raises (refused, or the database busy) first reopens the tab with
    // `reabre`, as it now stands, and recounts the totals.
    void ReabreSeFalhar(const std::function<void()>& acao, const std::function<void()>& reabre);
    // The totals saved by now plus valor exceed the credit's value (recounted, without message).
    bool ExcedeCredito(double valor);
    // The totals as last recounted equal the credit's value to the cent, or a devolution movement exists.
    bool TotaisIdentificam() const;
    // The receipt key of the title being added by the detailed addition.
    double novoRecebimento_ = 0;
    // A modify was refused because its row is no longer as the tab read it: the tab is reopened.
    bool alteracaoRecusada_ = false;
    // An undone identification left the credit's first-identification customer to clear: the next save does.
    bool clientePrimeiraPendente_ = false;
    bool creditoGravado_ = false;
};

extern TF_Identificacao_Credito_Detalhe* F_Identificacao_Credito_Detalhe;

} // namespace credit_identification
