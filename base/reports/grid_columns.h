// The columns a data grid shows, declared or made from the dataset's visible fields, as listings read them.
#pragma once

#include "platform/ui/data/dbgrid.h"

#include <string>
#include <vector>

namespace base {

struct ColunaGrade {
    std::string titulo;
    std::string campo;
    int largura = 0;
    int alinhamentoTitulo = 0; // taLeftJustify, taRightJustify, taCenter
    int alinhamento = 0;
    bool visivel = true;
};

// Every column in grid order, hidden ones included (marked). A column made from a field takes the
// field's label and the default column width.
std::vector<ColunaGrade> ColunasDaGrade(const ui::TDBGrid& grid);

} // namespace base
