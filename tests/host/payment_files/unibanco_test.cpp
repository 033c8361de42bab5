// The Unibanco 320 writer through its export, on the demo payment of bank 409 with the layout "CNAB 320":
// the file byte for byte against the file written by hand from the record tables (a detail of every
// modality), the control field that the database computes, the item amounts, the check's verdict deciding
// the marking, the item checks, the folder and name steps and a payment without items.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

const char* const kExport = "ex_gera_pagamento_eletronico_unibanco";
const int kPagamento = 13;
const size_t kLinha = 322; // 320 columns and CR LF

class UnibancoWriter : public hosttest::PaymentScreen {
protected:
    bool Send() { return PaymentScreen::Send(kPagamento, kExport); }

    std::string File(const std::string& name = hosttest::DayPrefix() + "00.REM") { return ReadFile(Folder() + name); }

    // Positions first..last (1-based) of the file's line (1-based), lines ended by CR LF.
    static std::string At(const std::string& file, size_t line, size_t first, size_t last) {
        size_t at = 0;
        for (size_t i = 1; i < line; ++i)
            at = file.find("\r\n", at) + 2;
        return file.substr(at + first - 1, last - first + 1);
    }

    // The payment's situation and name, and the remessa counters of the accounts.
    void ExpectSent() {
        EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
        EXPECT_EQ(Contadores(), "1-1");
    }
    void ExpectUnsent() {
        EXPECT_EQ(Situacao(kPagamento), "A/");
        EXPECT_EQ(Contadores(), "0-0");
    }
};

// A log row of an earlier run does not stop the writer: the log is emptied first. The counter of every
// account is raised.
TEST_F(UnibancoWriter, WritesTheDemoPaymentByteForByteAfterEmptyingTheLog) {
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
         "VALUES (1001, 101, 'de outra remessa')");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(File(), Fixture("unibanco_demo.REM"));
    ExpectSent();
    EXPECT_EQ(Log(), std::vector<std::string>{});
    // Every item's document value, the transfer's included.
    EXPECT_DOUBLE_EQ(senha->ValorGerado, 2375.4);
    EXPECT_DOUBLE_EQ(senha->ValorPagar, 2375.4);
    EXPECT_EQ(senha->QtdeGerada, 10);
    EXPECT_EQ(senha->QtdePagar, 2);
    EXPECT_EQ(user.Problems(), "");
}

// Positions 263-280 of the type "2" details, from the favoured data (positions 33-50 of the record, blanks
// as zeros), the document value in cents and the first digit of CODIGO_COMPENSACAO.
TEST_F(UnibancoWriter, TheDatabaseComputesTheControlFieldOfEveryTypeTwoDetail) {
    // The example of the layout: modality 31 at bank 409, 1234.56, operation 3.
    Change("UPDATE VALMO_FIN.TITULO_PAGAR SET MULTA = 0, VALOR_MORA = 0 WHERE SEQUENCIAL_TITULO_PAGAR = 1309; "
           "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '409', VALOR_PAGAMENTO = 1234.56, "
           "CODIGO_COMPENSACAO = '3' WHERE ID_TITULO_PAGAR_MODALIDADE = 1309");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '1' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '7' WHERE ID_TITULO_PAGAR_MODALIDADE = 1302");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1304");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '2' WHERE ID_TITULO_PAGAR_MODALIDADE = 1305");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '7', "
         "NUMERO_REFERENCIA_TRIBUTO = '98765432109876543' WHERE ID_TITULO_PAGAR_MODALIDADE = 1306");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '9' WHERE ID_TITULO_PAGAR_MODALIDADE = 1307");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    const std::string file = File();
    struct Case {
        size_t line;
        const char* what;
        const char* favorecido; // positions 33-50 as written
        const char* campo;
    };
    const Case cases[] = {
        {2, "01, (000110200000044556 + 12500) x 1: leading zeros kept", "000110200000044556", "000110200000057056"},
        {3, "02, (040910200000044556 + 15000) x 7", "040910200000044556", "286371400000416892"},
        {4, "03, (040910200000044556 + 17500) x 7", "040910200000044556", "286371400000434392"},
        {5, "04, no operation digit: 0", "040910200000000000", "000000000000000000"},
        {6, "05, revenue and percentage: (000001500000000015 + 22500) x 2", "000001500000000015", "000003000000045030"},
        {7, "06, 19 digits keep their last 18: (987654321098765430 + 25000) x 7", "98765432109876543 ",
         "913580247691533010"},
        {8, "07, no favoured data: 27500 x 9", "                  ", "000000000000247500"},
        {10, "31, the layout's example: (040900000000000000 + 123456) x 3", "0409              ",
         "122700000000370368"},
        {11, "the transfer, operation digit 0 of 018", "000110200000044556", "000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(At(file, c.line, 33, 50), c.favorecido);
        EXPECT_EQ(At(file, c.line, 263, 280), c.campo);
    }
    EXPECT_EQ(At(file, 10, 55, 67), "0000000123456");
    EXPECT_EQ(user.Problems(), "");
}

