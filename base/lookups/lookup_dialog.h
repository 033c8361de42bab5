// What every lookup dialog has: the OK and Cancel buttons on its tool bar, the menu items that click them,
// and the Enter of its search panel.
#pragma once

#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

namespace base {

class TLookupDialog : public ui::TForm {
    VALMO_COMPONENT_CLASS(TLookupDialog)
public:
    explicit TLookupDialog(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;

    void B_OKClick(rtl::TComponent* sender);
    void B_CancelaClick(rtl::TComponent* sender);
    void OK1Click(rtl::TComponent* sender);
    void Cancela1Click(rtl::TComponent* sender);

protected:
    // Runs the steps of an Open and closes the query afterwards, also when a step fails.
    template <typename Steps> static auto FechandoAoFim(db::TQuery& query, Steps&& steps) {
        try {
            auto result = steps();
            query.Close();
            return result;
        } catch (...) {
            query.Close();
            throw;
        }
    }
    // Fills the field list with the query's field names and preselects a field and an operator (1-based).
    static void PreparaPesquisa(const db::TDataSet& query, ui::TComboBox& campos, ui::TComboBox& operadores, int campo,
                                int operador);
    // Enter in the search panel: clicks the search button, then focuses the grid, also when the search
    // ends with the silent abort for the user to pick among several rows.
    static void PesquisaEFocaGrade(ui::TControl& botao, ui::TWinControl& grade);
};

} // namespace base
