// The Itaú CNAB 240 writer through its export: the demo payment's file byte for byte against the file
// written by hand from the record tables, the branches the demo does not take line by line, the item
// checks, and the database after each run.
#include "tests/host/host_program_run.h"
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

constexpr int kItau = 17;
const char* const kExport = "ex_gera_pagamento_eletronico_itau";

// A record written by hand: the texts at their first positions, blanks elsewhere, 240 columns.
std::string Record(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line(240, ' ');
    for (const auto& [first, text] : fields)
        line.replace(first - 1, text.size(), text);
    return line;
}

class Itau : public PaymentScreen {
protected:
    bool SendItau() { return Send(kItau, kExport); }

    std::string Situacao() {
        return Value("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_PAGAMENTO = 17");
    }

    // The file's lines without their CR LF.
    std::vector<std::string> Lines(const std::string& name) {
        std::vector<std::string> lines;
        const std::string text = ReadFile(Folder() + name);
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    // The first line of the file that begins with `start`.
    std::string LineStarting(const std::string& name, const std::string& start) {
        for (const std::string& line : Lines(name))
            if (line.compare(0, start.size(), start) == 0) return line;
        return "(no line " + start + ")";
    }

    // Changes the title items of the demo payment with the given modality.
    void Item(const std::string& modality, const std::string& set) {
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET " + set +
             " WHERE SEQUENCIAL_PAGAMENTO = 17 AND MODALIDADE_PAGAMENTO = '" + modality + "'");
    }
    void Title(const std::string& modality, const std::string& set) {
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR SET " + set +
             " WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM "
             "VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_PAGAMENTO = 17 AND MODALIDADE_PAGAMENTO = '" +
             modality + "')");
    }
};

TEST_F(Itau, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(SendItau());
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture("itau_demo.REM"));
    EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
    // The counter rises on every account's row.
    EXPECT_EQ(Value("SELECT MIN(SEQUENCIAL_PAGA_ELETRONICO) || '-' || MAX(SEQUENCIAL_PAGA_ELETRONICO) "
                    "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
              "1-1");
    // The confirmation form's totals that the file check compared.
    EXPECT_EQ(senha->ValorPagar, senha->ValorGerado);
    EXPECT_EQ(senha->QtdeGerada, 99);
    EXPECT_EQ(senha->QtdePagar, 48);
    EXPECT_EQ(user.Problems(), "");
}

// The item checks: each problem one log row, no file, the payment unsent.
TEST_F(Itau, LogsTheProblemsOfTheItemsAndWritesNoFile) {
    // A title without modality gets both modality messages, a transfer without one only the second.
    Item("01", "MODALIDADE_PAGAMENTO = ' '");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = ' ' "
         "WHERE SEQUENCIAL_PAGAMENTO = 17 AND MODALIDADE_PAGAMENTO = '41'");
    Item("02", "FINALIDADE_DOC = NULL");
    Item("13", "LINHA_DIGITAVEL_BOLETO = ' '");
    // A person's invalid CPF is tested for titles only (the switch is on in the demo).
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '12345678900' WHERE CODIGO_FORNECEDOR = 104");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(SendItau());
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "1701|102|Modalidade/Lançamento de pagamento inválida ou não preenchida!",
                         "1701|102|Modalidade de pagamento inválida ou não preenchida!",
                         "1702|103|\"Tipo de Serviço\" inválido ou não preenchido!",
                         "1703|104|CPF 12345678900 está inválido!",
                         "1707|104|CPF 12345678900 está inválido!",
                         "1711|104|CPF 12345678900 está inválido!",
                         "1715|104|CPF 12345678900 está inválido!",
                         "1715|104|\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
                         "1719|104|CPF 12345678900 está inválido!",
                         "1723|104|CPF 12345678900 está inválido!",
                         "0|101|Modalidade de pagamento inválida ou não preenchida!",
                     }));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Itau, WithTheSwitchOffTheSuppliersDocumentIsNotTested) {
    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 0");
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '11222333000100' WHERE CODIGO_FORNECEDOR = 104");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    EXPECT_TRUE(SendItau());
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

// The branches the demo does not take, each line against the record written by hand.
TEST_F(Itau, WritesTheAccountDigitsAndTheAmountsOfEachCase) {
    // Another bank's account with a two-character digit.
    Item("07", "DIGITO_CONTA_CORRENTE = 'X1'");
    // A boleto with a percentage discount on its date: deductions 10% of 453.50, document value
    // 453.50 - 3.50 + 45.35 = 495.35.
    Title("31", "TIPO_DESCONTO = 'P', DESCONTO = 10, DATA_DESCONTO1 = TO_DATE('16/12/2026', 'DD/MM/YYYY')");
    // A PIX QR code paid to another bank's account: that account's form with the ISPB block.
    Item("47", "CODIGO_BANCO_FORNECEDOR = '237'");
    // A late boleto with expenses: additions 1.00 and the fine 2.00, document value 425.50.
    Title("30", "DESPESAS = 1");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(SendItau());
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "3410006300001A"),
              Record({{1, "3410006300001A00000023701020 000000044556X1JOAO CARLOS DE SOUZA"},
                      {74, "75"},
                      {94, "16122026009000000000000000000000000025000"},
                      {155, "00000000000000000000000"},
                      {198, "00000000052998224725"},
                      {230, "0"}}));
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "3410022300001A"),
              Record({{1, "3410022300001A00000023701020 000000044556 7METALURGICA PARANA LTDA"},
                      {74, "81"},
                      {94, std::string("16122026") + "009" + "60746948" + "04" + "00000" + "000000000040000"},
                      {155, "00000000000000000000000"},
                      {198, "00000011222333000181"},
                      {230, "0"}}));
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "3410018300001J"),
              Record({{1, "3410018300001J00023794190000000450001090017141234567890123456JOAO CARLOS DE SOUZA"},
                      {92, "14122026000000000049535000000000004535000000000000350"},
                      {145, "16122026000000000049535000000000000000"},
                      {183, "83"}}));
    EXPECT_EQ(LineStarting(hosttest::DayPrefix() + "00.REM", "3410017300001J"),
              Record({{1, "3410017300001J00034194190000000425001090017131234567890123456TRANSPORTES RIO GRANDE S/A"},
                      {92, "14122026000000000042550000000000000000000000000000350"},
                      {145, "16122026000000000042550000000000000000"},
                      {183, "82"}}));
    EXPECT_EQ(user.Problems(), "");
}

