// Grids over a real query on the embedded database: sorting by a header click, several selected rows,
// footer summaries, coloured cells, and a data-aware edit posting its text.
#include "test_grid_screen.h"

#include "platform/db/database.h"
#include "platform/grid/localizer.h"
#include "platform/grid/views/grid_user.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/user_actions.h"

#include <gtest/gtest.h>

namespace {

using gridtest::TF_TestCheques;

// Drives a form with two kinds of grid and a data-aware edit through simulated clicks and typing,
// then compares what the controls show with the state of the query behind them. The fixture opens
// an in-memory database and fills it with three cheques before it builds the form, because the
// form's query reads them as soon as it is opened. The controls share that one query, so a click
// in a grid moves the record the edit shows. The driver is declared first, so it exists before the
// application and outlives it.
struct Cheques : ::testing::Test {
    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase database{nullptr};
    TF_TestCheques* form = nullptr;
    grid::TcxGridDBTableView* view = nullptr;

    Cheques() {
        database.SetDatabaseName("Grid_Test");
        database.LoginPrompt = false;
        database.Params().Add("SERVER NAME=:memory:");
        database.Params().Add("USER NAME=SCOTT");
        database.Open();
        Run("CREATE TABLE cheque (documento VARCHAR2(10), nominal VARCHAR2(40), valor NUMBER(12,2))");
        Run("INSERT INTO cheque VALUES ('001', 'Ana', 80)");
        Run("INSERT INTO cheque VALUES ('002', 'Bruno', 1200)");
        Run("INSERT INTO cheque VALUES ('003', 'Carla', 150.5)");
        form = new TF_TestCheques(&application);
        // The form's component pointers start as null and are filled in here, so the view can be
        // read only afterwards.
        ui::InitRoot(*form, application);
        view = form->cxGrid1DBTableView1;
        form->Q_Cheque->Open();
        form->Show();
    }
    // The form is hidden while the database, the application and the driver, destroyed after this
    // body, still exist.
    ~Cheques() override { form->Hide(); }
    void Run(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Grid_Test");
        q.SQL().Add(sql);
        q.ExecSQL();
    }
    // The result of FindColumn is dereferenced unchecked, so the field must have a column in the
    // view.
    grid::TcxGridColumn& Column(const char* field) { return *view->FindColumn(field); }
    // Reads by view row, so the result shows the order on screen after sorting, not the order of
    // the query.
    std::vector<std::string> Documents() const {
        std::vector<std::string> out;
        for (int row = 0; row < view->RowCount(); ++row)
            out.push_back(view->CellText(row, *view->FindColumn("DOCUMENTO")));
        return out;
    }
};

TEST_F(Cheques, HeaderClicksSortAscendingThenDescending) {
    EXPECT_EQ(Documents(), (std::vector<std::string>{"001", "002", "003"}));
    grid::user::ClickHeader(*view, Column("VALOR"));
    EXPECT_EQ(Column("VALOR").SortOrder(), grid::soAscending);
    // The amounts 80, 150.5 and 1200 belong to documents 001, 003 and 002.
    EXPECT_EQ(Documents(), (std::vector<std::string>{"001", "003", "002"}));
    grid::user::ClickHeader(*view, Column("VALOR"));
    EXPECT_EQ(Documents(), (std::vector<std::string>{"002", "003", "001"}));
    grid::user::ClickHeader(*view, Column("NOMINAL"));
    // Sorting by another column clears the earlier one, so the order now comes from the names
    // alone.
    EXPECT_EQ(Column("VALOR").SortOrder(), grid::soNone);
    EXPECT_EQ(Documents(), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Cheques, RowsAreSelectedOneByOneOrSeveralTogether) {
    grid::user::ClickHeader(*view, Column("VALOR")); // 001, 003, 002
    // Each click starts from the selection the previous one left, so the order of the entries
    // matters. A plain click selects one row; Ctrl toggles a row, so the second Ctrl click takes
    // row 0 out of {0, 2} but still focuses it. Shift then selects from that row 0 to row 1 and
    // drops row 2.
    const std::tuple<int, ui::TShiftState, std::vector<int>> clicks[] = {
        {0, 0, {0}}, {2, ui::ssCtrl, {0, 2}}, {0, ui::ssCtrl, {2}}, {1, ui::ssShift, {0, 1}}, {0, 0, {0}},
    };
    for (const auto& [row, shift, selected] : clicks) {
        grid::user::ClickRow(*view, row, shift);
        EXPECT_EQ(view->SelectedRows(), selected) << row;
        EXPECT_EQ(view->FocusedRow(), row);
    }
    // Row 2 is the largest amount under the current sort, which is document 002.
    grid::user::ClickRow(*view, 2);
    EXPECT_EQ(form->Q_Cheque->FieldByName("DOCUMENTO").AsString(), "002"); // the dataset follows the focus
    view->SelectAll();
    EXPECT_EQ(view->SelectedRowCount(), 3);
}

TEST_F(Cheques, FooterShowsTheSummariesInTheirFormats) {
    EXPECT_EQ(view->FooterText(Column("DOCUMENTO")), "Total:3");
    // 80 + 1200 + 150.5 = 1430.5, shown with a point for thousands and a comma for decimals.
    EXPECT_EQ(view->FooterText(Column("VALOR")), "1.430,50");
    EXPECT_EQ(view->FooterText(Column("NOMINAL")), "");
    Run("DELETE FROM cheque");
    // The delete ran through a separate query, so this one is closed and opened again to read the
    // empty table.
    form->Q_Cheque->Close();
    form->Q_Cheque->Open();
    EXPECT_EQ(view->RowCount(), 0);
    EXPECT_EQ(view->FooterText(Column("DOCUMENTO")), "Total:0");
    EXPECT_EQ(view->NoDataText(), grid::GridText(grid::scxGridNoDataInfoText));
}

TEST_F(Cheques, TheDrawEventColoursTheCells) {
    grid::user::ClickRow(*view, 0);
    // Row 0 is white because it is selected. Rows 1 and 2 hold 1200 and 150.5, both above the
    // handler's limit of 100.
    const std::tuple<int, ui::TColor> rows[] = {{0, ui::clWhite}, {1, ui::clRed}, {2, ui::clRed}};
    for (const auto& [row, font] : rows)
        EXPECT_EQ(view->DrawCell(row, Column("NOMINAL")).font, font) << row;
    // The form's draw handler sets only the font colour, so the highlight brush comes from the
    // view.
    EXPECT_EQ(view->DrawCell(0, Column("NOMINAL")).brush, ui::clHighlight);
    EXPECT_EQ(view->DrawCell(1, Column("NOMINAL")).text, "Bruno");
}

TEST_F(Cheques, DataGridTitleClicksAndMultipleSelection) {
    auto& grid = *form->DBGrid1;
    EXPECT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.ColumnTitle(1), "Valor");
    ui::user::ClickTitle(grid, 1);
    EXPECT_EQ(form->titleClicks, (std::vector<std::string>{"VALOR"}));
    ui::user::ClickCell(grid, 0, 0);
    // The arguments are row and then column: Ctrl adds row 2 to the selected row 0 and makes
    // column 1 the current one.
    ui::user::ClickCell(grid, 2, 1, ui::ssCtrl);
    EXPECT_EQ(grid.SelectedCount(), 2);
    EXPECT_TRUE(grid.RowSelected(2));
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_EQ(grid.CellText(2, 0), "003");
}

TEST_F(Cheques, DataEditPostsItsTextWhenTheFocusMoves) {
    grid::user::ClickRow(*view, 1);
    EXPECT_EQ(form->DBEdit1->Text(), "Bruno");
    ui::user::Type(*form->DBEdit1, "Bruna");
    EXPECT_EQ(form->Q_Cheque->State(), db::TDataSetState::dsEdit);
    EXPECT_EQ(form->Q_Cheque->FieldByName("NOMINAL").AsString(), "Bruno"); // still pending in the edit
    // Typing has put the dataset in edit state, but the field takes the text only when the focus
    // leaves the control. Post has to come after this, or it would store the old name.
    ui::user::Focus(form->Member<ui::TEdit>("Edit1"));
    EXPECT_EQ(form->Q_Cheque->FieldByName("NOMINAL").AsString(), "Bruna");
    form->Q_Cheque->Post();
    EXPECT_EQ(view->CellText(1, Column("NOMINAL")), "Bruna");
}

} // namespace

