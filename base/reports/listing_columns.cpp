// Columns of a listing made at run time.
#include "base/reports/listing_columns.h"

#include "platform/report/data_elements.h"
#include "platform/report/labels.h"

namespace base {

namespace {

// The title goes on the header band first, and the field text below takes over its Width and Left,
// so the two stay lined up. Title and text are kept or removed as a pair.
void AdicionaColuna(DestinoListagem& destino, const ColunaListagem& coluna) {
    auto* titulo = destino.cabecalho.AddPrintable<report::TQRLabel>();
    titulo->AutoSize = false;
    titulo->Caption = coluna.titulo;
    titulo->Width = coluna.largura;
    titulo->Font().SetStyle(report::fsBold);
    titulo->Alignment = coluna.alinhamentoTitulo;
    titulo->Transparent = true;

    auto* texto = destino.detalhe.AddPrintable<report::TQRDBText>();
    texto->AutoSize = false;
    texto->SetDataSet(&destino.dados);
    texto->DataField = coluna.campo;
    texto->Width = titulo->Width;
    texto->Left = titulo->Left;
    texto->Alignment = coluna.alinhamento;

    report::TQRPage& page = destino.relatorio.Page;
    // Asking for portrait makes the switch and the footer shift happen once: a footer item at Left
    // 400 moves to 728, and later columns find the page already in landscape.
    if (texto->Right() > destino.detalhe.Width() && page.Orientation == report::TPrinterOrientation::poPortrait) {
        page.Orientation = report::TPrinterOrientation::poLandscape;
        for (report::TQRPrintable* item : destino.rodape)
            item->Left += kDeslocamentoPaisagem;
    }
    // Tested afresh, because the orientation may just have changed. Both parts are deleted, so no
    // title stays without its field.
    if (texto->Right() > destino.detalhe.Width()) {
        delete texto;
        delete titulo;
    }
}

} // namespace

void AdicionaColunas(DestinoListagem& destino, const std::vector<ColunaListagem>& colunas) {
    for (const ColunaListagem& coluna : colunas)
        AdicionaColuna(destino, coluna);
}

} // namespace base
