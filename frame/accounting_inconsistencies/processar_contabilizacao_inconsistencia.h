// The screen "Inconsistências Contábeis": the accounting inconsistencies that the on-line accounting
// recorded, in a grid with their count, and their printed report.
#pragma once

#include "base/forms/single_form5.h"
#include "frame/accounting_inconsistencies/relatorio_inconsistencia_contabil.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/grid/views/grid_control.h"
#include "platform/grid/views/table_view.h"

#include <string>

namespace frame {

class TF_ProcessarContabilizacaoInconsistencia : public base::TF_Single_Form5 {
    VALMO_COMPONENT_CLASS(TF_ProcessarContabilizacaoInconsistencia)
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* owner) : base::TF_Single_Form5(owner) {}

    db::TDataSource* DS_Inconsistencia = nullptr;
    db::TQuery* Q_Inconsistencia = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    grid::TcxGrid* cxGrid1 = nullptr;
    grid::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    grid::TcxGridLevel* cxGrid1Level1 = nullptr;
    // The report on Q_Inconsistencia, owned by the screen.
    TF_Relatorio_Inconsistencia_Contabil* Relatorio = nullptr;

    // After the base's: the company's name and today's period on the server, and the report.
    void FormCreate(rtl::TComponent* sender);
    // The report's logo step, then the company and period in its header.
    void RelatorioBeforePrint(rtl::TComponent* sender, bool& printReport);
    // Prints the report on the printer, without preview.
    void B_ImprimeClick(rtl::TComponent* sender);

private:
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;
};

} // namespace frame
