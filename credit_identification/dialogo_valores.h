// What the credit identification's value dialogs share: the gross or net entry, two additions and two
// discounts with their accounting accounts, the company's default accounts, the suggested addition or
// discount, the enabling of amounts and accounts by the company's parameter flags, the account lookups and
// exits, and Sair. Each dialog edits the current record of a query of its calling screen; the controls are
// reached by their role, whatever the names a dialog's layout gives them.
#pragma once

#include "base/edit_base/detail_grid2.h"
#include "platform/db/data_source.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/stdctrls.h"

#include <array>
#include <string>

namespace credit_identification {

class TF_Dialogo_Valores : public base::TF_DetailGrid2 {
    VALMO_COMPONENT_CLASS(TF_Dialogo_Valores)
public:
    explicit TF_Dialogo_Valores(rtl::TComponent* owner) : base::TF_DetailGrid2(owner) {}

    ui::TRadioButton* Radio_Bruto = nullptr;
    ui::TRadioButton* Radio_Liquido = nullptr;
    ui::TDBEdit* editBruto = nullptr;      // VALOR_BRUTO
    ui::TDBEdit* editLiquido = nullptr;    // VALOR_LIQUIDO
    ui::TDBEdit* editAcrescimo1 = nullptr; // ACRESCIMO1
    ui::TDBEdit* editAcrescimo2 = nullptr; // ACRESCIMO2
    ui::TDBEdit* editDesconto1 = nullptr;  // DESCONTO1
    ui::TDBEdit* editDesconto2 = nullptr;  // DESCONTO2
    ui::TDBEdit* editContaCA1 = nullptr;   // CONTA_CA1
    ui::TDBEdit* editContaCA2 = nullptr;   // CONTA_CA2
    ui::TDBEdit* editContaCD1 = nullptr;   // CONTA_CD1
    ui::TDBEdit* editContaCD2 = nullptr;   // CONTA_CD2
    ui::TSpeedButton* b_ca1 = nullptr;
    ui::TSpeedButton* b_ca2 = nullptr;
    ui::TSpeedButton* b_cd1 = nullptr;
    ui::TSpeedButton* b_cd2 = nullptr;
    ui::TDBText* descricaoCA1 = nullptr; // DESCRICAO_CONTA_CA1
    ui::TDBText* descricaoCA2 = nullptr;
    ui::TDBText* descricaoCD1 = nullptr;
    ui::TDBText* descricaoCD2 = nullptr;
    ui::TLabel* Label1 = nullptr;       // the suggestion's kind
    ui::TLabel* lblSugerido = nullptr;  // the suggested amount
    db::TQuery* Q_Parametros = nullptr; // the company's flags and default account numbers

    // Binds every data-aware control of the dialog to the caller's data source.
    void LigaDados(db::TDataSource& fonte);
    // Gross mode: the gross value is typed, the suggestion hidden; net mode the reverse; then the suggestion.
    void Verifica_Opcao(rtl::TComponent* sender);
    // Gross mode: net := gross + additions - discounts; net mode: gross := net - additions + discounts;
    // then each amount's account follows it (AjustaContaPadrao).
    void Atualiza_Valor();
    // An addition or discount above or below the open value in "Acréscimo Sugerido" / "Desconto Sugerido".
    void AtualizaSugestao();
    // A non-zero amount without account gets the default account and its description; a zero amount loses
    // both.
    void AjustaContaPadrao(ui::TDBEdit& conta, ui::TDBEdit& valor, ui::TDBText& descricao, double contaPadrao);
    void b_ca1Click(rtl::TComponent* sender);
    void b_ca2Click(rtl::TComponent* sender);
    void b_cd1Click(rtl::TComponent* sender);
    void b_cd2Click(rtl::TComponent* sender);
    // The account's description among the accounts of the current company and of the companies it is a
    // branch of (empty when none has the number).
    void ContaCA1Exit(rtl::TComponent* sender);
    void ContaCA2Exit(rtl::TComponent* sender);
    void ContaCD1Exit(rtl::TComponent* sender);
    void ContaCD2Exit(rtl::TComponent* sender);
    // F3 in an account edit clicks its lookup button.
    void ContaKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    // Leaving an amount recomputes.
    void ValorExit(rtl::TComponent* sender);
    // The six value edits writable with the window colour, or read-only with the button face.
    void ValoresDigitaveis(bool digitaveis);
    // Leaves the focused control, recomputes and closes.
    void B_SairClick(rtl::TComponent* sender);
    // The company's default accounts of addition 1, addition 2, discount 1 and discount 2.
    void ContasPadrao(const std::array<double, 4>& contas) {
        v_conta_acrescimo1 = contas[0];
        v_conta_acrescimo2 = contas[1];
        v_conta_desconto1 = contas[2];
        v_conta_desconto2 = contas[3];
    }

protected:
    // The show's common steps: entry mode, first field, the base's show, the Novo button disabled, the
    // entry edits of a new identification, the parameter flags and default accounts.
    void MostraValores(rtl::TComponent* sender);
    // What a dialog sets in its constructor: the program tag of its statements ("6362", "6697") and
    // whether the value part of the recomputation also runs outside edit and insert state.
    std::string programa_;
    bool recalculaSempre_ = false;
    // Whether the account lookup offers active accounts only.
    bool somenteAtivas_ = true;
    virtual void DepoisDeRecalcular() {}
    // Run after an account's exit filled its description (par 0 to 3: addition 1 and 2, discount 1 and 2).
    virtual void DepoisDaConta(int) {}
    // An account's exit: its description, then DepoisDaConta.
    void SaiConta(int par);
    // A column of the pair's account among the accounts of the current company and of the companies it is a
    // branch of (Null when none has the number).
    rtl::Variant DaConta(const char* coluna, int par) const;
    // The cheque dialogs' save checks: the sums of the additions and of the discounts into ACRESCIMOS and
    // DESCONTOS, then a positive amount without account text refused ("Falta Conta Acréscimo 1 !" ...).
    void SomaEVerificaContas();
    // The default account numbers, loaded at each show (0 when the parameter names none).
    double v_conta_acrescimo1 = 0, v_conta_acrescimo2 = 0, v_conta_desconto1 = 0, v_conta_desconto2 = 0;
    double& ContaPadrao(size_t par) {
        double* const contas[] = {&v_conta_acrescimo1, &v_conta_acrescimo2, &v_conta_desconto1, &v_conta_desconto2};
        return *contas[par];
    }

private:
    struct Par {
        ui::TDBEdit* valor;
        ui::TDBEdit* conta;
        ui::TSpeedButton* botao;
        ui::TDBText* descricao;
    };
    std::array<Par, 4> Pares() const;
    double Valor(const char* campo) const;
    void PesquisaConta(int par);
};

// Binds every data-aware edit and text of the form to the data source.
void LigaControlesDados(rtl::TComponent& form, db::TDataSource& fonte);

// The company chosen on the credit list (0 when none).
double EmpresaDaIdentificacao();

} // namespace credit_identification
