// The listing of a data grid.
#include "base/reports/listagem.h"

#include "base/reports/grid_columns.h"
#include "base/reports/listing_columns.h"

namespace base {

// Turns the visible columns of a data grid into listing columns and has AdicionaColunas place them
// on the report's header and detail bands.
void TF_Listagem::CriaRelatorio(ui::TDBGrid& grid) {
    db::TDataSet* dados = grid.DataSource() ? grid.DataSource()->DataSet() : nullptr;
    // Called before the null check, so a grid without a dataset also replaces the report's earlier
    // one.
    SetDataSet(dados);
    if (!dados) return;
    std::vector<ColunaListagem> colunas;
    for (const ColunaGrade& c : ColunasDaGrade(grid))
        if (c.visivel)
            colunas.push_back({c.titulo, c.campo, c.largura, static_cast<report::TAlignment>(c.alinhamentoTitulo),
                               static_cast<report::TAlignment>(c.alinhamento)});
    // The last four are the base's own controls, passed along with the bands.
    DestinoListagem destino{
        *this, *ColumnHeaderBand1, *DetailBand1, *dados, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    AdicionaColunas(destino, colunas);
}

VALMO_DEFINE_CLASS(TF_Listagem, TF_Relatorio_Default, [](rtl::ClassInfo& c) {
    c.Field<TF_Listagem>("ColumnHeaderBand1", &TF_Listagem::ColumnHeaderBand1);
    c.Field<TF_Listagem>("DetailBand1", &TF_Listagem::DetailBand1);
})

} // namespace base
