// The lookup dialog over a statement that the caller writes into its query: the user searches through
// :WordSearch, picks a row, and the dialog hands back one of its fields (and keeps the whole row).
#pragma once

#include <functional>

#include "base/lookups/lookup_dialog.h"
#include "platform/db/query.h"
#include "platform/rtl/variant.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/menus.h"

#include <vector>

namespace base {

class TF_PesquisaGlobal : public TLookupDialog {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal)
public:
    explicit TF_PesquisaGlobal(rtl::TComponent* owner) : TLookupDialog(owner) {}

    // Before Open the caller closes Query, writes its statement (filtering with :WordSearch when
    // WordSearch is set) and its own parameters, and sets ResultField (1-based) and WordSearch.
    int ResultField = 1;
    bool WordSearch = false;

    // Shows the dialog modally; on OK returns field ResultField of the current row and keeps every field
    // of that row for GetResults, otherwise returns Null and keeps the former row. Query is closed after.
    rtl::Variant Open();
    // The usual call: closes Query, gives it the statement, lets `parametros` bind the caller's own
    // parameters, sets ResultField and WordSearch, then Open.
    rtl::Variant Pesquisa(const std::string& sql, int resultField, bool wordSearch,
                          const std::function<void(db::TQuery&)>& parametros = {});
    // Field `index` (1-based) of the row the last OK kept; raises Exception outside the row.
    rtl::Variant GetResults(int index) const;

    ui::TPanel* Panel1 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RadioButton1 = nullptr;
    ui::TRadioButton* RadioButton2 = nullptr;
    ui::TRadioButton* RadioButton3 = nullptr;
    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    db::TQuery* Query = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;

    void FormShow(rtl::TComponent* sender);
    void B_PesquisaClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void Pesquisar1Click(rtl::TComponent* sender);
    void Pesquisar2Click(rtl::TComponent* sender);

private:
    std::vector<rtl::Variant> Results;
};

} // namespace base
