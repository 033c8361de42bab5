// The report bases' title: the label's white is its own colour, not its text's, so each base draws the
// title a report gives it in black on the page, in the page model and in PDF alike, and its footer's
// captions and values stand apart.
#include "base/reports/relatorio_default.h"
#include "base/reports/relatorio_default5.h"
#include "platform/ui/form_loader.h"
#include "tests/host/database/host_database_fixture.h"
#include "tests/host/reports/report_pdf.h"

#include <gmock/gmock.h>

namespace {

class ReportTitle : public hosttest::ErpDatabase {
protected:
    ReportTitle() {
        dataBase.SetDatabaseName("Data_Base");
        dataBase.SetHandle(database.Handle());
    }

    // The colour of the title's text on the report's first page.
    static print::Colour TitleColour(const report::TQuickRep& rep, const std::string& title) {
        for (const print::Item& item : rep.Pages().pages.at(0).items)
            if (const auto* text = std::get_if<print::TextItem>(&item); text && text->text == title)
                return text->font.colour;
        ADD_FAILURE() << "no title " << title;
        return print::kWhite;
    }

    template <typename R> void ExpectTitleShows(const char* base) {
        SCOPED_TRACE(base);
        auto rep = ui::CreateForm<R>();
        EXPECT_EQ(rep->QRLabel1->Color, report::clWhite);
        rep->QRLabel1->Caption = "Relatorio de Teste";
        rep->Prepare();
        EXPECT_EQ(TitleColour(*rep, "Relatorio de Teste"), print::kBlack);
        const hosttest::PdfPage pdf(rep->Pages(), std::string("title_") + base);
        EXPECT_THAT(pdf.Lines(), testing::Contains(testing::HasSubstr("Relatorio de Teste")));
        EXPECT_TRUE(pdf.Shows("Relatorio"));
        EXPECT_THAT(pdf.Lines(), testing::Contains(testing::HasSubstr("Emissão:")));
        EXPECT_EQ(pdf.Collisions(), std::vector<std::string>{});
    }

    db::TDatabase dataBase{nullptr};
};

TEST_F(ReportTitle, EachBaseDrawsItsTitleInBlackOnTheWhitePage) {
    ExpectTitleShows<base::TF_Relatorio_Default>("TF_Relatorio_Default");
    ExpectTitleShows<base::TF_Relatorio_Default5>("TF_Relatorio_Default5");
}

} // namespace
