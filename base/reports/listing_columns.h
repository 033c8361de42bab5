// Columns of a listing made at run time: a bold title on the column header band over a field text on the
// detail band, switching the page to landscape once when a column first overflows and dropping the columns
// that still do not fit.
#pragma once

#include "platform/report/band.h"
#include "platform/report/quickrep.h"

#include <string>
#include <vector>

namespace db {
class TDataSet;
}

namespace base {

struct ColunaListagem {
    std::string titulo;
    std::string campo;
    int largura = 0;
    report::TAlignment alinhamentoTitulo = report::TAlignment::taLeftJustify;
    report::TAlignment alinhamento = report::TAlignment::taLeftJustify;
};

// Where the columns go and which footer items the landscape switch moves right.
struct DestinoListagem {
    report::TQuickRep& relatorio;
    report::TQRCustomBand& cabecalho;
    report::TQRCustomBand& detalhe;
    db::TDataSet& dados;
    std::vector<report::TQRPrintable*> rodape;
};

// How far the footer items move when the page turns to landscape.
constexpr int kDeslocamentoPaisagem = 328;

// Adds the columns in order, each 10 units right of the titles already on the header band. The first
// column whose text passes the detail band's right edge on a portrait page turns it landscape and moves
// the footer items; a column that still passes it is left out and the next one tried in its place.
void AdicionaColunas(DestinoListagem& destino, const std::vector<ColunaListagem>& colunas);

} // namespace base
