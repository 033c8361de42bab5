// The browse base on the ERP database through "Data_Base": rights at show, title-click sorting, the
// filter builder shown and hidden, the listing print and the refresh of one row.
#include "teste_lista.h"

#include "host/database/packages.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/user_actions.h"
#include "tests/host/database/host_database_fixture.h"

#include <gtest/gtest.h>

namespace {

using browsetest::TF_TesteLista;

class BrowseBase : public hosttest::ErpDatabase {
public:
    // The form comes last, when "Data_Base" already carries the fixture's connection and the table
    // has its rows.
    BrowseBase() {
        Exec("CREATE TABLE VALMO.TESTE_LISTA (ID NUMBER(5) NOT NULL, NOME VARCHAR2(30))");
        // Zeca's key 12 lies beyond the LIMITE of 10 set below, so he would turn up in the list if
        // a rewritten statement lost its condition.
        for (const char* row : {"1, 'Carlos'", "2, 'Ana'", "3, 'Bruno'", "12, 'Zeca'"})
            Exec(std::string("INSERT INTO VALMO.TESTE_LISTA (ID, NOME) VALUES (") + row + ")");
        dataBase.SetDatabaseName("Data_Base");
        dataBase.SetHandle(database.Handle());
        // Errors raised inside a clicked control's event end here and not in the test, so the
        // tests compare this list with an empty one.
        application.OnException = [this](rtl::TComponent*, const rtl::Exception& e) { handled.push_back(e.Message()); };
        form = &ui::CreateForm<TF_TesteLista>(application);
        form->Q_Lista->ParamByName("LIMITE").SetAsInteger(10);
        form->Q_Lista->AfterOpen = [this](db::TDataSet*) { ++opens; };
    }

