// Boleto cells on the text-print component: right alignment, conditions, joined texts and the bank number;
// and every cell of the five forms inside its form's page.
#include "document_printing/boletos/boleto_layouts.h"

#include "platform/db/query.h"
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

namespace {

using document_printing::BoletoCell;
using document_printing::BoletoTitle;
using document_printing::Column;

// A line or page that was never printed makes at() throw, so the caller has to check that the line
// exists before asking for its text.
std::string LineText(const print::TRDprint& rd, int line) {
    std::u32string text;
    for (const print::TextCell& cell : rd.Paginas().at(0).lines.at(line))
        text += cell.ch;
    return rtl::FromChars(text);
}

TEST(BoletoCells, PlacesEachCellAtItsColumn) {
    struct Case {
        const char* name;
        BoletoCell cell;
        std::string line; // the line from column 1, empty when nothing is printed
    };
    // The right-aligned case counts back from its end: 80 - 8 + 1 = 73, which leaves 72 blanks
    // before the eight characters.
    const Case cases[] = {
        {"eight characters ending at column 80 start at 73",
         {1, Column::EndingAt(80), {}, "1.234,50"},
         std::string(72, ' ') + "1.234,50"},
        {"a plain column", {1, 3, {}, "DM"}, "  DM"},
        {"joined texts", {1, 1, {}, document_printing::Content("A") + " - " + "B"}, "A - B"},
        {"the bank number without decimals, with thousands", {1, 1, {}, document_printing::BankNumber()}, "1.234.567"},
        {"a condition that fails prints nothing", {1, 1, {}, "x", [](BoletoTitle&) { return false; }}, ""},
    };
    // No case reads a field, so a query without statement or database is enough to build the
    // title; the number 1234567 is what the bank number case prints.
    db::TQuery unused(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print::TRDprint rd(nullptr);
        rd.TamanhoQteColunas = 82;
        rd.Abrir();
        BoletoTitle title(unused, 1234567);
        document_printing::PlaceCell(rd, c.cell, title);
        EXPECT_EQ(rd.Paginas()[0].lines.count(1) ? LineText(rd, 1) : "", c.line);
    }
}

TEST(BoletoLayouts, EveryCellLiesInsideItsFormsPage) {
    const print::TRDprint defaults(nullptr);
    // The list is written by hand: a further form is checked only once its layout is added here.
    for (const auto* layout : {&document_printing::BancoDoBrasilBoleto(), &document_printing::BradescoBoleto(),
                               &document_printing::CredinospBoleto(), &document_printing::RealBoleto(),
                               &document_printing::PirokanBoleto()}) {
        SCOPED_TRACE(layout->name);
        // A form that sets no size of its own is measured against the component's default, read
        // from an object that is never opened.
        const int lines = layout->settings.lines.value_or(defaults.TamanhoQteLinhas);
        const int columns = layout->settings.columns.value_or(defaults.TamanhoQteColunas);
        for (const BoletoCell& cell : layout->cells) {
            EXPECT_GE(cell.line, 1);
            EXPECT_LE(cell.line, lines);
            // Only the cell's column position is compared; the length of the text plays no part.
            EXPECT_GE(cell.column.at, 1);
            EXPECT_LE(cell.column.at, columns);
        }
    }
}

} // namespace
