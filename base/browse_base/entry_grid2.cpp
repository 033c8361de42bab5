// The browse base's behaviour; its components are in entry_grid2.form.
#include "base/browse_base/entry_grid2.h"

#include "base/edit_base/user_rights.h"
#include "base/filter_builder/filtro_global.h"
#include "base/reports/listagem.h"
#include "base/reports/listagem5.h"
#include "platform/db/update_sql.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace base {

namespace {

// Runs a browse screen around the SQL text of its queries. Showing the form stores the starting
// statement, applies the user's rights and opens the list. A filter builds its statement again
// from the stored one, while a title click rewrites the ORDER BY at the end of the statement in
// use. After an edit, AtualizaValueFields reads the row again through LeValueFields and puts it
// into the cached copy. Filtering and re-reading both need FormShow to have run, because it fills
// SQL_INICIAL_Filtro.
constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";

// The query a step works on; a descendant that did not set it gets an error naming the form.
db::TQuery& Informada(const ui::TForm& form, db::TQuery* query, const char* nome) {
    if (!query) throw rtl::Exception(form.Name() + ": " + nome + " não foi informada");
    return *query;
}

// A report or dialog owned by the form's application, freed when the caller is done with it.
template <typename T> rtl::ComponentPtr<T> Cria(ui::TForm& form) {
    return rtl::ComponentPtr<T>(&ui::CreateForm<T>(form.Application()));
}

} // namespace

void TF_EntryGrid2::FormCreate(rtl::TComponent*) {}

