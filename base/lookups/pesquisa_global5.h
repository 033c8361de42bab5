// The field-and-operator lookup dialog with an order field: it hides ROWID columns and accepts a search's
// single hit at once.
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

class TF_PesquisaGlobal5 : public TLookupDialog {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal5)
public:
    explicit TF_PesquisaGlobal5(rtl::TComponent* owner) : TLookupDialog(owner) {}

    // As TF_PesquisaGlobal2::Open (with 1 = "Iniciado" among the operators), the rows ordered by
    // OrderField when it is not empty. The form's Tag is 1 while the search panel is offered.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                      const std::string& OrderField);
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    ui::TPanel* Panel1 = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TSpeedButton* B_Localiza = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    db::TQuery* Query = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;

    void FormShow(rtl::TComponent* sender);
    void B_LocalizaClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void Word_SearchChange(rtl::TComponent* sender);
    void Word_SearchKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void QueryAfterOpen(db::TDataSet* dataSet);
    void Pesquisar1Click(rtl::TComponent* sender);
    void Localizar1Click(rtl::TComponent* sender);
};

} // namespace base
