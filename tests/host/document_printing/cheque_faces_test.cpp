// The cheque faces and backs through the screen's numbering pass and its "&Verso" button on the demo's
// three-cheques-a-sheet form: each text at the bank's line and column plus the cheque's offset, the words with
// and without the amount in figures, the numbers and payees written back only once the job reached the
// printer; a declined set-up, a failed hand-off and words too long for the face; the backs' title lists.
#include "cheque_fixture.h"

#include "platform/print/extenso.h"
#include "platform/print/rdprint.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

class ChequeFacesTest : public ChequeScreenTest {
protected:
    ChequeFacesTest() {
        // A fourth cheque of the account, so that the three-cheque sheet is full and a second one starts.
        Exec("INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
             "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA, CODIGO_EMPRESA) VALUES (7008, 9302, 'CHE', "
             "'-', 'ZELIA COMERCIO DE PECAS LTDA', 12345.67, TO_DATE('15/01/2027', 'DD/MM/YYYY'), 1)");
        Exec("INSERT INTO VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
             "NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_ESPECIE, ORIGEM) VALUES (8105, 1, 104, '9001', "
             "'000000009001', 'NF', 'M')");
        Exec("INSERT INTO VALMO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
             "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (8205, 8105, 7008, 12345.67, "
             "12345.67)");
    }

    // Chooses the demo bank 756, whose default account 9302 lists cheques 7001, 7002, 7003 and 7008; the
    // range starts at 1001.
    ui::ScriptedDriver& ChooseAccount() {
        return user.Type("AdrockSpinEdit1", "756").Focus("Edit1").Click("b_executa");
    }

    // The numbering pass with the faces only.
    ui::ScriptedDriver& PassWithFaces() {
        return user.Click("B_Print").Answer(mrYes, "Deseja imprimir o(s) cheque(s) ?");
    }
    ui::ScriptedDriver& RestOfPassAnsweredNo() {
        return user.Answer(mrNo, "Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")
            .Answer(mrNo, "Deseja imprimir a(s) cópia(s) de cheque(s) ?")
            .Answer(mrNo, "Deseja imprimir a relação de cheques emitidos ?");
    }

    // Keeps the screen's print component's pages and page settings.
    ui::ScriptedDriver& KeepPages() {
        return user.Do([this](ui::TForm& form) {
            auto& rd = Control<print::TRDprint>(form, "RDprint1");
            pages = rd.Paginas();
            columns = rd.TamanhoQteColunas;
            lines = rd.TamanhoQteLinhas;
            lpp = rd.TamanhoQteLPP;
        });
    }

    // The text of the cells from the column on, as long as the expected text.
    std::string Cells(int page, int line, int column, size_t length) const {
        const auto& pageLines = pages.at(page - 1).lines;
        const auto found = pageLines.find(line);
        std::u32string text;
        for (size_t i = 0; found != pageLines.end() && i < length; ++i)
            if (column - 1 + i < found->second.size()) text += found->second[column - 1 + i].ch;
        return rtl::FromChars(text);
    }

    std::vector<std::string> Movements() {
        return Rows("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO, NOMINAL FROM VALMO_FIN.MOVIMENTO_BANCARIO "
                    "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (7001, 7002, 7003, 7008) ORDER BY 1");
    }

    static std::string Words(double amount) { return rtl::AnsiUpperCase(print::AmountInWords(amount)); }

    const std::vector<std::string> unnumbered = {"7001|-|METALURGICA PARANA LTDA", "7002|-|AGROPECUARIA BOA VISTA LTDA",
                                                 "7003|-|TRANSPORTES RIO GRANDE S/A",
                                                 "7008|-|ZELIA COMERCIO DE PECAS LTDA"};
    std::vector<print::TextPage> pages;
    int columns = 0, lines = 0;
    print::TLinha lpp = print::TLinha::Seis;
};

