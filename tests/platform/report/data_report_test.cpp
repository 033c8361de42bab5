// Reports over real queries (SQLite through the database layer): a grouped report with its group sums as
// text and as PDF, page breaks, sub-details over their own queries, data pictures and empty datasets.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/print/page_pdf.h"
#include "platform/print/page_text.h"
#include "platform/report/data_elements.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"
#include "platform/report/sub_detail.h"
#include "platform/rtl/datetime.h"

#include "tests/platform/print/pdf_check.h"
#include "tests/platform/print/print_fixture.h"

#include <cmath>

namespace {

using namespace report;

// Runs reports over a small in-memory table and compares what they print with exact text, PDF
// geometry or error messages. The fixture opens a fresh database for each test, fills CHEQUE and
// points one report at one query; the helpers then add bands and elements that the report owns.
// Nothing is read until Prepare or Print runs, so a test can still swap the query's SQL or add
// rows first. Members are destroyed in reverse order: the report goes before its query, and the
// query before the database.
class DataReportTest : public printtest::PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        // Pinned to 5 March 2024, 09:15, so the run does not depend on the real clock; TearDown
        // releases it again.
        rtl::SetFixedNow(rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(9, 15, 0));
        database.SetDatabaseName("ReportData");
        database.LoginPrompt = false;
        // An in-memory SQLite database starts empty, so CREATE TABLE cannot collide with a table
        // from an earlier test. The parameter has to be set before Open.
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Open();
        Exec("CREATE TABLE CHEQUE (FORNECEDOR VARCHAR2(40), DOCUMENTO VARCHAR2(10), DATA DATE, VALOR NUMBER(12,2))");
        const char* rows[][4] = {
            {"Alfa Ltda", "1001", "01/03/2024", "1234.5"}, {"Alfa Ltda", "1002", "02/03/2024", "100"},
            {"Beta S/A", "1003", "02/03/2024", "0.99"},    {"Gama ME", "1004", "04/03/2024", "2000000"},
            {"Gama ME", "1005", "05/03/2024", "15.01"},
        };
        // The amounts are spliced in unquoted as SQL numbers and need a decimal point, while the
        // dates are quoted and read day first by TO_DATE.
        for (const auto& r : rows)
            Exec(std::string("INSERT INTO CHEQUE VALUES ('") + r[0] + "', '" + r[1] + "', TO_DATE('" + r[2] +
                 "', 'DD/MM/YYYY'), " + r[3] + ")");
        // The name is part of the tests: SUM(Q_Relatorio.VALOR) finds the dataset by it, and the
        // missing-field message starts with it.
        query.SetName("Q_Relatorio");
        query.SetDatabase(&database);
        // Sorting by supplier keeps each supplier's records together, so the group on FORNECEDOR
        // prints one header and one footer per supplier.
        query.SQL().SetText("SELECT FORNECEDOR, DOCUMENTO, DATA, VALOR FROM CHEQUE ORDER BY FORNECEDOR, DOCUMENTO");
        rep.Page.LeftMargin = 40; // text column 5
        rep.ReportTitle = "Relação Cheques Emitidos";
        rep.SetDataSet(&query);
    }
    void TearDown() override {
        rtl::SetFixedNow(std::nullopt);
        PrinterTest::TearDown();
    }
    // Uses a query of its own, so running a statement leaves the report's query and its SQL alone.
    void Exec(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText(sql);
        q.ExecSQL();
    }

    // The report owns the element and frees it, while the parent band places it. Left counts from
    // the band's left edge, so 40 plus the margin of 40 lands at 80.
    template <typename T> T* Add(TQRCustomBand* band, int left, int width = 100) {
        auto* element = new T(&rep);
        element->SetParent(band);
        element->Left = left;
        element->Width = width;
        return element;
    }
    TQRBand* AddBand(TQRBandType type, int height = 20) {
        auto* band = new TQRBand(&rep);
        band->BandType = type;
        band->Height = height;
        band->SetParent(&rep);
        return band;
    }
    TQRLabel* Label(TQRCustomBand* band, int left, const char* caption) {
        auto* label = Add<TQRLabel>(band, left);
        label->Caption = caption;
        return label;
    }
    TQRDBText* Field(TQRCustomBand* band, int left, const char* field, const char* mask = "") {
        auto* text = Add<TQRDBText>(band, left);
        text->SetDataSet(&query);
        text->DataField = field;
        text->Mask = mask;
        return text;
    }
    // The same expression serves the group footer and the summary; the band it sits on decides the
    // range. On the Alfa footer it gives 1.334,50, on the summary 2.001.350,50.
    TQRExpr* Sum(TQRCustomBand* band, int left) {
        auto* sum = Add<TQRExpr>(band, left, 120);
        sum->SetExpression("SUM(Q_Relatorio.VALOR)");
        sum->Mask = "###,###,##0.00";
        sum->Alignment = TAlignment::taRightJustify;
        sum->AutoSize = false;
        return sum;
    }
    // The issued-cheque list: page header, column titles, a group per supplier with its sum, the total.
    void BuildGroupedReport() {
        TQRBand* header = AddBand(TQRBandType::rbPageHeader, 30);
        auto* title = Add<TQRSysData>(header, 0, 300);
        title->Data = TQRSysDataType::qrsReportTitle;
        // Spans 714 from the left margin of 40 and so ends at 754. It leaves no line in the text
        // output, only in the drawn page.
        auto* rule = Add<TQRShape>(header, 0, 714);
        rule->Shape = TQRShapeType::qrsHorLine;
        rule->Top = 22;
        rule->Height = 6;
        TQRBand* columns = AddBand(TQRBandType::rbColumnHeader);
        Label(columns, 40, "Cheque");
        Label(columns, 160, "Data");
        auto* valor = Label(columns, 400, "Valor");
        // A fixed box from 400 to 520 gives the title the same right edge as the amounts and sums
        // below it.
        valor->AutoSize = false;
        valor->Width = 120;
        valor->Alignment = TAlignment::taRightJustify;
        auto* group = new TQRGroup(&rep);
        group->SetParent(&rep);
        group->Height = 20;
        // A change in this field's value from one record to the next starts a new group.
        group->Expression = "FORNECEDOR";
        Label(group, 0, "Fornecedor");
        Field(group, 96, "FORNECEDOR")->Width = 300;
        TQRBand* detail = AddBand(TQRBandType::rbDetail);
        Field(detail, 40, "DOCUMENTO");
        Field(detail, 160, "DATA", "dd/mm/yyyy");
        auto* amount = Field(detail, 400, "VALOR", "###,###,##0.00");
        amount->AutoSize = false;
        amount->Width = 120;
        amount->Alignment = TAlignment::taRightJustify;
        TQRBand* footer = AddBand(TQRBandType::rbGroupFooter);
        // Ties the footer to this group, so it closes each supplier rather than standing alone.
        group->SetFooterBand(footer);
        Label(footer, 296, "Total");
        Sum(footer, 400);
        TQRBand* summary = AddBand(TQRBandType::rbSummary);
        Label(summary, 296, "Total geral");
        Sum(summary, 400);
        TQRBand* pageFooter = AddBand(TQRBandType::rbPageFooter);
        auto* page = Add<TQRSysData>(pageFooter, 0, 200);
        page->Data = TQRSysDataType::qrsPageNumber;
        // This text is a prefix: the page number is appended to it, giving "Página: 1".
        page->Text = "Página: ";
    }

    db::TDatabase database{nullptr};
    db::TQuery query{nullptr};
    TQuickRep rep{nullptr};
};

