// The filter builder's behaviour; its components and captions are in filtro_global.form.
#include "base/filter_builder/filtro_global.h"

#include "base/lookups/sql_quoting.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <functional>
#include <typeinfo>

namespace base {

namespace {

// Builds a SELECT from a base statement, a typed condition and a chosen order, and has the
// database check it before handing it back. Filtro loads the query's parameters and fields into
// the form; the buttons then append SQL text to MemoWhere or move field names between the two
// order lists. B_OKClick assembles the parts, tries them through Query1 and stores the statement
// in ResultCommand. The inputs preset by the caller must be in place before Filtro runs, because
// its hidden mode goes straight to that step.
const char* const kSelecioneCampo = "Selecione um campo disponível!";
const char* const kDesc = " desc";

bool EmBranco(const std::string& texto) { return rtl::Trim(texto).empty(); }

// The suffix has five characters, and the size test keeps the subtraction from wrapping: "NOME
// desc" is compared from position 4, while "desc" alone is too short and gives false.
bool TerminaEmDesc(const std::string& item) { return item.size() >= 5 && item.compare(item.size() - 5, 5, kDesc) == 0; }

std::string SemDesc(const std::string& item) { return TerminaEmDesc(item) ? item.substr(0, item.size() - 5) : item; }

void ErroSelecao() { ui::MessageDlg(kSelecioneCampo, ui::TMsgDlgType::mtError, ui::mbOK); }

// Moves the selected entry of one list to the end of the other; without a selection nothing happens.
void MoveSelecionado(ui::TListBox& de, ui::TListBox& para, const std::function<std::string(std::string)>& item) {
    const int index = de.ItemIndex();
    if (index < 0) return;
    // Copied first, because the entry no longer exists after Delete.
    const std::string texto = de.Items()[index];
    de.Items().Delete(index);
    // With the selection cleared, another click moves nothing until the user selects again.
    de.SetItemIndex(-1);
    para.Items().Add(item(texto));
}

} // namespace

std::string TF_FiltroGlobal::Filtro(db::TQuery& MainTable, bool Oculto) {
    MTable = &MainTable;
    // The form can be used for several calls, so values of an earlier query must not remain.
    ParametersValues.clear();
    ParametersCount = MainTable.ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const db::TParam& p = MainTable.Params()[i];
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    }
    ListFieldWhere->Items().Clear();
    ListFieldOrder->Items().Clear();
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const std::string nome = MainTable.Fields()[i].FieldName();
        ListFieldWhere->Items().Add(nome);
        const rtl::TStrings& escolhidos = ListFieldOrderSelect->Items();
        // A field already chosen, plain or with the suffix, is not offered again: with "NOME desc"
        // in the chosen list, NOME is left out here.
        if (escolhidos.IndexOf(nome) < 0 && escolhidos.IndexOf(nome + kDesc) < 0) ListFieldOrder->Items().Add(nome);
    }
    // Kept so that SpeedButton2Click can bring back the criterion the dialog opened with.
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        // This either fills ResultCommand or leaves by the abort, so the return below hands back a
        // statement that has been tried.
        B_OKClick(B_OK);
        return ResultCommand;
    }
    return ShowModal() == ui::mrOk ? ResultCommand : MainTable.SQL().Text();
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
    const int index = ListFieldWhere->ItemIndex();
    return index < 0 ? std::string() : ListFieldWhere->Items()[index];
}

// The exact class of the field decides: text is quoted, a date becomes a TO_DATE call, and a value
// of another class or of an unknown field goes in as typed.
std::string TF_FiltroGlobal::FormataValor(const std::string& campo, const std::string& valor) const {
    const db::TField* field = MTable ? MTable->FindField(campo) : nullptr;
    if (field && typeid(*field) == typeid(db::TStringField)) return TextoEntreAspas(valor);
    if (field && typeid(*field) == typeid(db::TDateTimeField)) {
        rtl::TFormatSettings formato;
        formato.ShortDateFormat = "dd/mm/yyyy";
        formato.DateSeparator = '/';
        rtl::TDateTime data = 0;
        if (!rtl::TryStrToDate(valor, data, formato)) {
            ui::MessageDlg("Data Inválida!\rEstilo válido : DD/MM/AAAA", ui::TMsgDlgType::mtError, ui::mbOK);
            // Callers format the value before they append, so the abort leaves the criterion
            // unchanged.
            rtl::Abort();
        }
        // The date is written again with two-digit day and month: 5/3/2024 becomes 05/03/2024.
        // Oracle accepts the slashes although the mask has hyphens.
        return "TO_DATE(" + TextoEntreAspas(rtl::FormatDateTime("dd/mm/yyyy", data, formato)) + ", 'DD-MM-YYYY')";
    }
    return valor;
}

// Text goes to the end of the memo, not to the cursor, and each piece brings its own leading
// space.
void TF_FiltroGlobal::Acrescenta(const std::string& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }

