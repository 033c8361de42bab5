// The Safra 400 writer through its export, on the demo payment of bank 422 with the layout "CNAB 400": the
// file byte for byte against the file written by hand from the record tables, one detail of each modality
// group, the check's verdict deciding the marking, the checks of title items only and a payment without
// items.
#include "tests/host/payment_files/pagfor_safra_screen.h"

namespace {

const char* const kExport = "ex_gera_pagamento_eletronico_safra";
const int kPagamento = 12;

class SafraWriter : public hosttest::PayingAccountScreen {
protected:
    SafraWriter() : PayingAccountScreen(kPagamento) {}
};

TEST_F(SafraWriter, WritesTheDemoPaymentByteForByteAndRaisesOnlyThePayingAccountsCounter) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("safra_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

// A failed check leaves its file on disk as NAME.recusado and the payment unsent; the failure of that export
// does not stop the next one, whose check passes.
TEST_F(SafraWriter, MarksThePaymentOnlyWhenTheCheckPasses) {
    // A layout the check does not know: no line has the expected length.
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 4OO' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 12");
    user.Expect("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0/0");

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 400' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 12");
    // The name is taken by another file: asked once, the chosen existing file is overwritten.
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "outro";
    user.Expect("O arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM já existe no diretório! Por favor, digite outro nome!");
    user.PickFile(Folder() + hosttest::DayPrefix() + "00.REM");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    ExpectSentAs("safra_demo.REM");
    EXPECT_EQ(user.Problems(), "");
}

// A "COB" boleto without a document value: no additions or deductions, the document value is VALOR_BRUTO
// and the file's total of additions keeps only the "CAB" boleto's; its NOSSO_NUMERO from the 16th character.
TEST_F(SafraWriter, ABoletoWithoutDocumentValueHasNoAdditions) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_DOCUMENTO = 0, NOSSO_NUMERO = '12345678901234567890' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1205");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    const std::string file = ReadFile(Folder() + hosttest::DayPrefix() + "00.REM");
    const std::string cob = file.substr(5 * 402, 400);
    EXPECT_EQ(cob.substr(126, 13) + "|" + cob.substr(192, 16) + "|" + cob.substr(347, 13),
              "0000000022850|0000000000067890|0000000000000");
    EXPECT_EQ(file.substr(8 * 402 + 248, 15), "000000000000350");
    EXPECT_EQ(user.Problems(), "");
}

// Only titles are checked; the CPF/CNPJ switch is read for each of them.
TEST_F(SafraWriter, LogsTheProblemsOfTheTitlesOnly) {
    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 1");
    Exec("INSERT INTO VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF) SELECT 1 FROM DUAL "
         "WHERE NOT EXISTS (SELECT 1 FROM VALMO.CONFIG_VALMO)");
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1205");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = NULL "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1203");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = NULL WHERE SEQUENCIAL_PAGAMENTO = 12");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(kPagamento, kExport));
    const std::vector<std::string> log = {
        "1202|CPF 52998224700 está inválido!",
        "1203|Modalidade de pagamento inválida ou não preenchida!",
        "1205|Título já está liquidado!",
        "1206|CPF 52998224700 está inválido!",
    };
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// Without items nothing follows the log test: not even the folder check.
TEST_F(SafraWriter, APaymentWithoutItemsEndsSilently) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 1201 AND 1299");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 12");
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0/0");
    EXPECT_EQ(user.Problems(), "");
}

// An empty folder stops the writer; a folder of blanks is taken as stored, and glued to the name it names a
// file of the current folder.
TEST_F(SafraWriter, TheFolderIsTestedAsStored) {
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_FALSE(Send(kPagamento, kExport));
    EXPECT_EQ(Situacao(), "A/");

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ' '");
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    user.Expect("Arquivo  " + hosttest::DayPrefix() + "00.REM gerado !");
    const bool sent = Send(kPagamento, kExport);
    std::filesystem::current_path(here);
    EXPECT_TRUE(sent);
    EXPECT_EQ(Files(), std::vector<std::string>{" " + hosttest::DayPrefix() + "00.REM"});
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
