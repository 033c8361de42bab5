// The settlement of one receivable title or one pre-dated cheque by several pending credits: the account, period and
// company filter, the available credits, the working set with the amount each credit pays, the identification date of
// each settled credit and the reset after a settlement; the title tab (identificacao_credito_por_titulo_titulo.cpp) and
// the cheque tab (identificacao_credito_por_titulo_cheque.cpp) find and value the item and write its receipts or
// movements and their links, all in one transaction.
#pragma once

#include "base/forms/single_form.h"
#include "credit_identification/rateio_baixa.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace credit_identification {

class TF_Identificacao_Credito_Por_Titulo : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Por_Titulo)
public:
    explicit TF_Identificacao_Credito_Por_Titulo(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}

    ui::TSpeedButton* SpeedButton3 = nullptr; // "&Grava"
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr; // Título
    ui::TTabSheet* TabSheet2 = nullptr; // Cheque
    ui::TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    ui::TEdit* Edit1 = nullptr;
    ui::TSpeedButton* b_conta = nullptr;
    ui::TLabel* Label21 = nullptr; // account name
    ui::TLabel* Label25 = nullptr; // bank code
    ui::TLabel* Label26 = nullptr; // bank name
    ui::TLabel* Label24 = nullptr; // agency code
    ui::TLabel* Label27 = nullptr; // agency name
    ui::TDateTimeEdit* AdrockDateTimeEdit3 = nullptr;
    ui::TDateTimeEdit* AdrockDateTimeEdit4 = nullptr;
    ui::TSpeedButton* b_executa = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr; // the available credits
    ui::TDBGrid* DBGrid2 = nullptr; // the working set
    ui::TButton* btnAdiciona = nullptr;
    ui::TButton* btnRemove = nullptr;
    ui::TLabel* lblTotalCreditos = nullptr;
    db::TQuery* Q_Empresa = nullptr;
    db::TQuery* Q_Conta = nullptr;
    db::TQuery* qryCreditoIndefinido = nullptr;
    db::TQuery* qryCredito = nullptr;
    db::TQuery* Q_RemoveCreditos = nullptr;
    db::TQuery* Q_DataCredito = nullptr;
    db::TQuery* Q_Recebimento = nullptr;
    db::TQuery* Q_CreditoIdentificado = nullptr;
    db::TQuery* Q_Trecho = nullptr;
    // The title tab.
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TEdit* edPesquisa = nullptr;
    ui::TSpeedButton* b_titulos = nullptr;
    ui::TSpeedButton* b_baixar = nullptr;
    ui::TSpeedButton* b_baixardetalhe = nullptr;
    ui::TLabel* lblTitulo = nullptr;
    ui::TLabel* lblVencimento = nullptr;
    ui::TLabel* lblValorAberto = nullptr;
    ui::TLabel* lblValorBruto = nullptr;
    ui::TLabel* lblAcrescimo = nullptr;
    ui::TLabel* lblDesconto = nullptr;
    ui::TLabel* lblValorLiquido = nullptr;
    db::TQuery* Q_Titulo = nullptr;
    db::TDataSource* DS_Titulo = nullptr;
    db::TQuery* Q_ValidaConta = nullptr;
    db::TQuery* Q_LocalizaTitulo = nullptr;
    db::TQuery* Q_ParametrosTitulo = nullptr;
    // The cheque tab.
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* ePesqCheque = nullptr;
    ui::TEdit* edBanco = nullptr;
    ui::TEdit* edAgencia = nullptr;
    ui::TEdit* edConta = nullptr;
    ui::TLabel* Label35 = nullptr;
    ui::TLabel* Label36 = nullptr;
    ui::TLabel* Label37 = nullptr;
    ui::TSpeedButton* b_Cheque = nullptr;
    ui::TSpeedButton* b_baixarCh = nullptr;
    ui::TSpeedButton* b_baixardetalheCh = nullptr;
    ui::TLabel* lblNumeroCheque = nullptr;
    ui::TLabel* lblVencimentoCh = nullptr;
    ui::TLabel* lblVrAbertoCh = nullptr;
    ui::TLabel* lblVrBrutoCh = nullptr;
    ui::TLabel* lblVrAcrescimoCh = nullptr;
    ui::TLabel* lblVrDescontoCh = nullptr;
    ui::TLabel* lblVrLiquidoCh = nullptr;
    db::TQuery* Q_Cheque_Selecionado = nullptr;
    db::TDataSource* DS_Cheque = nullptr;
    db::TQuery* Q_LocalizaCheque = nullptr;
    db::TQuery* Q_ParametrosCheque = nullptr;
    db::TQuery* Q_MovimentoCheque = nullptr;
    db::TQuery* Q_CreditoIdentificadoCheque = nullptr;

    // The base date at which titles and cheques are valued (the list's current credit's date).
    rtl::TDateTime FData_Base = 0;
    std::string numero_titulo, codigo_especie;
    rtl::TDateTime vencimento = 0, datadia = 0;
    // The account filter: 0 every account, -1 the typed account does not exist.
    double sequencial_conta_corrente = 0;
    double valor = 0, valor_aberto = 0, valorabertodia = 0, valor_bruto = 0, valor_liquido = 0;
    double acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
    // The accounts' keys (CODIGO_CONTA_CONTABIL).
    double conta_acrescimo1 = 0, conta_acrescimo2 = 0, conta_desconto1 = 0, conta_desconto2 = 0;
    // The net value the working set must match on the title tab and on the cheque tab.
    double valor_liquido_titulo = 0, valor_liquido_cheque = 0;

    void SetData_Base(rtl::TDateTime data) { FData_Base = data; }
    // The values a value dialog hands back from its record: gross, net, additions, discounts and the accounts'
    // keys; returns the net value.
    double RecebeValores(db::TQuery& item);

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);
    void FormDestroy(rtl::TComponent* sender);
    // The account of this screen's company typed in Edit1; an invalid one is refused.
    void Edit1Exit(rtl::TComponent* sender);
    void Edit1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void b_ContaClick(rtl::TComponent* sender);
    // The account filter, then the available credits again.
    void b_executaClick(rtl::TComponent* sender);
    // The selected available credits (the current one when none is selected) join the working set.
    void btnAdicionaClick(rtl::TComponent* sender);
    // The selected credits of the working set (the current one when none is selected) leave it.
    void btnRemoveClick(rtl::TComponent* sender);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void DBGrid2TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void DBGrid2Exit(rtl::TComponent* sender);
    // The settlement of the chosen title or cheque, by the active tab.
    void SpeedButton3Click(rtl::TComponent* sender);
    void PageControl1Change(rtl::TComponent* sender);

    // Stamps today's date on the working-set credit under the cursor when its titles, cheques and devolutions add up to
    // its value to the cent; clears its date otherwise.
    void AtualizaDataCredito();
    // The working set's total in lblTotalCreditos, each amount rounded to the cent as the settlement writes it.
    void AtualizaTotalCreditos();
    // The working set's amounts (VALOR_ABERTO), row by row; none while it is closed.
    std::vector<double> ValoresDosCreditos();
    // The screen after a settlement: search and labels emptied, working set closed, the available credits unfiltered
    // again, no title or cheque chosen (the next choice reads it again).
    void LimpaCampos();

    // The title tab (identificacao_credito_por_titulo_titulo.cpp).
    void edPesquisaChange(rtl::TComponent* sender);
    void edPesquisaKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void edPesquisaExit(rtl::TComponent* sender);
    void b_titulosClick(rtl::TComponent* sender);
    void b_baixarClick(rtl::TComponent* sender);
    void b_baixardetalheClick(rtl::TComponent* sender);
    void Q_TituloAfterOpen(db::TDataSet* dataSet);
    void Q_TituloBeforePost(db::TDataSet* dataSet);
    // Resolves the title search to sequencial_titulo_escolhido; "Título não encontrado." otherwise.
    void LocalizaTitulo();
    // Values the chosen title at the base date (unless it is the one already loaded) and shows it.
    void AtualizaDadosTitulo();

    // The cheque tab (identificacao_credito_por_titulo_cheque.cpp).
    void ComboBox2Change(rtl::TComponent* sender);
    void ePesqChequeChange(rtl::TComponent* sender);
    void ePesqChequeKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void ePesqChequeExit(rtl::TComponent* sender);
    void edContaExit(rtl::TComponent* sender);
    void b_ChequeClick(rtl::TComponent* sender);
    void b_baixardetalheChClick(rtl::TComponent* sender);
    void Q_Cheque_SelecionadoAfterOpen(db::TDataSet* dataSet);
    void Q_Cheque_SelecionadoBeforePost(db::TDataSet* dataSet);
    // Resolves the cheque search to sequencial_cheque_escolhido; "Cheque Inexistente nesta empresa!" otherwise.
    void LocalizaCheque();
    // Loads the chosen cheque at the base date (unless it is the one already loaded) and shows it.
    void AtualizaDadosCheque();