// Serves all the comparison buttons. The table gives only the prompt's title; the operator is the
// button's caption, which must therefore be valid SQL.
void TF_FiltroGlobal::ComparacaoClick(rtl::TComponent* sender) {
    struct Comparacao {
        const char* botao;
        const char* titulo;
    };
    static const Comparacao kComparacoes[] = {
        {"SpeedButton3", "Valor igual a"}, {"SpeedButton6", "Diferente de"},      {"SpeedButton14", "Menor que"},
        {"SpeedButton16", "Maior que"},    {"SpeedButton13", "Menor ou igual a"}, {"SpeedButton15", "Maior ou igual a"},
    };
    auto* botao = dynamic_cast<ui::TSpeedButton*>(sender);
    if (!botao) return;
    std::string titulo;
    for (const Comparacao& c : kComparacoes)
        if (botao->Name() == c.botao) titulo = c.titulo;
    const std::string valor = ui::InputBox(titulo, "", "");
    const std::string campo = CampoSelecionado();
    if (campo.empty()) return ErroSelecao();
    // An empty answer adds nothing to the criterion.
    if (valor.empty()) return;
    Acrescenta(" " + NomeEntreAspas(campo) + " " + botao->Caption() + " " + FormataValor(campo, valor));
}

// The mode runs from 1 to 3 and indexes the titles after subtracting 1. For the value AB the
// patterns are AB%, %AB% and %AB. The pattern is quoted as text whatever the field's class.
void TF_FiltroGlobal::InsereLike(int modo) {
    const std::string campo = CampoSelecionado();
    if (campo.empty()) throw rtl::Exception("Nenhum campo foi selecionado !");
    static const char* const kTitulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const std::string valor = rtl::Trim(ui::InputBox(kTitulos[modo - 1], "", ""));
    if (valor.empty()) return;
    const std::string padrao = modo == 1 ? valor + "%" : modo == 2 ? "%" + valor + "%" : "%" + valor;
    Acrescenta(" " + NomeEntreAspas(campo) + " like " + TextoEntreAspas(padrao));
}

void TF_FiltroGlobal::SpeedButton7Click(rtl::TComponent*) { InsereLike(1); }
void TF_FiltroGlobal::SpeedButton11Click(rtl::TComponent*) { InsereLike(2); }
void TF_FiltroGlobal::SpeedButton10Click(rtl::TComponent*) { InsereLike(3); }

void TF_FiltroGlobal::SpeedButton12Click(rtl::TComponent*) {
    const std::string campo = CampoSelecionado();
    if (campo.empty()) return ErroSelecao();
    // Both limits are formatted before anything is appended, so an invalid date in either leaves
    // no half-written range.
    const std::string inicial = FormataValor(campo, ui::InputBox("Valor Inicial", "", ""));
    const std::string final = FormataValor(campo, ui::InputBox("Valor Final", "", ""));
    Acrescenta(" " + NomeEntreAspas(campo) + " BETWEEN " + inicial + " AND " + final);
}

void TF_FiltroGlobal::SpeedButton4Click(rtl::TComponent*) { Acrescenta(" ( "); }
void TF_FiltroGlobal::SpeedButton5Click(rtl::TComponent*) { Acrescenta(" ) "); }
void TF_FiltroGlobal::SpeedButton9Click(rtl::TComponent*) { Acrescenta(" AND "); }
void TF_FiltroGlobal::SpeedButton8Click(rtl::TComponent*) { Acrescenta(" OR "); }
void TF_FiltroGlobal::SpeedButton1Click(rtl::TComponent*) { MemoWhere->SetText(""); }
void TF_FiltroGlobal::SpeedButton2Click(rtl::TComponent*) { MemoWhere->SetText(StrWhere); }

void TF_FiltroGlobal::B_adicionaClick(rtl::TComponent*) {
    const bool desc = ckDesc->Checked();
    // The direction is stored as a suffix of the list entry itself, which is how B_OKClick and the
    // caller find it.
    MoveSelecionado(*ListFieldOrder, *ListFieldOrderSelect,
                    [desc](std::string item) { return desc ? item + kDesc : item; });
}

void TF_FiltroGlobal::B_RemoveClick(rtl::TComponent*) {
    // The suffix is removed so that the field returns to the available list under its plain name.
    MoveSelecionado(*ListFieldOrderSelect, *ListFieldOrder, SemDesc);
}

void TF_FiltroGlobal::ListFieldOrderDblClick(rtl::TComponent*) { B_adiciona->Click(); }
void TF_FiltroGlobal::ListFieldOrderSelectDblClick(rtl::TComponent*) { B_Remove->Click(); }

