// The credit list: the bank credits of a company that arrived without a known payer, filtered by account,
// movement date and state; manual credits with their checks and the hand-over of their bank movement to
// the database, the reversal and its undo, opening a credit in the detail screen, and the credit reports.
#pragma once

#include "base/browse_base/entry_grid2.h"
#include "platform/db/data_source.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/edits.h"
#include "platform/ui/stdctrls.h"

#include <string>
#include <vector>

namespace credit_identification {

class TF_Identificacao_Credito_Detalhe;
class TF_Relatorio_Identificacao_Credito;

// The refusal to open, or to save into, a credit without a valid account or that was reversed.
inline constexpr const char* kContaInvalidaOuEstornado = "Número de Conta Corrente Inválido ou Crédito Estornado !";
// What a delete or a save of a credit that another session deleted meanwhile is told.
inline constexpr const char* kExcluidoPorOutraSessao = "O crédito foi excluído por outra sessão.";

class TF_Identificacao_Credito : public base::TF_EntryGrid2 {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito)
public:
    explicit TF_Identificacao_Credito(rtl::TComponent* owner) : base::TF_EntryGrid2(owner) {}

    db::TQuery* Q_Identificao_Credito = nullptr;
    db::TUpdateSQL* UpdateSQL1 = nullptr;
    db::TDataSource* DataSource1 = nullptr;
    db::TQuery* Q_Empresa = nullptr;
    db::TQuery* Q_Conta = nullptr;
    db::TQuery* Q_NumeroConta = nullptr;
    db::TQuery* q_VerificaCredito = nullptr;
    db::TQuery* Q_VerificaExclusao = nullptr;
    db::TQuery* Q_GeraMovimento = nullptr;
    db::TQuery* Q_LigaDevolucao = nullptr;
    db::TQuery* Q_Historico = nullptr;
    db::TQuery* Q_Especie = nullptr;
    db::TQuery* Q_Estorno = nullptr;
    db::TQuery* Q_MovimentoCredito = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::TEdit* Edit2 = nullptr;
    ui::TSpeedButton* b_Conta = nullptr;
    ui::TLabel* Label14 = nullptr; // account name
    ui::TLabel* Label3 = nullptr;  // bank code
    ui::TLabel* Label11 = nullptr; // bank name
    ui::TLabel* Label4 = nullptr;  // agency code
    ui::TLabel* Label12 = nullptr; // agency name
    ui::TDateTimeEdit* AdrockDateTimeEdit1 = nullptr;
    ui::TDateTimeEdit* AdrockDateTimeEdit2 = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr; // Pendentes
    ui::TCheckBox* CheckBox2 = nullptr; // Identificados
    ui::TCheckBox* CheckBox3 = nullptr; // Estornados
    ui::TSpeedButton* b_executa = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TToolButton* bEstornar = nullptr;
    ui::TToolButton* btnPorTitulo = nullptr;

    // Key of the account of the filter: 0 all accounts, -1 set on show and when the typed one is invalid.
    double sequencial_conta_corrente = -1;
    double sequencial_agencia = 0;
    int indice_conta = 0;
    std::string indice_descr;
    // The account picked in the lookup; Null when the number was typed.
    rtl::Variant v_sequencialConta = rtl::Variant::Null();
    // The account text at the last lookup or exit.
    std::string new_value;
    int plano_contas_unificado = 0;
    // True: bEstornar reverses the credit; False: it undoes the reversal.
    bool pEstornar = true;
    // The detail screen, owned by this form.
    TF_Identificacao_Credito_Detalhe* Detalhe = nullptr;
    // The analytic and the synthetic report of the list, owned by this form.
    TF_Relatorio_Identificacao_Credito* ppReport1 = nullptr;
    TF_Relatorio_Identificacao_Credito* ppReport2 = nullptr;

    // The chosen company (key of DBLookupComboBox1).
    rtl::Variant Empresa() const;
    // The detail screen's save around its transaction: a save starts with no devolution movement of its own,
    // and one that fails takes back from the row the movement key its rollback undid, so that the next save
    // inserts the movement again.
    void ComecaGravacao() { movimentoDaGravacao_ = false; }
    void DesfazGravacao();

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormDestroy(rtl::TComponent* sender);
    // The account filter: reads the typed account of the chosen company; an invalid one is refused.
    void Edit2Exit(rtl::TComponent* sender);
    void Edit2KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void b_ContaClick(rtl::TComponent* sender);
    void CheckBoxClick(rtl::TComponent* sender);
    void b_executaClick(rtl::TComponent* sender);
    void B_NovoClick(rtl::TComponent* sender);
    void B_AlteraClick(rtl::TComponent* sender);
    void B_ExcluiClick(rtl::TComponent* sender);
    void B_PrintClick(rtl::TComponent* sender);
    void bEstornarClick(rtl::TComponent* sender);
    // The settlement of one title or cheque by several credits, opened on the list's account, period and
    // company and the current credit's date.
    void btnPorTituloClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    // Reversed credits in the dark shadow colour, the others red while unidentified and blue once
    // identified; the selected cell of the focused grid in white.
    void DBGrid1DrawColumnCell(rtl::TComponent* sender, ui::TCanvas& canvas, const ui::TGridCell& cell);

private:
    void AntesDeAbrir(db::TDataSet* dataSet);
    void DepoisDeAbrir(db::TDataSet* dataSet);
    void LinhaAtual(db::TDataSet* dataSet);
    // True when no title or cheque link refers to the current credit (devolutions do not count).
    bool SemVinculos();
    // True when a receipt, a cheque movement or a devolution is linked to the current credit.
    bool TemIdentificacoes();
    // Whether the current credit is still in the database.
    bool CreditoExiste();
    // Before the delete, inside its transaction: takes the write lock and refuses, with nothing deleted, a credit
    // that another session deleted or linked something to since the question.
    void AntesDeExcluir(db::TDataSet* dataSet);
    void DepoisDeInserir(db::TDataSet* dataSet);
    void AntesDeGravar(db::TDataSet* dataSet);
    void DepoisDeGravar(db::TDataSet* dataSet);
    void LimpaConta();
    // The credit's devolution movement of a 'V' credit that has none.
    void GeraMovimentoDevolucao();
    // Writes the row's devolution movement key into the credit, for a post whose update statement does not.
    void LigaMovimentoDevolucao();
    // The checks of a new credit's history and movement kind.
    void VerificaHistorico();
    // Whether the refresh of the current row after the detail screen closes must post it (under the write lock):
    // the row as read (lidos) differs from the list's, a 'V' credit lacks its devolution movement, or the
    // identification date is due.
    bool AtualizacaoGrava(const std::vector<db::SqlValue>& lidos);
    // The current row read again after the detail screen closes; an error met after the screen saved the credit
    // says that its data were saved.
    void AtualizaLinha();

    bool movimentoDaGravacao_ = false;   // the save under way inserted the row's devolution movement
    bool excluidoPorOutraSessao_ = false; // the delete under way found the credit deleted by another session
};

// The list screen of the export, reached by the other screens of the credit identification.
extern TF_Identificacao_Credito* F_Identificacao_Credito;

} // namespace credit_identification
