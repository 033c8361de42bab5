// The small modal record editor of the base: a dataset that the caller passes, edited in new-record,
// change or consult mode, with OK and Cancela and Enter as Tab (memos keep their Enter).
#pragma once

#include "platform/db/dataset.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

namespace base {

class TF_Detail_Grid : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Detail_Grid)
public:
    explicit TF_Detail_Grid(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    // 'N' new record, 'A' change, 'C' consult.
    char operation = 0;
    // Focused in new and change modes; a descendant sets it in its OnCreate. Unset, nothing is focused.
    ui::TWinControl* FirstTabField = nullptr;

    // Each shows the dialog modally on the caller's dataset (not owned) in its mode; what was saved is in
    // that dataset. The dialog may be reused for several records.
    void NovoRegistro(db::TDataSet* CurrentTable);
    void AlteraRegistro(db::TDataSet* CurrentTable);
    void ConsultaRegistro(db::TDataSet* CurrentTable);

    // Without a dataset: the error box, and the dialog closes itself. 'A' edits, 'N' inserts (both focus
    // FirstTabField); 'C' disables every focusable tab-stop control and enables B_OK.
    void FormActivate(rtl::TComponent* sender);
    // Leaving without OK cancels the pending edit.
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    // 'A' posts and closes; 'N' posts and opens the next new record; 'C' closes.
    void B_OKClick(rtl::TComponent* sender);
    // Cancels the pending insert or edit and closes.
    void B_CancelaClick(rtl::TComponent* sender);

private:
    void Open(char mode, db::TDataSet* table);
    void FocusFirstTabField();

    db::TDataSet* MainTable = nullptr;
    bool press_ok = false;
};

} // namespace base