namespace {

TEST_F(Cheques, BandedViewPlacesItsColumnsUnderBands) {
    // Adds a banded view to the form already loaded. NOMINAL and DOCUMENTO name no band and land
    // in band 0, where column index 1 places NOMINAL second although it is declared first.
    ui::ApplyFormResource(*form, R"(
        inherited F_TestCheques: TF_TestCheques
          object cxGrid2DBBandedTableView1: TcxGridDBBandedTableView
            DataController.DataSource = DS_Cheque
            Bands = <
              item
                Caption = 'Cheque'
              end
              item
                Caption = 'Valores'
              end>
            object cxGrid2DBBandedTableView1VALOR: TcxGridDBBandedColumn
              DataBinding.FieldName = 'VALOR'
              Position.BandIndex = 1
            end
            object cxGrid2DBBandedTableView1NOMINAL: TcxGridDBBandedColumn
              DataBinding.FieldName = 'NOMINAL'
              Position.ColIndex = 1
            end
            object cxGrid2DBBandedTableView1DOCUMENTO: TcxGridDBBandedColumn
              DataBinding.FieldName = 'DOCUMENTO'
            end
          end
        end)",
                          "banded");
    auto& banded = form->Member<grid::TcxGridDBBandedTableView>("cxGrid2DBBandedTableView1");
    EXPECT_EQ(banded.Bands[1].Caption, "Valores");
    std::vector<std::string> first;
    for (auto* column : banded.BandColumns(0))
        first.push_back(column->DataBinding.FieldName);
    EXPECT_EQ(first, (std::vector<std::string>{"DOCUMENTO", "NOMINAL"}));
    EXPECT_EQ(banded.BandColumns(1).size(), 1u);
    EXPECT_EQ(banded.CellText(1, *banded.FindColumn("NOMINAL")), "Bruno");
    // An ordinary column has no band position, and the view is expected to refuse it by name.
    auto* plain = new grid::TcxGridDBColumn(form);
    plain->SetName("Plain");
    try {
        banded.AddColumn(plain);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "cxGrid2DBBandedTableView1 takes banded columns only, not Plain (TcxGridDBColumn)");
    }
}

} // namespace
