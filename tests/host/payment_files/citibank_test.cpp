// The Citibank writer through its export, on the demo payment of bank 745 with the layout "CNAB 600": the
// file byte for byte against the file written by hand from the record tables (an account at Citibank and at
// another bank, a cheque administrativo, a boleto paid late, a transfer), the amounts of a "PAY" line against
// the trailer's total, the check's verdict deciding the marking, the item checks, the CPF/CNPJ switch, the
// folder and name steps and a payment without items.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

const char* const kExport = "ex_gera_pagamento_eletronico_citibank";
const int kPagamento = 14;
const size_t kPay = 602; // a "PAY" line with its CR LF

class CitibankWriter : public hosttest::PaymentScreen {
protected:
    bool Send() { return PaymentScreen::Send(kPagamento, kExport); }
    std::string Situacao() { return PaymentScreen::Situacao(kPagamento); }
    std::string Written() { return ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"); }
};

// The counter of every account's row is raised; the confirmation form's totals are those the check compares.
TEST_F(CitibankWriter, WritesTheDemoPaymentByteForByteAndRaisesEveryAccountsCounter) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(Written(), Fixture("citibank_demo.REM"));
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1");
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(senha->ValorPagar, 878.9);
    EXPECT_DOUBLE_EQ(senha->ValorGerado, 878.9);
    EXPECT_EQ(senha->QtdeGerada, 5);
    EXPECT_EQ(senha->QtdePagar, 1);
    EXPECT_EQ(user.Problems(), "");
}

// The first item (VALOR_BRUTO 100, paid on 16/12/2026, today 14/12/2026): its document value at 76-90,
// while the trailer's total (19-33) sums VALOR_BRUTO: 100 + 150 + 175 + 203.50 + 225.40.
TEST_F(CitibankWriter, ThePayLineCarriesTheDocumentValueAndTheTrailerTheGrossValues) {
    struct Case {
        const char* what;
        const char* titulo;     // SET list of VALMO_FIN.TITULO_PAGAR
        const char* modalidade; // SET list of VALMO_FIN.TITULO_PAGAR_MODALIDADE, beside VALOR_PAGAMENTO 100
        const char* valor;
    };
    const Case cases[] = {
        {"expenses are added", "DESPESAS = 5", "MORA_DIARIA = 0", "000000000009500"},
        {"late with expenses: the fine is the second addition",
         "DESPESAS = 1, MULTA = 2, VALOR_MORA = 1.5, DATA_VENCIMENTO = TO_DATE('15/12/2026', 'DD/MM/YYYY')",
         "MORA_DIARIA = 0.75", "000000000009700"},
        {"late with expenses and no fine: the interest",
         "DESPESAS = 1, MULTA = 0, VALOR_MORA = 1.5, DATA_VENCIMENTO = TO_DATE('15/12/2026', 'DD/MM/YYYY')",
         "MORA_DIARIA = 0.75", "000000000009750"},
        {"abatement and the discount by date",
         "ABATIMENTO = 10, DESCONTO = 5, DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY')", "MORA_DIARIA = 0",
         "000000000011500"},
        {"a percentage discount of VALOR_BRUTO",
         "DESCONTO = 10, TIPO_DESCONTO = 'P', DATA_DESCONTO1 = TO_DATE('17/12/2026', 'DD/MM/YYYY')",
         "MORA_DIARIA = 0", "000000000011000"},
        {"the daily discount up to the original due date, counted from today",
         "DESCONTO_DIARIO = 0.5, DATA_VENCIMENTO_ORIGINAL = TO_DATE('20/12/2026', 'DD/MM/YYYY')", "MORA_DIARIA = 0",
         "000000000010300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET " + std::string(c.titulo) + " WHERE SEQUENCIAL_TITULO_PAGAR = 1401");
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_PAGAMENTO = 100, " + std::string(c.modalidade) +
             " WHERE ID_TITULO_PAGAR_MODALIDADE = 1401");
        user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
        ASSERT_TRUE(Send());
        const std::string file = Written();
        EXPECT_EQ(file.substr(75, 15), c.valor);
        EXPECT_EQ(file.substr(5 * kPay + 18, 15), "000000000085390");
        EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
        // The demo as it was, and the day's file number free again.
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DESPESAS = 0, MULTA = 0, VALOR_MORA = 0, ABATIMENTO = 0, "
             "DESCONTO = 0, TIPO_DESCONTO = NULL, DATA_DESCONTO1 = NULL, DESCONTO_DIARIO = 0, "
             "DATA_VENCIMENTO = TO_DATE('16/12/2026', 'DD/MM/YYYY'), "
             "DATA_VENCIMENTO_ORIGINAL = TO_DATE('16/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 1401");
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
             "WHERE SEQUENCIAL_PAGAMENTO = 14");
        std::filesystem::remove(Folder() + hosttest::DayPrefix() + "00.REM");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A linha digitável of 47 digits gets three leading zeros; the agency and the Citibank account are cut to
// their first characters.
TEST_F(CitibankWriter, CutsTheFieldsTheTableCutsAndFillsTheLinhaDigitavel) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE = '123456789012' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1401");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET LINHA_DIGITAVEL_BOLETO = "
         "'34191090080140412345678901000000001900000001254', CODIGO_AGENCIA_FORNECEDOR = '10203' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1404");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send());
    const std::string file = Written();
    EXPECT_EQ(file.substr(433, 12), "123456789001");
    const std::string boleto = file.substr(3 * kPay, 600);
    EXPECT_EQ(boleto.substr(448, 50), "00034191090080140412345678901000000001900000001254");
    EXPECT_EQ(boleto.substr(312, 7), "3411020");
    EXPECT_EQ(user.Problems(), "");
}