void TF_FiltroGlobal::B_OKClick(rtl::TComponent*) {
    const std::string criterio = MemoWhere->Text();
    std::string condicao;
    // Each part gets its own parentheses so that an OR stays inside it: A = 1 OR B = 2 with the
    // extra C = 3 gives (A = 1 OR B = 2) AND (C = 3).
    if (!EmBranco(criterio) && !EmBranco(CONDICAO_EXTRA))
        condicao = "(" + criterio + ") AND (" + CONDICAO_EXTRA + ")";
    else if (!EmBranco(criterio))
        condicao = "(" + criterio + ")";
    else if (!EmBranco(CONDICAO_EXTRA))
        condicao = "(" + CONDICAO_EXTRA + ")";

    std::string ordem;
    if (ListFieldOrderSelect->Items().Count() > 0)
        ordem = rtl::StringReplaceAll(rtl::Trim(ListFieldOrderSelect->Items().CommaText()), " desc\"", "\" desc");

    // As a subquery, the base statement may have its own conditions and joins; the new condition
    // and order work on its result columns.
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    const std::string onde = EmBranco(condicao) ? std::string() : " where " + rtl::Trim(condicao);
    // The leading SQL comment also separates the clause from the text before it, which ends
    // without a space.
    const std::string ordenacao = ordem.empty() ? std::string() : "/* Clausula ORDER BY */ order by " + ordem;

    try {
        Query1->Close();
        // The condition 1 = 0 makes the database check names and syntax without returning rows.
        Query1->SQL().SetText(base + (onde.empty() ? " where 1 = 0" : onde + " and 1 = 0") + ordenacao);
        for (const ParameterValue& p : ParametersValues) {
            // Parameters are matched by name, and one that the tried statement does not contain is
            // skipped.
            if (db::TParam* param = Query1->Params().FindParam(p.name)) {
                param->SetValue(p.value);
                param->SetDataType(p.dataType);
            }
        }
        Query1->Open();
        Query1->Close();
    } catch (const rtl::Exception& e) {
        Query1->Close();
        ui::MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + e.Message(),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        // The modal result and ResultCommand are not set on this path, so an open dialog stays
        // open for a correction.
        rtl::Abort();
    }
    // The stored statement is built anew from the same parts, without the 1 = 0 of the trial.
    ResultCommand = base + onde + ordenacao;
    SetModalResult(ui::mrOk);
}

// Filtro then returns the query's current SQL text and ignores ResultCommand.
void TF_FiltroGlobal::B_CancelaClick(rtl::TComponent*) { SetModalResult(ui::mrCancel); }

// The strings are the names under which handlers and components are found, so they must change
// together with the members.
VALMO_DEFINE_CLASS(TF_FiltroGlobal, ui::TForm, [](rtl::ClassInfo& c) {
    using F = TF_FiltroGlobal;
    c.Method<F>("B_OKClick", &F::B_OKClick);
    c.Method<F>("B_CancelaClick", &F::B_CancelaClick);
    c.Method<F>("B_adicionaClick", &F::B_adicionaClick);
    c.Method<F>("B_RemoveClick", &F::B_RemoveClick);
    c.Method<F>("ListFieldOrderDblClick", &F::ListFieldOrderDblClick);
    c.Method<F>("ListFieldOrderSelectDblClick", &F::ListFieldOrderSelectDblClick);
    c.Method<F>("SpeedButton1Click", &F::SpeedButton1Click);
    c.Method<F>("SpeedButton2Click", &F::SpeedButton2Click);
    c.Method<F>("ComparacaoClick", &F::ComparacaoClick);
    c.Method<F>("SpeedButton4Click", &F::SpeedButton4Click);
    c.Method<F>("SpeedButton5Click", &F::SpeedButton5Click);
    c.Method<F>("SpeedButton9Click", &F::SpeedButton9Click);
    c.Method<F>("SpeedButton8Click", &F::SpeedButton8Click);
    c.Method<F>("SpeedButton7Click", &F::SpeedButton7Click);
    c.Method<F>("SpeedButton11Click", &F::SpeedButton11Click);
    c.Method<F>("SpeedButton10Click", &F::SpeedButton10Click);
    c.Method<F>("SpeedButton12Click", &F::SpeedButton12Click);
    c.Field<F>("PageControl1", &F::PageControl1);
    c.Field<F>("ListFieldOrder", &F::ListFieldOrder);
    c.Field<F>("ListFieldOrderSelect", &F::ListFieldOrderSelect);
    c.Field<F>("MemoWhere", &F::MemoWhere);
    c.Field<F>("ListFieldWhere", &F::ListFieldWhere);
    c.Field<F>("ckDesc", &F::ckDesc);
    c.Field<F>("B_adiciona", &F::B_adiciona);
    c.Field<F>("B_Remove", &F::B_Remove);
    c.Field<F>("B_OK", &F::B_OK);
    c.Field<F>("Query1", &F::Query1);
})

} // namespace base