TEST_F(ChequeFacesTest, FacesStandSideBySideAtTheBanksPositionsAndTheMovementsGetTheirNumbers) {
    ChooseAccount();
    PassWithFaces().AcceptPrint();
    RestOfPassAnsweredNo();
    KeepPages().CloseForm();
    Open();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(columns, 240);
    EXPECT_EQ(lines, 24);
    EXPECT_EQ(lpp, print::TLinha::Oito);
    const std::string agro = Words(320.4), metal = Words(1500), trans = Words(89.9), zelia = Words(12345.67);
    const auto stars = [](int n) { return std::string(n, '*'); };
    struct Case {
        int page, line, column;
        std::string text;
    };
    // In the pass's order: AGROPECUARIA at offset 0, METALURGICA at 80, TRANSPORTES at 160, then ZELIA at 0
    // of the second sheet.
    const Case cases[] = {
        {1, 2, 62, "(320,40)"},
        {1, 5, 14, "(" + agro + stars(53 - rtl::Length(agro)) + ")"},
        {1, 7, 4, "(" + stars(54) + ")"},
        {1, 9, 8, "AGROPECUARIA BOA VISTA LTDA" + stars(28)},
        {1, 11, 36, "PASSO FUNDO, 02    Dezembro"},
        {1, 11, 71, "2026"},
        {1, 2, 142, "(1.500,00)"},
        {1, 5, 94, "(" + metal + "*"},
        {1, 7, 84, "(" + stars(54) + ")"},
        {1, 9, 88, "METALURGICA PARANA LTDA" + stars(32)},
        {1, 11, 116, "PASSO FUNDO, 01    Dezembro"},
        {1, 11, 151, "2026"},
        {1, 2, 222, "(89,90)"},
        {1, 5, 174, "(" + trans + "*"},
        {1, 9, 168, "TRANSPORTES RIO GRANDE S/A*"},
        {1, 11, 196, "PASSO FUNDO, 03    Dezembro"},
        {1, 11, 231, "2026"},
        {2, 2, 62, "(12.345,67)"},
        {2, 5, 14, "(" + zelia.substr(0, 20)},
        {2, 9, 8, "ZELIA COMERCIO DE PECAS LTDA" + stars(27)},
        {2, 11, 36, "PASSO FUNDO, 15    Janeiro"},
        {2, 11, 71, "2027"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(c.page, c.line, c.column, rtl::Length(c.text)), c.text)
            << "page " << c.page << " line " << c.line << " column " << c.column;
    EXPECT_EQ(Movements(), (std::vector<std::string>{
                               "7001|1002|METALURGICA PARANA LTDA", "7002|1001|AGROPECUARIA BOA VISTA LTDA",
                               "7003|1003|TRANSPORTES RIO GRANDE S/A", "7008|1004|ZELIA COMERCIO DE PECAS LTDA"}));
    EXPECT_EQ(PrintedFiles(), 1u);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeFacesTest, TheCompanysSwitchPutsTheAmountInFiguresBeforeTheWords) {
    Exec("INSERT INTO VALMO_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIMIR_VALOR_EXTENSO) VALUES (1, 1)");
    ChooseAccount();
    PassWithFaces().AcceptPrint();
    RestOfPassAnsweredNo();
    KeepPages().CloseForm();
    Open();
    const std::string agro = Words(320.4);
    // V = "320,40": the words' window ends at 46, line 2's stars at 101.
    const std::string line1 = "(320,40)(" + agro + std::string(44 - rtl::Length(agro), '*') + ")";
    const std::string line2 = "(" + std::string(57, '*') + ")";
    EXPECT_EQ(Cells(1, 5, 14, rtl::Length(line1) + 1), line1 + " ");
    EXPECT_EQ(Cells(1, 7, 4, rtl::Length(line2) + 1), line2 + " ");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeFacesTest, ADeclinedSetUpOrAFailedHandOffWritesNothingBackAndADeclineLetsThePassGoOn) {
    ChooseAccount();
    PassWithFaces().AcceptPrint(false);
    RestOfPassAnsweredNo();
    std::vector<std::string> workRows;
    user.Do([&](ui::TForm&) { workRows = WorkRows(); }).CloseForm();
    Open();
    EXPECT_EQ(PrintedFiles(), 0u);
    EXPECT_EQ(Movements(), unnumbered);
    // The pass went on as after a No: the work rows are numbered and left the list.
    EXPECT_EQ(workRows,
              (std::vector<std::string>{"7001|1002|0", "7002|1001|0", "7003|1003|0", "7007|-|1", "7008|1004|0"}));

    // A hand-off that cannot start, and a printer command that fails.
    const std::pair<std::string, std::string> failures[] = {
        {"VALMO_PRINTER_FOLDER=" + (dir / "missing").string(), "The printer folder " + (dir / "missing").string() +
                                                                    " cannot be written: No such file or directory"},
        {"VALMO_PRINTER_COMMAND=false", "The printer program false ended with exit status 1"},
    };
    for (const auto& [settings, error] : failures) {
        Settings(settings + "\n");
        std::string shown;
        ChooseAccount();
        PassWithFaces().AcceptPrint();
        user.Do([&](ui::TForm& form) {
                EXPECT_EQ(form.Name(), "F_Erro");
                shown = Control<ui::TControl>(form, "Memo1").Text();
                workRows = WorkRows();
            })
            .CloseForm()
            .CloseForm();
        Open();
        EXPECT_NE(shown.find(error), std::string::npos) << shown;
        EXPECT_NE(shown.find("Nenhum cheque foi numerado."), std::string::npos) << shown;
        EXPECT_EQ(Movements(), unnumbered);
        // The error ended the pass: nothing was numbered.
        EXPECT_EQ(workRows, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1", "7007|-|1", "7008|-|1"}));
    }
    EXPECT_EQ(user.Problems(), "");
}

// A dot-matrix printer in its default character table would print other glyphs for Windows-1252 accented
// letters: the faces reach the printer with base letters, while the movement keeps its payee as written.
TEST_F(ChequeFacesTest, FacesReachThePrinterWithBaseLettersAndThePayeeIsKeptAsWritten) {
    Exec("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET NOMINAL = 'METALÚRGICA PARANÁ LTDA', VALOR = 2000000, "
         "DATA = TO_DATE('02/03/2027', 'DD/MM/YYYY') WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7001");
    ASSERT_NE(Words(2000000).find("MILHÕES"), std::string::npos);
    ChooseAccount();
    PassWithFaces().AcceptPrint();
    RestOfPassAnsweredNo();
    user.CloseForm();
    Open();
    ASSERT_EQ(PrintedFiles(), 1u);
    std::ifstream in(std::filesystem::directory_iterator(printer)->path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    for (const char* text : {"METALURGICA PARANA LTDA*", "DOIS MILHOES DE REAIS", "PASSO FUNDO, 02    Marco"})
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
    const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(), beyondAscii), 0);
    const std::string movement = Movements()[0];
    EXPECT_TRUE(movement.starts_with("7001|10") && movement.ends_with("|METALÚRGICA PARANÁ LTDA")) << movement;
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeFacesTest, WordsTooLongForTheFaceAreRefusedBeforeAnythingIsPrintedOrWritten) {
    Exec("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = 7777777777.77 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7003");
    const std::string words = Words(7777777777.77);
    ASSERT_GT(rtl::Length(words), 110);
    std::vector<std::string> workRows;
    ChooseAccount();
    PassWithFaces()
        .Expect("O valor por extenso do cheque de R$ 7.777.777.777,77 (TRANSPORTES RIO GRANDE S/A) tem " +
                std::to_string(rtl::Length(words)) +
                " caracteres e não cabe nas duas linhas do cheque (110). Nenhum cheque foi impresso.")
        .Do([&](ui::TForm&) { workRows = WorkRows(); })
        .CloseForm();
    Open();
    EXPECT_EQ(PrintedFiles(), 0u);
    EXPECT_EQ(Movements(), unnumbered);
    EXPECT_EQ(workRows, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1", "7007|-|1", "7008|-|1"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeFacesTest, ABankWithoutAChequeFormIsRefusedBeforeAnythingIsPrinted) {
    Exec("UPDATE VALMO_FIN.BANCO SET QUANTIDADE_CHEQUES = NULL WHERE CODIGO_BANCO = 756");
    const char* refusal = "O banco BANCOOB não tem o formulário de cheque cadastrado (largura, quantidade de cheques e "
                          "quantidade de linhas). Nenhum cheque foi impresso.";
    ChooseAccount();
    PassWithFaces().Expect(refusal).Click("b_verso").Expect(refusal).CloseForm();
    Open();
    EXPECT_EQ(PrintedFiles(), 0u);
    EXPECT_EQ(Movements(), unnumbered);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeFacesTest, BacksListTheTitlesPaidAndSkipAChequeWithoutTitles) {
    ChooseAccount().Click("b_verso").AcceptPrint();
    KeepPages().CloseForm();
    Open();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(columns, 240);
    EXPECT_EQ(lpp, print::TLinha::Seis) << "the backs keep the component's line pitch";
    // LINHA_EXTENSO1 is 5; place 0 starts at column 5, place 1 at 85, place 2 at 165.
    const std::string intro = "Este cheque destina-se ao pagamento de: ";
    struct Case {
        int line, column;
        std::string text;
    };
    const Case cases[] = {
        {5, 5, intro + " DEV-"},                  // 7002: a customer's title without a bank number
        {5, 85, intro + " NF-4512, NF-23456789"}, // 7001: "." and "-" give the title's own number
        {6, 85, ", NF-880"},
        {5, 165, intro + " NF-000000009001"}, // 7008 takes the place 7003 (no titles) would have had
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::TrimRight(Cells(1, c.line, c.column, rtl::Length(c.text) + 1)), c.text)
            << c.line << ":" << c.column;
    EXPECT_EQ(Movements(), unnumbered);
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
