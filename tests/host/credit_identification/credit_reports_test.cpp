// The credit reports of the list through its export: the analytic and the synthetic report of the credits
// of one account rendered to text, and the report dialog opening the preview.
#include "credit_fixture.h"

#include "platform/print/page_text.h"
#include "platform/report/labels.h"
#include "platform/report/quickrep.h"
#include "tests/host/reports/report_pdf.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace hosttest {

namespace {

// Adds to the credit fixture a way to render both reports of the list form. They are components of
// that form, so they are prepared and read in a step while it is open.
class CreditReports : public CreditTest {
protected:
    // Lists account 12345-6's credits and hands both reports, prepared, to take; `setUp` may change the
    // synthetic report before it is prepared.
    void PrepareBothReports(
        const std::function<void(const report::TQuickRep& analitico, const report::TQuickRep& sintetico)>& take,
        const std::function<void(report::TQuickRep& sintetico)>& setUp = {}) {
        // The account holds credits 1, 2 and 5. With all states listed, both reports cover pending
        // credits as well as an identified one.
        Run(true, true, true)
            .Type("Edit2", "12345-6")
            .Focus("AdrockDateTimeEdit1")
            .Click("b_executa")
            .Do([&](ui::TForm& form) {
                auto& analitico = Control<report::TQuickRep>(form, "ppReport1");
                auto& sintetico = Control<report::TQuickRep>(form, "ppReport2");
                // The default setUp is an empty function, and calling it would throw. It has to
                // run before Prepare, which lays out the pages with the settings it finds.
                if (setUp) setUp(sintetico);
                analitico.Prepare();
                sintetico.Prepare();
                // The reports are handed over while their form still exists, so take must keep
                // what it needs as text or PDF and not hold on to the reports.
                take(analitico, sintetico);
            })
            .CloseForm();
        // The step refers to take and setUp by reference. That holds because Open runs it before
        // this method returns.
        Open();
    }
};

// Compares the whole text of both reports, spaces included, so that a column that moves or a line
// that appears or vanishes is noticed.
TEST_F(CreditReports, BothReportsPrintTheListedCredits) {
    std::string analitico, sintetico;
    PrepareBothReports([&](const report::TQuickRep& analytic, const report::TQuickRep& synthetic) {
        analitico = print::PageSetText(analytic.Pages());
        sintetico = print::PageSetText(synthetic.Pages());
    });
    // Puts the current date in place of the six characters "{hoje}" in the expected footer. Only
    // the first occurrence is replaced, and a text without the marker makes replace throw.
    const auto comData = [this](std::string text) { return text.replace(text.find("{hoje}"), 6, Today()); };
    // Each credit is followed by its sub-reports. The titles appear only under credit 2, where
    // 830,00 + 23,50 - 8,00 gives 845,50, but the devolutions print their captions and a total of
    // 0,00 even when there are none. The totals are 1.500,00 + 845,50 + 780,00 = 3.125,50 and,
    // pending, 1.500,00 + 0,00 + 480,00 = 1.980,00.
    EXPECT_EQ(analitico, comData(
                             "                                                    Identificação de Créditos - Analítico\n"
                             "    Empresa  (01) VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA              Banco     1 - Banco do Brasil S.A.\n"
                             "    Conta    12345-6 - BB COBRANCA                                        Agência   3064 - PASSO FUNDO CENTRO\n"
                             "    Periodo  01/12/2026 à 31/12/2026\n"
                             "    Origem       Conta       Data       Histórico           Documento          Valor  Data Identificação   Situação           Pendente\n"
                             "    Manual       12345-6     15/12/2026 DEPOSITO NAO IDENTIF100201          1.500,00                       PENDENTE           1.500,00\n"
                             "       Devoluções Créditos\n"
                             "       Data       Conta        Espécie  Documento   Histórico                                                                    Valor\n"
                             "                                                                                                            Total:                0,00\n"
                             "    Origem       Conta       Data       Histórico           Documento          Valor  Data Identificação   Situação           Pendente\n"
                             "    Recebimento  12345-6     14/12/2026 CREDITO DO EXTRATO  558812            845,50  14/12/2026           IDENTIFICADO           0,00\n"
                             "       Títulos\n"
                             "       Chave    Título       Esp.  Cliente                 Usuário Criação        Valor Bruto       Acrésc.         Desc.Valor Líquido\n"
                             "       6001     004512-1     DM    AGROPECUARIA BOA VISTA LVALMO - 14/12/2026          830,00         23,50          8,00       845,50\n"
                             "                                                           Total:                      830,00         23,50          8,00       845,50\n"
                             "       Devoluções Créditos\n"
                             "       Data       Conta        Espécie  Documento   Histórico                                                                    Valor\n"
                             "                                                                                                            Total:                0,00\n"
                             "    Origem       Conta       Data       Histórico           Documento          Valor  Data Identificação   Situação           Pendente\n"
                             "    Manual       12345-6     10/12/2026 DEPOSITO NAO IDENTIF100198            780,00                       PENDENTE             480,00\n"
                             "       Devoluções Créditos\n"
                             "       Data       Conta        Espécie  Documento   Histórico                                                                    Valor\n"
                             "       11/12/2026 12345-6      DEV      DV100198    DEVOLUCAO DE CREDITO INDEVIDO                                               300,00\n"
                             "                                                                                                            Total:              300,00\n"
                             "                                                            Total           3.125,50                                          1.980,00\n"
                             "    VALMO - Sistemas Corporativos                     Emissão: {hoje} Pag.: 1           Usuário: VALMO\n"));
    // The same three credits and totals, one line for each credit. The captions stand once above
    // them instead of being repeated for each credit.
    EXPECT_EQ(sintetico, comData(
                             "                                                    Identificação de Créditos - Sintético\n"
                             "    Empresa  (01) VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA              Banco     1 - Banco do Brasil S.A.\n"
                             "    Conta    12345-6 - BB COBRANCA                                        Agência   3064 - PASSO FUNDO CENTRO\n"
                             "    Periodo  01/12/2026 à 31/12/2026\n"
                             "    Origem       Conta       Data       Histórico           Documento          Valor  Data Identificação   Situação           Pendente\n"
                             "    Manual       12345-6     15/12/2026 DEPOSITO NAO IDENTIF100201          1.500,00                       PENDENTE           1.500,00\n"
                             "    Recebimento  12345-6     14/12/2026 CREDITO DO EXTRATO  558812            845,50  14/12/2026           IDENTIFICADO           0,00\n"
                             "    Manual       12345-6     10/12/2026 DEPOSITO NAO IDENTIF100198            780,00                       PENDENTE             480,00\n"
                             "                                                            Total           3.125,50                                          1.980,00\n"
                             "    VALMO - Sistemas Corporativos                     Emissão: {hoje} Pag.: 1           Usuário: VALMO\n"));
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend: the synthetic report's captions head each page once, under the page header, also on a page
// that a break starts (a page here holds two credits).
TEST_F(CreditReports, TheSyntheticReportsCaptionsHeadEachPageOnce) {
    std::vector<std::string> pages;
    // The second function enlarges the bottom margin until only 222 units of the page's height are
    // left above it. The account's three credits then no longer fit on one page, and the third
    // starts another.
    PrepareBothReports(
        [&](const report::TQuickRep&, const report::TQuickRep& sintetico) {
            for (const print::Page& page : sintetico.Pages().pages)
                pages.push_back(print::PageText(page));
        },
        [](report::TQuickRep& sintetico) { sintetico.Page.BottomMargin = sintetico.Page.Height() - 222; });
    // With a single page the loop would pass without having looked at a page that a break starts.
    ASSERT_GE(pages.size(), 2u);
    // Only the beginning of the caption line, which is enough to find it and to count it.
    const std::string captions = "Origem       Conta       Data       Histórico";
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const size_t first = page.find(captions);
        // Stops the test here, since the comparisons below need a real position. The next search
        // starts one character further on and must find no second set of captions.
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(page.find(captions, first + 1), std::string::npos);
        EXPECT_LT(page.find("Periodo"), first); // under the page header
        // The account followed by spaces and the first digit of a date marks a credit's line, as
        // in "12345-6     15/12/2026". The page header has " - BB COBRANCA" after the account, so
        // it does not match.
        EXPECT_LT(first, page.find("12345-6     1"));
    }
    EXPECT_EQ(user.Problems(), "");
}

// The reports as a person reads them, in PDF on their A4 page: the title drawn dark on the white page, the
// list's filters, every column caption, a credit with its title, cheque and devolution lines, the totals
// and the footer, each text whole and apart from the others.
TEST_F(CreditReports, BothReportsInPdfShowTheirTitlesAndEveryColumnWholeAndApart) {
    // Credit 2's movement also paid by the cheque 8001, so that the analytic report shows each sub-report.
    Exec("UPDATE VALMO_FIN.MOVIMENTO_CHEQUE_PRE SET SEQUENCIAL_MOVIMENTO_BANCARIO = 80002");
    // Optional because the pages can be built only during the step, when the reports have been
    // prepared.
    std::optional<PdfPage> analitico, sintetico;
    PrepareBothReports([&](const report::TQuickRep& analytic, const report::TQuickRep& synthetic) {
        analitico.emplace(analytic.Pages(), "credit_ppReport1");
        sintetico.emplace(synthetic.Pages(), "credit_ppReport2");
    });
    using testing::Contains;
    using testing::HasSubstr;
    // Lines that both reports must show. Credit 2 now has 845,50 - 845,50 - 2.000,00 = -2.000,00
    // pending, so the total is 1.500,00 - 2.000,00 + 480,00 = -20,00, printed as (20,00). The
    // history of credit 5 must be whole here, while the text rendering above cuts it after 20
    // characters.
    const std::vector<std::string> comuns = {
        "Empresa (01) VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA Banco 1 - Banco do Brasil S.A.",
        "Conta 12345-6 - BB COBRANCA Agência 3064 - PASSO FUNDO CENTRO",
        "Periodo 01/12/2026 à 31/12/2026",
        "Origem Conta Data Histórico Documento Valor Data Identificação Situação Pendente",
        // The cheque makes credit 2 pay more than its value: its pending amount in parentheses.
        "Recebimento 12345-6 14/12/2026 CREDITO DO EXTRATO 558812 845,50 14/12/2026 IDENTIFICADO (2.000,00)",
        "Manual 12345-6 10/12/2026 DEPOSITO NAO IDENTIFICADO 100198 780,00 PENDENTE 480,00",
        "Total 3.125,50 (20,00)",
        "VALMO - Sistemas Corporativos Emissão: " + Today() + " Pag.: 1 Usuário: VALMO"};
    // Lines of the title, cheque and devolution sub-reports, which belong to the analytic report
    // alone.
    const std::vector<std::string> subRelatorios = {
        "Títulos",
        "Chave Título Esp. Cliente Usuário Criação Valor Bruto Acrésc. Desc. Valor Líquido",
        "VALMO - 14/12/2026 830,00 23,50 8,00 845,50",
        "Total: 830,00 23,50 8,00 845,50",
        "Cheques",
        "Chave Cheque Esp. Cliente Usuário Criação Valor Bruto Acrésc. Desc. Valor Líquido",
        "VALMO - 15/12/2026 2.000,00 0,00 0,00 2.000,00",
        "Total: 2.000,00 0,00 0,00 2.000,00",
        "Devoluções Créditos",
        "Data Conta Espécie Documento Histórico Valor",
        "11/12/2026 12345-6 DEV DV100198 DEVOLUCAO DE CREDITO INDEVIDO 300,00",
        "Total: 300,00"};
    // Pointers to the two results, each with its title and whether the sub-reports are expected,
    // so that one loop checks both reports.
    for (auto [page, titulo, comSubRelatorios] :
         {std::tuple{&analitico, "Identificação de Créditos - Analítico", true},
          std::tuple{&sintetico, "Identificação de Créditos - Sintético", false}}) {
        // Guards the double dereference below, which goes through the pointer and then the
        // optional; an empty optional must not be read.
        ASSERT_TRUE(page->has_value());
        const PdfPage& pdf = **page;
        SCOPED_TRACE(titulo);
        EXPECT_THAT(pdf.Lines(), Contains(HasSubstr(titulo)));
        EXPECT_TRUE(pdf.Shows("Identificação"));
        for (const std::string& linha : comuns)
            EXPECT_THAT(pdf.Lines(), Contains(HasSubstr(linha)));
        // Checks both ways: the line must be present in the analytic report and absent from the
        // synthetic one. The matcher is turned into a bool so that it can be compared with the
        // flag.
        for (const std::string& linha : subRelatorios)
            EXPECT_EQ(testing::Matches(Contains(HasSubstr(linha)))(pdf.Lines()), comSubRelatorios) << linha;
        // No text may run into another, which the searches for single lines above would not
        // reveal.
        EXPECT_EQ(pdf.Collisions(), std::vector<std::string>{});
    }
    EXPECT_EQ(user.Problems(), "");
}

// Follows the print button through the dialog, which starts on the synthetic report, to the
// preview of the other one. Three forms are open at the end, so three CloseForm steps are needed:
// preview, dialog and list.
TEST_F(CreditTest, ThePrintButtonPreviewsTheChosenReport) {
    std::string title;
    Run(true, true, true)
        .Click("B_Print")
        .Do([](ui::TForm& form) {
            // The dialog's default is checked before the other option is clicked; otherwise the
            // click could not be told from a preset choice.
            EXPECT_FALSE(Control<ui::TRadioButton>(form, "RbAnalitico").Checked());
            EXPECT_TRUE(Control<ui::TRadioButton>(form, "RbSintetico").Checked());
        })
        .Click("RbAnalitico")
        .Click("B_Visualiza")
        .CloseForm()
        .Do([&title](ui::TForm& form) {
            // The preview is already closed, so the form in hand is the dialog. Its owner is the
            // list form, which holds the reports, and the title label is looked up inside the
            // analytic one.
            title =
                dynamic_cast<report::TQRLabel&>(*form.Owner()->FindComponent("ppReport1")->FindComponent("lbTitulo"))
                    .Caption;
        })
        .CloseForm()
        .CloseForm();
    Open();
    // The forms in the order in which they were shown, each one modal.
    EXPECT_EQ(user.FormsShown(),
              (std::vector<std::string>{"F_Identificacao_Credito (modal)", "F_Rel_Identificacao_credito (modal)",
                                        "F_Preview (modal)"}));
    EXPECT_EQ(title, "Identificação de Créditos - Analítico");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