const char* const kGroupedText = "     Relação Cheques Emitidos\n"
                                 "          Cheque         Data                                    Valor\n"
                                 "     Fornecedor  Alfa Ltda\n"
                                 "          1001           01/03/2024                           1.234,50\n"
                                 "          1002           02/03/2024                             100,00\n"
                                 "                                          Total               1.334,50\n"
                                 "     Fornecedor  Beta S/A\n"
                                 "          1003           02/03/2024                               0,99\n"
                                 "                                          Total                   0,99\n"
                                 "     Fornecedor  Gama ME\n"
                                 "          1004           04/03/2024                       2.000.000,00\n"
                                 "          1005           05/03/2024                              15,01\n"
                                 "                                          Total           2.000.015,01\n"
                                 "                                          Total geral     2.001.350,50\n"
                                 "     Página: 1\n";

TEST_F(DataReportTest, GroupedReportWithItsSumsAsText) {
    BuildGroupedReport();
    rep.Prepare();
    EXPECT_EQ(print::PageSetText(rep.Pages()), kGroupedText);
    rep.Prepare(); // a second run reads the query again from its first record and sums afresh
    EXPECT_EQ(print::PageSetText(rep.Pages()), kGroupedText);
}

TEST_F(DataReportTest, GroupedReportAsPdfShowsTheTextInPlace) {
    BuildGroupedReport();
    rep.Prepare();
    const std::string pdf = "grouped_report.pdf"; // left in the build folder to look at
    print::WritePdf(rep.Pages(), pdf);
    const std::string png = pdfcheck::WritePng(pdf, 1);
    // The first byte of a PNG signature is not a letter; the three after it spell PNG.
    EXPECT_EQ(Read(png).substr(1, 3), "PNG");

    const auto words = pdfcheck::Words(pdf, 1);
    const pdfcheck::GreyImage image = pdfcheck::Render(pdf, 1);
    int checked = 0;
    for (const print::Item& item : rep.Pages().pages[0].items) {
        const auto* text = std::get_if<print::TextItem>(&item);
        if (!text || text->text.find(' ') != std::string::npos) continue; // one-word texts
        SCOPED_TRACE(text->text);
        // Fornecedor and Total each occur three times on the page, so the item's top goes along
        // with the text to tell the rows apart.
        const pdfcheck::Word word = pdfcheck::Find(words, text->text, text->box.top);
        const bool right = text->alignment == print::Alignment::Right;
        // Only the aligned edge is compared, because the opposite one depends on how wide the font
        // draws the word.
        EXPECT_NEAR(right ? word.right : word.left, right ? text->box.Right() : text->box.left, 2);
        EXPECT_GE(word.top, text->box.top - 1);
        EXPECT_LE(word.bottom, text->box.Bottom() + 1);
        // Finding the word in the PDF's text does not prove it is visible; dark pixels in the
        // rendered page do.
        EXPECT_GT(image.DarkPixels(word.left, word.top, word.right, word.bottom), 10);
        ++checked;
    }
    // Guards against a loop that skips nearly everything: the three fields of the five records
    // alone make 15 one-word texts.
    EXPECT_GE(checked, 15);
    // The bands add up to 30 + 20 + 60 + 100 + 60 + 20 = 290 below the top margin, so they end
    // above 400, and the page footer only starts at 1065.
    EXPECT_EQ(image.DarkPixels(40, 400, 754, 1000), 0); // below the summary the page is empty
}

