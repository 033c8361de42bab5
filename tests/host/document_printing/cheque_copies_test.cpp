// The cheque copies through the screen's "Cóp&ia " button: "Cheque.txt" byte for byte against its fixture
// (single-page copies of titles and of a cost commitment, a two-page copy of 15 titles), the copy that
// reaches the printer, Cancel in the copy-number dialog, and a hand-off that cannot start.
#include "cheque_fixture.h"

#include <sstream>

namespace hosttest {

namespace {

class ChequeCopiesTest : public ChequeScreenTest {
protected:
    ChequeCopiesTest() : previous(std::filesystem::current_path()) {
        // The copy file is written in the current folder.
        std::filesystem::current_path(dir);
        // A cheque paying 15 titles of one supplier.
        Exec("INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
             "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA, CODIGO_EMPRESA) VALUES (7009, 9302, 'CHE', "
             "'-', 'TRANSPORTES RIO GRANDE S/A', 1575, TO_DATE('05/12/2026', 'DD/MM/YYYY'), 1)");
        for (int i = 1; i <= 15; ++i) {
            const std::string n = std::to_string(i);
            Exec("INSERT INTO VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                 "NUMERO_TITULO, CODIGO_ESPECIE, ORIGEM) VALUES (" +
                 std::to_string(8300 + i) + ", 1, 102, 'CT-" + (i < 10 ? "0" : "") + n + "', 'NF', 'M')");
            Exec("INSERT INTO VALMO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                 "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (" +
                 std::to_string(8400 + i) + ", " + std::to_string(8300 + i) + ", 7009, 105, 105)");
        }
    }
    ~ChequeCopiesTest() override { std::filesystem::current_path(previous); }

    // The copies of the demo bank 756's account, numbered from `first`.
    ui::ScriptedDriver& Copies(const std::string& first) {
        return user.Type("AdrockSpinEdit1", "756")
            .Focus("Edit1")
            .Click("b_executa")
            .Click("SpeedButton1")
            .Type("AdrockSpinEdit1", first)
            .Click("B_OK");
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::filesystem::path previous;
};

TEST_F(ChequeCopiesTest, TheCopyFileHoldsEachChequesPagesAndReachesThePrinter) {
    Copies("5").CloseForm();
    Open();
    const std::string expected = Read(std::string(VALMO_TEST_DATA) + "/host/document_printing/cheques/Cheque.txt");
    EXPECT_EQ(Read(dir / "Cheque.txt"), expected);
    EXPECT_EQ(Read(printer / "Cheque.txt"), expected);
    EXPECT_EQ(user.Problems(), "");
}

// The copy file keeps the payee's accented letters in Windows-1252; only the faces go out with base letters.
TEST_F(ChequeCopiesTest, TheCopyFileKeepsAccentedLetters) {
    Exec("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET NOMINAL = 'METALÚRGICA PARANÁ LTDA' "
         "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7001");
    Copies("1").CloseForm();
    Open();
    const std::string payee = std::string(29, ' ') + "METAL\xDARGICA PARAN\xC1 LTDA\r\n";
    EXPECT_NE(Read(dir / "Cheque.txt").find(payee), std::string::npos);
    EXPECT_NE(Read(printer / "Cheque.txt").find(payee), std::string::npos);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeCopiesTest, CancelWritesNoFileAndAFailedHandOffIsShown) {
    user.Type("AdrockSpinEdit1", "756")
        .Focus("Edit1")
        .Click("b_executa")
        .Click("SpeedButton1")
        .Click("B_Cancela")
        .Do([this](ui::TForm&) { EXPECT_FALSE(std::filesystem::exists(dir / "Cheque.txt")); })
        .CloseForm();
    Open();

    // A printer program that cannot start, and one that fails: the hand-off waits for it and shows its end.
    const std::pair<std::string, std::string> failures[] = {
        {"/nonexistent/valmo-printer",
         "The printer hand-off could not start /nonexistent/valmo-printer: No such file or directory"},
        {"false", "The printer program false ended with exit status 1"},
    };
    for (const auto& [command, error] : failures) {
        Settings("VALMO_PRINTER_COMMAND=" + command + "\n");
        Copies("1")
            .Expect("O arquivo Cheque.txt foi gravado, mas não pôde ser enviado à impressora:\r" + error)
            .CloseForm();
        Open();
        EXPECT_TRUE(std::filesystem::exists(dir / "Cheque.txt"));
        EXPECT_EQ(PrintedFiles(), 0u);
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
