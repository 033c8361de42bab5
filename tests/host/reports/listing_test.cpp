// Listings built from grids on the ERP database: which columns they take, the landscape switch with the
// footer shift, the columns dropped when the landscape page still overflows, and the alignment by type.
#include "base/reports/listagem.h"
#include "base/reports/listagem5.h"
#include "platform/print/page_text.h"
#include "platform/report/data_elements.h"
#include "platform/ui/form_loader.h"
#include "tests/host/database/host_database_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using report::TAlignment;
using report::TPrinterOrientation;

// One column of a test grid. The same row feeds the data grid and both grid views, so each kind of
// listing starts from equal columns.
struct Coluna {
    const char* titulo;
    const char* campo;
    int largura;
    bool visivel;
};

// Portrait pages hold 718 units, landscape ones 1047: the third visible column overflows portrait.
const Coluna kLarga[] = {{"Código", "CODIGO", 300, true},  {"Nome", "NOME", 300, true},
                         {"Oculta", "OCULTA", 150, false}, {"Cidade", "CIDADE", 300, true},
                         {"Largo", "LARGO", 300, true},    {"Valor", "VALOR", 100, true}};
// Both columns fit a portrait page: Nome starts at 10 + 100 + 10 = 120 and ends at 320, well under
// 718.
const Coluna kEstreita[] = {{"Código", "CODIGO", 100, true}, {"Nome", "NOME", 200, true}};

// Holds one dataset and three grids over it. Members are destroyed in reverse order, so the grids
// go before the source they point to, and the source before its query; keep the declarations in
// this order.
class Listing : public hosttest::ErpDatabase {
protected:
    Listing() {
        // The aliases must equal the campo names in the column tables, since columns find their
        // fields by name. NOME is text and VALOR a number, which is what the alignment cases
        // compare.
        query = Query("SELECT 1 CODIGO, 'Ana' NOME, 'o' OCULTA, 'Rio' CIDADE, 'l' LARGO, 2.5 VALOR FROM DUAL");
        query->Open();
        source.SetDataSet(query.get());
        grid.SetDataSource(&source);
        tableView.DataController.SetDataSource(&source);
        bandedView.DataController.SetDataSource(&source);
    }

    // Adds the same columns to all three grids. It appends, so a second call in one test would
    // double them. The array is taken by reference so that its length is deduced.
    template <size_t N> void Columns(const Coluna (&columns)[N]) {
        for (const Coluna& c : columns) {
            ui::TColumn& column = grid.Columns.Add();
            column.FieldName = c.campo;
            column.Title.Caption = c.titulo;
            column.Width = c.largura;
            column.Visible = c.visivel;
            // The casts give both pointers one type, which the braced list needs to be looped
            // over.
            for (grid::TcxGridTableView* view : {static_cast<grid::TcxGridTableView*>(&tableView),
                                                 static_cast<grid::TcxGridTableView*>(&bandedView)}) {
                // Each view gets its own class of column. The conditional compiles only while one
                // of the two classes derives from the other.
                grid::TcxGridColumn* viewColumn =
                    view == &tableView ? new grid::TcxGridDBColumn(view) : new grid::TcxGridDBBandedColumn(view);
                viewColumn->Caption = c.titulo;
                viewColumn->DataBinding.FieldName = c.campo;
                viewColumn->Width = c.largura;
                viewColumn->Visible = c.visivel;
                view->AddColumn(viewColumn);
            }
        }
    }

    // Gives the captions in the band's own order, so a comparison also checks the order of the
    // columns. The cast is to a reference: anything but a label in the header throws instead of
    // being skipped.
    static std::vector<std::string> Titles(const report::TQRCustomBand& header) {
        std::vector<std::string> titles;
        for (const report::TQRPrintable* p : header.Printables())
            titles.push_back(dynamic_cast<const report::TQRLabel&>(*p).Caption);
        return titles;
    }