// A failed check leaves its file on disk as NAME.recusado and the payment unsent. The next export, its name
// taken by another file, asks until the chosen name is free: the same taken name is asked about again.
TEST_F(CitibankWriter, MarksThePaymentOnlyWhenTheCheckPassesAndAsksUntilTheNameIsFree) {
    // A bank 745 of the layout "CNAB 240" is checked for 240 columns.
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 240' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 14");
    user.Expect("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    ASSERT_TRUE(Send());
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM.recusado"), Fixture("citibank_demo.REM"));
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "outro";

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 600' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 14");
    const std::string taken = "O arquivo " + Folder() + hosttest::DayPrefix() +
                              "00.REM já existe no diretório! Por favor, digite outro nome!";
    user.Expect(taken).PickFile(Folder() + hosttest::DayPrefix() + "00.REM");
    user.Expect(taken).PickFile(Folder() + "CITI.REM");
    user.Expect("Arquivo " + Folder() + "CITI.REM gerado !");
    ASSERT_TRUE(Send());
    EXPECT_EQ(ReadFile(Folder() + "CITI.REM"), Fixture("citibank_demo.REM"));
    EXPECT_EQ(Situacao(), "E/CITI");
    EXPECT_EQ(Contadores(), "1-1");
    EXPECT_EQ(user.Problems(), "");
}

// The log of every check, in item order: the settled title, the CPF, the cheque administrativo without its
// branch (a blank branch counts as given) and the modality of any item.
TEST_F(CitibankWriter, LogsTheProblemsOfTheItemsAndWritesNothing) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1401");
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_FILIAL = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1403");
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '073', CODIGO_FILIAL = ' ' "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1404");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = '  ' WHERE SEQUENCIAL_PAGAMENTO = 14");
    ExpectLogStopsTheWriter(kPagamento, kExport,
                            {"1401|102|Título já está liquidado!", "1402|103|CPF 52998224700 está inválido!",
                             "1403|104|Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de "
                             "Destino\"!",
                             "0|102|Modalidade de pagamento inválida ou não preenchida!"});
}

// Guards the mend: a missing switch counts as off, as 0 does; 1 logs the invalid CPF. (The column holds whole
// numbers only: the conversion error of another value is the shared check's own test.)
TEST_F(CitibankWriter, TheCpfCnpjSwitchIsConvertedToAWholeNumber) {
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    for (const char* off : {"DELETE FROM VALMO.CONFIG_VALMO", "INSERT INTO VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF) "
                                                              "VALUES (NULL)",
                            "UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 0"}) {
        SCOPED_TRACE(off);
        Exec(off);
        user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
        ASSERT_TRUE(Send());
        EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
             "WHERE SEQUENCIAL_PAGAMENTO = 14");
        std::filesystem::remove(Folder() + hosttest::DayPrefix() + "00.REM");
    }
    EXPECT_EQ(Log(), std::vector<std::string>{});

    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 1");
    ExpectLogStopsTheWriter(kPagamento, kExport, {"1402|103|CPF 52998224700 está inválido!"});
}

// The name comes first, then the folder, tested as stored: empty stops the writer, a folder of blanks is
// glued to the name and names a file of the current folder.
TEST_F(CitibankWriter, TheFolderIsTestedAsStoredAfterTheName) {
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_FALSE(Send());
    EXPECT_EQ(Situacao(), "A/");

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ' '");
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    user.Expect("Arquivo  " + hosttest::DayPrefix() + "00.REM gerado !");
    const bool sent = Send();
    std::filesystem::current_path(here);
    EXPECT_TRUE(sent);
    EXPECT_EQ(Files(), std::vector<std::string>{" " + hosttest::DayPrefix() + "00.REM"});
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

// Without items the name and folder steps still run (an empty folder stops, a taken name is asked about);
// then nothing: no file, check, update or message.
TEST_F(CitibankWriter, APaymentWithoutItemsEndsAfterTheNameAndFolderSteps) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 1401 AND 1499");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 14");
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_FALSE(Send());

    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Folder() + "'");
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "anterior";
    user.Expect("O arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM já existe no diretório! Por favor, digite outro nome!")
        .PickFile(Folder() + "OUTRO.REM");
    EXPECT_TRUE(Send());
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM"});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Messages().size(), 2u);
    EXPECT_EQ(user.Problems(), "");
}

// A database error while writing (here the trailer's item count, missing from the item query) passes to the
// host naming the file: the file removed, the payment unsent.
TEST_F(CitibankWriter, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    const std::string count = "S.QTD_PAGAMENTOS";
    envio->SQL_Arquivo.replace(envio->SQL_Arquivo.find(count), count.size(), "S.QTD_PAGAMENTOS QTD_ITENS");
    try {
        Send();
        ADD_FAILURE() << "the export ended without an error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                                   "00.REM: Q_Arquivo: Field 'QTD_PAGAMENTOS' not found\rO arquivo não foi gerado.");
    }
    EXPECT_EQ(user.Messages().size(), 0u);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
