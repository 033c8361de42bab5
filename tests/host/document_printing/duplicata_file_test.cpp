// The duplicata printer file through its export: "Dup.txt" byte for byte for one and two duplicatas, the
// packing-list retry, the file of no duplicata, and the marking only once the file reached the printer
// (none after a write error or a hand-off that cannot start).
#include "duplicata_fixture.h"

namespace hosttest {

namespace {

using DuplicataFileTest = DuplicataTest;

TEST_F(DuplicataFileTest, OneDuplicataIsWrittenHandedToThePrinterAndMarked) {
    Select(0, {6101});
    PrintFile();
    const std::string expected = Fixture("Dup-one.txt");
    EXPECT_EQ(Read(dir / "Dup.txt"), expected);
    EXPECT_EQ(Read(printer / "Dup.txt"), expected);
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|I", "5002|G"}));
    EXPECT_EQ(form->Extenso, "mil, duzentos e trinta e quatro reais e cinquenta centavos");
    EXPECT_EQ(form->Extenso_Linha1, form->Extenso);
    EXPECT_EQ(form->Extenso_Linha2, "");
    // Printed again: the same file, and the title, no longer 'G', stays as it is.
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'X' WHERE SEQUENCIAL_TITULO_RECEBER = 5001");
    PrintFile();
    EXPECT_EQ(Read(dir / "Dup.txt"), expected);
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|X", "5002|G"}));
}

// The second duplicata: words of 139 characters over lines 25 and 26, accented letters kept in lower case,
// and a city with leading blanks trimmed on line 19 only.
TEST_F(DuplicataFileTest, TwoDuplicatasMakeTwoBlocksInInvoiceOrder) {
    Exec("UPDATE VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 6102 "
         "WHERE SEQUENCIAL_TITULO_RECEBER = 5002");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET VALOR = 1987654321.87 WHERE SEQUENCIAL_TITULO_RECEBER = 5002");
    Exec("UPDATE VALMO_FIN.CLIENTE SET CIDADE = '  MARINGÁ' WHERE CODIGO_CLIENTE = 202");
    Select(0, {6102, 6101});
    PrintFile();
    EXPECT_EQ(Read(dir / "Dup.txt"), Fixture("Dup-two.txt"));
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|I", "5002|I"}));
    EXPECT_EQ(form->Extenso_Linha3, "");
}

TEST_F(DuplicataFileTest, InvoicesWithoutDuplicatasOfTheirOwnTakeThoseOfTheirPackingList) {
    const std::string packingListSql = form->Q_Duplicata_Romaneio->SQL().Text();
    // The current invoice's packing list has no orders: the file holds the closing line alone.
    Select(0, {});
    PrintFile();
    EXPECT_EQ(Read(dir / "Dup.txt"), "\x1b\x12\r\n");
    EXPECT_EQ(PrintedFiles(), 1u);
    EXPECT_NE(form->SQL_Duplicata, packingListSql);
    // Invoice 124's packing list has an order, whose title is printed; the packing-list query stays.
    Select(0, {6102});
    form->Q_Nota_Faturada->Next();
    PrintFile();
    const std::string file = Read(dir / "Dup.txt");
    EXPECT_EQ(file.substr(0, 2), "\x1b\x0f");
    EXPECT_NE(file.find("000124-1"), std::string::npos);
    EXPECT_EQ(form->SQL_Duplicata, packingListSql);
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|G", "5002|I"}));
}

TEST_F(DuplicataFileTest, NothingIsMarkedWhenTheFileOrItsHandOffFails) {
    Select(0, {6101});
    // Every write to the full device fails.
    std::filesystem::create_symlink("/dev/full", dir / "Dup.txt");
    EXPECT_EQ(ErrorOf([&] { PrintFile(); }), "Não foi possível gravar o arquivo " + (dir / "Dup.txt").string() +
                                                 "\rNenhuma duplicata foi marcada como impressa.");
    std::filesystem::remove(dir / "Dup.txt");
    EXPECT_EQ(PrintedFiles(), 0u);
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|G", "5002|G"}));

    Settings("VALMO_PRINTER_DEVICE=" + (dir / "no-printer" / "lp0").string() + "\n");
    EXPECT_EQ(ErrorOf([&] { PrintFile(); }),
              "O arquivo " + (dir / "Dup.txt").string() + " foi gravado, mas não pôde ser enviado à impressora:\r" +
                  "The printer device " + (dir / "no-printer" / "lp0").string() +
                  " cannot be opened: No such file or directory\rNenhuma duplicata foi marcada como impressa.");
    EXPECT_EQ(Read(dir / "Dup.txt"), Fixture("Dup-one.txt"));
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|G", "5002|G"}));
}

TEST_F(DuplicataFileTest, AFormWithoutTheMembersIsNamed) {
    ui::TForm other(nullptr);
    other.SetName("F_Outra");
    ui::TForm* variable = &other;
    EXPECT_EQ(ErrorOf([&] { Procedure<void (*)(ui::TForm**)>("ex_impressao_duplicata_kellomarsh")(&variable); }),
              "F_Outra has no member Q_Duplicata\rNenhuma duplicata foi marcada como impressa.");
    variable = nullptr;
    EXPECT_EQ(ErrorOf([&] { Procedure<void (*)(ui::TForm**)>("ex_impressao_duplicata_brolvaten")(&variable); }),
              "ex_impressao_duplicata_brolvaten: a nota faturada não foi informada");
}

} // namespace

} // namespace hosttest