    std::unique_ptr<db::TQuery> query;
    db::TDataSource source{nullptr};
    ui::TDBGrid grid{nullptr};
    grid::TcxGridDBTableView tableView{nullptr};
    grid::TcxGridDBBandedTableView bandedView{nullptr};
};

// Columns start at 10 and each next one begins 10 past the end of the last. Cidade would end at
// 630 + 300 = 930, over 718 but under 1047, so the page turns. Largo would end at 940 + 300 = 1240
// and is dropped without advancing the position, so Valor starts at the same 940 and ends at 1040.
TEST_F(Listing, AWideGridTurnsLandscapeOnceAndDropsWhatStillOverflows) {
    Columns(kLarga);
    auto listing = ui::CreateForm<base::TF_Listagem>();
    listing->CriaRelatorio(grid);
    EXPECT_EQ(listing->Page.Orientation, TPrinterOrientation::poLandscape);
    // Cidade turned the page; Largo still passes the landscape edge; Valor takes its place.
    EXPECT_EQ(Titles(*listing->ColumnHeaderBand1), (std::vector<std::string>{"Código", "Nome", "Cidade", "Valor"}));
    std::vector<int> lefts;
    for (const report::TQRPrintable* p : listing->DetailBand1->Printables())
        lefts.push_back(p->Left);
    EXPECT_EQ(lefts, (std::vector<int>{10, 320, 630, 940}));
    // The four footer items move right by the same 328, and only once although later columns also
    // pass the portrait edge. A second shift would put QRLabel5 at 986.
    EXPECT_EQ(listing->QRLabel5->Left, 330 + 328);
    EXPECT_EQ(listing->QRSysData1->Left, 404 + 328);
    EXPECT_EQ(listing->QRLabel6->Left, 590 + 328);
    EXPECT_EQ(listing->QRSysData2->Left, 660 + 328);

    // The title is set between CriaRelatorio and Prepare: the pages read below are those Prepare
    // made, so a later caption would not be in them.
    listing->QRLabel1->Caption = "Listagem de Clientes";
    listing->Prepare();
    ASSERT_EQ(listing->PageCount(), 1);
    // The page width is a floating-point number, so it is rounded before the comparison.
    EXPECT_EQ(std::lround(listing->Pages().pages[0].width), 1123);
    const std::string text = print::PageSetText(listing->Pages());
    for (const char* shown : {"Listagem de Clientes", "Cidade", "Rio", "Valor", "Página:"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    // Searches for the dropped column's title in the whole page text, so no other text of this
    // listing may contain "Largo".
    EXPECT_EQ(text.find("Largo"), std::string::npos);
}

TEST_F(Listing, ANarrowGridKeepsThePortraitPageAndTheFooter) {
    Columns(kEstreita);
    auto listing = ui::CreateForm<base::TF_Listagem>();
    listing->CriaRelatorio(grid);
    EXPECT_EQ(listing->Page.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(Titles(*listing->ColumnHeaderBand1), (std::vector<std::string>{"Código", "Nome"}));
    EXPECT_EQ(listing->QRLabel5->Left, 330);
    EXPECT_EQ(listing->QRSysData2->Left, 660);
}

// Runs the four ways of building a listing over equal columns. They differ in whether hidden
// columns count and in where the alignment comes from; all four end up landscape.
TEST_F(Listing, EachKindOfGridGivesItsColumnsAndAlignments) {
    Columns(kLarga);
    const std::vector<std::string> visible{"Código", "Nome", "Cidade", "Valor"};
    // With the hidden column the page turns at Oculta, and Cidade and Largo no longer fit.
    const std::vector<std::string> every{"Código", "Nome", "Oculta", "Valor"};
    // TF_Listagem takes the grid's own alignments; the others go by the field's type.
    grid.Columns[1].Alignment = 2;
    // The indexes count hidden columns too: 1 is Nome and 5 is Valor. Centring Nome tells the
    // classes apart, because TF_Listagem5 over the same grid still gives it left alignment. Valor
    // is right-aligned in every case.
    grid.Columns[5].Alignment = 1;
    using Build = std::function<rtl::ComponentPtr<report::TQuickRep>()>;
    // Each build calls CriaRelatorio on the concrete class, which picks the overload for its grid,
    // and then returns the report as its base so that one loop can check them all. NOME is
    // expected left from the data grid but right from both views, though the class and the field
    // are the same.
    const struct {
        const char* kind;
        Build build;
        std::vector<std::string> titles;
        TAlignment nameAlignment, valueAlignment;
    } cases[] = {
        {"TF_Listagem over a data grid",
         [&] {
             auto rep = ui::CreateForm<base::TF_Listagem>();
             rep->CriaRelatorio(grid);
             return rtl::ComponentPtr<report::TQuickRep>(std::move(rep));
         },
         visible, TAlignment::taCenter, TAlignment::taRightJustify},
        {"TF_Listagem5 over a data grid",
         [&] {
             auto rep = ui::CreateForm<base::TF_Listagem5>();
             rep->CriaRelatorio(grid);
             return rtl::ComponentPtr<report::TQuickRep>(std::move(rep));
         },
         every, TAlignment::taLeftJustify, TAlignment::taRightJustify},
        {"TF_Listagem5 over a table view",
         [&] {
             auto rep = ui::CreateForm<base::TF_Listagem5>();
             rep->CriaRelatorio(tableView);
             return rtl::ComponentPtr<report::TQuickRep>(std::move(rep));
         },
         every, TAlignment::taRightJustify, TAlignment::taRightJustify},
        {"TF_Listagem5 over a banded view",
         [&] {
             auto rep = ui::CreateForm<base::TF_Listagem5>();
             rep->CriaRelatorio(bandedView);
             return rtl::ComponentPtr<report::TQuickRep>(std::move(rep));
         },
         visible, TAlignment::taRightJustify, TAlignment::taRightJustify},
    };
    for (const auto& c : cases) {
        const rtl::ComponentPtr<report::TQuickRep> rep = c.build();
        report::TQRCustomBand* header = nullptr;
        report::TQRCustomBand* detail = nullptr;
        // Through the base class the bands have no named members, so they are found by type. With
        // two bands of one type the last would be used.
        for (report::TQRCustomBand* band : rep->Bands()) {
            if (band->BandType == report::TQRBandType::rbColumnHeader) header = band;
            if (band->BandType == report::TQRBandType::rbDetail) detail = band;
        }
        // Stops the whole test, including the kinds still to come, because both pointers are
        // dereferenced below.
        ASSERT_TRUE(header && detail) << c.kind;
        EXPECT_EQ(Titles(*header), c.titles) << c.kind;
        EXPECT_EQ(rep->Page.Orientation, TPrinterOrientation::poLandscape) << c.kind;
        // Looks a detail text up by field, not by position, since the columns kept differ between
        // the cases. A fatal assertion cannot be used in a lambda that returns a value, so a
        // missing field records a failure and returns a placeholder.
        auto alignmentOf = [&](const std::string& field) {
            for (const report::TQRPrintable* p : detail->Printables())
                if (dynamic_cast<const report::TQRDBText&>(*p).DataField == field) return p->Alignment;
            ADD_FAILURE() << c.kind << ": no text of " << field;
            return TAlignment::taLeftJustify;
        };
        EXPECT_EQ(alignmentOf("NOME"), c.nameAlignment) << c.kind;
        EXPECT_EQ(alignmentOf("VALOR"), c.valueAlignment) << c.kind;
    }
}

// Both columns would fit the page, so the empty header comes from the missing dataset alone. The
// source is removed after Columns, leaving the grid with its columns but no data.
TEST_F(Listing, AGridWithoutDatasetGivesNoColumns) {
    Columns(kEstreita);
    grid.SetDataSource(nullptr);
    auto listing = ui::CreateForm<base::TF_Listagem>();
    listing->CriaRelatorio(grid);
    EXPECT_TRUE(listing->ColumnHeaderBand1->Printables().empty());
    EXPECT_EQ(listing->DataSet(), nullptr);
}

} // namespace
