// The multi-select lookup's behaviour; its components are in pesquisa_global5_report.form.
#include "base/lookups/pesquisa_global5_report.h"

#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

namespace base {

namespace {

// The grid's columns: the tick column at 0, the data columns at 1 to 9, the active flag after them.
constexpr int kUltimaColunaDados = 9;
constexpr ui::TColor kFundoSelecionado = 6956042;

} // namespace

grid::TcxGridColumn& TF_PesquisaGlobal5Report::Coluna(int posicao) const {
    return *cxGrid1DBTableView1->Columns(posicao);
}

// Starts again from the caller's statement, so that conditions added by an earlier search do not
// pile up. The alias T is needed by the T.* in front.
void TF_PesquisaGlobal5Report::MontaSqlBase() {
    EnvolveSql(*Query, "SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ");
}

// The parameters must outlive ShowModal on OK, because Escolhidos still reads ResultField and the
// selection mode; they are reset only after that. On cancel FormCloseQuery has already reset them
// and the pointer returned is null. An OK with no row ticked among several gives an empty list
// instead, so callers can tell the two apart.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        return FechandoAoFim(*Query, [this] {
            PreparaGrade();
            if (ShowModal() != ui::mrOk) return std::unique_ptr<rtl::TStringList>();
            std::unique_ptr<rtl::TStringList> lista = Escolhidos();
            ReiniciaParametros();
            return lista;
        });
    } catch (...) {
        ReiniciaParametros();
        throw;
    }
}

void TF_PesquisaGlobal5Report::PreparaGrade() {
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multipla);
    // Without multiple selection the loops below start at column 1 and never touch the tick
    // column, so its visibility is set here.
    grdColunSelecionado->Visible = multipla;
    // The name found is written back into the parameters, because B_LocalizaClick builds its
    // condition from it later. A name given by the caller is kept.
    if (p.nomeCampoAtivo.empty() && rtl::UpperCase(p.Sql).find("ATIVO") != std::string::npos)
        p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    // This separate column lets the cell drawing read the flag even though the data column that
    // shows it is hidden below.
    if (!p.nomeCampoAtivo.empty()) grdAtivo->DataBinding.FieldName = p.nomeCampoAtivo;

    MontaSqlBase();
    Query->Open();
    B_Localiza->SetVisible(true);
    Panel1->SetVisible(true);
    Pesquisar1->Enabled = true;
    ComboBox1->Items().Clear();
    const int campos = Query->FieldCount();
    const int primeira = multipla ? 0 : 1;
    // With multiple selection the fields start at column 0, so ten fit (0 + 10 - 1 = 9); without
    // it they start at column 1 and nine fit (1 + 9 - 1 = 9). The active flag counts too. The
    // exception leaves through Open, which resets the parameters.
    if (primeira + campos - 1 > kUltimaColunaDados)
        throw rtl::Exception("A pesquisa mostra no máximo " + std::to_string(kUltimaColunaDados + 1 - primeira) +
                             " colunas; a instrução tem " + std::to_string(campos));
    for (int i = 0; i < campos; ++i) {
        ComboBox1->Items().Add(Query->Fields()[i].FieldName());
        Coluna(primeira + i).DataBinding.FieldName = Query->Fields()[i].FieldName();
        Coluna(primeira + i).Visible = true;
    }
    const int ativo = ComboBox1->Items().IndexOf(p.nomeCampoAtivo);
    if (!p.nomeCampoAtivo.empty() && ativo >= 0) ComboBox1->Items().Delete(ativo);
    // Hides the unused columns and, because the flag comes last and has just left the list, the
    // flag's column too. With SEL, CODIGO, NOME and ATIVO the fields fill columns 0 to 3, three
    // names remain, and hiding starts at 3 + 0 = 3, which is ATIVO.
    for (int posicao = ComboBox1->Items().Count() + primeira; posicao <= kUltimaColunaDados; ++posicao)
        Coluna(posicao).Visible = false;
    if (multipla) grdColunSelecionado->Caption.clear();
    cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = ComboBox1->Items().Count() <= 3;
    // SEL leaves the list only now, because the count above needs it to stand for column 0;
    // removed earlier, the last data column would be hidden as well.
    if (multipla) {
        const int sel = ComboBox1->Items().IndexOf("SEL");
        if (sel >= 0) ComboBox1->Items().Delete(sel);
    }
    // DefaultField counts the list as it is now, without SEL and the flag: with SEL, CODIGO and
    // NOME, the default 2 selects index 1, NOME.
    ComboBox1->SetItemIndex(p.DefaultField - 1);
    ComboBox2->SetItemIndex(p.DefaultOperator - 1);
    Tag = 1;
}

