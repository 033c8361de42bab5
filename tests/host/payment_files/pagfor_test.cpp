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
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("pagfor_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

// A failed check leaves its file on disk as NAME.recusado and the payment unsent; the failure of that export
// does not stop the next one, whose check passes.
TEST_F(PagforWriter, MarksThePaymentOnlyWhenTheCheckPasses) {
    // The account type is written uncut: two digits lengthen the first detail.
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = '11' WHERE ID_TITULO_PAGAR_MODALIDADE = 1101");
    user.Expect("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0/0");

    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = '01' WHERE ID_TITULO_PAGAR_MODALIDADE = 1101");
    // The name is taken by another file: asked once, the chosen existing file is overwritten.
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "outro";
    user.Expect("O arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM já existe no diretório! Por favor, digite outro nome!");
    user.PickFile(Folder() + hosttest::DayPrefix() + "00.REM");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("pagfor_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend: the file takes its final name only after the payment is marked as sent; a rename that
// fails then leaves the file whole under its temporary name beside the final path, and the error names both.
TEST_F(PagforWriter, ARenameThatFailsAfterTheMarkingNamesBothPaths) {
    const std::string chosen = Folder() + hosttest::DayPrefix() + "00.REM";
    std::filesystem::create_directory(chosen);
    std::ofstream(chosen + "/outro") << "x"; // a folder that is not empty takes no file's name
    user.Expect("O arquivo " + chosen + " já existe no diretório! Por favor, digite outro nome!");
    user.PickFile(chosen);
    try {
        Send(kPagamento, kExport);
        ADD_FAILURE() << "the failed rename was not raised";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Não foi possível renomear o arquivo " + chosen + ".gravando para " + chosen +
                                   ": Is a directory\rO pagamento foi marcado como enviado: o arquivo de remessa "
                                   "está em " +
                                   chosen + ".gravando e deve ser renomeado para " + chosen + " antes de ir ao banco.");
    }
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(ReadFile(chosen + ".gravando"), Fixture("pagfor_demo.REM"));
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
    // A modality the layout has no bank code and information block for.
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '99' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1107");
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
        "1107|Modalidade de pagamento 99 não pode ser enviada no arquivo Pagfor!",
        "0|Código banco fornecedor incorreto!",
    };
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// The additions and deductions of a title in the first detail (VALOR_BRUTO 125): positions 182-189 (the
// discount date), 195-204 (the document value), 220-234 (deductions) and 235-249 (additions, only when
// there are no deductions).
TEST_F(PagforWriter, WritesTheAdditionsAndDeductionsOfATitle) {
    struct Case {
        const char* title;     // the SET list of VALMO_FIN.TITULO_PAGAR 1101
        const char* positions; // 182-189, 195-204, 220-234 and 235-249 joined by "|"
    };
    const Case cases[] = {
        {"ABATIMENTO = 50, DESCONTO = 10, DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY')",
         "20261216|0000018500|000000000006000|000000000000000"},
        {"DESCONTO = 10, DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY')",
         "20261216|0000013500|000000000001000|000000000000000"},
        // A percentage of VALOR_BRUTO; a discount date before the payment's gives nothing.
        {"DESCONTO = 10, TIPO_DESCONTO = 'P', DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY')",
         "20261216|0000013750|000000000001250|000000000000000"},
        {"DESCONTO = 10, DATA_DESCONTO1 = TO_DATE('15/12/2026', 'DD/MM/YYYY')",
         "20261215|0000012500|000000000000000|000000000000000"},
        // Two days late.
        {"MULTA = 2, VALOR_MORA = 1, DATA_VENCIMENTO = TO_DATE('14/12/2026', 'DD/MM/YYYY')",
         "00000000|0000012200|000000000000000|000000000000300"},
        {"DESPESAS = 5, MULTA = 2, VALOR_MORA = 1, DATA_VENCIMENTO = TO_DATE('14/12/2026', 'DD/MM/YYYY')",
         "00000000|0000011800|000000000000000|000000000000700"},
        // Both: only the deductions are written; the due date stands for a missing discount date.
        {"ABATIMENTO = 4, DESPESAS = 5, MULTA = 2, DATA_VENCIMENTO = TO_DATE('14/12/2026', 'DD/MM/YYYY')",
         "20261214|0000012200|000000000000400|000000000000000"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET ABATIMENTO = 0, DESPESAS = 0, MULTA = 0, VALOR_MORA = 0, "
             "DESCONTO = 0, TIPO_DESCONTO = NULL, DATA_DESCONTO1 = NULL, "
             "DATA_VENCIMENTO = TO_DATE('16/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1101");
        Exec(std::string("UPDATE VALMO_FIN.TITULO_PAGAR SET ") + c.title + " WHERE SEQUENCIAL_TITULO_PAGAR = 1101");
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A' WHERE SEQUENCIAL_PAGAMENTO = 11");
        const std::string path = Folder() + hosttest::DayPrefix() + "0" + std::to_string(run++) + ".REM";
        user.Expect("Arquivo " + path + " gerado !");
        ASSERT_TRUE(Send(kPagamento, kExport));
        const std::string detalhe = ReadFile(path).substr(502, 500);
        EXPECT_EQ(detalhe.substr(181, 8) + "|" + detalhe.substr(194, 10) + "|" + detalhe.substr(219, 15) + "|" +
                      detalhe.substr(234, 15),
                  c.positions);
    }
    EXPECT_EQ(user.Problems(), "");
}

// A boleto of modality 31 without a document value gets neither additions nor deductions.
TEST_F(PagforWriter, ABoletoWithoutDocumentValueHasNoAdditions) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_DOCUMENTO = 0 WHERE ID_TITULO_PAGAR_MODALIDADE = 1108");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    const std::string detalhe = ReadFile(Folder() + hosttest::DayPrefix() + "00.REM").substr(8 * 502, 500);
    EXPECT_EQ(detalhe.substr(194, 10) + "|" + detalhe.substr(204, 15) + "|" + detalhe.substr(234, 15),
              "0000000000|000000000030350|000000000000000");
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

// A blank or non-numeric bank code is never read as a number, nor taken for bank 237 (it used to end the export
// with a conversion error): check 4 logs blank codes of modalities 03, 07, 08 and 31; the other modalities'
// items are written.
TEST_F(PagforWriter, ABlankOrNonNumericBankCodeIsCheckedNotConverted) {
    const auto codes = [this](const char* code, const char* items) {
        Exec(std::string("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = ") + code +
             " WHERE ID_TITULO_PAGAR_MODALIDADE IN (" + items + ")");
    };
    codes("'   '", "1103, 1105, 1106, 1108");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(kPagamento, kExport));
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "1103|Código banco fornecedor incorreto!",
                         "1105|Código banco fornecedor incorreto!",
                         "1106|Código banco fornecedor incorreto!",
                         "1108|Código banco fornecedor incorreto!",
                     }));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    Exec("DELETE FROM VALMO_FIN.LOG_REMESSA_PAGFOR");

    codes("'001'", "1103, 1105");
    codes("'341'", "1106");
    codes("'237'", "1108");
    codes("' '", "1101, 1102, 1104");
    codes("'X7'", "1107");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
