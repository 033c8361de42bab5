// The cheque screen's reports rendered to text: the list of issued cheques of the range ("&Relação"), and
// the receipts of the selected cheques ("Reci&bo"), one per cheque and title description, each with the
// words of its own net amount; the notice when no cheque is selected.
#include "cheque_fixture.h"

#include "tests/host/reports/report_pdf.h"

#include <gmock/gmock.h>

namespace hosttest {

namespace {

using hosttest::PdfPage;

// Plays scripted sessions on the cheque screen and checks the reports they produce, as plain text,
// as a laid-out PDF page or as a count of printed files. Steps are queued on the shared driver
// `user` and consumed while Open() runs the modal screen, so a script must be complete before
// Open() and its results are read after it. ChooseAccount() starts a script and hands the driver
// back for chaining; PrintTheListOfIssuedCheques() queues a whole pass and opens the screen
// itself, so its callers go straight to their assertions.
class ChequeReportsTest : public ChequeScreenTest {
protected:
    // The demo bank 756's account, listed.
    ui::ScriptedDriver& ChooseAccount() {
        // Bank 756 has a default account, so its number alone fills in agency and account. Moving
        // the focus to Edit1 leaves the bank field, which makes the screen look the bank up;
        // b_executa then lists that account's cheques.
        return user.Type("AdrockSpinEdit1", "756").Focus("Edit1").Click("b_executa");
    }

    // The numbering pass answered so that, after the faces, only the list of issued cheques is printed.
    void PrintTheListOfIssuedCheques() {
        // The answers must keep the order in which the pass asks its questions. Yes to the faces
        // brings up the print dialog, hence AcceptPrint() right behind it; the two refusals open
        // nothing, so no step is queued for them. The closing is for the screen itself.
        ChooseAccount()
            .Click("B_Print")
            .Answer(ui::mrYes, "Deseja imprimir o(s) cheque(s) ?")
            .AcceptPrint()
            .Answer(ui::mrNo, "Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")
            .Answer(ui::mrNo, "Deseja imprimir a(s) cópia(s) de cheque(s) ?")
            .Answer(ui::mrYes, "Deseja imprimir a relação de cheques emitidos ?")
            .CloseForm();
        Open();
    }