// With multiple selection SEL holds index 0, so ResultField is used as the index unchanged: 1 is
// the first field after SEL. Without it, 1 is subtracted.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Escolhidos() {
    const TParametrosPesquisa& p = parametrosPesquisa;
    auto lista = std::make_unique<rtl::TStringList>();
    if (!p.utilizaMultiplasSelecao) {
        lista->Add(Query->Fields()[p.ResultField - 1].AsString());
        return lista;
    }
    // The loop only moves forward, so it must start at the first row, wherever the user left the
    // cursor.
    Query->First();
    // A lone row is returned whether ticked or not, which is what lets B_LocalizaClick accept a
    // single hit without setting SEL.
    if (Query->RecordCount() == 1) {
        lista->Add(Query->Fields()[p.ResultField].AsString());
        return lista;
    }
    for (; !Query->Eof(); Query->Next())
        if (Query->FieldByName("SEL").AsInteger() == 1) lista->Add(Query->Fields()[p.ResultField].AsString());
    return lista;
}

std::string TF_PesquisaGlobal5Report::Predicado(const std::string& operador, const std::string& valor) const {
    return MontaPredicado(operador, valor).texto;
}

void TF_PesquisaGlobal5Report::FormCreate(rtl::TComponent*) { ReiniciaParametros(); }

// On OK the parameters are kept, since Open still needs them to collect the values.
void TF_PesquisaGlobal5Report::FormCloseQuery(rtl::TComponent*, bool&) {
    if (ModalResult() != ui::mrOk) ReiniciaParametros();
}

void TF_PesquisaGlobal5Report::FormShow(rtl::TComponent*) {
    if (Tag == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        cxGrid1->SetFocus();
    }
    // Both boxes are set before the one search runs: their own clicks would search on each change.
    marcandoSituacao_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    marcandoSituacao_ = false;
    // Calls the handler directly, so the first search also runs with an empty search text. If it
    // finds one row, the dialog is accepted while it is being shown.
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::chkAtivosClick(rtl::TComponent*) {
    if (!marcandoSituacao_) B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(rtl::TComponent*) {
    const bool situacao = pnlAtivo->Visible();
    // With neither box ticked the search stops before Query is touched, so the rows on screen
    // stay.
    if (situacao && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::TMsgDlgType::mtInformation,
                       ui::mbOK);
        return;
    }
    {
        ui::WaitCursor cursor;
        // The order matters: the base statement first, then the search condition, and last the
        // line that begins with AND and continues that condition.
        MontaSqlBase();
        AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                       CaixaEscolhida(RadioMaiuscula->Checked(), RadioMinuscula->Checked()));
        if (situacao) {
            const std::string& campo = parametrosPesquisa.nomeCampoAtivo;
            const bool ativos = chkAtivos->Checked(), inativos = chkInativos->Checked();
            // Both boxes ticked means no restriction, so an empty line is added; one box alone
            // asks for 1 (active) or 0 (inactive).
            Query->SQL().Add(ativos && !inativos   ? " AND " + campo + " = 1 "
                             : inativos && !ativos ? " AND " + campo + " = 0 "
                                                   : std::string());
        }
        // Query is closed first so that Open runs the new text.
        Query->Close();
        Query->Open();
    }
    if (UmaSoLinha(*Query)) B_OK->Click();
}

