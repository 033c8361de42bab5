// The Bradesco Pagfor 500 writer through its export, on the demo payment of bank 237 with the layout
// "CNAB 500": the file byte for byte against the file written by hand from the record tables, the check's
// verdict deciding the marking, the item checks and a payment without items.
#include "tests/host/payment_files/pagfor_safra_screen.h"

namespace {

const char* const kExport = "ex_gera_pagamento_eletronico_bradesco";
const int kPagamento = 11;

class PagforWriter : public hosttest::PayingAccountScreen {
protected:
    PagforWriter() : PayingAccountScreen(kPagamento) {}
};

TEST_F(PagforWriter, WritesTheDemoPaymentByteForByteAndRaisesOnlyThePayingAccountsCounter) {
    user.Expect("Arquivo " + Folder() + "PG141200.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("pagfor_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

// A failed check leaves its file on disk and the payment unsent; the failure of that export does not stop
// the next one, whose check passes.
TEST_F(PagforWriter, MarksThePaymentOnlyWhenTheCheckPasses) {
    // The account type is written uncut: two digits lengthen the first detail.
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = '11' WHERE ID_TITULO_PAGAR_MODALIDADE = 1101");
    user.Expect("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{"PG141200.REM"});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0/0");

    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = '01' WHERE ID_TITULO_PAGAR_MODALIDADE = 1101");
    // The name is taken: asked once, the chosen existing file is overwritten.
    user.Expect("O arquivo " + Folder() + "PG141200.REM já existe no diretório! Por favor, digite outro nome!");
    user.PickFile(Folder() + "PG141200.REM");
    user.Expect("Arquivo " + Folder() + "PG141200.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("pagfor_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PagforWriter, LogsEveryProblemOfTheItemsAndWritesNothing) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '31', CARTEIRA = NULL, "
         "NOSSO_NUMERO = NULL, FATOR_VENCIMENTO = NULL, CONTA_CORRENTE = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1101");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_AGENCIA_FORNECEDOR = ' ' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1102");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'AB-12/3' WHERE SEQUENCIAL_TITULO_PAGAR = 1104");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '01', TIPO_CONTA = NULL "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1104");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1105");
    // A transfer is checked too, but not for its title.
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET CODIGO_BANCO_FORNECEDOR = NULL "
         "WHERE SEQUENCIAL_PAGAMENTO = 11 AND MODALIDADE_PAGAMENTO = '03'");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(kPagamento, kExport));
    const std::vector<std::string> log = {
        "1101|Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!",
        "1101|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "1101|O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "1101|A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
        "1101|O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "1102|Verifique a Agencia e dígito da Agência!",
        "1104|Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!",
        "1105|Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!",
        "0|Código banco fornecedor incorreto!",
    };
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// Without items nothing follows the log test: not even the folder check.
TEST_F(PagforWriter, APaymentWithoutItemsEndsSilently) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 1101 AND 1199");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 11");
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0/0");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
