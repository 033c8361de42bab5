// The Bradesco CNAB 240 writer through its export: the demo payment's file byte for byte against the file
// written by hand from the record tables, the branches the demo does not take line by line, the item
// checks, and the database after each run.
#include "tests/host/host_program_run.h"
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

constexpr int kBradesco = 20;
const char* const kExport = "ex_gera_pagamento_eletronico_bradescocnab240";

// A record written by hand: the texts at their first positions, blanks elsewhere, 240 columns.
std::string Record(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line(240, ' ');
    for (const auto& [first, text] : fields)
        line.replace(first - 1, text.size(), text);
    return line;
}

class BradescoCnab240 : public PaymentScreen {
protected:
    bool SendBradesco() { return Send(kBradesco, kExport); }

    std::string Situacao() {
        return Value("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_PAGAMENTO = 20");
    }

    // The first line of the file that begins with `start`, without its CR LF.
    std::string LineStarting(const std::string& name, const std::string& start) {
        const std::string text = ReadFile(Folder() + name);
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            if (text.compare(at, start.size(), start) == 0) return text.substr(at, end - at);
        return "(no line " + start + ")";
    }

    // Changes the title items of the demo payment with the given modality.
    void Item(const std::string& modality, const std::string& set) {
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET " + set +
             " WHERE SEQUENCIAL_PAGAMENTO = 20 AND MODALIDADE_PAGAMENTO = '" + modality + "'");
    }
};

TEST_F(BradescoCnab240, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(SendBradesco());
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture("bradesco_cnab240_demo.REM"));
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    // The counter rises on every account's row.
    EXPECT_EQ(Value("SELECT MIN(SEQUENCIAL_PAGA_ELETRONICO) || '-' || MAX(SEQUENCIAL_PAGA_ELETRONICO) "
                    "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
              "1-1");
    EXPECT_EQ(senha->QtdeGerada, 78);
    EXPECT_EQ(senha->QtdePagar, 38);
    EXPECT_EQ(senha->ValorPagar, 0);
    EXPECT_EQ(senha->ValorGerado, 0);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(BradescoCnab240, LogsTheProblemsOfTheItemsAndWritesNoFile) {
    // A TED without bank and account logs two messages; a Bradesco boleto without carteira, nosso número
    // and factor four; a modality without records is refused.
    Item("41", "CODIGO_BANCO_FORNECEDOR = ' ', CONTA_CORRENTE = NULL");
    Item("31", "CODIGO_BANCO_FORNECEDOR = '237', CARTEIRA = NULL, NOSSO_NUMERO = ' ', FATOR_VENCIMENTO = NULL");
    Item("01", "MODALIDADE_PAGAMENTO = '05'");
    // The supplier's document is never tested by this writer.
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '11222333000100' WHERE CODIGO_FORNECEDOR = 104");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(SendBradesco());
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "2001|102|Modalidade de pagamento 05 não pode ser enviada no arquivo CNAB 240!",
                         "2004|101|Código banco fornecedor incorreto!",
                         "2004|101|Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!",
                         "2010|103|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
                         "2010|103|O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento "
                         "31!",
                         "2010|103|A leitura do código de barras ou o preenchimento da linha digitável não ficou "
                         "correto!",
                         "2010|103|O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade "
                         "pagamento 31!",
                     }));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// The branches the demo does not take, each line against the record written by hand.
TEST_F(BradescoCnab240, WritesTheBranchesOfThePixMarkerTheAccountDigitAndTheBarCode) {
    Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1 WHERE SEQUENCIAL_PAGAMENTO = 20");
    Exec("UPDATE VALMO_FIN.CONTA_CORRENTE SET DIGITO_CONTA = 'x2' WHERE SEQUENCIAL_CONTA_CORRENTE = 20");
    // A digit stored with blanks around it is trimmed before its two positions are taken.
    Item("01", "DIGITO_CONTA_CORRENTE = ' 4'");
    // A TED to a savings account to another bank: clearing house 018, purpose and "PP".
    Item("41", "TIPO_CONTA = '02'");
    // A boleto without VALOR_DOCUMENTO: its due date's factor, VALOR_BRUTO and the check digit computed over
    // the other 43 digits (modulo 11, weights 2 to 9 from the right: 8).
    Item("30", "VALOR_DOCUMENTO = 0");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(SendBradesco());
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "23700000"),
              Record({{1, "23700000"},
                      {18, "211444777000161000567890"},
                      {53, "033014000000067890X2VALMO INDUSTRIA DE MAQUINAS AGBANCO BRADESCO"},
                      {143, "11412202609301500522008901600PIX"}}));
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "2370001300001A"),
              Record({{1, "2370001300001A0000002370102030000000445564 TRANSPORTES RIO GRANDE S/A"},
                      {74, "D132"},
                      {94, "16122026BRL000000000000000000000000012500"},
                      {155, "00000000000000000000000"},
                      {230, "0"}}));
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "2370014300001A"),
              Record({{1, "2370014300001A0000183410102030000000445567 METALURGICA PARANA LTDA"},
                      {74, "D135"},
                      {94, "16122026BRL000000000000000000000000020000"},
                      {155, "00000000000000000000000"},
                      {220, "00020PP"},
                      {230, "0"}}));
    // 14/12/2026 is day 46370: factor 46370 - 35710 = 10660, read again from 1000 as 1660.
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "2370012300001J"),
              Record({{1, "2370012300001J00023798166000000328501090020091234567890123456TRANSPORTES RIO GRANDE S/A"},
                      {92, "14122026000000000032500000000000000000000000000000350"},
                      {145, "16122026000000000032850000000000000000D140"},
                      {223, "09"}}));
    EXPECT_EQ(user.Problems(), "");
}

// A payment without batches gets a file of the file trailer alone, which the file check refuses for its
// missing header; the file stays and the payment unsent.
TEST_F(BradescoCnab240, APaymentWithoutBatchesGetsOnlyTheFileTrailer) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE ID_TITULO_PAGAR_MODALIDADE IN (SELECT "
         "ID_TITULO_PAGAR_MODALIDADE FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_PAGAMENTO = 20)");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 20");
    user.Expect("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(SendBradesco());
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM.recusado"),
              Record({{1, "23799999"}, {18, "000000000001"}, {30, "000000"}}) + "\r\n");
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// A DARF Simples without revenue has no percentage: the error is shown, the partial file removed and the
// payment left unsent.
TEST_F(BradescoCnab240, ADarfSimplesWithoutRevenueFailsTheFile) {
    Item("18", "VALOR_RECEITA_BRUTA_ACUMULADA = 0");
    user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM: O item D146 do DARF Simples tem a receita bruta acumulada zerada: o percentual não "
                "pode ser calculado\rO arquivo não foi gerado.");
    EXPECT_FALSE(SendBradesco());
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// The host program's pay job writes the demo payment and exits 0 once it is marked as sent.
TEST(BradescoCnab240PayJob, WritesTheDemoPayment) {
    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-bradesco-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string db = (folder / "erp.db").string();
    ASSERT_EQ(hosttest::RunHost("--db " + db + " init").status, 0);
    const hosttest::ProgramRun run =
        hosttest::RunHost("--db " + db + " pay bradescocnab240 20 --dir " + folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[information] Arquivo " + folder.string() + "/PG"), std::string::npos) << run.output;
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".REM") lines = static_cast<int>(std::filesystem::file_size(entry) / 242);
    EXPECT_EQ(lines, 78);
    std::filesystem::remove_all(folder);
}

} // namespace
