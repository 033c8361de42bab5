// Data-aware controls on a real query: lookups, radio groups, labels, an edit whose text the field
// refuses and a grid colouring its cells by their rows.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/grid/views/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/screen_steps.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/stdctrls.h"
#include "platform/ui/user_actions.h"

#include <gtest/gtest.h>

namespace {

// Two related tables in a database of their own, each with a query and a data source. The
// constructor opens the database, fills the tables and links query to source, but leaves both
// queries closed. A test first makes its controls and sets their handlers, then calls OpenAndShow.
// The form is declared after the database, so it is destroyed first.
struct DataControls : ::testing::Test {
    ui::ScriptedDriver user;
    db::TDatabase database{nullptr};
    ui::TForm form{nullptr};
    // These references are filled by Make, which uses the form, so they have to stay declared
    // below it: members are initialised in the order of their declaration.
    db::TQuery& credit = Make<db::TQuery>("Q_Credito");
    db::TQuery& company = Make<db::TQuery>("Q_Empresa");
    db::TDataSource& creditSource = Make<db::TDataSource>("DS_Credito");
    db::TDataSource& companySource = Make<db::TDataSource>("DS_Empresa");

    DataControls() {
        // The queries find this database by the same name, so it has to be set here before any of
        // them runs.
        database.SetDatabaseName("Data_Controls");
        database.LoginPrompt = false;
        // The data lives in memory, so the tables can be created afresh for each test.
        database.Params().Add("SERVER NAME=:memory:");
        database.Params().Add("USER NAME=SCOTT");
        database.Open();
        for (const char* sql :
             {"CREATE TABLE empresa (codigo NUMBER(4), nome VARCHAR2(40))", "INSERT INTO empresa VALUES (1, 'Matriz')",
              "INSERT INTO empresa VALUES (2, 'Filial')",
              "CREATE TABLE credito (id NUMBER(6), empresa NUMBER(4), tipo VARCHAR2(1), data DATE)",
              "INSERT INTO credito VALUES (10, 2, 'A', TO_DATE('15/12/2026', 'DD/MM/YYYY'))",
              "INSERT INTO credito VALUES (11, 1, 'I', NULL)", "INSERT INTO credito VALUES (12, 1, 'A', NULL)"}) {
            db::TQuery q(nullptr);
            q.SetDatabaseName("Data_Controls");
            q.SQL().Add(sql);
            q.ExecSQL();
        }
        for (auto [query, sql] : {std::pair{&credit, "SELECT id, empresa, tipo, data FROM credito"},
                                  std::pair{&company, "SELECT codigo, nome FROM empresa ORDER BY codigo"}}) {
            query->SetDatabaseName("Data_Controls");
            query->SetCachedUpdates(true);
            query->SQL().Add(sql);
        }
        creditSource.SetDataSet(&credit);
        companySource.SetDataSet(&company);
    }
    ~DataControls() override { form.Hide(); }
    template <typename T> T& Make(const char* name) {
        auto* made = new T(&form);
        made->SetName(name);
        // Only visual controls get a parent. The test is made at compile time, so Make also
        // accepts queries and data sources, for which the SetParent call is not compiled.
        if constexpr (std::is_base_of_v<ui::TControl, T>) made->SetParent(&form);
        return *made;
    }
    // The companies open first, so a lookup's list is already loaded when the first credit row
    // needs a text from it.
    void OpenAndShow() {
        company.Open();
        credit.Open();
        form.Show();
    }
};

TEST_F(DataControls, LookupShowsTheListTextAndWritesTheChosenKey) {
    auto& lookup = Make<ui::TDBLookupComboBox>("DBLookupComboBox1");
    lookup.SetDataSource(&creditSource);
    lookup.SetDataField("EMPRESA");
    lookup.SetListSource(&companySource);
    lookup.KeyField = "CODIGO";
    lookup.ListField = "NOME";
    OpenAndShow();
    // The first credit row holds company 2, which the list source translates to its name.
    EXPECT_EQ(lookup.Text(), "Filial");
    EXPECT_EQ(lookup.ItemCount(), 2);
    // The list is ordered by codigo, so index 0 is company 1, Matriz. Choosing it puts the dataset
    // into edit mode by itself and writes the key, not the name, into the field.
    ui::user::Select(lookup, 0);
    EXPECT_EQ(credit.State(), db::TDataSetState::dsEdit);
    EXPECT_EQ(credit.FieldByName("EMPRESA").AsInteger(), 1);
    EXPECT_EQ(lookup.Text(), "Matriz");
    // No company has the code 7, so there is no name to show and the text is empty instead of an
    // error.
    lookup.SetKeyValue(rtl::Variant(7));
    EXPECT_EQ(lookup.Text(), "");
}

TEST_F(DataControls, RadioGroupAndLabelFollowTheField) {
    auto& radio = Make<ui::TDBRadioGroup>("DBRadioGroup1");
    radio.Items().SetCommaText("Indefinido,Adiantamento");
    // Items are the captions and Values what the field stores, paired by position. The first row's
    // A is the second value, so index 1 is checked.
    radio.Values().SetCommaText("I,A");
    radio.SetDataSource(&creditSource);
    radio.SetDataField("TIPO");
    auto& label = Make<ui::TDBText>("DBText1");
    label.SetDataSource(&creditSource);
    label.SetDataField("TIPO");
    OpenAndShow();
    EXPECT_EQ(radio.ItemIndex(), 1);
    EXPECT_EQ(label.Caption(), "A");
    ui::user::Select(radio, 0);
    EXPECT_EQ(credit.FieldByName("TIPO").AsString(), "I");
    // The label hangs on the same data source, so it follows the radio group's change at once,
    // before anything is posted.
    EXPECT_EQ(label.Caption(), "I");
}

TEST_F(DataControls, RefusedTextKeepsTheFocusInTheEdit) {
    auto& date = Make<ui::TDBEdit>("DBEdit1");
    date.SetDataSource(&creditSource);
    date.SetDataField("DATA");
    auto& other = Make<ui::TEdit>("Edit1");
    std::vector<std::string> handled;
    ui::TApplication application;
    // An error raised during a user's action ends up in this handler instead of leaving the test
    // body, so its message can be collected.
    application.OnException = [&handled](rtl::TComponent*, const rtl::Exception& e) { handled.push_back(e.Message()); };
    form.SetApplication(&application);
    OpenAndShow();
    EXPECT_EQ(date.Text(), "15/12/2026");
    // February has no 31st day. Typing alone raises nothing; the text is refused when the focus is
    // about to leave.
    ui::user::Type(date, "31/02/2026");
    ui::user::Focus(other);
    ASSERT_EQ(handled.size(), 1u);
    // The refusal cancels the move, so the date edit is still the active control and can be
    // corrected.
    EXPECT_EQ(form.ActiveControl(), &date);
    ui::user::Type(date, "01/03/2026");
    ui::user::Focus(other);
    EXPECT_EQ(form.ActiveControl(), &other);
    EXPECT_EQ(credit.FieldByName("DATA").AsString(), "01/03/2026");
    // The accepted date was only a pending edit. Cancelling drops it, and the control goes back to
    // the stored date.
    credit.Cancel();
    EXPECT_EQ(date.Text(), "15/12/2026");
}

TEST_F(DataControls, AnEditShowsTheEditTextWhileFocusedAndTheDisplayTextOtherwise) {
    // With the display format's thousands separator in the focused edit, changing the cents of 1.500,00
    // would give a text the field refuses.
    for (const char* sql : {"CREATE TABLE titulo (valor NUMBER(12,2))", "INSERT INTO titulo VALUES (1500)"}) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Controls");
        q.SQL().Add(sql);
        q.ExecSQL();
    }
    db::TQuery& amount = Make<db::TQuery>("Q_Valor");
    amount.SetDatabaseName("Data_Controls");
    amount.SetCachedUpdates(true);
    amount.SQL().Add("SELECT valor FROM titulo");
    db::TDataSource& amountSource = Make<db::TDataSource>("DS_Valor");
    amountSource.SetDataSet(&amount);
    auto& other = Make<ui::TEdit>("Edit1");
    auto& valor = Make<ui::TDBEdit>("DBEdit1");
    valor.SetDataSource(&amountSource);
    valor.SetDataField("VALOR");
    // OpenAndShow opens only the fixture's two queries, so this one is opened here. It has to be
    // open before its field is looked up for the display format.
    amount.Open();
    amount.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
    OpenAndShow();
    // The format was set after the query opened, so the event tells the controls to read their
    // text again.
    amount.DataEvent(db::TDataEvent::deRecordChange);
    // The edit's text is collected at each stage and compared in one go at the end of the test.
    std::vector<std::string> seen{valor.Text()};
    ui::user::Focus(valor);
    seen.push_back(valor.Text());
    // The comma is the decimal separator. Leaving the edit stores 1400.5, and the display format
    // then shows it as 1.400,50.
    ui::user::Type(valor, "1400,5");
    ui::user::Focus(other);
    seen.push_back(valor.Text());
    EXPECT_DOUBLE_EQ(amount.FieldByName("VALOR").AsFloat(), 1400.5);
    // An exit handler's own format is shown without being written back.
    valor.ShowText("R$ 1.400,50");
    seen.push_back(valor.Text());
    // Posting while the foreign text is on show must not try to read "R$ 1.400,50" back into the
    // field.
    amount.Post();
    EXPECT_DOUBLE_EQ(amount.FieldByName("VALOR").AsFloat(), 1400.5);
    // An exit handler that refuses the value keeps the edit entered, its edit text selected for typing over.
    valor.OnExit = [&amount](rtl::TComponent*) {
        // The handler reads the field, not the edit's text, so the typed value must already be
        // written when OnExit runs. 2500 is over the limit and raises, while 1900 passes.
        if (amount.FieldByName("VALOR").AsFloat() > 2000) throw rtl::Exception("too much");
    };
    ui::user::Type(valor, "2500");
    // Here code moves the focus, not a person, so the exception reaches the caller.
    EXPECT_THROW(form.SetActiveControl(&other), rtl::Exception);
    seen.push_back(valor.Text());
    ui::user::Type(valor, "1900");
    ui::user::Focus(other);
    seen.push_back(valor.Text());
    EXPECT_EQ(seen, (std::vector<std::string>{"1.500,00", "1500", "1.400,50", "R$ 1.400,50", "2500", "1.900,00"}));
}