    // Every page of the last preview as text.
    std::string PreviewText() const {
        // Calling back() on an empty vector is undefined, so that case returns first, with a text
        // that explains a failed comparison. A test that looks for absent words would pass on this
        // text, so it needs a check for present words as well.
        if (user.Previews().empty()) return "(no preview)";
        const ui::PreviewRequest& preview = user.Previews().back();
        std::string text;
        // Pages count from 1, and the form feed line goes before the second and later pages, so
        // two pages have one between them and none at the end.
        for (int page = 1; page <= preview.pageCount; ++page)
            text += (page > 1 ? "\f\n" : "") + preview.pageText(page);
        return text;
    }
};

// Numbers are given by payee name, so AGROPECUARIA gets 1001 and METALURGICA 1002, but the dates
// put 1002 (01/12) ahead of 1001 (02/12). Cheque 1002 is worth 1.500,00, split over two groups.
// The subtotals 1.400,00 + 100,00 + 320,40 + 89,90 make the closing 1.910,30.
TEST_F(ChequeReportsTest, TheListOfIssuedChequesGroupsTheTitlesBySupplierInDateOrder) {
    // Within the numbering pass, after the faces: the cheques of the pass with their new numbers.
    PrintTheListOfIssuedCheques();
    // The faces went through the print dialog and left no preview, so the list accounts for the
    // single entry.
    ASSERT_EQ(user.Previews().size(), 1u);
    // The second supplier's title of cheque 1002 starts a group of its own; TRANSPORTES appears twice, for
    // its title and for its cheque without titles, as the groups follow the date order.
    EXPECT_EQ(PreviewText(),
              "                                                                         Relação Cheques Emitidos\n"
              "    Banco: BANCOOB\n"
              "    Cta. Contabil No. TítuloNo. Tit. BancoData       Cheque   Favorecido                   Valor\n"
              "    Fornecedor  METALURGICA PARANA LTDA\n"
              "    21101         4512      .             01/12/2026 1002     METALURGICA PARANA LTDA     980,00\n"
              "    21101         4513      23456789      01/12/2026 1002     METALURGICA PARANA LTDA     420,00\n"
              "                                                                                        1.400,00\n"
              "    Fornecedor  TRANSPORTES RIO GRANDE S/A\n"
              "    21102         880       -             01/12/2026 1002     METALURGICA PARANA LTDA     100,00\n"
              "                                                                                          100,00\n"
              "    Fornecedor  AGROPECUARIA BOA VISTA LTDA\n"
              "    11201         77                      02/12/2026 1001     AGROPECUARIA BOA VISTA LTDA 320,40\n"
              "                                                                                          320,40\n"
              "    Fornecedor  TRANSPORTES RIO GRANDE S/A\n"
              "    0                                     03/12/2026 1003     TRANSPORTES RIO GRANDE S/A   89,90\n"
              "                                                                                           89,90\n"
              "                                                                                        1.910,30\n");
    EXPECT_EQ(user.Problems(), "");
}

// The cheques are unnumbered here, so the headers show '-'. The net is the value plus additions
// less discounts, 1.420,00 + 10,00 - 30,00 = 1.400,00, and the words spell that net. Both receipts
// of cheque 7001 name the titles of the whole cheque, NF 880 included, although the sums are split
// by supplier. A cheque without titles still gets a receipt, with an empty reference.
TEST_F(ChequeReportsTest, ReceiptsOfTheSelectedChequesEachWithItsOwnNetAmountInWords) {
    // SpeedButton2 opens the receipts form on top of the screen, so two closings are queued, first
    // for that form and then for the screen.
    ChooseAccount().Click("B_selecionar").Click("SpeedButton2").Click("B_Visualiza").CloseForm().CloseForm();
    Open();
    // Four receipts make one preview of two pages, two to a page, hence the single form feed in
    // the expected text.
    ASSERT_EQ(user.Previews().size(), 1u);
    // Cheque 7001 pays two suppliers: a receipt each, with the sums and the words of its own payments.
    EXPECT_EQ(PreviewText(), "    R E C I B O              NUMERO DO CHEQUE:  -           Banco: 756 - BANCOOB\n"
                             "                                          VALOR............... R$      1.420,00\n"
                             "                                          ACRÉSCIMOS.......... R$         10,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          DESCONTOS........... R$         30,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          LÍQUIDO............. R$      1.400,00\n"
                             "    Recebemos de VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA\n"
                             "    A Importância de : MIL E QUATROCENTOS REAIS\n"
                             "    Referente a: NF 4512, NF 4513, NF 880\n"
                             "                                                 PASSO FUNDO, 01 de DEZEMBRO de 2026\n"
                             "                                                 METALURGICA PARANA LTDA\n"
                             "                                                 RUA DO ACO 45\n"
                             "                                                 CURITIBA                       PR\n"
                             "                                                 CNPJ/CPF  11.222.333/0001-81\n"
                             "    R E C I B O              NUMERO DO CHEQUE:  -           Banco: 756 - BANCOOB\n"
                             "                                          VALOR............... R$        100,00\n"
                             "                                          ACRÉSCIMOS.......... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          DESCONTOS........... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          LÍQUIDO............. R$        100,00\n"
                             "    Recebemos de VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA\n"
                             "    A Importância de : CEM REAIS\n"
                             "    Referente a: NF 4512, NF 4513, NF 880\n"
                             "                                                 PASSO FUNDO, 01 de DEZEMBRO de 2026\n"
                             "                                                 TRANSPORTES RIO GRANDE S/A\n"
                             "                                                 AV. DAS CARGAS 1200\n"
                             "                                                 PORTO ALEGRE                   RS\n"
                             "                                                 CNPJ/CPF  60.470.151/0001-35\n"
                             "\f\n"
                             "    R E C I B O              NUMERO DO CHEQUE:  -           Banco: 756 - BANCOOB\n"
                             "                                          VALOR............... R$        320,40\n"
                             "                                          ACRÉSCIMOS.......... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          DESCONTOS........... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          LÍQUIDO............. R$        320,40\n"
                             "    Recebemos de VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA\n"
                             "    A Importância de : TREZENTOS E VINTE REAIS E QUARENTA CENTAVOS\n"
                             "    Referente a: DEV 77\n"
                             "                                                 PASSO FUNDO, 02 de DEZEMBRO de 2026\n"
                             "                                                 AGROPECUARIA BOA VISTA LTDA\n"
                             "                                                 CNPJ/CPF\n"
                             "    R E C I B O              NUMERO DO CHEQUE:  -           Banco: 756 - BANCOOB\n"
                             "                                          VALOR............... R$         89,90\n"
                             "                                          ACRÉSCIMOS.......... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          DESCONTOS........... R$          0,00\n"
                             "                                          .....................R$          0,00\n"
                             "                                          LÍQUIDO............. R$         89,90\n"
                             "    Recebemos de VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA\n"
                             "    A Importância de : OITENTA E NOVE REAIS E NOVENTA CENTAVOS\n"
                             "    Referente a:\n"
                             "                                                 PASSO FUNDO, 03 de DEZEMBRO de 2026\n"
                             "                                                 TRANSPORTES RIO GRANDE S/A\n"
                             "                                                 CNPJ/CPF\n");
    EXPECT_EQ(user.Problems(), "");
}

// The list as a person reads it, in PDF: its title drawn dark on the white page, its column titles, and no
// text overlapping another.
TEST_F(ChequeReportsTest, InPdfTheListShowsItsTitleAndColumnsApart) {
    PrintTheListOfIssuedCheques();
    // Stops the test on a wrong count, because Previews()[0] is read next.
    ASSERT_EQ(user.Previews().size(), 1u);
    const PdfPage lista(user.Previews()[0], "rel_cheque_emitido", print::kLetterWidth);
    using testing::Contains;
    using testing::HasSubstr;
    EXPECT_THAT(lista.Lines(), Contains(HasSubstr("Relação Cheques Emitidos")));
    EXPECT_TRUE(lista.Shows("Emitidos"));
    // In the text rendering neighbouring titles touch, as in "TítuloNo. Tit. BancoData". Here they
    // must come out as separate words, which shows that the drawn columns stand apart.
    EXPECT_THAT(lista.Lines(),
                Contains(HasSubstr("Cta. Contabil No. Título No. Tit. Banco Data Cheque Favorecido Valor")));
    EXPECT_EQ(lista.Collisions(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

// The receipt's header as a person reads it, in PDF: the cheque number clear of its caption's colon and of
// the bank, and no text of the receipt overlapping another.
TEST_F(ChequeReportsTest, InPdfTheReceiptHeaderStandsApart) {
    // The update has to wait until the cheques are listed: the screen takes up the movements whose
    // number is '-', so numbering them before Open() would leave nothing to list. It changes the
    // movements and not work_cheque, so the number in the header also shows that the receipts read
    // it from the movement.
    ChooseAccount()
        .Click("B_selecionar")
        .Do([this](ui::TForm&) {
            // Numbered once listed, so that the receipts carry a number of ten digits.
            Exec("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '0001234567' WHERE DOCUMENTO = '-'");
        })
        .Click("SpeedButton2")
        .Click("B_Visualiza")
        .CloseForm()
        .CloseForm();
    Open();
    ASSERT_EQ(user.Previews().size(), 1u);
    const PdfPage recibo(user.Previews()[0], "recibo_cheque");
    using testing::Contains;
    using testing::HasSubstr;
    // Ten digits take far more room than the lone '-' of the text test, and the line must still
    // show a gap on both sides of the number.
    EXPECT_THAT(recibo.Lines(),
                Contains(HasSubstr("R E C I B O NUMERO DO CHEQUE: 0001234567 Banco: 756 - BANCOOB")));
    EXPECT_EQ(recibo.Collisions(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeReportsTest, WithTheBankRequiredTitlesWithoutABankLeaveTheReceipts) {
    Exec("UPDATE VALMO.CONFIG_VALMO SET OBRIGATORIO_BANCO_PAGAR = 1");
    // Title 8104 is the 100,00 paid to TRANSPORTES within cheque 7001, the payment whose receipt
    // reads CEM REAIS.
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 8104");
    ChooseAccount().Click("B_selecionar").Click("SpeedButton2").Click("B_Visualiza").CloseForm().CloseForm();
    Open();
    const std::string text = PreviewText();
    // One receipt of cheque 7001 goes and the other stays, so the setting works by title and not
    // by cheque. The second check also keeps the first from passing when there is no preview.
    EXPECT_EQ(text.find("CEM REAIS"), std::string::npos) << text;
    EXPECT_NE(text.find("MIL E QUATROCENTOS REAIS"), std::string::npos) << text;
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeReportsTest, ImprimeAsksThePrintDialogAndHandsTheReceiptsToThePrinter) {
    // Filled by steps inside the script, because each count must be taken right after its own
    // print attempt, while Open() is still running.
    std::vector<size_t> printed;
    ChooseAccount()
        .Click("B_selecionar")
        .Click("SpeedButton2")
        .Click("B_Imprime")
        .AcceptPrint(false)
        .Do([&](ui::TForm&) { printed.push_back(PrintedFiles()); })
        .Click("B_Imprime")
        .AcceptPrint()
        .Do([&](ui::TForm&) { printed.push_back(PrintedFiles()); })
        .CloseForm()
        .CloseForm();
    Open();
    // No file after the refused dialog, then one after the accepted one: the receipts of the three
    // selected cheques go out together. Comparing the whole vector also proves that both readings
    // took place.
    EXPECT_EQ(printed, (std::vector<size_t>{0, 1}));
    EXPECT_TRUE(user.Previews().empty());
    EXPECT_EQ(user.Problems(), "");
}

// The listed rows already have imprime 1 in work_cheque, yet that does not count as a selection:
// without B_selecionar the button answers with the notice. The receipts form does not open, so one
// closing is enough.
TEST_F(ChequeReportsTest, ReceiptsNeedASelectedCheque) {
    ChooseAccount()
        .Click("SpeedButton2")
        .Expect("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !")
        .CloseForm();
    Open();
    EXPECT_TRUE(user.Previews().empty());
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