TEST_F(DataReportTest, PagesBreakAboveThePageFooter) {
    // Zeta sorts after the other suppliers and adds 60 records of 20 plus a group header and
    // footer, 1240 in all. With the 290 of the fixture's own rows that is too much for one page of
    // 1123 but fits on two.
    for (int i = 0; i < 60; ++i)
        Exec("INSERT INTO CHEQUE VALUES ('Zeta', '" + std::to_string(2000 + i) + "', SYSDATE, 1)");
    BuildGroupedReport();
    rep.Prepare();
    ASSERT_EQ(rep.PageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        const std::string text = print::PageText(rep.Pages().pages[p]);
        const std::string footer = "     Página: " + std::to_string(p + 1) + "\n";
        EXPECT_EQ(text.substr(text.size() - footer.size()), footer); // the footer on every page
        EXPECT_EQ(text.find("     Relação Cheques Emitidos\n"), 0u); // the page header on every page
        for (const print::Item& item : rep.Pages().pages[p].items) {
            const auto* t = std::get_if<print::TextItem>(&item);
            // The footer's own text is left out, since it lies in the strip the other texts must
            // keep clear of.
            if (t && t->text.rfind("Página", 0) != 0) {
                // Page height 1123 less the bottom margin of 38 and the footer band of 20 leaves
                // 1065 as the lowest edge for other text.
                EXPECT_LE(t->box.Bottom(), 1123 - 38 - 20); // above the footer
            }
        }
    }
    // The sum carries on across the page break: 2.001.350,50 plus 60 records of 1.
    EXPECT_NE(print::PageText(rep.Pages().pages[1]).find("Total geral     2.001.410,50"), std::string::npos);
}

