// The multi-select lookup of the report filters: it wraps the caller's statement, searches it by a field,
// an operator and a value, can filter rows by an active flag, and hands back one field of the chosen row
// or of every ticked row.
#pragma once

#include "base/lookups/lookup_dialog.h"
#include "base/lookups/lookup_search.h"
#include "platform/db/query.h"
#include "platform/grid/views/grid_control.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/containers.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"

#include <memory>
#include <string>

namespace base {

// What the caller asks of the lookup; every Open starts from a filled record and resets it afterwards.
struct TParametrosPesquisa {
    // With multiple selection its first column is the tick column SEL (0 or 1); an active-flag column
    // comes last and holds 1 for active rows; at most ten columns with multiple selection, nine without.
    std::string Sql;
    // The field returned: 1-based among the shown columns (after SEL with multiple selection).
    int ResultField = 1;
    // The preselected search field and operator, 1-based.
    int DefaultField = 2;
    int DefaultOperator = 3;
    // The active-flag column; empty: none (or ATIVO when the statement names it anywhere).
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TLookupDialog {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal5Report)
public:
    explicit TF_PesquisaGlobal5Report(rtl::TComponent* owner) : TLookupDialog(owner) {}

    TParametrosPesquisa parametrosPesquisa;

    // Shows the dialog for parametrosPesquisa and returns the chosen values as texts, or no list when the
    // user cancels. A failure (a statement the database refuses, more columns than the grid has) resets
    // the parameters and leaves the call as it is, so that the caller reports it instead of taking it
    // for a cancel.
    std::unique_ptr<rtl::TStringList> Open();
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    ui::TPanel* Panel1 = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TPanel* pnlAtivo = nullptr;
    ui::TCheckBox* chkAtivos = nullptr;
    ui::TCheckBox* chkInativos = nullptr;
    ui::TPanel* pnlMultiplasSelecao = nullptr;
    ui::TSpeedButton* B_Localiza = nullptr;
    grid::TcxGrid* cxGrid1 = nullptr;
    grid::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    grid::TcxGridDBColumn* grdColunSelecionado = nullptr;
    grid::TcxGridDBColumn* grdAtivo = nullptr;
    db::TQuery* Query = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormCloseQuery(rtl::TComponent* sender, bool& canClose);
    void B_LocalizaClick(rtl::TComponent* sender);
    void b_SelecionarTodosClick(rtl::TComponent* sender);
    void b_DesmarcarTodosClick(rtl::TComponent* sender);
    void b_InverterSelecaoClick(rtl::TComponent* sender);
    void cxGrid1DBTableView1DblClick(rtl::TComponent* sender);
    void cxGrid1DBTableView1CustomDrawCell(rtl::TComponent* sender, ui::TCanvas& canvas,
                                           const grid::TcxCustomDrawCell& cell, bool& done);
    void Word_SearchChange(rtl::TComponent* sender);
    void Word_SearchKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void chkAtivosClick(rtl::TComponent* sender);
    void Pesquisar1Click(rtl::TComponent* sender);
    void Localizar1Click(rtl::TComponent* sender);

private:
    void ReiniciaParametros() { parametrosPesquisa = TParametrosPesquisa(); }
    void MontaSqlBase();
    // Shows the fields of the caller's statement in the grid and the search panel.
    void PreparaGrade();
    // The values of the rows chosen by OK.
    std::unique_ptr<rtl::TStringList> Escolhidos();
    // Sets SEL on every row in the grid's order to what marca gives for its current value.
    void MarcaLinhas(int (*marca)(int atual));
    // The grid column at that position: the tick column, the nine data columns, the active flag.
    grid::TcxGridColumn& Coluna(int posicao) const;
    bool marcandoSituacao_ = false;
};

} // namespace base