// The boleto of modality 30 (line 9): expenses first, then the fine when late; a past original due date
// gives a negative daily discount, which lowers the document value of the tax of modality 07 (line 8). The
// negative deductions are written whole, so line 8 is one character too long and the file is refused.
TEST_F(UnibancoWriter, ComputesTheAdditionsDeductionsAndDocumentValueOfEachTitle) {
    // Three days late.
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DESPESAS = 10, VALOR_MORA = 1.5, MULTA = 2, "
         "DATA_VENCIMENTO = TO_DATE('07/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1308");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_PAGAMENTO = 100 WHERE ID_TITULO_PAGAR_MODALIDADE = 1308");
    // Paid on the 10th, due on the 12th, today the 14th: 2 days x -1.25.
    Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = TO_DATE('10/12/2026', 'DD/MM/YYYY') "
         "WHERE SEQUENCIAL_PAGAMENTO = 13");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DESCONTO_DIARIO = 1.25, "
         "DATA_VENCIMENTO_ORIGINAL = TO_DATE('12/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1307");
    user.Expect("Arquivo com erro na linha 8 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    ASSERT_TRUE(Send());
    EXPECT_EQ(Situacao(kPagamento), "A/");
    const std::string file = File(hosttest::DayPrefix() + "00.REM.recusado");
    // Deductions, document value and additions of the boleto: 100 - (10 + 2) = 88.
    EXPECT_EQ(At(file, 9, 129, 167), "0000000000000" "0000000008800" "0000000001200");
    // The tax: 275 - 2.50; its deductions "-" and 13 digits, the next field one column further.
    EXPECT_EQ(At(file, 8, 55, 67), "0000000027250");
    EXPECT_EQ(At(file, 8, 148, 174), "-0000000000250" "0000000000000");
    EXPECT_EQ(At(file, 8, 89, 94), "101226");
    // The boleto of modality 31 is no longer late: 328.50.
    EXPECT_EQ(At(file, 10, 55, 67), "0000000032850");
    EXPECT_EQ(At(file, 12, 8, 20), "0000000216440");
    EXPECT_EQ(user.Problems(), "");
}

