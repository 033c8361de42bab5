// The small record editor; its components are in detail_grid.form.
#include "base/forms/detail_grid.h"

#include "base/forms/enter_as_tab.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"

namespace base {

namespace {

// Re-reads what the dataset shows; only tables read their rows again in place.
void Refresh(db::TDataSet& dataSet) {
    if (auto* table = dynamic_cast<db::TTable*>(&dataSet)) table->Refresh();
}

} // namespace

// The mode and the dataset are stored before ShowModal because FormActivate reads both once the
// dialog is up.
void TF_Detail_Grid::Open(char mode, db::TDataSet* table) {
    operation = mode;
    MainTable = table;
    ShowModal();
}

void TF_Detail_Grid::NovoRegistro(db::TDataSet* CurrentTable) { Open('N', CurrentTable); }

void TF_Detail_Grid::AlteraRegistro(db::TDataSet* CurrentTable) { Open('A', CurrentTable); }

void TF_Detail_Grid::ConsultaRegistro(db::TDataSet* CurrentTable) { Open('C', CurrentTable); }

void TF_Detail_Grid::FocusFirstTabField() {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_Detail_Grid::FormActivate(rtl::TComponent*) {
    // Cleared on each activation because the dialog may be reused: a true left by an earlier OK
    // would keep FormClose from cancelling the new record's pending edit.
    press_ok = false;
    if (!MainTable) {
        ui::MessageDlg("Procedimento inválido de ativação do formulário.", ui::TMsgDlgType::mtError, ui::mbOK);
        // Only this dialog ends: terminating the library's application would end every later modal loop.
        Close();
        return;
    }
    switch (operation) {
    case 'A':
        MainTable->Edit();
        FocusFirstTabField();
        break;
    case 'N':
        MainTable->Insert();
        FocusFirstTabField();
        break;
    case 'C':
        // Each search starts again from the beginning (nullptr). Disabling the control just found
        // takes it out of the next search, so the loop ends when nothing focusable is left.
        for (ui::TWinControl* control = FindNextControl(nullptr, true, true); control;
             control = FindNextControl(nullptr, true, true))
            control->SetEnabled(false);
        // This has to follow the loop, which could otherwise disable the button again.
        B_OK->SetEnabled(true);
        break;
    default:
        break;
    }
}

void TF_Detail_Grid::FormClose(rtl::TComponent* sender, ui::TCloseAction&) {
    if (!press_ok) B_CancelaClick(sender);
}

void TF_Detail_Grid::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::StaysInMemo); }

void TF_Detail_Grid::B_OKClick(rtl::TComponent*) {
    // Set before the switch because Close leads to FormClose, which cancels the dataset while this
    // is false.
    press_ok = true;
    switch (operation) {
    case 'A':
        // Posted before the refresh, so that the rows read again include the change.
        MainTable->Post();
        Refresh(*MainTable);
        Close();
        break;
    case 'N':
        MainTable->Post();
        Refresh(*MainTable);
        // Insert comes after Refresh, so the rows are read again while no new record is pending.
        MainTable->Insert();
        FocusFirstTabField();
        break;
    case 'C':
        Close();
        break;
    default:
        break;
    }
}

void TF_Detail_Grid::B_CancelaClick(rtl::TComponent*) {
    // MainTable is null when FormActivate closes a dialog opened without a dataset: FormClose then
    // finds press_ok false and calls this handler.
    if (MainTable) MainTable->Cancel();
    Close();
}

// The strings are the names the members are registered under. The compiler does not check them
// against the members, so a rename must change both.
VALMO_DEFINE_CLASS(TF_Detail_Grid, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_Detail_Grid>("FormActivate", &TF_Detail_Grid::FormActivate);
    c.Method<TF_Detail_Grid>("FormClose", &TF_Detail_Grid::FormClose);
    c.Method<TF_Detail_Grid>("FormKeyPress", &TF_Detail_Grid::FormKeyPress);
    c.Method<TF_Detail_Grid>("B_OKClick", &TF_Detail_Grid::B_OKClick);
    c.Method<TF_Detail_Grid>("B_CancelaClick", &TF_Detail_Grid::B_CancelaClick);
    c.Field<TF_Detail_Grid>("Panel_ToolBar", &TF_Detail_Grid::Panel_ToolBar);
    c.Field<TF_Detail_Grid>("Panel_TopToolBar", &TF_Detail_Grid::Panel_TopToolBar);
    c.Field<TF_Detail_Grid>("ToolBar1", &TF_Detail_Grid::ToolBar1);
    c.Field<TF_Detail_Grid>("B_OK", &TF_Detail_Grid::B_OK);
    c.Field<TF_Detail_Grid>("B_Cancela", &TF_Detail_Grid::B_Cancela);
    c.Field<TF_Detail_Grid>("Bevel_Panel", &TF_Detail_Grid::Bevel_Panel);
})

} // namespace base
