// The filter builder on the embedded database, driven as a user would: the criteria its buttons write
// (a name with an apostrophe, date ranges through TO_DATE) with the rows the built statement returns, a
// bad date refused with its message, the order page, the extra condition and the caller's parameters,
// statements the database refuses (a second statement among them), cancelling and the hidden run.
#include "base/filter_builder/filtro_global.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/ui/form_loader.h"

#include <memory>

namespace {

using lookuptest::Codes;

// Runs the filter dialog against a small customer table and checks both the SQL text it builds and
// the rows that text returns. The user steps are queued first; Filtro then opens the dialog, the
// steps play out in it, and the finished statement comes back. Checks that need the open dialog
// therefore sit in Do steps, while those after Filtro see the outcome. The built statement wraps
// the caller's query as SELECT * FROM ( ... ) X and appends criterion and order outside it.
const char* const kBase = "SELECT CODIGO, NOME, CIDADE, CADASTRO FROM CLIENTE";
// ListFieldWhere is sorted.
enum Campo { CADASTRO, CIDADE, CODIGO, NOME };

class FiltroGlobal : public lookuptest::LookupDatabase {
protected:
    FiltroGlobal() {
        mainTable.SetDatabaseName("Data_Base");
        mainTable.SQL().SetText(kBase);
        mainTable.Open();
        NewDialog();
    }
    // The dialog is deleted in the body, while mainTable and the base fixture's members still
    // exist.
    ~FiltroGlobal() override { delete dialog; }

    // A dialog for one use, as the browse screens make one.
    void NewDialog() {
        delete dialog;
        dialog = &ui::CreateForm<base::TF_FiltroGlobal>(application);
        dialog->SQL_MAINTABLE = kBase;
    }

    std::string Filtro(bool oculto = false) { return dialog->Filtro(mainTable, oculto); }

    // The codes of the rows the built statement returns, with the caller's parameters bound.
    Codes Rows(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&dataBase);
        q.SQL().SetText(sql);
        // The statement still holds the inner query's parameters, such as :CIDADE, so they are
        // bound from what the dialog collected before the query opens.
        for (const auto& p : dialog->ParametersValues)
            q.ParamByName(p.name).SetValue(p.value);
        q.Open();
        return Column(q);
    }

    db::TQuery mainTable{nullptr};
    base::TF_FiltroGlobal* dialog = nullptr;
};

