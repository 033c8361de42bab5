// The ordered lookup dialog's behaviour; its components are in pesquisa_global5.form.
#include "base/lookups/pesquisa_global5.h"

#include "base/lookups/sql_quoting.h"
#include "platform/rtl/text.h"
#include "platform/ui/screen.h"

namespace base {

// Runs the lookup with an optional order and a shortcut for single hits. Open wraps the statement,
// adds the ORDER BY, opens Query and records in Tag whether the search panel is offered, which
// FormShow reads to choose the focus. Each search rewrites and reopens the same Query, and when
// one row is left it presses B_OK for the user. Hidden ROWID fields stay in the dataset and still
// count for ResultField: with ROWID, CODIGO and NOME, ResultField 2 returns CODIGO.
rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style, const std::string& OrderField) {
    return FechandoAoFim(*Query, [&] {
        EnvolveSql(*Query, "SELECT * FROM (", SQL, ")");
        // The whole text becomes one quoted name, so OrderField can hold a single column and no
        // list or DESC. A text of blanks counts as empty and adds no order.
        if (!rtl::Trim(OrderField).empty()) Query->SQL().Add("ORDER BY " + NomeEntreAspas(rtl::Trim(OrderField)));
        Query->Open();
        const bool pesquisa = Style == pgWordSearch;
        B_Localiza->SetVisible(pesquisa);
        Panel1->SetVisible(pesquisa);
        Pesquisar1->Enabled = pesquisa;
        // Tag has to be settled before ShowModal because FormShow reads it; the reset clears the 1
        // that an earlier Open may have left.
        Tag = 0;
        if (pesquisa) {
            PreparaPesquisa(*Query, *ComboBox1, *ComboBox2, DefaultField, DefaultOperator);
            // Runs from the end so that a deletion does not shift the entries still to be checked.
            // DefaultField was applied before this, so it counts ROWID as a field.
            for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
                if (rtl::UpperCase(ComboBox1->Items()[i]) == "ROWID") ComboBox1->Items().Delete(i);
            Tag = 1;
        }
        return ShowModal() == ui::mrOk ? Query->Fields()[ResultField - 1].Value() : rtl::Variant::Null();
    });
}

std::string TF_PesquisaGlobal5::Predicado(const std::string& operador, const std::string& valor) const {
    return MontaPredicado(operador, valor).texto;
}

void TF_PesquisaGlobal5::FormShow(rtl::TComponent*) {
    if (Tag == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(rtl::TComponent*) {
    {
        // The inner block ends the wait cursor before the form may be closed below.
        ui::WaitCursor cursor;
        AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                       CaixaEscolhida(RadioMaiuscula->Checked(), RadioMinuscula->Checked()));
        Query->Open();
    }
    // Enter, the menu and the button come through here, so a search with a single hit can close
    // the dialog at once.
    if (UmaSoLinha(*Query)) B_OK->Click();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn* column) {
    ui::WaitCursor cursor;
    OrdenaPeloCampo(*Query, column->FieldName);
    Query->Open();
}

// Works on the fields of the dataset just opened, comparing names without regard to case; hiding a
// field leaves its index and value in place.
void TF_PesquisaGlobal5::QueryAfterOpen(db::TDataSet* dataSet) {
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        if (rtl::UpperCase(dataSet->Fields()[i].FieldName()) == "ROWID") dataSet->Fields()[i].Visible = false;
}

// A text of blanks is not empty and keeps the button enabled.
void TF_PesquisaGlobal5::Word_SearchChange(rtl::TComponent*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

void TF_PesquisaGlobal5::Word_SearchKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) B_Localiza->Click();
}

void TF_PesquisaGlobal5::DBGrid1DblClick(rtl::TComponent*) { B_OK->Click(); }
void TF_PesquisaGlobal5::Pesquisar1Click(rtl::TComponent*) { B_Localiza->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(rtl::TComponent*) { PesquisaEFocaGrade(*B_Localiza, *DBGrid1); }

VALMO_DEFINE_CLASS(TF_PesquisaGlobal5, TLookupDialog, [](rtl::ClassInfo& c) {
    using F = TF_PesquisaGlobal5;
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("B_LocalizaClick", &F::B_LocalizaClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    c.Method<F>("Word_SearchChange", &F::Word_SearchChange);
    c.Method<F>("Word_SearchKeyDown", &F::Word_SearchKeyDown);
    c.Method<F>("QueryAfterOpen", &F::QueryAfterOpen);
    c.Method<F>("Pesquisar1Click", &F::Pesquisar1Click);
    c.Method<F>("Localizar1Click", &F::Localizar1Click);
    c.Field<F>("Panel1", &F::Panel1);
    c.Field<F>("ComboBox1", &F::ComboBox1);
    c.Field<F>("ComboBox2", &F::ComboBox2);
    c.Field<F>("Word_Search", &F::Word_Search);
    c.Field<F>("RadioMinuscula", &F::RadioMinuscula);
    c.Field<F>("RadioMaiuscula", &F::RadioMaiuscula);
    c.Field<F>("B_Localiza", &F::B_Localiza);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("Query", &F::Query);
    c.Field<F>("Pesquisar1", &F::Pesquisar1);
})

} // namespace base