void TF_EntryGrid2::FormShow(rtl::TComponent*) {
    // MainTable stands in only when the descendant set no filter query. The statement must be
    // copied before any filter or title sort, since both rewrite the query's SQL.
    if (!MainTableFiltro) MainTableFiltro = &Informada(*this, MainTable, "MainTable");
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Application().ProcessMessages();
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays enabled and only its caption changes to viewing,
    // so Altera1 stays enabled too.
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->Enabled = B_Novo->Enabled();
    Altera1->Enabled = B_Altera->Enabled();
    Exclui1->Enabled = B_Exclui->Enabled();
    MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(rtl::TComponent*) {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(rtl::TComponent*, char32_t& key) {
    if (key != U'\r') return;
    key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_EntryGrid2::B_AlteraClick(rtl::TComponent*) {}

void TF_EntryGrid2::B_ExcluiClick(rtl::TComponent*) {}

// Passing the last extra condition keeps the user's own filter inside the restriction that
// AplicaFiltro last set.
void TF_EntryGrid2::B_FiltroClick(rtl::TComponent*) { Filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtra(Condicao, true); }

// Criteria replace one another instead of piling up, because the builder gets SQL_INICIAL_Filtro
// and not the current statement. Query and remembered values are rewritten here only after the
// builder returned a different statement.
void TF_EntryGrid2::Filtra(const std::string& condicao, bool oculto) {
    const std::string atual = Informada(*this, MainTableFiltro, "MainTableFiltro").SQL().Text();
    auto filtro = Cria<TF_FiltroGlobal>(*this);
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->CONDICAO_EXTRA = condicao;
    filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    filtro->ListFieldOrderSelect->Items().SetCommaText(ULTIMO_ORDER_BY_Filtro);
    const std::string novo = filtro->Filtro(*MainTableFiltro, oculto);
    if (rtl::SameText(novo, atual)) return;
    ULTIMO_CRITERIO_Filtro = filtro->MemoWhere->Text();
    ULTIMO_ORDER_BY_Filtro = filtro->ListFieldOrderSelect->Items().CommaText();
    if (oculto) ULTIMA_CONDICAO_EXTRA = filtro->CONDICAO_EXTRA;
    ui::WaitCursor espera;
    MainTableFiltro->SQL().Clear();
    MainTableFiltro->SQL().Add(novo);
    // Values are put back by name before the query opens; a name the new statement no longer
    // contains is passed over.
    for (const TF_FiltroGlobal::ParameterValue& kept : filtro->ParametersValues) {
        if (db::TParam* param = MainTableFiltro->Params().FindParam(kept.name)) {
            param->SetValue(kept.value);
            param->SetDataType(kept.dataType);
        }
    }
    MainTableFiltro->Open();
}

// Grid wins over both grid views, and cxGridTV over cxGridBandTV; with none set the click does
// nothing.
void TF_EntryGrid2::B_PrintClick(rtl::TComponent*) {
    const std::string titulo = "Listagem " + Caption();
    if (Grid) {
        auto listagem = Cria<TF_Listagem>(*this);
        listagem->CriaRelatorio(*Grid);
        listagem->QRLabel1->Caption = titulo;
        listagem->Preview();
    } else if (cxGridTV || cxGridBandTV) {
        auto listagem = Cria<TF_Listagem5>(*this);
        if (cxGridTV)
            listagem->CriaRelatorio(*cxGridTV);
        else
            listagem->CriaRelatorio(*cxGridBandTV);
        listagem->QRLabel1->Caption = titulo;
        listagem->Preview();
    }
}

void TF_EntryGrid2::B_SairClick(rtl::TComponent*) { Close(); }

void TF_EntryGrid2::Novo1Click(rtl::TComponent*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(rtl::TComponent*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(rtl::TComponent*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(rtl::TComponent*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(rtl::TComponent*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

void TF_EntryGrid2::OnCliqueTitulo(rtl::TComponent* sender, ui::TColumn* column) {
    auto* grid = dynamic_cast<ui::TDBGrid*>(sender);
    auto* query = grid && grid->DataSource() ? dynamic_cast<db::TQuery*>(grid->DataSource()->DataSet()) : nullptr;
    if (!query || !column) return;
    ui::WaitCursor espera;
    const std::string anterior = query->SQL().Text();
    const std::string campo = "\"" + column->FieldName + "\"";
    // The direction is read back from the statement itself, so this text must match the line added
    // below exactly; otherwise a second click would sort ascending again.
    const bool ascendente = anterior.find("ORDER BY " + campo + " ASC /* ORDER ASC */") != std::string::npos;
    const size_t marca = anterior.find(kMarcaOrderBy);
    query->SQL().BeginUpdate();
    // A first click on NOME finds no mark, so the whole statement is wrapped and gets the mark and
    // ORDER BY "NOME" ASC. The next click keeps only the text before the mark, which avoids a
    // second wrapping, and adds DESC. A third finds no ASC and sorts ascending again.
    query->SQL().SetText(marca != std::string::npos ? anterior.substr(0, marca) : "SELECT * FROM (" + anterior + ") X");
    query->SQL().Add(kMarcaOrderBy);
    query->SQL().Add("ORDER BY " + campo + (ascendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */"));
    query->SQL().EndUpdate();
    try {
        query->Open();
    } catch (...) {
        query->SQL().SetText(anterior);
        query->Open();
        throw;
    }
    // The order goes to the form that owns the query, which need not be this one, and only if that
    // form filters this query.
    auto* dono = dynamic_cast<TF_EntryGrid2*>(query->Owner());
    if (dono && dono->MainTableFiltro == query) dono->ULTIMO_ORDER_BY_Filtro = campo;
}

std::optional<std::vector<db::SqlValue>> TF_EntryGrid2::LeValueFields(const std::string& pChaveUnica) {
    db::TQuery consulta(nullptr);
    consulta.SetDatabaseName("Data_Base");
    consulta.SQL().BeginUpdate();
    // Wrapping the starting statement, not the filtered one, still finds a row that the edit moved
    // outside the current filter.
    consulta.SQL().Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
    consulta.SQL().Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
    consulta.SQL().EndUpdate();
    // Parameters are paired with MainTable's by position, the key coming last: with two in the
    // starting statement, indexes 0 and 1 are copied and index 2 takes the key. MainTable must
    // hold them in the same order.
    for (int i = 0; i < consulta.ParamCount(); ++i) {
        db::TParam& param = consulta.Params()[i];
        if (rtl::SameText(param.Name(), "pChaveUnica")) {
            const db::TField& chave = MainTable->FieldByName(pChaveUnica);
            param.SetValue(chave.Value());
            param.SetDataType(chave.DataType());
        } else if (i < MainTable->ParamCount()) {
            const db::TParam& original = MainTable->Params()[i];
            param.SetValue(original.Value());
            param.SetDataType(original.DataType());
        }
    }
    consulta.Open();
    if (consulta.IsEmpty()) return std::nullopt;
    std::vector<db::SqlValue> lidos;
    for (int i = 0; i < consulta.FieldCount(); ++i)
        lidos.push_back(consulta.Fields()[i].Data());
    return lidos;
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    auto* update = dynamic_cast<db::TUpdateSQL*>(Informada(*this, MainTable, "MainTable").UpdateObject());
    if (!update) throw rtl::Exception(Name() + ": MainTable não tem TUpdateSQL para atualizar o registro");
    const std::optional<std::vector<db::SqlValue>> lidos = LeValueFields(pChaveUnica);
    if (!lidos) return;
    // Only the cached copy changes: the dummy statement writes nothing. With other updates pending, the
    // row takes the values read as they are stored and nothing is applied, so that the others are neither
    // written nor forgotten and the row is not written back later.
    if (MainTable->UpdatesPending()) {
        MainTable->RefreshCurrentRecord(*lidos);
        return;
    }
    // ApplyUpdates sends the posted row through ModifySQL, so the real statement is set aside and
    // must return on success and on failure. If the dummy stayed, later edits would be applied
    // without writing anything.
    const std::string modificacao = update->ModifySQL().Text();
    update->ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
    try {
        MainTable->Edit();
        // Values are copied by position up to the shorter count: 12 fields and 10 values fill the
        // first 10. Field order must therefore follow column order.
        const int campos = std::min(MainTable->FieldCount(), static_cast<int>(lidos->size()));
        for (int i = 0; i < campos; ++i)
            MainTable->Fields()[i].SetData(db::SqlValue((*lidos)[static_cast<size_t>(i)]));
        MainTable->Post();
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    } catch (...) {
        update->ModifySQL().SetText(modificacao);
        throw;
    }
    update->ModifySQL().SetText(modificacao);
}

// Form resources refer to these names, so renaming a handler or component means changing its
// string here too.
VALMO_DEFINE_CLASS(TF_EntryGrid2, ui::TForm, [](rtl::ClassInfo& c) {
    using F = TF_EntryGrid2;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormDestroy", &F::FormDestroy);
    c.Method<F>("FormKeyPress", &F::FormKeyPress);
    c.Method<F>("B_AlteraClick", &F::B_AlteraClick);
    c.Method<F>("B_ExcluiClick", &F::B_ExcluiClick);
    c.Method<F>("B_FiltroClick", &F::B_FiltroClick);
    c.Method<F>("B_PrintClick", &F::B_PrintClick);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    c.Method<F>("Novo1Click", &F::Novo1Click);
    c.Method<F>("Altera1Click", &F::Altera1Click);
    c.Method<F>("Exclui1Click", &F::Exclui1Click);
    c.Method<F>("Filtro1Click", &F::Filtro1Click);
    c.Method<F>("Imprime1Click", &F::Imprime1Click);
    c.Method<F>("Sair1Click", &F::Sair1Click);
    c.Method<F>("OnCliqueTitulo", &F::OnCliqueTitulo);
    c.Field<F>("Novo1", &F::Novo1);
    c.Field<F>("Altera1", &F::Altera1);
    c.Field<F>("Exclui1", &F::Exclui1);
    c.Field<F>("Filtro1", &F::Filtro1);
    c.Field<F>("Imprime1", &F::Imprime1);
    c.Field<F>("Sair1", &F::Sair1);
    c.Field<F>("B_Novo", &F::B_Novo);
    c.Field<F>("B_Altera", &F::B_Altera);
    c.Field<F>("B_Exclui", &F::B_Exclui);
    c.Field<F>("B_Filtro", &F::B_Filtro);
    c.Field<F>("B_Print", &F::B_Print);
    c.Field<F>("B_Sair", &F::B_Sair);
})

} // namespace base
