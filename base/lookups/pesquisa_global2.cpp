// The field-and-operator lookup dialog's behaviour; its components are in pesquisa_global2.form.
#include "base/lookups/pesquisa_global2.h"

#include "platform/ui/screen.h"

namespace base {

// Runs a modal lookup over the caller's statement. Open wraps it in an outer SELECT, opens Query
// before PreparaPesquisa receives it, and shows the form. While the form is up, a search or a
// click on a column title changes the same Query and opens it again, and Enter or a double click
// in the grid ends in B_OK. The result is read inside the lambda, while Query is still open, at
// index ResultField - 1, so ResultField 1 means the first field.
rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style) {
    return FechandoAoFim(*Query, [&] {
        EnvolveSql(*Query, "SELECT * FROM (", SQL, ")");
        Query->Open();
        const bool pesquisa = Style == pgWordSearch;
        B_Pesquisa->SetVisible(pesquisa);
        Panel1->SetVisible(pesquisa);
        Pesquisar1->Enabled = pesquisa;
        if (pesquisa) PreparaPesquisa(*Query, *ComboBox1, *ComboBox2, DefaultField, DefaultOperator);
        return ShowModal() == ui::mrOk ? Query->Fields()[ResultField - 1].Value() : rtl::Variant::Null();
    });
}

// Gives only the text part of what MontaPredicado builds; the value does not appear here as a
// literal, because it is bound.
std::string TF_PesquisaGlobal2::Predicado(const std::string& operador, const std::string& valor) const {
    return MontaPredicado(operador, valor).texto;
}

void TF_PesquisaGlobal2::FormShow(rtl::TComponent*) {
    // Without pgWordSearch the panel is hidden, so the focus is set only when the edit can take
    // it.
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(rtl::TComponent*) {
    ui::WaitCursor cursor;
    // CaixaEscolhida takes two plain bools, upper case first; swapping them would still compile
    // and reverse the user's choice.
    AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                   CaixaEscolhida(RadioMaiuscula->Checked(), RadioMinuscula->Checked()));
    Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn* column) {
    ui::WaitCursor cursor;
    OrdenaPeloCampo(*Query, column->FieldName);
    Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(rtl::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) B_OK->Click();
}

// Enter goes through the button, so typing and clicking run the same search.
void TF_PesquisaGlobal2::Word_SearchKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::Pesquisar1Click(rtl::TComponent*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(rtl::TComponent*) { PesquisaEFocaGrade(*B_Pesquisa, *DBGrid1); }

// Handlers and components are registered under text names; a renamed member needs its string and
// its pointer changed together.
VALMO_DEFINE_CLASS(TF_PesquisaGlobal2, TLookupDialog, [](rtl::ClassInfo& c) {
    using F = TF_PesquisaGlobal2;
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("B_PesquisaClick", &F::B_PesquisaClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("DBGrid1KeyDown", &F::DBGrid1KeyDown);
    c.Method<F>("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    c.Method<F>("Word_SearchKeyDown", &F::Word_SearchKeyDown);
    c.Method<F>("Pesquisar1Click", &F::Pesquisar1Click);
    c.Method<F>("Localizar1Click", &F::Localizar1Click);
    c.Field<F>("Panel1", &F::Panel1);
    c.Field<F>("ComboBox1", &F::ComboBox1);
    c.Field<F>("ComboBox2", &F::ComboBox2);
    c.Field<F>("Word_Search", &F::Word_Search);
    c.Field<F>("RadioMinuscula", &F::RadioMinuscula);
    c.Field<F>("RadioMaiuscula", &F::RadioMaiuscula);
    c.Field<F>("B_Pesquisa", &F::B_Pesquisa);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("Query", &F::Query);
    c.Field<F>("Pesquisar1", &F::Pesquisar1);
})

} // namespace base