private:
    void LimpaConta();
    void Reabre(db::TQuery& query);
    void AntesDeAbrirCreditos(db::TDataSet*);
    void DepoisDeInserirCredito(db::TDataSet*);
    void AntesDeGravarCredito(db::TDataSet*);
    void RemoveMarcados();
    // Under the settlement's write lock: true when a credit of the working set would pay more than its open amount
    // as it now stands (another session's receipt, cheque or devolution counted), to the cent.
    bool CreditoAcimaDoAberto();
    // Under the settlement's write lock: true when a credit of the working set was reversed or deleted by now.
    bool CreditoEstornado();
    // What the item still has to receive, read under the settlement's write lock, and the refusal of a settlement
    // whose gross values add up to more.
    struct AReceber {
        const char* acima;
        std::function<double(db::TDatabase& database)> le;
    };
    // Settles the working set against the item's net value: refuses a total that differs from it to the cent (with the
    // message), then splits the additions and discounts and, for each credit, writes what `escreve` writes for that
    // part and its identification date, in one transaction (a savepoint inside the host's) that a failure undoes whole.
    // The transaction first takes the write lock; it refuses a credit reversed or deleted by now, a credit whose amount
    // is above its open amount as it now stands (either way the working set then read again) and gross values above
    // what the item still has to receive. A refusal undoes the transaction before its message shows. The list, the
    // screen and the total are refreshed after.
    void Baixa(double liquido, const char* diferente, const AReceber& item,
               const std::function<void(db::TQuery& credito, const ParteDoCredito& parte)>& escreve);
    // The item's number, due date, open value of the day, gross value, additions, discounts and net value in
    // the seven labels of its tab.
    void MostraItem(const std::array<ui::TLabel*, 7>& rotulos);
    // The item's query reopened on no item, so that choosing any item again reads it afresh.
    void ReabreSemItem(db::TQuery& item, const char* chave, const char* data);
    // After an item that could not be loaded: none chosen on its tab (the key and the tab's net value 0), its query on
    // no item and its labels emptied, so that "&Grava" refuses until another choice loads. The values both tabs share
    // stay, as after a settlement: the next load sets them all.
    void DescartaItem(db::TQuery& item, const char* chave, const char* data, double& escolhido, double& liquido,
                      const std::array<ui::TLabel*, 7>& rotulos);
    // Binds what a receipt and a cheque movement share: the credit's movement, settlement type and date, the
    // part's values and the accounts' keys (none for 0).
    void LigaParte(db::TQuery& insere, db::TQuery& credito, const ParteDoCredito& parte);
    void BaixaTitulo();
    void BaixaCheque();
    // The four account pairs of the value dialogs' record checked (last level only) and resolved to their keys.
    void ValidaContas(db::TQuery& linha);
};

extern TF_Identificacao_Credito_Por_Titulo* F_Identificacao_Credito_Por_Titulo;
// The title and the cheque to settle; 0 when none is chosen.
extern double sequencial_titulo_escolhido;
extern double sequencial_cheque_escolhido;

} // namespace credit_identification