// Focusing a grid row makes it the record that Edit and Post work on, so the loop covers the rows
// of the current search. The record number is kept and restored so that the user's place does not
// change. marca is a plain function pointer, so a lambda passed here cannot capture anything.
void TF_PesquisaGlobal5Report::MarcaLinhas(int (*marca)(int atual)) {
    if (!Query->Active()) Query->Open();
    if (Query->IsEmpty()) return;
    const int marcador = Query->RecNo();
    grid::TcxGridTableView& view = *cxGrid1DBTableView1;
    for (int row = 0; row < view.RowCount(); ++row) {
        view.SetFocusedRow(row);
        Query->Edit();
        db::TField& sel = Query->FieldByName("SEL");
        sel.SetAsInteger(marca(sel.AsInteger()));
        Query->Post();
    }
    Query->SetRecNo(marcador);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(rtl::TComponent*) {
    MarcaLinhas([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(rtl::TComponent*) {
    MarcaLinhas([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(rtl::TComponent*) {
    // Any value other than 1 counts as not ticked and becomes 1.
    MarcaLinhas([](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(rtl::TComponent*) {
    if (Query->IsEmpty()) return;
    // The row is ticked before OK because Escolhidos collects by SEL; rows ticked earlier are
    // returned along with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->Edit();
        Query->FieldByName("SEL").SetAsInteger(1);
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(rtl::TComponent*, ui::TCanvas& canvas,
                                                                 const grid::TcxCustomDrawCell& cell, bool&) {
    // Selection wins over the flag colour. Otherwise a row whose flag text is not exactly "1", an
    // empty one included, is drawn in red.
    if (cell.selected) {
        canvas.Brush.Color = kFundoSelecionado;
        canvas.Font.Color = ui::clWhite;
    } else if (pnlAtivo->Visible() && cxGrid1DBTableView1->CellText(cell.row, *grdAtivo) != "1") {
        canvas.Font.Color = ui::clRed;
    } else {
        canvas.Font.Color = ui::clBlack;
    }
}

void TF_PesquisaGlobal5Report::Word_SearchChange(rtl::TComponent*) {
    B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(rtl::TComponent*) { B_Localiza->Click(); }

void TF_PesquisaGlobal5Report::Localizar1Click(rtl::TComponent*) { PesquisaEFocaGrade(*B_Localiza, *cxGrid1); }

VALMO_DEFINE_CLASS(TF_PesquisaGlobal5Report, TLookupDialog, [](rtl::ClassInfo& c) {
    using F = TF_PesquisaGlobal5Report;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormCloseQuery", &F::FormCloseQuery);
    c.Method<F>("B_LocalizaClick", &F::B_LocalizaClick);
    c.Method<F>("b_SelecionarTodosClick", &F::b_SelecionarTodosClick);
    c.Method<F>("b_DesmarcarTodosClick", &F::b_DesmarcarTodosClick);
    c.Method<F>("b_InverterSelecaoClick", &F::b_InverterSelecaoClick);
    c.Method<F>("cxGrid1DBTableView1DblClick", &F::cxGrid1DBTableView1DblClick);
    c.Method<F>("cxGrid1DBTableView1CustomDrawCell", &F::cxGrid1DBTableView1CustomDrawCell);
    c.Method<F>("Word_SearchChange", &F::Word_SearchChange);
    c.Method<F>("Word_SearchKeyDown", &F::Word_SearchKeyDown);
    c.Method<F>("chkAtivosClick", &F::chkAtivosClick);
    c.Method<F>("Pesquisar1Click", &F::Pesquisar1Click);
    c.Method<F>("Localizar1Click", &F::Localizar1Click);
    c.Field<F>("Panel1", &F::Panel1);
    c.Field<F>("ComboBox1", &F::ComboBox1);
    c.Field<F>("ComboBox2", &F::ComboBox2);
    c.Field<F>("Word_Search", &F::Word_Search);
    c.Field<F>("RadioMaiuscula", &F::RadioMaiuscula);
    c.Field<F>("RadioMinuscula", &F::RadioMinuscula);
    c.Field<F>("pnlAtivo", &F::pnlAtivo);
    c.Field<F>("chkAtivos", &F::chkAtivos);
    c.Field<F>("chkInativos", &F::chkInativos);
    c.Field<F>("pnlMultiplasSelecao", &F::pnlMultiplasSelecao);
    c.Field<F>("B_Localiza", &F::B_Localiza);
    c.Field<F>("cxGrid1", &F::cxGrid1);
    c.Field<F>("cxGrid1DBTableView1", &F::cxGrid1DBTableView1);
    c.Field<F>("grdColunSelecionado", &F::grdColunSelecionado);
    c.Field<F>("grdAtivo", &F::grdAtivo);
    c.Field<F>("Query", &F::Query);
    c.Field<F>("Pesquisar1", &F::Pesquisar1);
})

} // namespace base
