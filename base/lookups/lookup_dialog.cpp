// The lookup dialogs' OK, Cancel and search-panel Enter.
#include "base/lookups/lookup_dialog.h"

namespace base {

// Closes the lookup form with mrOk or mrCancel and gives derived dialogs their shared search-panel
// steps. The menu handlers click the buttons instead of setting the result, so both routes run
// whatever the button runs.
void TLookupDialog::B_OKClick(rtl::TComponent*) { SetModalResult(ui::mrOk); }
void TLookupDialog::B_CancelaClick(rtl::TComponent*) { SetModalResult(ui::mrCancel); }
void TLookupDialog::OK1Click(rtl::TComponent*) { B_OK->Click(); }
void TLookupDialog::Cancela1Click(rtl::TComponent*) { B_Cancela->Click(); }

void TLookupDialog::PesquisaEFocaGrade(ui::TControl& botao, ui::TWinControl& grade) {
    try {
        botao.Click();
    } catch (const rtl::EAbort&) {
        // An abort still moves the focus, then travels on to the caller; other exceptions leave
        // the focus where it was.
        grade.SetFocus();
        throw;
    }
    grade.SetFocus();
}

void TLookupDialog::PreparaPesquisa(const db::TDataSet& query, ui::TComboBox& campos, ui::TComboBox& operadores,
                                    int campo, int operador) {
    campos.Items().Clear();
    for (int i = 0; i < query.FieldCount(); ++i)
        campos.Items().Add(query.Fields()[i].FieldName());
    // Positions count from 1 and list indexes from 0, so campo 1 selects index 0. The operator
    // list is not filled here and must already hold its items.
    campos.SetItemIndex(campo - 1);
    operadores.SetItemIndex(operador - 1);
}

VALMO_DEFINE_CLASS(TLookupDialog, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TLookupDialog>("B_OKClick", &TLookupDialog::B_OKClick);
    c.Method<TLookupDialog>("B_CancelaClick", &TLookupDialog::B_CancelaClick);
    c.Method<TLookupDialog>("OK1Click", &TLookupDialog::OK1Click);
    c.Method<TLookupDialog>("Cancela1Click", &TLookupDialog::Cancela1Click);
    c.Field<TLookupDialog>("B_OK", &TLookupDialog::B_OK);
    c.Field<TLookupDialog>("B_Cancela", &TLookupDialog::B_Cancela);
})

} // namespace base
