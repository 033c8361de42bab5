// The lookup dialog that wraps the caller's statement and searches it by a field, an operator and a value
// the user chooses; it hands back one field of the chosen row.
#pragma once

#include "base/lookups/lookup_dialog.h"
#include "base/lookups/lookup_search.h"
#include "platform/db/query.h"
#include "platform/rtl/variant.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"

namespace base {

class TF_PesquisaGlobal2 : public TLookupDialog {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal2)
public:
    explicit TF_PesquisaGlobal2(rtl::TComponent* owner) : TLookupDialog(owner) {}

    // Wraps SQL (which carries no parameters: the caller writes its values into the text), shows the
    // dialog modally with DefaultField and DefaultOperator (1-based, 1 = "Contendo") preselected when
    // Style offers the search panel, and returns field ResultField (1-based) of the chosen row, or Null
    // when the dialog is not closed with OK. The query is closed afterwards.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    // The predicate that follows the column expression of the WHERE line (the value goes as a bind).
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    ui::TPanel* Panel1 = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    db::TQuery* Query = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;

    void FormShow(rtl::TComponent* sender);
    void B_PesquisaClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    void DBGrid1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void Word_SearchKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void Pesquisar1Click(rtl::TComponent* sender);
    void Localizar1Click(rtl::TComponent* sender);
};

} // namespace base
