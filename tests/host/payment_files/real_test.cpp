// Banco Real's CNAB 240 writer through its export: the demo payment's file byte for byte against the file
// written by hand from the record tables, the log emptied first, the item checks and the switch, the item
// amounts, the counts of the confirmation form, and what the file check refuses.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

constexpr int kPagamento = 18;
const char* const kExport = "ex_gera_pagamento_eletronico_real";
const size_t kLinha = 242; // 240 columns and CR LF

class Real : public hosttest::PaymentScreen {
protected:
    std::string Arquivo(const std::string& name = hosttest::DayPrefix() + "00.REM") {
        return ReadFile(Folder() + name);
    }

    // Sends the payment with the confirmation form's counts as the host left them.
    bool SendWithCounts(double qtdePagar, double qtdeGerada) {
        envio->AbrePagamento(kPagamento);
        senha = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco_Senha>(application);
        senha->QtdePagar = qtdePagar;
        senha->QtdeGerada = qtdeGerada;
        ui::TForm* variable = envio;
        try {
            plugin.Procedure<Export>(kExport)(&variable, senha);
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }

    // The file's lines, without their CR LF.
    std::vector<std::string> Lines(const std::string& name = hosttest::DayPrefix() + "00.REM") {
        std::vector<std::string> lines;
        const std::string file = Arquivo(name);
        for (size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(file.substr(at, end - at));
        return lines;
    }
};

// Every branch the demo payment holds: A and B of 01, 03 (a title and a transfer), 05 and 41, O of 11 and W
// of the FGTS bill, N of every tax form, J of 30 and 31, the versions 010 and 030, the batch and file
// trailers. A row an earlier run left in the log does not stop the writer: it empties the log first.
TEST_F(Real, WritesTheDemoPaymentByteForByteAndMarksItSent) {
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
         "VALUES (1, 101, 'Título já está liquidado!')");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Arquivo(), Fixture("real_demo.REM"));
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1"); // every account's counter rises
    EXPECT_EQ(user.Problems(), "");
}

// The company code of both headers: the agency's first 4 characters and the account's first 7, zero-filled,
// then "PG" and blanks; beside it the whole agency and account, the account's two check characters
// upper-cased.
TEST_F(Real, TheCompanyCodeTakesFourAgencyAndSevenAccountCharacters) {
    Exec("UPDATE VALMO_FIN.CONTA_CORRENTE SET CODIGO_AGENCIA = '12345', NUMERO_CONTA = '567', DIGITO_CONTA = '1x' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 18");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& header : {lines[0], lines[1]})
        EXPECT_EQ(header.substr(32, 40), "12340000567PG       " "12345" "6" "000000000567" "1X") << header;
    EXPECT_EQ(user.Problems(), "");
}