TEST_F(DataReportTest, EmptyDatasetPrintsAsTheReportSays) {
    // The condition is false for every row, yet the columns are still there, so the fields and
    // sums can bind.
    query.SQL().SetText("SELECT FORNECEDOR, DOCUMENTO, DATA, VALOR FROM CHEQUE WHERE 1 = 0");
    BuildGroupedReport();
    rep.PrintIfEmpty = false;
    rep.Prepare();
    EXPECT_EQ(rep.PageCount(), 0);
    // With no pages prepared, nothing reaches the printer either.
    rep.Print();
    EXPECT_TRUE(Printed().empty());
    rep.PrintIfEmpty = true;
    rep.Prepare();
    // The page bands and the summary print, but no group or detail band does; a sum over no
    // records shows 0,00 rather than a blank.
    EXPECT_EQ(print::PageSetText(rep.Pages()),
              "     Relação Cheques Emitidos\n"
              "          Cheque         Data                                    Valor\n"
              "                                          Total geral             0,00\n"
              "     Página: 1\n");
}

TEST_F(DataReportTest, SubDetailsOverTheirOwnQueries) {
    // The analytic credit report's shape: each master record followed by the titles it settled.
    Exec("CREATE TABLE TITULO (DOCUMENTO VARCHAR2(10), NUMERO VARCHAR2(10), VALOR NUMBER(12,2))");
    Exec("INSERT INTO TITULO VALUES ('1001', 'T-1', 1000)");
    Exec("INSERT INTO TITULO VALUES ('1001', 'T-2', 234.5)");
    Exec("INSERT INTO TITULO VALUES ('1003', 'T-3', 0.99)");
    // The three documents cover the cases: 1001 has two titles, 1002 has none and 1003 has one.
    query.SQL().SetText("SELECT DOCUMENTO FROM CHEQUE WHERE DOCUMENTO IN ('1001', '1002', '1003') ORDER BY DOCUMENTO");
    db::TQuery titles(nullptr);
    titles.SetName("Q_Rel_Titulo");
    titles.SetDatabase(&database);
    titles.SQL().SetText("SELECT NUMERO, VALOR FROM TITULO WHERE DOCUMENTO = :documento ORDER BY NUMERO");
    TQRBand* detail = AddBand(TQRBandType::rbDetail);
    Field(detail, 0, "DOCUMENTO");
    // Runs before each master record prints, so the sub-detail that follows finds the titles of
    // that record. The query is closed first and reopened after the parameter changes; without
    // that it would still hold the previous document's titles.
    detail->BeforePrint = [&](rtl::TComponent*, bool&) {
        titles.Close();
        titles.ParamByName("documento").SetValue(query.FieldByName("DOCUMENTO").AsString());
        titles.Open();
    };
    auto* sub = new TQRSubDetail(&rep);
    sub->SetParent(&rep);
    sub->Height = 20;
    sub->SetDataSet(&titles);
    // For 1002, which has no titles, this drops the sub-detail's header and footer bands too,
    // leaving just the master line.
    sub->PrintIfEmpty = false;
    auto* number = Add<TQRDBText>(sub, 40);
    number->SetDataSet(&titles);
    number->DataField = "NUMERO";
    // Starts as a plain detail band so that the check below shows SetHeaderBand itself turning it
    // into a group header.
    TQRBand* subHeader = AddBand(TQRBandType::rbDetail);
    sub->SetHeaderBand(subHeader);
    EXPECT_EQ(subHeader->BandType, TQRBandType::rbGroupHeader);
    Label(subHeader, 40, "Títulos");
    TQRBand* subFooter = AddBand(TQRBandType::rbGroupFooter);
    sub->SetFooterBand(subFooter);
    Label(subFooter, 40, "Total:");
    // The sum starts afresh for each master record: 1000 + 234.5 gives 1.234,50 under 1001, and
    // 1003 then shows 0,99, not a running total.
    auto* total = Add<TQRExpr>(subFooter, 120);
    total->SetExpression("SUM(VALOR)"); // unnamed: the sub-detail's dataset
    total->Mask = "#,0.00";
    rep.Prepare();
    EXPECT_EQ(print::PageSetText(rep.Pages()), "     1001\n"
                                               "          Títulos\n"
                                               "          T-1\n"
                                               "          T-2\n"
                                               "          Total:    1.234,50\n"
                                               "     1002\n"
                                               "     1003\n"
                                               "          Títulos\n"
                                               "          T-3\n"
                                               "          Total:    0,99\n");
}

