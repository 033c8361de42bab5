// The listing on the second report base.
#include "base/reports/listagem5.h"

#include "base/reports/grid_columns.h"

#include <algorithm>
#include <initializer_list>

namespace base {

namespace {

using db::TFieldType;

// Builds listings from three kinds of grid: a data grid, a table view and a banded table view.
// Each CriaRelatorio takes the dataset from its grid, binds it to the report, stops if there is
// none, and gathers the columns for CriaColunas to place. Alignment comes from the field's type
// and not from the grid, through one rule for the data grid and another for the views.
bool TipoEm(const db::TDataSet& dados, const std::string& campo, std::initializer_list<TFieldType> tipos) {
    const db::TField* field = dados.FindField(campo);
    return field && std::find(tipos.begin(), tipos.end(), field->DataType()) != tipos.end();
}

// Numbers go right and the rest left. A column whose field the dataset does not have counts as not
// numeric and goes left.
report::TAlignment AlinhamentoDaGrade(const db::TDataSet& dados, const std::string& campo) {
    const bool numero = TipoEm(dados, campo,
                               {TFieldType::ftSmallint, TFieldType::ftInteger, TFieldType::ftWord, TFieldType::ftFloat,
                                TFieldType::ftCurrency, TFieldType::ftBCD, TFieldType::ftLargeint});
    return numero ? report::TAlignment::taRightJustify : report::TAlignment::taLeftJustify;
}

// Unlike the data grid's rule, this one also sends strings and date-times right, so the same text
// field is aligned differently depending on the grid it is listed from. Types outside the list and
// unknown fields go left.
report::TAlignment AlinhamentoDaVisao(const db::TDataSet& dados, const std::string& campo) {
    const bool direita = TipoEm(dados, campo,
                                {TFieldType::ftString, TFieldType::ftSmallint, TFieldType::ftInteger,
                                 TFieldType::ftWord, TFieldType::ftFloat, TFieldType::ftCurrency, TFieldType::ftBCD,
                                 TFieldType::ftDateTime, TFieldType::ftLargeint});
    return direita ? report::TAlignment::taRightJustify : report::TAlignment::taLeftJustify;
}

db::TDataSet* DadosDe(const db::TDataSource* source) { return source ? source->DataSet() : nullptr; }

// One alignment serves both title and text, so that a heading stands over its values. The order of
// the given list becomes the order in the listing.
std::vector<ColunaListagem> ColunasDaVisao(const db::TDataSet& dados, const std::vector<grid::TcxGridColumn*>& lista) {
    std::vector<ColunaListagem> colunas;
    for (const grid::TcxGridColumn* c : lista) {
        const report::TAlignment alinhamento = AlinhamentoDaVisao(dados, c->DataBinding.FieldName);
        colunas.push_back({c->Caption, c->DataBinding.FieldName, c->Width, alinhamento, alinhamento});
    }
    return colunas;
}

} // namespace

void TF_Listagem5::CriaColunas(db::TDataSet& dados, const std::vector<ColunaListagem>& colunas) {
    DestinoListagem destino{
        *this, *ColumnHeaderBand1, *DetailBand1, dados, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    AdicionaColunas(destino, colunas);
}

void TF_Listagem5::CriaRelatorio(ui::TDBGrid& grid) {
    db::TDataSet* dados = DadosDe(grid.DataSource());
    SetDataSet(dados);
    if (!dados) return;
    std::vector<ColunaListagem> colunas;
    // ColunasDaGrade also returns hidden columns, and the visible mark is not consulted here, so
    // they are listed too.
    for (const ColunaGrade& c : ColunasDaGrade(grid)) {
        const report::TAlignment alinhamento = AlinhamentoDaGrade(*dados, c.campo);
        colunas.push_back({c.titulo, c.campo, c.largura, alinhamento, alinhamento});
    }
    CriaColunas(*dados, colunas);
}

void TF_Listagem5::CriaRelatorio(grid::TcxGridDBTableView& view) {
    db::TDataSet* dados = DadosDe(view.DataController.DataSource());
    SetDataSet(dados);
    if (!dados) return;
    std::vector<grid::TcxGridColumn*> todas;
    // Takes the view's columns by index, without looking at their visibility; the banded view
    // below passes only its visible ones.
    for (int i = 0; i < view.ColumnCount(); ++i)
        todas.push_back(view.Columns(i));
    CriaColunas(*dados, ColunasDaVisao(*dados, todas));
}

void TF_Listagem5::CriaRelatorio(grid::TcxGridDBBandedTableView& view) {
    db::TDataSet* dados = DadosDe(view.DataController.DataSource());
    SetDataSet(dados);
    if (!dados) return;
    CriaColunas(*dados, ColunasDaVisao(*dados, view.VisibleColumns()));
}

VALMO_DEFINE_CLASS(TF_Listagem5, TF_Relatorio_Default5, [](rtl::ClassInfo& c) {
    c.Field<TF_Listagem5>("DetailBand1", &TF_Listagem5::DetailBand1);
    c.Field<TF_Listagem5>("ColumnHeaderBand1", &TF_Listagem5::ColumnHeaderBand1);
})

} // namespace base