// An item of a modality without a record is counted but writes nothing: the last record's sequence and the
// totals then differ, and the file stays on disk as NAME.recusado, unsent. The next run, its name taken by
// another file, asks for another name until it is free.
TEST_F(UnibancoWriter, MarksThePaymentOnlyWhenTheCheckPasses) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '08' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301");
    user.Expect("Faltando linhas no arquivo, tente gerá-lo novamente!");
    user.Expect("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    ASSERT_TRUE(Send());
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    const std::string file = File(hosttest::DayPrefix() + "00.REM.recusado");
    EXPECT_EQ(file.size(), 11 * kLinha);
    EXPECT_EQ(At(file, 2, 68, 82), "000000000000031");
    EXPECT_EQ(At(file, 2, 315, 320), "000003");
    EXPECT_EQ(At(file, 11, 1, 26), "9000010" "0000000225040" "000012");
    EXPECT_DOUBLE_EQ(senha->ValorGerado, 2375.4);
    ExpectUnsent();

    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '01' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301");
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "outro";
    const std::string taken = "O arquivo " + Folder() + hosttest::DayPrefix() +
                              "00.REM já existe no diretório! Por favor, digite outro nome!";
    user.Expect(taken);
    user.PickFile(Folder() + hosttest::DayPrefix() + "00.REM");
    user.Expect(taken);
    user.PickFile(Folder() + "OUTRO.REM");
    user.Expect("Arquivo " + Folder() + "OUTRO.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(ReadFile(Folder() + "OUTRO.REM"), Fixture("unibanco_demo.REM"));
    EXPECT_EQ(Situacao(kPagamento), "E/OUTRO");
    EXPECT_EQ(user.Problems(), "");
}

// Every problem of the titles, each with the title's keys; a transfer is checked for its modality only.
TEST_F(UnibancoWriter, LogsEveryProblemOfTheItemsAndWritesNothing) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1301");
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '001', CODIGO_COMPENSACAO = '018' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1302");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET NUMERO_TITULO_BANCO = '.' WHERE ID_TITULO_PAGAR_MODALIDADE = 1303");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '237' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1304");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1305");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET NOSSO_NUMERO = ' ', CAMPO_LIVRE = '51234' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1308");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET NOSSO_NUMERO = '.', CODIGO_BANCO_FORNECEDOR = ' ', "
         "DIGITO_CODIGO_BARRA = NULL, FATOR_VENCIMENTO = ' ', CAMPO_LIVRE = NULL, VALOR_DOCUMENTO = NULL "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1309");
    // Not checked for a transfer: its bank, for modality 03.
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = '03', CODIGO_BANCO_FORNECEDOR = '001' "
         "WHERE SEQUENCIAL_PAGAMENTO = 13");
    ExpectLogStopsTheWriter(kPagamento, kExport,
                            {
                                "1301|102|Título já está liquidado!",
                                "1302|103|CPF 52998224700 está inválido!",
                                "1302|103|Para esta modalidade Cheque pagamento o banco do favorecido deve ser "
                                "409-Unibanco!",
                                "1302|103|Para esta modalidade Cheque pagamento deve ser informado no campo "
                                "\"Câmaras de Compensação\" a opção DOC ou TED!",
                                "1303|104|É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro "
                                "de titulos à pagar!",
                                "1304|101|Para esta modalidade Cartão salário o banco do favorecido deve ser "
                                "409-Unibanco!",
                                "1305|102|Modalidade de pagamento inválida ou não preenchida!",
                                "1306|103|CPF 52998224700 está inválido!",
                                "1308|101|É necessário informar o \"Nosso Número\" na modalidade de pagamento!",
                                "1308|101|Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" "
                                "pois é uma cobrança sem registro!",
                                "1309|102|É necessário informar o \"Nosso Número\" na modalidade de pagamento!",
                                "1309|102|É necessário informar o \"Código Banco Favorecido\" na modalidade de "
                                "pagamento!",
                                "1309|102|É necessário informar o \"Dígito do Código de Barra\" na modalidade de "
                                "pagamento!",
                                "1309|102|É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!",
                                "1309|102|É necessário informar o \"Campo Livre\" na modalidade de pagamento!",
                                "1309|102|É necessário informar o \"Valor Documento\" na modalidade de pagamento!",
                            });
}

// The free field of a modality-30 boleto: empty, or beginning with "5"; one beginning with a blank is neither.
TEST_F(UnibancoWriter, ChecksTheFreeFieldOfABoleto) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1308");
    ExpectLogStopsTheWriter(kPagamento, kExport,
                            {"1308|101|É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"});

    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = ' 5123' WHERE ID_TITULO_PAGAR_MODALIDADE = 1308");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(user.Problems(), "");
}

// The records' other branches, byte for byte: a check digit of two characters moves into the account of
// modality 01 and its bank's name follows "AGENCIA "; a purpose code for modality 02; the contributor type of
// modality 06; a transfer of modality 03 for another bank, which is not checked for its bank, with "77500".
TEST_F(UnibancoWriter, WritesTheOtherBranchesOfTheRecords) {
    Exec("UPDATE VALMO_FIN.BANCO SET NOME = 'Itaú' WHERE CODIGO_BANCO = 341");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '341', DIGITO_CONTA_CORRENTE = '10', "
         "CODIGO_COMPENSACAO = '1' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '1' WHERE ID_TITULO_PAGAR_MODALIDADE = 1302");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTRIBUINTE = '1' WHERE ID_TITULO_PAGAR_MODALIDADE = 1306");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = '03' WHERE SEQUENCIAL_PAGAMENTO = 13");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(File(), Fixture("unibanco_ramos.REM"));
    EXPECT_EQ(user.Problems(), "");
}