TEST_F(DataReportTest, BadBindingsAreReportedByName) {
    TQRBand* detail = AddBand(TQRBandType::rbDetail);
    // The helper merely stores the field name, so a wrong one comes to light in Prepare. The
    // message names the dataset, not the element.
    auto* text = Field(detail, 0, "NO_SUCH_FIELD");
    text->SetName("QRDBText1");
    try {
        rep.Prepare();
        // FAIL returns from the test, so the later cases do not run if this one fails to throw.
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Q_Relatorio: Field 'NO_SUCH_FIELD' not found");
    }
    // The first binding must be valid now, or Prepare would stop on it again before reaching the
    // expression.
    text->DataField = "VALOR";
    auto* expr = Add<TQRExpr>(detail, 200);
    expr->SetName("QRExpr1");
    // This is well formed, so it is accepted here; the unknown dataset is only noticed when
    // Prepare looks it up.
    expr->SetExpression("SUM(Q_Outra.VALOR)");
    try {
        rep.Prepare();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "QRExpr1: no dataset Q_Outra in the report");
    }
    try {
        // Bad syntax is refused at the assignment itself, without a Prepare.
        expr->SetExpression("VALOR * 2");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "QRExpr1: 'VALOR * 2' is not an expression of a field: write FIELD, DATASET.FIELD, or "
                               "SUM, COUNT, MIN, MAX or AVERAGE of one");
    }
}

TEST_F(DataReportTest, PicturesFromABlobField) {
    Exec("CREATE TABLE LOGO (FIGURA BLOB)");
    db::TQuery insert(nullptr);
    insert.SetDatabase(&database);
    insert.SQL().SetText("INSERT INTO LOGO VALUES (:figura)");
    // The picture is bound as a parameter, so its raw bytes never pass through the SQL text.
    insert.ParamByName("figura").SetAsBlob(Read(VALMO_TEST_DATA "/platform/print/fixtures/logo.png"));
    insert.ExecSQL();
    query.SQL().SetText("SELECT FIGURA FROM LOGO");
    auto* picture = Add<TQRDBImage>(AddBand(TQRBandType::rbDetail, 60), 10, 50);
    picture->SetDataSet(&query);
    picture->DataField = "FIGURA";
    picture->Height = 50;
    picture->Stretch = true;
    rep.Prepare();
    const auto& items = rep.Pages().pages[0].items;
    // One record on one band with one element must give exactly one item.
    ASSERT_EQ(items.size(), 1u);
    const auto& image = std::get<print::ImageItem>(items[0]);
    // The stored bytes reach the page unchanged; stretching affects the box they are drawn in, not
    // the PNG.
    EXPECT_EQ(image.png, Read(VALMO_TEST_DATA "/platform/print/fixtures/logo.png"));
    // Left 10 within the band plus the page margin of 40.
    EXPECT_DOUBLE_EQ(image.box.left, 50);
}

} // namespace