// A batch whose items the equality never finds (an empty FINALIDADE_DOC) gets its header and a trailer of
// two records and zero totals; its item is in no batch, so the file check reports the total, the payment
// stays unsent and the file stays on disk. The same holds for a modality the writer has no records for.
TEST_F(Itau, ABatchWithoutItemsOrRecordsLeavesThePaymentUnsent) {
    struct Case {
        const char* change;
        const char* batch; // the batch header's columns 9 to 13
        const char* count; // the batch trailer's record count
    };
    const Case cases[] = {
        {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL "
         "WHERE SEQUENCIAL_PAGAMENTO = 17 AND MODALIDADE_PAGAMENTO = '41'",
         "C0041", "000002"},
        {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '99' "
         "WHERE SEQUENCIAL_PAGAMENTO = 17 AND MODALIDADE_PAGAMENTO = '60'",
         "C2099", "000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Exec(c.change);
        const std::string name = hosttest::DayPrefix() + "00.REM.recusado";
        user.Expect("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
        ExpectRefused(hosttest::DayPrefix() + "00.REM");
        EXPECT_TRUE(SendItau());
        std::string header, trailer;
        const std::vector<std::string> lines = Lines(name);
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].substr(7, 6) == std::string("1") + c.batch) {
                header = lines[i];
                trailer = lines[i + 1];
            }
        ASSERT_FALSE(header.empty());
        EXPECT_EQ(trailer, Record({{1, header.substr(0, 7) + "5"}, {18, c.count}, {24, std::string(36, '0')}}));
        EXPECT_EQ(Situacao(), "A/");
        EXPECT_EQ(Files(), std::vector<std::string>{name});
        std::filesystem::remove(Folder() + name);
        Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '20' WHERE SEQUENCIAL_PAGAMENTO = 17");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A payment without batches gets a file of the file trailer alone, which the file check refuses for its
// missing header; the file stays and the payment unsent.
TEST_F(Itau, APaymentWithoutBatchesGetsOnlyTheFileTrailer) {
    Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE ID_TITULO_PAGAR_MODALIDADE IN (SELECT "
         "ID_TITULO_PAGAR_MODALIDADE FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_PAGAMENTO = 17)");
    Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 17");
    user.Expect("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(SendItau());
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM.recusado"),
              Record({{1, "34199999"}, {18, "000000000001"}}) + "\r\n");
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// A DARF Simples without revenue has no percentage: the error is shown, the partial file removed and the
// payment left unsent.
TEST_F(Itau, ADarfSimplesWithoutRevenueFailsTheFile) {
    Item("18", "VALOR_RECEITA_BRUTA_ACUMULADA = 0");
    user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM: O item D89 do DARF Simples tem a receita bruta acumulada zerada: o percentual não "
                "pode ser calculado\rO arquivo não foi gerado.");
    EXPECT_FALSE(SendItau());
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// The host program's pay job writes the demo payment and exits 0 once it is marked as sent.
TEST(ItauPayJob, WritesTheDemoPayment) {
    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-itau-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string db = (folder / "erp.db").string();
    ASSERT_EQ(hosttest::RunHost("--db " + db + " init").status, 0);
    const hosttest::ProgramRun run = hosttest::RunHost("--db " + db + " pay itau 17 --dir " + folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[information] Arquivo " + folder.string() + "/PG"), std::string::npos) << run.output;
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".REM") lines = static_cast<int>(std::filesystem::file_size(entry) / 242);
    EXPECT_EQ(lines, 99);
    std::filesystem::remove_all(folder);
}

} // namespace
