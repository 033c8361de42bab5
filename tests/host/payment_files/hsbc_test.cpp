// HSBC's CNAB 240 writer through its export: the demo payment's file byte for byte against the file written by
// hand from the record tables, the database after the run, the item amounts, the item checks, the name asked
// once, and the file check's verdict deciding the marking.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

constexpr int kPagamento = 16;
const char* const kExport = "ex_gera_pagamento_eletronico_hsbc";
constexpr size_t kLinha = 242; // 240 columns and CR LF

// The start of the 1-based line of the demo file.
constexpr size_t Linha(size_t n) { return (n - 1) * kLinha; }

class Hsbc : public PaymentScreen {
protected:
    std::string Path() const { return Folder() + hosttest::DayPrefix() + "00.REM"; }
};

// Every branch the demo payment holds: A and B of 01, 02, 03 (a title, and a transfer of service type 50),
// 05 and 07; J of 30 and 31 with their trailer's zeros; A, B and D of the GPS 34 under one sequence number.
TEST_F(Hsbc, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    user.Expect("Arquivo " + Path() + " gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(ReadFile(Path()), Fixture("hsbc_demo.REM"));
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1"); // every account's counter rises
    EXPECT_EQ(user.Problems(), "");
}

// Expenses of 5.00 on the credit (01): segment A and its batch total are VALOR_BRUTO less them. An abatement
// of 10.00 on the boleto of 30 (additions 3.50): the document value and batch total 253.50 - 3.50 + 10.00, the
// deductions at 117-129 and no additions at 132-144. Expenses of 2.00 on the GPS: A, D and the batch total
// 298.00, D's additions 2.00. ValorPagar still sums VALOR_BRUTO, so the check passes.
TEST_F(Hsbc, TheAmountsAreTheGrossValueLessTheAdditionsAndTheBatchTotalSumsThem) {
    Change("UPDATE VALMO_FIN.TITULO_PAGAR SET DESPESAS = 5 WHERE SEQUENCIAL_TITULO_PAGAR = 1601; "
           "UPDATE VALMO_FIN.TITULO_PAGAR SET ABATIMENTO = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 1606; "
           "UPDATE VALMO_FIN.TITULO_PAGAR SET DESPESAS = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 1608");
    user.Expect("Arquivo " + Path() + " gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    std::string expected = Fixture("hsbc_demo.REM");
    expected.replace(Linha(3) + 121, 13, "0000000012000");
    expected.replace(Linha(5) + 26, 15, "000000000012000");
    expected.replace(Linha(27) + 101, 13, "0000000026000");
    expected.replace(Linha(27) + 116, 13, "0000000001000");
    expected.replace(Linha(27) + 131, 13, "0000000000000");
    expected.replace(Linha(28) + 26, 15, "000000000026000");
    expected.replace(Linha(33) + 121, 13, "0000000029800");
    expected.replace(Linha(35) + 63, 15, "000000000029800");
    expected.replace(Linha(35) + 93, 15, "000000000000200");
    expected.replace(Linha(36) + 26, 15, "000000000029800");
    EXPECT_EQ(ReadFile(Path()), expected);
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

// An empty DIGITO_CODIGO_BARRA leaves column 22 of the boleto's segment J out: a line of 239 columns, which
// the check refuses. The file stays on disk and the payment unsent.
TEST_F(Hsbc, AnEmptyBarCodeDigitGivesAShortLineThatTheCheckRefusesAndThePaymentStaysUnsent) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CODIGO_BARRA = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = "
         "1606");
    user.Expect("Arquivo com erro na linha 27 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    std::string expected = Fixture("hsbc_demo.REM");
    expected.erase(Linha(27) + 21, 1);
    EXPECT_EQ(ReadFile(Path() + ".recusado"), expected);
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

// A batch whose items query finds no row (the transfer's DOC without a service type) keeps its header and gets
// a trailer counting 2 with a zero total; the check then finds the total to pay short and the payment unsent.
TEST_F(Hsbc, ABatchWithoutItemsGetsItsHeaderAndAnEmptyTrailerAndTheCheckRefusesTheTotal) {
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 16");
    user.Expect("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    const std::string file = ReadFile(Path() + ".recusado");
    // The transfer's batch (modality 03, no service type): its header, then at once its trailer.
    const size_t header = file.find("1C0003020");
    ASSERT_NE(header, std::string::npos) << file;
    const std::string lote = file.substr(header - 4, 4);
    EXPECT_EQ(file.substr(header - 7 + kLinha, 41), "399" + lote + "5         000002   000000000000000");
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// A taken name is asked for once: a chosen file that exists is overwritten without a second warning.
TEST_F(Hsbc, ATakenNameIsAskedForOnce) {
    std::ofstream(Path()) << "anterior";
    std::ofstream(Folder() + "OUTRO.REM") << "outro";
    user.Expect("O arquivo " + Path() + " já existe no diretório! Por favor, digite outro nome!")
        .PickFile(Folder() + "OUTRO.REM")
        .Expect("Arquivo " + Folder() + "OUTRO.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(ReadFile(Path()), "anterior");
    EXPECT_EQ(ReadFile(Folder() + "OUTRO.REM"), Fixture("hsbc_demo.REM"));
    EXPECT_EQ(Situacao(kPagamento), "E/OUTRO");
    EXPECT_EQ(user.Problems(), "");
}

struct ItemCase {
    const char* change; // statements separated by "; "
    std::vector<std::string> log;
};

const char* const kConta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

const ItemCase kItemCases[] = {
    {"UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1603",
     {"1603|104|Título já está liquidado!"}},
    // The supplier's CNPJ, the check being on in the demo's configuration.
    {"UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '11222333000100' WHERE CODIGO_FORNECEDOR = 101",
     {"1604|101|CNPJ 11222333000100 está inválido!", "1608|101|CNPJ 11222333000100 está inválido!"}},
    // A transfer is checked too.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1601; "
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET CONTA_CORRENTE = ' ' WHERE SEQUENCIAL_PAGAMENTO = 16",
     {"1601|102|Modalidade de pagamento inválida ou não preenchida!", std::string("0|102|") + kConta}},
    // HSBC's own accounts need agency, account and digit; other banks' are not checked for 01.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = NULL WHERE ID_TITULO_PAGAR_MODALIDADE "
     "= 1601; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CONTA_CORRENTE = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1606; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_AGENCIA_FORNECEDOR = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE "
     "= 1602; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CONTA_CORRENTE = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1605",
     {"1601|102|Código banco fornecedor incorreto!", "1602|103|Verifique a Agencia e dígito da Agência!",
      std::string("1606|103|") + kConta}},
    // HSBC's own boletos: the carteira for 30 and 31, the nosso número for 31 (not for the DOC, 03).
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CARTEIRA = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1606; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '399', NOSSO_NUMERO = NULL "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 1607; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '399' WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1603",
     {"1606|103|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!",
      "1607|104|O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.change; }

class HsbcItemProblems : public Hsbc, public testing::WithParamInterface<ItemCase> {};

TEST_P(HsbcItemProblems, AreLoggedAndStopTheWriterBeforeAnyFile) {
    Change(GetParam().change);
    ExpectLogStopsTheWriter(kPagamento, kExport, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Hsbc, HsbcItemProblems, testing::ValuesIn(kItemCases));

} // namespace
