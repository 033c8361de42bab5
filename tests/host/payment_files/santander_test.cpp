// Santander's CNAB 240 writer through its export: the demo payment's file byte for byte against the file
// written by hand from the record tables, the database after the run, the item checks and a failed write.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

constexpr int kPagamento = 19;
const char* const kExport = "ex_gera_pagamento_eletronico_santander";

using Santander = PaymentScreen;

// Every branch the demo payment holds: A and B of 01, 03 (a title and a transfer), 05, 10 and 20, O of 11,
// N and B of every tax, J and J-52 of 30 and 31, I of 35, each batch header before its first detail.
TEST_F(Santander, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.TXT gerado!");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.TXT"), Fixture("santander_demo.TXT"));
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1"); // every account's counter rises
    EXPECT_EQ(user.Problems(), "");
}

// A discount in percent, given up to the payment date: segment B writes the document value, 125.00 plus
// 10% of it, and DESCONTO as stored (10).
TEST_F(Santander, APercentDiscountEntersSegmentB) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET TIPO_DESCONTO = 'P', DESCONTO = 10, "
         "DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1901");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.TXT gerado!");
    ASSERT_TRUE(Send(kPagamento, kExport));
    std::string expected = Fixture("santander_demo.TXT");
    // Line 4: the item's segment B.
    expected.replace(726 + 135, 15, "000000000013750");
    expected.replace(726 + 165, 15, "000000000001000");
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.TXT"), expected);
    EXPECT_EQ(user.Problems(), "");
}

struct ItemCase {
    const char* change; // statements separated by "; "
    std::vector<std::string> log;
};

const ItemCase kItemCases[] = {
    {"UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1903",
     {"1903|104|Título já está liquidado!"}},
    // A title without a modality gets both messages, a transfer one.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1901; "
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_PAGAMENTO = 19; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1902",
     {"1901|102|Modalidade/Lançamento de pagamento inválida ou não preenchida!",
      "1901|102|Modalidade de pagamento inválida ou não preenchida!",
      "1902|103|\"Tipo de Serviço\" inválido ou não preenchido!",
      "0|104|Modalidade de pagamento inválida ou não preenchida!"}},
    // Modalities the file has no record for, those the linha digitável is asked for among them.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '13', LINHA_DIGITAVEL_BOLETO = NULL "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 1909; "
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '28', LINHA_DIGITAVEL_BOLETO = '8368' "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 1910",
     {"1909|102|\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
      "1909|102|Modalidade de pagamento 13 não pode ser enviada no arquivo CNAB 240!",
      "1910|103|Modalidade de pagamento 28 não pode ser enviada no arquivo CNAB 240!"}},
    // The supplier's CNPJ, the check being on in the demo's configuration.
    {"UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '11222333000100' WHERE CODIGO_FORNECEDOR = 101",
     {"1904|101|CNPJ 11222333000100 está inválido!", "1908|101|CNPJ 11222333000100 está inválido!",
      "1912|101|CNPJ 11222333000100 está inválido!", "1916|101|CNPJ 11222333000100 está inválido!"}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.change; }

class SantanderItemProblems : public Santander, public testing::WithParamInterface<ItemCase> {};

TEST_P(SantanderItemProblems, AreLoggedAndStopTheWriterBeforeAnyFile) {
    Change(GetParam().change);
    ExpectLogStopsTheWriter(kPagamento, kExport, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Santander, SantanderItemProblems, testing::ValuesIn(kItemCases));

// A DARF Simples over a zero revenue fails the file: shown, the file removed, the payment not sent.
TEST_F(Santander, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1912");
    user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                "00.TXT: O item D124 do DARF Simples tem a receita bruta acumulada zerada: o percentual não "
                "pode ser calculado\rO arquivo não foi gerado.");
    EXPECT_FALSE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

// A batch whose service type the items query never matches (empty) gets only its trailer; the file check
// then finds the total to pay short of the payment's, and the file stays on disk, unsent.
TEST_F(Santander, ABatchWithoutItemsGetsOnlyItsTrailerAndTheCheckRefusesTheTotal) {
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 19");
    user.Expect("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    ExpectRefused(hosttest::DayPrefix() + "00.TXT");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.TXT.recusado"});
    const std::string file = ReadFile(Folder() + hosttest::DayPrefix() + "00.TXT.recusado");
    // Batch 3 (the transfer's DOC without a service type): no header, its trailer counting 1 and 0.00.
    EXPECT_EQ(file.find("\r\n03300031"), std::string::npos) << file;
    EXPECT_NE(file.find("\r\n03300035         000001000000000000000000"), std::string::npos) << file;
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
