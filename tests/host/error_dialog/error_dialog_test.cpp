// The error dialog of the loaded plug-in on the host's packages: an error of a library screen shows the
// database's translation and puts the shown and the raw text on the clipboard; a translation that cannot
// be read shows the raw text; a "CTB_ONLINE" error lists the recorded inconsistencies in their screen and
// report and clears them, or shows its translated message when none was recorded.
#include "tests/host/plugin_fixture.h"

#include "platform/db/engine/server_clock.h"
#include "platform/grid/views/table_view.h"
#include "platform/print/page_text.h"
#include "platform/report/quickrep.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/stdctrls.h"
#include "platform/ui/user_actions.h"

namespace hosttest {

namespace {

const rtl::TDateTime kToday = rtl::EncodeDate(2026, 12, 15);

// What the user saw of the error dialog.
struct Seen {
    std::string memo;
    std::string clipboard;
};

class ErrorDialogTest : public PluginTest {
protected:
    ErrorDialogTest() {
        db::SetServerTime(kToday + 0.5);
        Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Valmo Industria')");
        host::database::SetCompany(database.Engine(), rtl::Variant(1));
        Load();
        plugin->DBSync(database);
    }
    ~ErrorDialogTest() override { db::SetServerTime(std::nullopt); }

    // An error raised while a library screen handles a person's action.
    static void RaiseInLibraryScreen(const std::string& message) {
        ui::RunUserAction(ui::Screen().FindGlobalComponent("F_PesquisaGlobal"), [&] { throw rtl::Exception(message); });
    }

    // Scripts the error dialog: reads its text, copies the technical information, then OK.
    void ExpectErrorDialog(Seen& seen) {
        user.Do([&seen](ui::TForm& form) {
            ASSERT_EQ(form.Name(), "F_Erro");
            seen.memo = dynamic_cast<ui::TMemo&>(*form.FindComponent("Memo1")).Text();
            ui::user::Click(dynamic_cast<ui::TMenuItem&>(*form.FindComponent("Copiarinformaestcnicas1")));
            seen.clipboard = ui::Clipboard().AsText();
        });
        user.Click("SpeedButton1");
    }

    void AddInconsistency(const std::string& key, const std::string& kind, const std::string& description) {
        host::database::State(database.Engine())
            .pendingInconsistencies.push_back({1, kToday, key, kind, "DOC-" + key, description});
    }

    int RecordedRows() {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().Add("SELECT COUNT(*) N FROM VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO");
        q.Open();
        return q.FieldByName("N").AsInteger();
    }

    ui::ScriptedDriver user;
};

std::string Clipboard(const std::string& shown, const std::string& raw) {
    return "****** Mensagem Exibida ******\r\n" + shown + "\r\n\r\n****** Mensagem Técnica ******\r\n" + raw + "\r\n";
}

} // namespace

TEST_F(ErrorDialogTest, ShowsTheTranslatedTextAndCopiesTheShownAndRawTexts) {
    const struct {
        std::string raw, shown;
    } cases[] = {
        {"ORA-20001: Saldo insuficiente na conta\nORA-06512: at line 3", "Saldo insuficiente na conta"},
        {"Falha na tela", "Falha na tela"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        Seen seen;
        ExpectErrorDialog(seen);
        RaiseInLibraryScreen(c.raw);
        EXPECT_EQ(seen.memo, c.shown);
        EXPECT_EQ(seen.clipboard, Clipboard(c.shown, c.raw));
        EXPECT_EQ(user.Problems(), "");
    }
    EXPECT_EQ(user.FormsShown(), (std::vector<std::string>{"F_Erro (modal)", "F_Erro (modal)"}));
}

TEST_F(ErrorDialogTest, ATranslationThatCannotBeReadShowsTheRawText) {
    // Guards the mend: the failing translation query no longer replaces the error with its own.
    Database1().SetHandle(nullptr); // the connection is lost: Database1 has nothing to connect to
    Seen seen;
    ExpectErrorDialog(seen);
    RaiseInLibraryScreen("ORA-20001: Saldo insuficiente");
    EXPECT_EQ(seen.memo, "ORA-20001: Saldo insuficiente");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ErrorDialogTest, AccountingErrorsListTheRecordedInconsistenciesAndClearThem) {
    AddInconsistency("K1", "NFE", "Centro de custo inativo");
    AddInconsistency("K2", "CTE", "Conta contábil não cadastrada para o evento de venda");
    std::vector<std::string> rows;
    std::string footer, printed, screenName;
    user.Do([&](ui::TForm& form) {
        screenName = form.Caption();
        auto& view = dynamic_cast<grid::TcxGridTableView&>(*form.FindComponent("cxGrid1DBTableView1"));
        for (int row = 0; row < view.RowCount(); ++row) {
            std::string line;
            for (const std::string& cell : view.RowTexts(row))
                line += cell + "|";
            rows.push_back(line);
        }
        footer = view.FooterText(*view.FindColumn("CODIGO_EMPRESA"));
        auto& report = dynamic_cast<report::TQuickRep&>(*form.FindComponent("Relatorio"));
        report.Prepare();
        printed = print::PageSetText(report.Pages());
    });
    user.Click("B_Sair");
    RaiseInLibraryScreen("ORA-20100: CTB_ONLINE: inconsistências na contabilização");

    EXPECT_EQ(user.FormsShown(), std::vector<std::string>{"F_ProcessarContabilizacaoInconsistencia (modal)"});
    EXPECT_EQ(screenName, "Inconsistências Contábeis");
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1|15/12/2026|K2|CTE|DOC-K2|Conta contábil não cadastrada para o evento de venda|",
                        "1|15/12/2026|K1|NFE|DOC-K1|Centro de custo inativo|"}));
    EXPECT_EQ(footer, "Total:2");
    for (const char* text : {"Relação Inconsistências Contabilização", "Empresa:", "VALMO INDUSTRIA",
                             "Período:", "15/12/2026 a 15/12/2026", "Descrição", "DOC-K1", "Centro de custo inativo",
                             "Valmo - Sistemas Corporativos - RB", "Pag.:"})
        EXPECT_NE(printed.find(text), std::string::npos) << text << " in\n" << printed;
    EXPECT_EQ(RecordedRows(), 0);
    EXPECT_TRUE(host::database::State(database.Engine()).pendingInconsistencies.empty());
    EXPECT_EQ(ui::Screen().FindGlobalComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr)
        << "the screen is released after the error";
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ErrorDialogTest, AnAccountingErrorThatRecordsNoInconsistencyShowsItsTranslatedMessage) {
    // Guards the mend: without rows the error used to show nothing at all.
    Seen seen;
    ExpectErrorDialog(seen);
    RaiseInLibraryScreen("ORA-20100: CTB_ONLINE: período contábil fechado");
    EXPECT_EQ(user.FormsShown(), std::vector<std::string>{"F_Erro (modal)"});
    EXPECT_EQ(seen.memo, "CTB_ONLINE: período contábil fechado");
    EXPECT_EQ(RecordedRows(), 0);
    EXPECT_EQ(user.Problems(), "");
}

} // namespace hosttest