TEST_F(DataControls, EmptyingTheActiveControlPostsThePendingText) {
    auto& edit = Make<ui::TDBEdit>("DBEdit1");
    edit.SetDataSource(&creditSource);
    edit.SetDataField("TIPO");
    OpenAndShow();
    ui::user::Type(edit, "V");
    // Having no active control counts as leaving the edit, so the typed V reaches the field
    // without another control taking the focus.
    form.SetActiveControl(nullptr);
    EXPECT_EQ(credit.FieldByName("TIPO").AsString(), "V");
}

TEST_F(DataControls, DrawingACellReadsItsOwnRowAndKeepsTheCurrentOne) {
    auto& grid = Make<ui::TDBGrid>("DBGrid1");
    grid.SetDataSource(&creditSource);
    // The handler looks at the dataset's current record and not at the cell it is given, so the
    // grid has to place the dataset on the drawn row before calling it.
    grid.OnDrawColumnCell = [&](rtl::TComponent*, ui::TCanvas& canvas, const ui::TGridCell&) {
        canvas.Font.Color = credit.FieldByName("TIPO").AsString() == "A" ? ui::clBlue : ui::clRed;
    };
    OpenAndShow();
    // Grid rows count from 0 and RecNo from 1: row 1 is record 2, the credit 11.
    grid.SetCurrentRow(1);
    for (auto [row, font] : {std::pair{0, ui::clBlue}, std::pair{1, ui::clRed}, std::pair{2, ui::clBlue}}) {
        EXPECT_EQ(grid.DrawCell(row, 0).font, font) << row;
        EXPECT_EQ(credit.FieldByName("ID").AsInteger(), 11) << row;
        EXPECT_EQ(credit.RecNo(), 2) << row;
    }
}

