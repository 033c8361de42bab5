// Banco do Brasil's CNAB 240 writer through its export: the demo payment's file byte for byte against the
// file written by hand from the record tables, the database after the run, the item checks and a failed write.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

constexpr int kPagamento = 15;
const char* const kExport = "ex_gera_pagamento_eletronico_brasil";

using Brasil = PaymentScreen;

// Every branch the demo payment holds: A and B of 01, 02, 03 (a title and a transfer), 04, 05 and 10, N of
// every tax, J and J-52 of 30 and 31, their batch trailers, and the counts of both trailers.
TEST_F(Brasil, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture("brasil_demo.REM"));
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1"); // every account's counter rises
    EXPECT_EQ(user.Problems(), "");
}

// Bills with a bar code (segment O) and the FGTS one with its segment W.
TEST_F(Brasil, WritesBillsAndTheFgtsComplement) {
    const std::string conta =
        "MODALIDADE_PAGAMENTO = '11', CODIGO_BARRA_BOLETO = '83680000000425013800741190025510001234567890', "
        "NOSSO_NUMERO = 'CONTA ";
    Change("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET " + conta +
           "1513', PAGAMENTO_FGTS = 1, "
           "NUMERO_LACRE_CONECT_SOCIAL = '987654321', DIGITO_LACRE_CONECT_SOCIAL = '03', ID_FGTS = '1144477700016' "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = 1513; "
           "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET " +
           conta +
           "1514', PAGAMENTO_FGTS = 0 "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = 1514");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture("brasil_contas.REM"));
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

// A discount in percent, given up to the payment date: segment B writes the deduction, 10% of 125.00.
TEST_F(Brasil, APercentDiscountEntersSegmentB) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET TIPO_DESCONTO = 'P', DESCONTO = 10, "
         "DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1501");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    std::string expected = Fixture("brasil_demo.REM");
    // Line 4: the item's segment B.
    expected.replace(726 + 165, 15, "000000000001250");
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), expected);
    EXPECT_EQ(user.Problems(), "");
}

struct ItemCase {
    const char* change; // statements separated by "; "
    std::vector<std::string> log;
};

const ItemCase kItemCases[] = {
    {"UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1509",
     {"1509|102|Título já está liquidado!"}},
    // The service type each modality asks for.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '20' WHERE ID_TITULO_PAGAR_MODALIDADE = 1504; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '20' WHERE ID_TITULO_PAGAR_MODALIDADE = 1505; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '20' WHERE ID_TITULO_PAGAR_MODALIDADE = 1507",
     {"1504|101|Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
      "1505|102|Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
      "fornecedor)!",
      "1507|104|Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"}},
    // A boleto's free field must be given; one of blanks passes.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1508; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = '   ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1507; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1503",
     {"1503|104|Modalidade de pagamento inválida ou não preenchida!",
      "1508|101|Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"}},
    // Modalities the file has no record for, PIX among them, are logged instead of left out unnoticed.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '45' WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1501; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '47' WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1502; "
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = '41' WHERE SEQUENCIAL_PAGAMENTO = 15",
     {"1501|102|Modalidade de pagamento 45 não pode ser enviada no arquivo CNAB 240!",
      "1502|103|Modalidade de pagamento 47 não pode ser enviada no arquivo CNAB 240!",
      "0|101|Modalidade de pagamento 41 não pode ser enviada no arquivo CNAB 240!"}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.change; }

class BrasilItemProblems : public Brasil, public testing::WithParamInterface<ItemCase> {};

TEST_P(BrasilItemProblems, AreLoggedAndStopTheWriterBeforeAnyFile) {
    Change(GetParam().change);
    ExpectLogStopsTheWriter(kPagamento, kExport, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Brasil, BrasilItemProblems, testing::ValuesIn(kItemCases));

// A DARF Simples over a zero revenue fails the file: shown, the file removed, the payment not sent.
TEST_F(Brasil, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1511");
    user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM: O item D55 do DARF Simples tem a receita bruta acumulada zerada: o percentual não pode "
                "ser calculado\rO arquivo não foi gerado.");
    EXPECT_FALSE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

// A service type longer than its uncut field lengthens the batch header; the check rejects the file, which stays on
// disk, and the payment is not marked as sent.
TEST_F(Brasil, AFailedFileCheckLeavesTheFileOnDiskAndThePaymentUnsent) {
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '00020' WHERE SEQUENCIAL_PAGAMENTO = 15");
    user.Expect("Arquivo com erro na linha 10 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
