// The devolution dialog of the credit detail screen: the history, kind, document, date, value, commitment
// (or accounting account with the unified chart), payee and account of one new devolution of the
// devolutions tab, with their lookups and exits; the link to the credit is written when the movement is
// saved.
#pragma once

#include "base/edit_base/detail_grid2.h"
#include "platform/db/data_source.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/stdctrls.h"

namespace credit_identification {

class TF_Identificacao_Credito_Detalhe_Devolucao : public base::TF_DetailGrid2 {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Detalhe_Devolucao)
public:
    explicit TF_Identificacao_Credito_Detalhe_Devolucao(rtl::TComponent* owner) : base::TF_DetailGrid2(owner) {}

    ui::TDBEdit* DBEdit5 = nullptr;      // CODIGO_HISTORICO
    ui::TDBEdit* DBEdit6 = nullptr;      // CODIGO_ESPECIE_MOVIMENTO
    ui::TDBEdit* DBEdtEmpenho = nullptr; // CODIGO_EMPENHO
    ui::TDBEdit* DBEdit3 = nullptr;      // NUMERO_CONTA
    ui::TLabel* lbEmpenho = nullptr;
    ui::TSpeedButton* b_historico = nullptr;
    ui::TSpeedButton* b_especie = nullptr;
    ui::TSpeedButton* b_empenho = nullptr;
    ui::TSpeedButton* b_Conta = nullptr;
    db::TQuery* Q_Historico = nullptr;
    db::TQuery* Q_Empenho = nullptr;
    db::TQuery* Q_Conta = nullptr;
    db::TQuery* Q_CreditoIdentificadoDevolucao = nullptr;
    db::TQuery* Q_ValidaHistorico = nullptr;
    db::TQuery* Q_ValidaEspecie = nullptr;
    db::TQuery* Q_ValidaEmpenho = nullptr;

    // Binds every data-aware control to the devolutions tab's data source.
    void LigaDados(db::TDataSource& fonte);
    // The history first, the commitment's label by the chart of accounts, the link hook installed.
    void FormShow(rtl::TComponent* sender);
    // The debit histories that create no undefined credit and no transfer (then the history's exit).
    void b_historicoClick(rtl::TComponent* sender);
    // The history's description and movement kind (null when no history has the code).
    void DBEdit5Exit(rtl::TComponent* sender);
    // The debit movement kinds.
    void b_especieClick(rtl::TComponent* sender);
    // The active financial commitments (accounting accounts of the company with the unified chart), then
    // the commitment's exit.
    void b_empenhoClick(rtl::TComponent* sender);
    // The commitment's description; an inactive or non-financial one is refused.
    void DBEdtEmpenhoExit(rtl::TComponent* sender);
    // The active accounts of the company (then the account's exit).
    void b_ContaClick(rtl::TComponent* sender);
    // The account's key, bank and agency from its number; an unknown number is refused.
    void DBEdit3Exit(rtl::TComponent* sender);
    // The checks of a new devolution before its post, in order: the account, the debit history, the kind,
    // the commitment given and valid; each refusal an error box and a silent abort.
    void ValidaDevolucao();
    // F3 in the history, kind, commitment or account edit clicks its lookup button.
    void DBEdit5KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
};

extern TF_Identificacao_Credito_Detalhe_Devolucao* F_Identificacao_Credito_Detalhe_Devolucao;

// The devolution dialog's commit hook: after a save links the new movement to the current credit, and
// after a save or delete unlocks the header as the credit's state wants.
void InsereCreditoIdentificadoDevolucao(bool exclusao);

} // namespace credit_identification