// An abatement of 5.00 and a discount of 3.00 given after the payment date are deductions of 8.00, the
// boleto's fine and interest (2.00 + 1.50) and the GPS title's expenses (10.00) additions: segments A, O, N
// and J write the nominal value, VALOR_BRUTO less the additions plus the deductions, and so do the batch
// totals; segment B writes the abatement and the deductions, J the deductions, the additions and
// VALOR_DOCUMENTO as the amount paid, the GPS complement the additions. ValorPagar still sums VALOR_BRUTO, so
// the file passes the check.
TEST_F(Real, TheNominalValueGoesToEverySegmentAndTheBatchTotals) {
    Change("UPDATE VALMO_FIN.TITULO_PAGAR SET ABATIMENTO = 5, DESCONTO = 3, "
           "DATA_DESCONTO1 = TO_DATE('17/12/2026', 'DD/MM/YYYY') "
           "WHERE SEQUENCIAL_TITULO_PAGAR IN (1801, 1805, 1807, 1809); "
           "UPDATE VALMO_FIN.TITULO_PAGAR SET DESPESAS = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 1810");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(Send(kPagamento, kExport));
    std::string expected = Fixture("real_demo.REM");
    const auto at = [&](size_t line, size_t first, const std::string& text) {
        expected.replace((line - 1) * kLinha + first - 1, text.size(), text);
    };
    at(3, 120, "000000000013300");                   // A of D95: 125.00 + 8.00
    at(4, 151, "000000000000500000000000000800");    // its B: abatement, deductions
    at(5, 24, "000000000000013300");                 // the batch total
    at(17, 108, "000000000028300");                  // O of D101: 275.00 + 8.00
    at(20, 24, "000000000000058300");                // with D102's 300.00
    at(22, 96, "000000000033300");                   // N of D103 (DARF): 325.00 + 8.00
    at(22, 160, "000000000033300");                  // and its principal
    at(23, 24, "000000000000033300");
    at(25, 96, "000000000034000");                   // N of D104 (GPS): 350.00 - 10.00
    at(25, 141, "000000000034000000000000001000");   // its value and additions
    at(26, 24, "000000000000034000");
    at(49, 100, "000000000023300000000000000800000000000000350"); // J of D99: 228.50 - 3.50 + 8.00
    at(49, 153, "000000000022500");                  // VALOR_DOCUMENTO, unchanged
    at(50, 24, "000000000000023300");
    EXPECT_EQ(Arquivo(), expected);
    EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

struct ItemCase {
    const char* change; // statements separated by "; "
    std::vector<std::string> log;
};

const ItemCase kItemCases[] = {
    {"UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1803",
     {"1803|104|Título já está liquidado!"}},
    // A person's invalid CPF, checked for titles only: the transfer of the same supplier is not.
    {"UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103",
     {"1802|103|CPF 52998224700 está inválido!", "1806|103|CPF 52998224700 está inválido!",
      "1810|103|CPF 52998224700 está inválido!", "1814|103|CPF 52998224700 está inválido!"}},
    // Without a modality, a title and a transfer alike.
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE ID_TITULO_PAGAR_MODALIDADE = 1801; "
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_PAGAMENTO = 18",
     {"1801|102|Modalidade/Lançamento de pagamento inválida ou não preenchida!",
      "0|103|Modalidade/Lançamento de pagamento inválida ou não preenchida!"}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.change; }

class RealItemProblems : public Real, public testing::WithParamInterface<ItemCase> {};

TEST_P(RealItemProblems, AreLoggedAndStopTheWriterBeforeAnyFile) {
    Change(GetParam().change);
    ExpectLogStopsTheWriter(kPagamento, kExport, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Real, RealItemProblems, testing::ValuesIn(kItemCases));

// The switch validar_cnpj_cpf: without a configuration row or with a NULL value it is off (mended: the
// conversion of a missing value no longer ends the export), so an invalid CPF passes to segment B.
TEST_F(Real, AMissingSwitchIsOff) {
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '52998224700' WHERE CODIGO_FORNECEDOR = 103");
    std::string expected = Fixture("real_demo.REM");
    for (size_t at; (at = expected.find("B   100052998224725")) != std::string::npos;)
        expected.replace(at, 19, "B   100052998224700");
    for (const char* config : {"UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = NULL", "DELETE VALMO.CONFIG_VALMO"}) {
        SCOPED_TRACE(config);
        Exec(config);
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 18");
        std::filesystem::remove(Folder() + hosttest::DayPrefix() + "00.REM");
        user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
        ASSERT_TRUE(Send(kPagamento, kExport));
        EXPECT_EQ(Arquivo(), expected);
        EXPECT_EQ(Situacao(kPagamento), "E/" + hosttest::DayPrefix() + "00");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A switch that is no whole number keeps the conversion error, after the log has been emptied and before
// any item is checked or any file exists.
TEST_F(Real, ASwitchThatIsNoWholeNumberEndsTheExportWithTheConversionError) {
    // The host's NUMBER(1) column would round it: a plain NUMBER holds it.
    Change("DROP TABLE VALMO.CONFIG_VALMO; CREATE TABLE VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF NUMBER); "
           "INSERT INTO VALMO.CONFIG_VALMO VALUES (1.5)");
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
         "VALUES (1, 101, 'Título já está liquidado!')");
    try {
        Send(kPagamento, kExport);
        ADD_FAILURE() << "no conversion error";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1,5' is not a valid integer value");
    }
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// The version of a batch is chosen by its modality read as a number: 20 is written as a credit (A and B) in
// a batch of version 010. Modality 19 has no tax part: its segment N ends after position 110 with the ten
// closing blanks, 120 columns, and the check refuses the file, which stays on disk unsent.
TEST_F(Real, Modality20IsACreditOfVersion010AndModality19AnNThatTheCheckRefuses) {
    Change("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '20' "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = 1801; "
           "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '19' "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = 1809");
    // Batches: 03, 05, 11, 17, 18, then 19 (the sixth, lines 23 to 25) and 20 (the seventh, lines 26 to 29).
    user.Expect("Arquivo com erro na linha 24 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    const std::vector<std::string> lines = Lines(hosttest::DayPrefix() + "00.REM.recusado");
    const std::string expected = Fixture("real_demo.REM");
    const auto demo = [&](size_t line, size_t first, size_t count) {
        return expected.substr((line - 1) * kLinha + first - 1, count);
    };
    ASSERT_GE(lines.size(), 29u);
    EXPECT_EQ(lines[22], "35600061C2219010" + demo(2, 17, 224));
    EXPECT_EQ(lines[23], "3560006" + demo(22, 8, 103) + std::string(10, ' ')); // the DARF's first 110
    EXPECT_EQ(lines[24], "35600065         000003000000000000032500" + demo(23, 42, 199));
    EXPECT_EQ(lines[25], "35600071C2020010" + demo(2, 17, 224));
    EXPECT_EQ(lines[26], "3560007" + demo(3, 8, 233));
    EXPECT_EQ(lines[27], "3560007" + demo(4, 8, 233));
    EXPECT_EQ(lines[28], "35600075" + demo(5, 9, 232));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(Contadores(), "0-0");
    EXPECT_EQ(user.Problems(), "");
}

// QtdePagar starts at 0 and QtdeGerada does not: left at 0 by the host (here QtdePagar at 7) the file passes;
// QtdeGerada at 5 on entry goes into the file trailer and the check finds the counts wrong.
TEST_F(Real, ResetsQtdePagarButNotQtdeGerada) {
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    ASSERT_TRUE(SendWithCounts(7, 0));
    EXPECT_EQ(Arquivo(), Fixture("real_demo.REM"));
    EXPECT_EQ(senha->QtdePagar, 34);
    EXPECT_EQ(senha->QtdeGerada, 58);
    Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 18");
    std::filesystem::remove(Folder() + hosttest::DayPrefix() + "00.REM");
    user.Expect("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(SendWithCounts(0, 5));
    std::string expected = Fixture("real_demo.REM");
    expected.replace(57 * kLinha + 23, 6, "000063");
    EXPECT_EQ(Arquivo(hosttest::DayPrefix() + "00.REM.recusado"), expected);
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// A batch whose service type is empty matches no item: header and trailer only, the transfer left out, so
// ValorPagar falls short of ValorGerado and the check refuses the total; the file stays, unsent.
TEST_F(Real, ABatchWithoutServiceTypeWritesNoItemAndTheCheckRefusesTheTotal) {
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 18");
    user.Expect("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    const std::vector<std::string> lines = Lines(hosttest::DayPrefix() + "00.REM.recusado");
    ASSERT_GE(lines.size(), 10u);
    // Batch 2 holds the DOC title alone; batch 3, the transfer's, no item.
    EXPECT_EQ(lines[5].substr(0, 17), "35600021C2003030 ");
    EXPECT_EQ(lines[8].substr(0, 41), "35600025         000004000000000000015000");
    EXPECT_EQ(lines[9].substr(0, 17), "35600031C0003030 ");
    EXPECT_EQ(lines[10].substr(0, 41), "35600035         000002000000000000000000");
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// A payment without items has no batch: the file holds only its trailer, which the check refuses as the
// file's header; the file stays, unsent.
TEST_F(Real, APaymentWithoutBatchesWritesOnlyTheFileTrailerAndTheCheckRefusesIt) {
    Change("DELETE VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 1801 AND 1817; "
           "DELETE VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 18");
    user.Expect("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(kPagamento, kExport));
    EXPECT_EQ(Arquivo(hosttest::DayPrefix() + "00.REM.recusado"),
              "35699999         000000000001000000" + std::string(205, ' ') + "\r\n");
    EXPECT_EQ(Situacao(kPagamento), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// An exception while writing goes through the pipeline: shown, the file removed, the payment unsent.
TEST_F(Real, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    struct Case {
        const char* change;
        const char* error;
    };
    const Case cases[] = {
        {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1811",
         "O item D105 do DARF Simples tem a receita bruta acumulada zerada: o percentual não pode ser calculado"},
        // The batch's modality read as a number for its version (the revenue given back).
        {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 150000 "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 1811; "
         "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = 'X5' WHERE ID_TITULO_PAGAR_MODALIDADE = 1803",
         "'X5' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Change(c.change);
        user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() + "00.REM: " + c.error +
                    "\rO arquivo não foi gerado.");
        EXPECT_FALSE(Send(kPagamento, kExport));
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situacao(kPagamento), "A/");
        EXPECT_EQ(Contadores(), "0-0");
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