// The steps by name on a grid: a cell typed into its field, a row double-clicked, a title clicked, and the
// form's state: the label tied to its control (a label before a control with a caption of its own is listed
// itself), a list box's items, the grid's rows in aligned columns, current and selected, and the focused
// control.
TEST_F(DataControls, GridStepsTypeIntoCellsDoubleClickRowsAndClickTitles) {
    auto& field = Make<ui::TListBox>("ListBox1");
    field.Items().Add("CODIGO");
    field.Items().Add("NOME");
    field.SetItemIndex(1);
    auto& label = Make<ui::TLabel>("Label1");
    label.SetCaption("Nome");
    auto& edit = Make<ui::TEdit>("Edit1");
    // An edit's text is shown as it is, so its ampersand stays. In the check box caption below, a
    // single one marks the access key and is dropped, and a double one stands for one.
    edit.SetText("Filial & Cia");
    label.FocusControl = &edit;
    Make<ui::TLabel>("Label2").SetCaption("Situação");
    Make<ui::TCheckBox>("CheckBox1").SetCaption("&Pendentes && outros");
    auto& grid = Make<ui::TDBGrid>("DBGrid1");
    grid.SetDataSource(&creditSource);
    // Without this option the grid could not hold the two rows chosen further down.
    grid.Options |= ui::dgMultiSelect;
    std::vector<std::string> events;
    grid.OnDblClick = [&](rtl::TComponent*) {
        events.push_back("double-click " + credit.FieldByName("ID").AsString());
    };
    grid.OnTitleClick = [&](rtl::TComponent*, ui::TColumn* column) { events.push_back("title " + column->FieldName); };
    OpenAndShow();
    // The steps count rows from 1, unlike DrawCell and ClickCell, so row 2 is credit 11.
    ui::steps::TypeInCell(form, "DBGrid1", 2, "TIPO", "X");
    EXPECT_EQ(credit.FieldByName("TIPO").AsString(), "X");
    // The handler reads the ID from the dataset, so getting 12 shows that the row became current
    // before the event ran.
    ui::steps::DoubleClickRow(form, "DBGrid1", 3);
    ui::steps::ClickTitle(form, "DBGrid1", "DATA");
    EXPECT_EQ(events, (std::vector<std::string>{"double-click 12", "title DATA"}));
    ui::steps::ChooseRows(form, "DBGrid1", {3, 1});
    // The form was given neither name nor caption, hence the bare first line. Rows chosen as 3, 1
    // are listed in ascending order, and the one chosen last is current.
    EXPECT_EQ(ui::steps::FormState(form), "form:  ()\n"
                                          "ListBox1: \n"
                                          "    CODIGO\n"
                                          "  * NOME\n"
                                          "Edit1 [Nome]: Filial & Cia\n"
                                          "Label2: Situação\n"
                                          "CheckBox1: [ ] Pendentes & outros\n"
                                          "DBGrid1 (focused; current row 1; selected rows 1, 3):\n"
                                          "ID | EMPRESA | TIPO | DATA\n"
                                          "10 | 2       | A    | 15/12/2026\n"
                                          "11 | 1       | X    | \n"
                                          "12 | 1       | A    | \n");
    // Each step has to raise exactly its message. The read-only case changes the grid for good, so
    // it stands last. The form has no name, so the message about Edit9 starts with a space.
    const std::pair<std::function<void()>, std::string> refused[] = {
        {[&] { ui::steps::ChooseRows(form, "DBGrid1", {4}); }, "DBGrid1 has no row 4 (it shows 3)"},
        {[&] { ui::steps::ClickTitle(form, "DBGrid1", "VALOR"); }, "DBGrid1 has no column VALOR"},
        {[&] { ui::steps::Tick(form, "Edit1", true); }, "Edit1 is a TEdit, not a check box"},
        {[&] { ui::steps::Click(form, "Edit9"); }, " has no component Edit9"},
        {[&] {
             grid.ReadOnly = true;
             ui::steps::TypeInCell(form, "DBGrid1", 1, "TIPO", "Y");
         },
         "Cannot type into DBGrid1: its column TIPO is read-only"},
    };
    for (const auto& [step, message] : refused) {
        try {
            step();
            // This failure does not end the test, so the remaining steps are still tried.
            ADD_FAILURE() << message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

// Down and Up move the grid's dataset; Down on the last record appends a blank one where the grid is
// editable, and Up from it drops it again since nothing was typed.
TEST_F(DataControls, DownOnTheLastRowOfAnEditableGridAppendsABlankRecord) {
    auto& grid = Make<ui::TDBGrid>("DBGrid1");
    grid.SetDataSource(&creditSource);
    OpenAndShow();
    grid.SetFocus();
    // Gives the row count and then the current ID, or "insert" while the dataset is being edited,
    // since a blank record has no ID to show.
    const auto press = [&](uint16_t key) {
        ui::user::PressKey(form, key, 0);
        return std::to_string(credit.RowCount()) + " " +
               (credit.Editing() ? "insert" : credit.FieldByName("ID").AsString());
    };
    std::vector<std::string> seen;
    // From credit 10, Down goes to 11 and 12, the third Down appends a fourth row, and Up removes
    // it and returns to 12.
    for (uint16_t key : {ui::VK_DOWN, ui::VK_DOWN, ui::VK_DOWN, ui::VK_UP}) seen.push_back(press(key));
    // Read-only now and already on the last record, the grid stays at three rows on credit 12 for
    // both presses.
    grid.ReadOnly = true;
    for (uint16_t key : {ui::VK_DOWN, ui::VK_DOWN}) seen.push_back(press(key));
    EXPECT_EQ(seen, (std::vector<std::string>{"3 11", "3 12", "4 insert", "3 12", "3 12", "3 12"}));
}

// Moving to another column runs OnColExit on the column left, before it changes; a click in the current
// row keeps its pending edit, and an exit that raises keeps the column.
TEST_F(DataControls, OnColExitRunsOnTheColumnLeftBeforeTheColumnChanges) {
    auto& grid = Make<ui::TDBGrid>("DBGrid1");
    grid.SetDataSource(&creditSource);
    std::vector<std::string> exits;
    // SelectedIndex still names the column being left while this runs, and the field shows the row
    // that is current by then.
    grid.OnColExit = [&](rtl::TComponent* sender) {
        exits.push_back(std::to_string(static_cast<ui::TDBGrid*>(sender)->SelectedIndex()) +
                        (credit.Editing() ? " editing " : " browsing ") + credit.FieldByName("TIPO").AsString());
    };
    OpenAndShow();
    ui::steps::TypeInCell(form, "DBGrid1", 2, "TIPO", "X");
    // ClickCell counts rows from 0, so this is the same record, and leaving column 2 finds the X
    // still pending. The second click stays in column 3 and so logs no exit.
    ui::user::ClickCell(grid, 1, 3);
    ui::user::ClickCell(grid, 1, 3);
    grid.OnColExit = [](rtl::TComponent*) { throw rtl::Exception("stay"); };
    EXPECT_THROW(grid.SetSelectedIndex(0), rtl::Exception);
    EXPECT_EQ(grid.SelectedIndex(), 3);
    EXPECT_EQ(exits, (std::vector<std::string>{"0 browsing I", "2 editing X"}));
}

} // namespace
