// The base of the browse screens: a tool bar with Novo, Altera, Exclui, Filtro, Imprime and Sair over the
// list a descendant places on the form; it reads the user's rights when the screen shows, filters and
// orders the list through the filter builder, sorts by a click on a column title, prints the list as a
// listing and refreshes one row from the database after the descendant's edit dialog saved it.
#pragma once

#include "platform/db/query.h"
#include "platform/grid/views/table_view.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <optional>
#include <string>
#include <vector>

namespace base {

class TF_EntryGrid2 : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_EntryGrid2)
public:
    explicit TF_EntryGrid2(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TMenuItem* Filtro1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TToolButton* B_Novo = nullptr;
    ui::TToolButton* B_Altera = nullptr;
    ui::TToolButton* B_Exclui = nullptr;
    ui::TToolButton* B_Filtro = nullptr;
    ui::TToolButton* B_Print = nullptr;
    ui::TToolButton* B_Sair = nullptr;

    // The statement of MainTableFiltro when the screen showed; every filter starts again from it.
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    // The last order as comma-separated field names (" desc" after a descending one).
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    // The query that filters and title sorts rewrite; MainTable when the descendant sets none.
    db::TQuery* MainTableFiltro = nullptr;
    // What B_PrintClick lists, the first one set.
    ui::TDBGrid* Grid = nullptr;
    grid::TcxGridDBTableView* cxGridTV = nullptr;
    grid::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    // The browsed query (cached updates, with an update-SQL object); set by the descendant.
    db::TQuery* MainTable = nullptr;

    void SetMaintableFiltro(db::TQuery* Query) { MainTableFiltro = Query; }
    const std::string& GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    const std::string& GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Applies the last filter again without showing the filter builder, with Condicao as the extra
    // condition; a statement the builder refuses ends with the silent abort after its message.
    void AplicaFiltro(const std::string& Condicao);
    // Re-reads the current row of MainTable from the database by its key column (the caller's own
    // constant name) into the cached copy only: other pending cached updates are neither applied nor
    // discarded. Nothing changes when the key no longer matches a row.
    void AtualizaValueFields(const std::string& pChaveUnica);
    // The current row of MainTable as the database holds it now (in column order), read by its key column as
    // AtualizaValueFields reads it; nothing when the key no longer matches a row.
    std::optional<std::vector<db::SqlValue>> LeValueFields(const std::string& pChaveUnica);

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormDestroy(rtl::TComponent* sender);
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    void B_AlteraClick(rtl::TComponent* sender);
    void B_ExcluiClick(rtl::TComponent* sender);
    void B_FiltroClick(rtl::TComponent* sender);
    void B_PrintClick(rtl::TComponent* sender);
    void B_SairClick(rtl::TComponent* sender);
    void Novo1Click(rtl::TComponent* sender);
    void Altera1Click(rtl::TComponent* sender);
    void Exclui1Click(rtl::TComponent* sender);
    void Filtro1Click(rtl::TComponent* sender);
    void Imprime1Click(rtl::TComponent* sender);
    void Sair1Click(rtl::TComponent* sender);
    // A grid's title click: orders the grid's query by the column, ascending, then descending on the next
    // click of the same column. A statement the database refuses is put back and the error passed on.
    void OnCliqueTitulo(rtl::TComponent* sender, ui::TColumn* column);

private:
    void Filtra(const std::string& condicao, bool oculto);
};

} // namespace base
