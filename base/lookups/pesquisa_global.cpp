// The word-search lookup dialog's behaviour; its components are in pesquisa_global.form.
#include "base/lookups/pesquisa_global.h"

#include "base/lookups/ordena_por_coluna.h"
#include "platform/rtl/text.h"

namespace base {

// Runs a modal lookup over a caller's statement and returns one field of the row accepted with OK.
// Pesquisa stores the statement and options and calls Open; FormShow then fills the grid, either
// through the word search or by opening the query directly. On OK the row's fields are copied to
// Results while the query is still open, because FechandoAoFim closes it before the caller gets
// the value. Any other ending returns Null and leaves Results unchanged.
rtl::Variant TF_PesquisaGlobal::Open() {
    return FechandoAoFim(*Query, [&] {
        if (ShowModal() != ui::mrOk) return rtl::Variant::Null();
        Results.clear();
        for (int i = 0; i < Query->FieldCount(); ++i)
            Results.push_back(Query->Fields()[i].Value());
        return Query->Fields()[ResultField - 1].Value();
    });
}

// Indexes run from 1 to the number of fields copied, so every index raises until a row has been
// accepted.
rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    return Results[index - 1];
}

void TF_PesquisaGlobal::FormShow(rtl::TComponent*) {
    Pesquisar1->Enabled = WordSearch;
    // Cleared before the first search, so a word left from an earlier showing does not filter it;
    // the empty word becomes "%%" or "%".
    Word_Search->SetText("");
    if (WordSearch) {
        Panel1->SetVisible(true);
        Word_Search->SetFocus();
        B_PesquisaClick(B_Pesquisa);
    } else {
        Panel1->SetVisible(false);
        Query->Close();
        Query->Open();
    }
}

// Typing "ana " searches for "%ANA%", or "ANA%" with RadioButton2 and "%ANA" with RadioButton3.
// The statement must have a WordSearch parameter, and its column side must be upper-cased too if
// case is to be ignored.
void TF_PesquisaGlobal::B_PesquisaClick(rtl::TComponent*) {
    const std::string texto = rtl::Trim(rtl::AnsiUpperCase(Word_Search->Text()));
    std::string valor = "%" + texto + "%";
    if (RadioButton2->Checked()) valor = texto + "%";
    if (RadioButton3->Checked()) valor = "%" + texto;
    Query->Close();
    Query->ParamByName("WordSearch").SetAsString(valor);
    Query->Open();
}

void TF_PesquisaGlobal::DBGrid1DblClick(rtl::TComponent*) { B_OK->Click(); }
void TF_PesquisaGlobal::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn* column) { OrdenaPorColuna(*DBGrid1, *column); }
void TF_PesquisaGlobal::Pesquisar1Click(rtl::TComponent*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click(rtl::TComponent*) { PesquisaEFocaGrade(*B_Pesquisa, *DBGrid1); }

rtl::Variant TF_PesquisaGlobal::Pesquisa(const std::string& sql, int resultField, bool wordSearch,
                                         const std::function<void(db::TQuery&)>& parametros) {
    Query->Close();
    Query->SQL().SetText(sql);
    // The statement is set first so that the callback can bind its parameters.
    if (parametros) parametros(*Query);
    ResultField = resultField;
    // FormShow reads this flag, so it must be set before Open shows the form.
    WordSearch = wordSearch;
    return Open();
}

// Ties each name to its handler or component pointer; a renamed member needs its string kept in
// step with the form.
VALMO_DEFINE_CLASS(TF_PesquisaGlobal, TLookupDialog, [](rtl::ClassInfo& c) {
    using F = TF_PesquisaGlobal;
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("B_PesquisaClick", &F::B_PesquisaClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    c.Method<F>("Pesquisar1Click", &F::Pesquisar1Click);
    c.Method<F>("Pesquisar2Click", &F::Pesquisar2Click);
    c.Field<F>("Panel1", &F::Panel1);
    c.Field<F>("Word_Search", &F::Word_Search);
    c.Field<F>("RadioButton1", &F::RadioButton1);
    c.Field<F>("RadioButton2", &F::RadioButton2);
    c.Field<F>("RadioButton3", &F::RadioButton3);
    c.Field<F>("B_Pesquisa", &F::B_Pesquisa);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("Query", &F::Query);
    c.Field<F>("Pesquisar1", &F::Pesquisar1);
})

} // namespace base
