// The ordered lookup on the embedded database, driven as a user would: a search with one hit accepts it at
// once, several hits stay on the first, none stays open; ROWID is neither shown nor offered; the order
// field orders the rows.
#include "base/lookups/pesquisa_global5.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/ui/form_loader.h"

namespace {

using lookuptest::Codes;

const char* const kSql = "SELECT ROWID, CODIGO, NOME, CIDADE FROM CLIENTE";

class PesquisaGlobal5 : public lookuptest::LookupDatabase {
protected:
    PesquisaGlobal5() : dialog(ui::CreateForm<base::TF_PesquisaGlobal5>(application)) {}
    ~PesquisaGlobal5() override { delete &dialog; }

    base::TF_PesquisaGlobal5& dialog;
};

TEST_F(PesquisaGlobal5, OneHitIsAcceptedAtOnceSeveralWaitForThePick) {
    struct Case {
        int op; // 0 "Iniciado" (the default here), 2 "Contendo"
        const char* value;
        Codes rows;         // shown when the dialog stays open; empty when it closes at once
        const char* result; // handed back; null for a cancel
    };
    const Case cases[] = {
        {0, "bruno", {}, "Bruno Lima"},
        {0, "ana", {}, "Ana Souza"},
        {2, "ia", {"4", "5"}, "Carla Dias"},
        {2, "zz", {}, nullptr},
    };
    for (const Case& c : cases) {
        user.Select("ComboBox2", c.op).Type("Word_Search", c.value).Click("B_Localiza");
        const bool stays = !c.rows.empty() || !c.result;
        if (stays)
            user.Do([this, c](ui::TForm& form) {
                    EXPECT_EQ(form.ModalResult(), ui::mrNone) << c.value;
                    EXPECT_EQ(Column(*dialog.Query), c.rows) << c.value;
                    EXPECT_EQ(dialog.Query->RecNo(), c.rows.empty() ? 0 : 1) << c.value;
                })
                .Click(c.result ? "B_OK" : "B_Cancela");
        const rtl::Variant result = dialog.Open(kSql, 3, 3, 1, base::pgWordSearch, "");
        if (c.result)
            EXPECT_EQ(result.AsString(), c.result) << c.value;
        else
            EXPECT_TRUE(result.IsNull()) << c.value;
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5, RowidIsNeitherShownNorOfferedAndTheOrderFieldOrders) {
    user.Do([this](ui::TForm& form) {
        EXPECT_EQ(form.Tag, 1);
        EXPECT_EQ(dialog.ComboBox1->Items().Text(), "CODIGO\r\nNOME\r\nCIDADE\r\n");
        std::vector<std::string> shown;
        for (int i = 0; i < dialog.DBGrid1->ColumnCount(); ++i)
            shown.push_back(dialog.DBGrid1->ColumnField(i));
        EXPECT_EQ(shown, (std::vector<std::string>{"CODIGO", "NOME", "CIDADE"}));
        EXPECT_EQ(dialog.Query->SQL()[5], "ORDER BY \"NOME\"");
        EXPECT_EQ(Column(*dialog.Query), (Codes{"1", "3", "4", "2", "5"}));
        EXPECT_EQ(form.ActiveControl(), dialog.Word_Search);
        EXPECT_FALSE(dialog.B_Localiza->Enabled()); // nothing typed yet
    });
    user.Type("Word_Search", "x").Do([this](ui::TForm&) { EXPECT_TRUE(dialog.B_Localiza->Enabled()); });
    user.Click("B_Cancela");
    EXPECT_TRUE(dialog.Open(kSql, 2, 3, 1, base::pgWordSearch, " NOME ").IsNull());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5, TheSingleStyleOffersNoSearchAndFocusesTheGrid) {
    user.Do([this](ui::TForm& form) {
        EXPECT_EQ(form.Tag, 0);
        EXPECT_FALSE(dialog.Panel1->Visible());
        EXPECT_FALSE(dialog.B_Localiza->Visible());
        EXPECT_EQ(form.ActiveControl(), dialog.DBGrid1);
    });
    user.Key(ui::VK_RETURN);
    EXPECT_EQ(dialog.Open(kSql, 2, 1, 1, base::pgSingle, "").AsString(), "1");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