TEST_F(FiltroGlobal, TheButtonsWriteTheCriterionAndTheStatementFindsItsRows) {
    struct Action {
        int field; // -1: leave the selection as it is
        const char* button;
        std::vector<std::string> inputs;
    };
    struct Case {
        std::vector<Action> actions;
        const char* criterion;
        Codes rows;
    };
    // Apostrophes are doubled inside the literal, and 1/1/2024 is padded to 01/01/2024. Each
    // comparison starts with a space, hence the two spaces after AND. In the fifth case Campinas
    // alone gives rows 1 and 4, and CODIGO > 1 leaves 4. The last case enters empty values, which
    // add nothing.
    const Case cases[] = {
        {{{NOME, "SpeedButton11", {"  D'Ávila "}}}, " \"NOME\" like '%D''Ávila%'", {"2"}},
        {{{NOME, "SpeedButton6", {"João D'Ávila"}}}, " \"NOME\" <> 'João D''Ávila'", {"1", "3", "4", "5"}},
        {{{CADASTRO, "SpeedButton12", {"01/02/2024", "31/03/2024"}}},
         " \"CADASTRO\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('31/03/2024', 'DD-MM-YYYY')",
         {"2", "3", "4"}},
        {{{CADASTRO, "SpeedButton13", {"1/1/2024"}}}, " \"CADASTRO\" <= TO_DATE('01/01/2024', 'DD-MM-YYYY')", {"5"}},
        {{{CIDADE, "SpeedButton3", {"Campinas"}}, {-1, "SpeedButton9", {}}, {CODIGO, "SpeedButton16", {"1"}}},
         " \"CIDADE\" = 'Campinas' AND  \"CODIGO\" > 1",
         {"4"}},
        {{{-1, "SpeedButton4", {}},
          {NOME, "SpeedButton7", {"Bru"}},
          {-1, "SpeedButton8", {}},
          {NOME, "SpeedButton10", {"Costa"}},
          {-1, "SpeedButton5", {}}},
         " (  \"NOME\" like 'Bru%' OR  \"NOME\" like '%Costa' ) ",
         {"3", "5"}},
        {{{CODIGO, "SpeedButton15", {""}}, {CODIGO, "SpeedButton11", {""}}}, "", {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        NewDialog();
        for (const Action& a : c.actions) {
            if (a.field >= 0) user.Select("ListFieldWhere", a.field);
            user.Click(a.button);
            for (const std::string& input : a.inputs)
                user.Input(input);
        }
        // The memo is compared before B_OK is pressed, so a failure here points to the buttons and
        // not to the building of the statement.
        user.Do([this, c](ui::TForm&) { EXPECT_EQ(dialog->MemoWhere->Text(), c.criterion); });
        user.Click("B_OK");
        const std::string sql = Filtro();
        const std::string where = *c.criterion ? std::string(" where (") + c.criterion + ")" : "";
        EXPECT_EQ(sql, std::string("SELECT * FROM ( ") + kBase + ") X" + where);
        EXPECT_EQ(sql, dialog->ResultCommand);
        EXPECT_EQ(Rows(sql), c.rows) << c.criterion;
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, ABadDateIsRefusedAndTheCriterionKept) {
    dialog->MemoWhere->SetText("\"CODIGO\" > 0");
    // 2024 is a leap year, but February still ends on the 29th. The first bad date ends the
    // action, so no second input is queued although SpeedButton12 otherwise asks for two.
    user.Select("ListFieldWhere", CADASTRO).Click("SpeedButton12").Input("31/02/2024");
    user.Expect("Data Inválida!\rEstilo válido : DD/MM/AAAA");
    // CADASTRO is still selected, so the equals button checks for a date too, and the year-first
    // form is refused.
    user.Click("SpeedButton3").Input("2024-01-10").Expect("Data Inválida!\rEstilo válido : DD/MM/AAAA");
    user.Do([this](ui::TForm&) { EXPECT_EQ(dialog->MemoWhere->Text(), "\"CODIGO\" > 0"); });
    user.Click("B_Cancela");
    // Cancelling hands back the table's own statement, without the SELECT * FROM wrapper.
    EXPECT_EQ(Filtro(), mainTable.SQL().Text());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, AButtonWithoutAFieldSaysSo) {
    // The comparison button asks for its value before it misses the field; the other two complain
    // at once, so they have no input queued.
    user.Click("SpeedButton3").Input("1").Expect("Selecione um campo disponível!");
    user.Click("SpeedButton12").Expect("Selecione um campo disponível!");
    user.Click("SpeedButton11").Expect("Nenhum campo foi selecionado !");
    user.Do([this](ui::TForm&) { EXPECT_EQ(dialog->MemoWhere->Text(), ""); }).Click("B_Cancela");
    Filtro();
    const std::vector<ui::TMsgDlgType> types(3, ui::TMsgDlgType::mtError);
    std::vector<ui::TMsgDlgType> shown;
    for (const auto& m : user.Messages())
        shown.push_back(m.type);
    EXPECT_EQ(shown, types);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, TheOrderPage) {
    // The last order comes in; a field already chosen, plain or descending, is not offered again.
    dialog->ListFieldOrderSelect->Items().SetCommaText("\"CODIGO desc\"");
    user.Select("PageControl1", 1).Do([this](ui::TForm&) {
        EXPECT_EQ(dialog->ListFieldOrder->Items().CommaText(), "CADASTRO,CIDADE,NOME");
    });
    // Removing CODIGO puts it back in the sorted list, CADASTRO, CIDADE, CODIGO, NOME, so index 1
    // is CIDADE. Once that has moved, index 2 is NOME.
    user.Select("ListFieldOrderSelect", 0).Click("B_Remove");
    user.Select("ListFieldOrder", 1).Click("B_adiciona");                           // CIDADE
    user.Click("ckDesc").Select("ListFieldOrder", 2).DoubleClick("ListFieldOrder"); // NOME desc
    user.Do([this](ui::TForm&) {
        EXPECT_EQ(dialog->ListFieldOrderSelect->Items().CommaText(), "CIDADE,\"NOME desc\"");
        EXPECT_EQ(dialog->ListFieldOrder->Items().CommaText(), "CADASTRO,CODIGO");
    });
    user.Click("B_OK");
    const std::string sql = Filtro();
    EXPECT_EQ(sql,
              std::string("SELECT * FROM ( ") + kBase + ") X/* Clausula ORDER BY */ order by CIDADE,\"NOME\" desc");
    // Rows 4 and 1 are both in Campinas, so the descending name decides between them.
    EXPECT_EQ(Rows(sql), (Codes{"4", "1", "3", "5", "2"}));
    // Without criterion or condition the trial ran with " where 1 = 0".
    EXPECT_EQ(dialog->Query1->SQL().Text(), std::string("SELECT * FROM ( ") + kBase +
                                                ") X where 1 = 0/* Clausula ORDER BY */ order by CIDADE,\"NOME\" "
                                                "desc\r\n");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, TheExtraConditionAndTheCallersParameters) {
    const std::string base = "SELECT CODIGO, NOME FROM CLIENTE WHERE CIDADE = :CIDADE";
    mainTable.SQL().SetText(base);
    mainTable.ParamByName("CIDADE").SetAsString("Campinas");
    mainTable.Open();
    dialog->SQL_MAINTABLE = base;
    // The inner query leaves rows 1 and 4. The cases show criterion and extra condition joined by
    // AND, the condition alone, and blanks in both, which count as empty and add no where clause.
    const std::tuple<const char*, const char*, const char*, Codes> cases[] = {
        {"\"NOME\" like 'C%'", "CODIGO > 0", " where (\"NOME\" like 'C%') AND (CODIGO > 0)", {"4"}},
        {"", "CODIGO < 4", " where (CODIGO < 4)", {"1"}},
        {"  ", " ", "", {"1", "4"}},
    };
    for (const auto& [criterion, extra, where, rows] : cases) {
        dialog->MemoWhere->SetText(criterion);
        dialog->CONDICAO_EXTRA = extra;
        user.Click("B_OK");
        const std::string sql = Filtro();
        EXPECT_EQ(sql, "SELECT * FROM ( " + base + ") X" + where);
        EXPECT_EQ(Rows(sql), rows) << sql;
    }
    // The dialog has run three times by now, so a count of 1 shows that the parameters are rebuilt
    // and not piled up.
    ASSERT_EQ(dialog->ParametersCount, 1);
    EXPECT_EQ(dialog->ParametersValues[0].name, "CIDADE");
    EXPECT_EQ(dialog->ParametersValues[0].value.AsString(), "Campinas");
    EXPECT_EQ(dialog->ParametersValues[0].dataType, db::TFieldType::ftString);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, AStatementTheDatabaseRefusesIsNeverReturned) {
    // Set between the builder's parentheses, the second criterion reads as two complete
    // statements: where (1 = 1); DELETE FROM CLIENTE WHERE (1 = 1).
    const std::pair<const char*, const char*> cases[] = {
        {"\"NOME\" = ", "ORA-00936: missing expression"},
        {"1 = 1); DELETE FROM CLIENTE WHERE (1 = 1", "ORA-00911: invalid character"}, // one statement only
        {"\"NADA\" = 1", "ORA-00904: \"NADA\": invalid identifier"},
    };
    for (const auto& [criterion, error] : cases) {
        NewDialog();
        dialog->MemoWhere->SetText(criterion);
        user.Click("B_OK").Expect(
            std::string("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + error);
        user.Do([](ui::TForm& form) { EXPECT_EQ(form.ModalResult(), ui::mrNone); }); // the dialog stays open
        user.Click("SpeedButton1").Click("B_OK"); // "&Limpar", then a filter that works
        EXPECT_EQ(Filtro(), std::string("SELECT * FROM ( ") + kBase + ") X") << criterion;
    }
    // The five rows are still there, so the DELETE did not run.
    EXPECT_EQ(CodesOf("SELECT CODIGO FROM CLIENTE"), (Codes{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, RestoreBringsBackTheCriterionTheDialogOpenedWith) {
    dialog->MemoWhere->SetText("\"CIDADE\" = 'Santos'");
    user.Click("SpeedButton1").Do([this](ui::TForm&) { EXPECT_EQ(dialog->MemoWhere->Text(), ""); });
    // SpeedButton2 returns to the text the memo held when Filtro opened the dialog, not to an
    // empty memo.
    user.Click("SpeedButton2").Click("B_OK");
    EXPECT_EQ(Rows(Filtro()), (Codes{"3"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FiltroGlobal, TheHiddenRunReappliesTheLastFilterWithoutShowing) {
    dialog->MemoWhere->SetText("\"CIDADE\" = 'Santos'");
    // No steps are queued for the hidden run: it takes the memo as it stands and returns the
    // statement.
    EXPECT_EQ(Rows(Filtro(true)), (Codes{"3"}));

    dialog->MemoWhere->SetText("\"CIDADE\" = ");
    user.Expect("Erro no filtro!");
    // With no dialog to go back to, a refused filter ends in EAbort, so the caller gets no
    // statement.
    EXPECT_THROW(Filtro(true), rtl::EAbort);
    EXPECT_EQ(user.FormsShown(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