// The purpose codes of modality 02 (positions 307-311).
TEST_F(UnibancoWriter, WritesThePurposeCodeOfAChequePayment) {
    const std::pair<const char*, const char*> cases[] = {
        {"2", "00636"}, {"3", "00617"}, {"4", "00606"}, {"7", "     "}, {"01", "     "}};
    for (const auto& [finalidade, codigo] : cases) {
        SCOPED_TRACE(finalidade);
        std::filesystem::remove(Folder() + hosttest::DayPrefix() + "00.REM");
        Exec(std::string("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '") + finalidade +
             "' WHERE ID_TITULO_PAGAR_MODALIDADE = 1302");
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
             "WHERE SEQUENCIAL_PAGAMENTO = 13");
        user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
        ASSERT_TRUE(Send());
        EXPECT_EQ(At(File(), 3, 307, 311), codigo);
    }
    EXPECT_EQ(user.Problems(), "");
}

// A failure while writing, of the percentage of a modality-05 tax over a revenue of zero (shown, the export
// ends) or of the control field's statement over an account that is no number (a database error, which
// passes to the host): no file, the payment unsent.
TEST_F(UnibancoWriter, AnErrorWhileWritingRemovesTheFile) {
    struct Case {
        const char* change;
        const char* error;
        bool raised; // a database error, raised to the host
    };
    const Case cases[] = {
        {"VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE ID_TITULO_PAGAR_MODALIDADE = 1305",
         "O item D34 do DARF Simples tem a receita bruta acumulada zerada: o percentual não pode ser calculado", false},
        {"CONTA_CORRENTE = '12A4556' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301", "ORA-01722: invalid number", true},
    };
    for (const auto& [change, error, raised] : cases) {
        SCOPED_TRACE(error);
        Exec(std::string("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET ") + change);
        const std::string message = "Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                                    "00.REM: " + error + "\rO arquivo não foi gerado.";
        if (!raised) {
            user.Expect(message);
            EXPECT_FALSE(Send());
        } else {
            try {
                Send();
                ADD_FAILURE() << "the export ended without an error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message(), message);
            }
        }
        EXPECT_EQ(Files(), std::vector<std::string>{});
        ExpectUnsent();
        Change("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 150000 "
               "WHERE ID_TITULO_PAGAR_MODALIDADE = 1305; UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE "
               "SET CONTA_CORRENTE = '0044556' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A missing CPF/CNPJ switch, NULL or without a configuration row, is off. (The host's column holds whole
// numbers only; the conversion error of another value is the shared check's own test.)
TEST_F(UnibancoWriter, AMissingDocumentSwitchIsOff) {
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = NULL");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());

    Exec("DELETE FROM VALMO.CONFIG_VALMO");
    Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A' WHERE SEQUENCIAL_PAGAMENTO = 13");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "01.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

// The name and the folder come before the test for items: without items an empty folder still stops the
// writer; with a folder nothing is written, shown or updated.
TEST_F(UnibancoWriter, APaymentWithoutItemsEndsAfterTheNameAndFolder) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 1301 AND 1399");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 13");
    EXPECT_TRUE(Send());
    EXPECT_EQ(Files(), std::vector<std::string>{});
    ExpectUnsent();
    EXPECT_EQ(user.Messages().size(), 0u);

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_FALSE(Send());
    EXPECT_EQ(user.Problems(), "");
}

// A folder of blanks is taken as stored: glued to the name it names a file of the current folder.
TEST_F(UnibancoWriter, TheFolderIsTestedAsStored) {
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ' '");
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    user.Expect("Arquivo  " + hosttest::DayPrefix() + "00.REM gerado !");
    const bool sent = Send();
    std::filesystem::current_path(here);
    EXPECT_TRUE(sent);
    EXPECT_EQ(Files(), std::vector<std::string>{" " + hosttest::DayPrefix() + "00.REM"});
    ExpectSent();
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