    // The names of the browse query's rows in their order.
    std::string Names() {
        // Reads the rows the query holds in its cache, pending changes included. The record number
        // is put back afterwards because the row refresh works on the current row.
        db::TQuery& q = *form->Q_Lista;
        std::string out;
        const int at = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            out += (out.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
        q.SetRecNo(at);
        return out;
    }

    // Reads the table itself through a query of its own, so a change still pending in the list
    // does not appear here.
    std::string Saved() {
        auto q = Query("SELECT ID || ' ' || NOME FROM VALMO.TESTE_LISTA ORDER BY ID");
        std::string out;
        for (q->Open(); !q->Eof(); q->Next())
            out += (out.empty() ? "" : ";") + q->Fields()[0].AsString();
        return out;
    }

    db::TDatabase dataBase{nullptr};
    ui::ScriptedDriver user;
    std::vector<std::string> handled;
    // Declared after the database, the driver and the error list, so it is destroyed before them
    // and its handler never outlives the list it fills.
    ui::TApplication application;
    TF_TesteLista* form = nullptr;
    int opens = 0;
};

TEST_F(BrowseBase, RightsAreReadAtEveryShow) {
    struct Case {
        bool noInsert, noUpdate, noDelete;
        const char* states;
    };
    // Losing the update right does not disable the button: it stays usable and its caption turns
    // to &Visualiza. Losing the insert or delete right disables both the button and its menu item.
    const Case cases[] = {
        {false, false, false, "B_Novo=1 Novo1=1 B_Altera=&Altera Altera1=1 B_Exclui=1 Exclui1=1"},
        {false, true, false, "B_Novo=1 Novo1=1 B_Altera=&Visualiza Altera1=1 B_Exclui=1 Exclui1=1"},
        {true, false, true, "B_Novo=0 Novo1=0 B_Altera=&Altera Altera1=1 B_Exclui=0 Exclui1=0"},
    };
    // The same form is hidden and shown again for each case, so rights read only at creation would
    // fail from the second case on.
    for (const Case& c : cases) {
        host::database::SetRights(Session(), c.noInsert, c.noUpdate, c.noDelete);
        form->Show();
        const auto on = [](bool enabled) { return enabled ? "1" : "0"; };
        const std::string states =
            std::string("B_Novo=") + on(form->B_Novo->Enabled()) + " Novo1=" + on(form->Novo1->Enabled) +
            " B_Altera=" + form->B_Altera->Caption() + " Altera1=" + on(form->Altera1->Enabled) +
            " B_Exclui=" + on(form->B_Exclui->Enabled()) + " Exclui1=" + on(form->Exclui1->Enabled);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(form->MainTableFiltro, form->Q_Lista);
        EXPECT_EQ(form->SQL_INICIAL_Filtro, "SELECT ID, NOME FROM VALMO.TESTE_LISTA WHERE ID < :LIMITE\r\n");
        EXPECT_EQ(Names(), "Carlos,Ana,Bruno");
        form->Hide();
    }
}

TEST_F(BrowseBase, TitleClicksSortAscendingThenDescendingAndOfferTheOrderToTheNextFilter) {
    form->Show();
    // The statement's text keeps its line ends, also inside the wrapping.
    const std::string base = "SELECT * FROM (SELECT ID, NOME FROM VALMO.TESTE_LISTA WHERE ID < :LIMITE\r\n) X\r\n"
                             "/* Clausula ORDER BY */\r\n";
    struct Case {
        int column;
        const char* order;
        const char* names;
    };
    // A repeated click turns the direction, and the third click on NOME is ascending again. A
    // click on the other column starts ascending whatever the last direction was.
    const Case clicks[] = {
        {1, "ORDER BY \"NOME\" ASC /* ORDER ASC */", "Ana,Bruno,Carlos"},
        {1, "ORDER BY \"NOME\" DESC /* ORDER DESC */", "Carlos,Bruno,Ana"},
        {1, "ORDER BY \"NOME\" ASC /* ORDER ASC */", "Ana,Bruno,Carlos"},
        {0, "ORDER BY \"ID\" ASC /* ORDER ASC */", "Carlos,Ana,Bruno"},
        {0, "ORDER BY \"ID\" DESC /* ORDER DESC */", "Bruno,Ana,Carlos"},
    };
    for (const Case& c : clicks) {
        SCOPED_TRACE(c.order);
        ui::user::ClickTitle(*form->DBGrid1, c.column);
        // The base is the same after each click: the order is replaced and the statement is not
        // wrapped a second time.
        EXPECT_EQ(form->Q_Lista->SQL().Text(), base + c.order + "\r\n");
        EXPECT_EQ(Names(), c.names);
        // Only the quoted column name is kept for the filter, without the direction.
        EXPECT_EQ(form->ULTIMO_ORDER_BY_Filtro, c.column == 1 ? "\"NOME\"" : "\"ID\"");
    }
    EXPECT_EQ(handled, std::vector<std::string>{});

    // A column the statement cannot order by is refused and the list keeps its statement and rows.
    ui::TColumn unknown;
    unknown.FieldName = "SOBRENOME";
    const std::string before = form->Q_Lista->SQL().Text();
    try {
        // The handler is called directly, not through a click, so the error reaches this test and
        // not the application's handler.
        form->OnCliqueTitulo(form->DBGrid1, &unknown);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "ORA-00904: \"SOBRENOME\": invalid identifier");
    }
    EXPECT_EQ(form->Q_Lista->SQL().Text(), before);
    EXPECT_EQ(Names(), "Bruno,Ana,Carlos");
}

TEST_F(BrowseBase, FilterBuilderShownOrHiddenRewritesTheQueryOnlyWhenTheStatementChanges) {
    form->Show();
    // Sorting first gives the filter an order to take over: the statements below end in order by
    // NOME although no filter call names it.
    ui::user::ClickTitle(*form->DBGrid1, 1);
    const std::string wrapped = "SELECT * FROM ( SELECT ID, NOME FROM VALMO.TESTE_LISTA WHERE ID < :LIMITE\r\n) X";

    // The filter wraps the initial statement, not the one the title click had already wrapped. ID
    // <> 2 drops Ana, which leaves Bruno and Carlos in name order.
    form->AplicaFiltro("ID <> 2");
    EXPECT_EQ(form->Q_Lista->SQL().Text(), wrapped + " where (ID <> 2)/* Clausula ORDER BY */ order by NOME\r\n");
    EXPECT_EQ(Names(), "Bruno,Carlos");
    EXPECT_EQ(form->ULTIMA_CONDICAO_EXTRA, "ID <> 2");
    EXPECT_EQ(form->ULTIMO_ORDER_BY_Filtro, "NOME");

    // Cancelling must not even reopen the query, which the unchanged rows alone would not show, so
    // the openings are counted as well.
    const int opened = opens;
    user.Click("B_Cancela");
    ui::user::Click(*form->B_Filtro);
    EXPECT_EQ(opens, opened);
    EXPECT_EQ(Names(), "Bruno,Carlos");

    // The typed criterion joins the earlier extra condition by AND and does not replace it: of
    // Bruno and Carlos only the name starting with C remains.
    user.Type("MemoWhere", "NOME like 'C%'").Click("B_OK");
    ui::user::Click(*form->B_Filtro);
    EXPECT_EQ(form->Q_Lista->SQL().Text(),
              wrapped + " where (NOME like 'C%') AND (ID <> 2)/* Clausula ORDER BY */ order by NOME\r\n");
    EXPECT_EQ(form->ULTIMO_CRITERIO_Filtro, "NOME like 'C%'");
    // The parameter's value has to survive the change of the statement's text, as the wrapped
    // query still asks for :LIMITE.
    EXPECT_EQ(form->Q_Lista->ParamByName("LIMITE").AsInteger(), 10);
    EXPECT_EQ(Names(), "Carlos");
    EXPECT_EQ(user.FormsShown(),
              (std::vector<std::string>{"F_TesteLista", "F_FiltroGlobal (modal)", "F_FiltroGlobal (modal)"}));
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(handled, std::vector<std::string>{});
}

TEST_F(BrowseBase, PrintListsTheGridUnderTheScreensCaptionOrNothingWithoutAGrid) {
    form->Show();
    // Enabled by hand, so that the click does not depend on the state in which the show left the
    // button.
    form->B_Print->SetEnabled(true);
    ui::user::Click(*form->B_Print);
    ASSERT_EQ(user.Previews().size(), 1u);
    const std::string page = user.Previews()[0].pageText(1);
    for (const char* shown : {"Listagem Lista de teste", "NOME", "Carlos", "Bruno"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown;

    // Without a grid the click must do nothing: the count of previews stays at one and no error is
    // handled.
    form->Grid = nullptr;
    ui::user::Click(*form->B_Print);
    EXPECT_EQ(user.Previews().size(), 1u);
    EXPECT_EQ(handled, std::vector<std::string>{});
}

TEST_F(BrowseBase, RowRefreshChangesOnlyTheCachedRowAndLeavesOtherPendingUpdates) {
    struct Case {
        const char* what;
        bool otherPending;
        int key;
        const char* names;
        bool pending;
    };
    // In the last case the cached row gets key 7, which the table does not have, so the refresh
    // finds nothing and the row keeps the name Carlos.
    const Case cases[] = {
        {"nothing else pending", false, 1, "Carla,Ana,Bruno", false},
        {"other rows pending", true, 1, "Carla,Anabela,Bruno,Davi", true},
        {"key no longer in the database", false, 7, "Carlos,Ana,Bruno", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the saved rows: the name is put back and the query closed, so that
        // the show opens it afresh without the last case's cached changes.
        Exec("UPDATE VALMO.TESTE_LISTA SET NOME = 'Carlos' WHERE ID = 1");
        form->Hide();
        form->Q_Lista->Close();
        form->Show();
        db::TQuery& q = *form->Q_Lista;
        // One changed row and one appended row, both posted to the cache only, so the refresh has
        // an update and an insert to leave alone.
        if (c.otherPending) {
            q.Locate("ID", rtl::Variant(2));
            q.Edit();
            q.FieldByName("NOME").SetAsString("Anabela");
            q.Post();
            q.Append();
            q.FieldByName("ID").SetAsInteger(4);
            q.FieldByName("NOME").SetAsString("Davi");
            q.Post();
        }
        // The refresh works on the current row, and the edits above have moved away from the first
        // one.
        q.First();
        // Committing without applying clears the pending mark and writes nothing, so the new key
        // exists in the cache alone and the case starts with no pending update.
        if (c.key != 1) {
            q.Edit();
            q.FieldByName("ID").SetAsInteger(c.key);
            q.Post();
            q.CommitUpdates();
        }
        // The name changes behind the list's back. The table is read after this change and before
        // the refresh, so an equal text afterwards proves that the refresh wrote nothing.
        Exec("UPDATE VALMO.TESTE_LISTA SET NOME = 'Carla' WHERE ID = 1");
        const std::string before = Saved();
        form->AtualizaValueFields("ID");
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(q.UpdatesPending(), c.pending);
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(form->U_Lista->ModifySQL().Text(),
                  "UPDATE VALMO.TESTE_LISTA SET NOME = :NOME WHERE ID = :OLD_ID\r\n");
        if (c.otherPending) {
            // The refreshed row is not a pending change: applying the others does not write it back over
            // a later change of the database.
            Exec("UPDATE VALMO.TESTE_LISTA SET NOME = 'Clara' WHERE ID = 1");
            q.ApplyUpdates();
            q.CommitUpdates();
            // Clara stays, so the refreshed Carla was not written back, while Anabela and Davi
            // have reached the table. Zeca appears because this reading has no limit.
            EXPECT_EQ(Saved(), "1 Clara;2 Anabela;3 Bruno;4 Davi;12 Zeca");
            // The applied changes are undone by hand, as the next case expects Ana and no Davi.
            Exec("UPDATE VALMO.TESTE_LISTA SET NOME = 'Carla' WHERE ID = 1");
            Exec("UPDATE VALMO.TESTE_LISTA SET NOME = 'Ana' WHERE ID = 2");
            Exec("DELETE FROM VALMO.TESTE_LISTA WHERE ID = 4");
        }
    }
}

} // namespace
