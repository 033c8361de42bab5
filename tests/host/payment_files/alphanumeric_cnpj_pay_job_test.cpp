// The pay job of a payment with an alphanumeric CNPJ (the supplier's, the company's, a boleto's payer or
// drawer, a tax form's contributor) where the file would carry its digits alone: the run stops on the log,
// which names the number as one the file cannot carry; nothing is written or marked.
#include "tests/host/host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

using AlphanumericCnpjPayJob = hosttest::HostProgramOnDemo;
using CnpjFieldsPayJob = hosttest::HostProgram;

// Guards the mend: the Receita Federal's own example (12.ABC.345/01DE-35), stored as its 14 characters, is not
// called invalid.
TEST_F(AlphanumericCnpjPayJob, StopsTheRunWithTheLogNamingTheNumberAsAlphanumeric) {
    const std::filesystem::path remessa = folder / "remessa";
    std::filesystem::create_directories(remessa);
    hosttest::RunSql(file, "UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '12ABC34501DE35' WHERE CODIGO_FORNECEDOR = 101");
    const std::string unsent = QueryFile(file, "SELECT SITUACAO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                                               "WHERE SEQUENCIAL_PAGAMENTO = 1");
    const ProgramRun run =
        hosttest::RunHost("--db " + file + " pay cnab240 1 --dir " + remessa.string(),
                          "cd " + folder.string() + " && " VALMO_HOST_PROGRAM);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[information] Envio do arquivo cancelado !\n"), std::string::npos) << run.output;
    const std::string row = "|101|CNPJ 12ABC34501DE35 é alfanumérico; este arquivo só aceita CNPJ numérico.\n";
    EXPECT_EQ(QueryFile(file, "SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                              "FROM VALMO_FIN.LOG_REMESSA_PAGFOR ORDER BY 1"),
              "1001" + row + "1004" + row + "1006" + row);
    EXPECT_EQ(hosttest::Names(remessa), std::vector<std::string>{});
    EXPECT_EQ(QueryFile(file, "SELECT SITUACAO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"),
              unsent);
}

// Guards the mend: every number a file writes as its digits alone (the company's in Safra's details and in the
// headers of every file that carries it, a boleto's payer and drawer in segment J-52, a tax form's contributor)
// stops the run when it holds letters, as the supplier's does, instead of going out as another company's digits
// ("00000123450135"); the company's once a run, under title key 0 and supplier code 0. Citibank's and Unibanco's
// files carry no company number and are written.
TEST_F(CnpjFieldsPayJob, ANumberTheFileWritesAsDigitsStopsTheRunWhenItHoldsLetters) {
    struct Case {
        std::string change; // what the run meets in the demo database
        const char* bank;
        int payment;
        std::string log; // the rows the run logs; none when it writes its file
    };
    const std::string empresa = "UPDATE VALMO_FIS.EMPRESA_ENDERECO SET CNPJ = '12.ABC.345/01DE-35' "
                                "WHERE CODIGO_EMPRESA = 1";
    const auto modalidade = [](int titulo, const std::string& set) {
        return "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET " + set +
               " WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(titulo);
    };
    const std::string alfanumerico = " é alfanumérico; este arquivo só aceita CNPJ numérico.\n";
    const std::string daEmpresa = "0|0|CNPJ 12.ABC.345/01DE-35" + alfanumerico;
    const Case cases[] = {
        {empresa, "cnab240", 1, daEmpresa},
        {empresa, "itau", 17, daEmpresa},
        {empresa, "hsbc", 16, daEmpresa},
        {empresa, "bradesco", 11, daEmpresa},
        {empresa, "safra", 12, daEmpresa},
        {empresa, "brasil", 15, daEmpresa},
        {empresa, "real", 18, daEmpresa},
        {empresa, "santander", 19, daEmpresa},
        {empresa, "bradescocnab240", 20, daEmpresa},
        {empresa, "citibank", 14, ""},
        {empresa, "unibanco", 13, ""},
        {"UPDATE VALMO_FIS.EMPRESA_ENDERECO SET CNPJ = '12.ABC.345/01DE-36' WHERE CODIGO_EMPRESA = 1", "safra", 12,
         "0|0|CNPJ 12.ABC.345/01DE-36 está inválido!\n"},
        // The boletos' drawer and payer (segment J-52).
        {modalidade(2106, "CNPJ_CPF_SACADOR = '12.ABC.345/01DE-35'"), "cnab240", 21,
         "2106|103|CNPJ 12.ABC.345/01DE-35" + alfanumerico},
        {modalidade(1713, "CNPJ_CPF_PAGADOR = '12ABC34501DE35'"), "itau", 17,
         "1713|102|CNPJ 12ABC34501DE35" + alfanumerico},
        {modalidade(2009, "CNPJ_CPF_PAGADOR = '12.ABC.345/01DE-36'"), "bradescocnab240", 20,
         "2009|102|CNPJ 12.ABC.345/01DE-36 está inválido!\n"},
        {modalidade(1508, "TIPO_PESSOA_SACADOR = 'F', CNPJ_CPF_SACADOR = '529.982.247-2A'"), "brasil", 15,
         "1508|101|CPF 529.982.247-2A está inválido!\n"},
        // A tax form's contributor, in Unibanco's file too.
        {modalidade(2110, "ID_CONTRIBUINTE = '12.ABC.345/01DE-35'"), "cnab240", 21,
         "2110|103|CNPJ 12.ABC.345/01DE-35" + alfanumerico},
        {modalidade(1305, "ID_CONTRIBUINTE = '12.ABC.345/01DE-35'"), "unibanco", 13,
         "1305|102|CNPJ 12.ABC.345/01DE-35" + alfanumerico},
    };
    const std::string contadores = "SELECT SEQUENCIAL_CONTA_CORRENTE || '|' || SEQUENCIAL_PAGA_ELETRONICO "
                                   "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1";
    int n = 0;
    for (const Case& c : cases) {
        const std::string at = std::string(c.bank) + " " + std::to_string(c.payment) + ": " + c.change;
        const std::string db = (folder / ("caso" + std::to_string(++n) + ".db")).string();
        const std::filesystem::path remessa = folder / ("remessa" + std::to_string(n));
        std::filesystem::create_directories(remessa);
        ASSERT_EQ(hosttest::RunHost("--db " + db + " init").status, 0) << at;
        hosttest::RunSql(db, c.change);
        const std::string marcas = "SELECT SITUACAO || '|' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                                   "WHERE SEQUENCIAL_PAGAMENTO = " +
                                   std::to_string(c.payment);
        const std::string marcasAntes = QueryFile(db, marcas);
        const std::string contadoresAntes = QueryFile(db, contadores);
        const ProgramRun run = hosttest::RunHost("--db " + db + " pay " + c.bank + " " + std::to_string(c.payment) +
                                                 " --dir " + remessa.string());
        const std::string seen = at + "\n" + run.output;
        EXPECT_EQ(QueryFile(db, "SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                                "FROM VALMO_FIN.LOG_REMESSA_PAGFOR ORDER BY 1"),
                  c.log)
            << seen;
        if (c.log.empty()) {
            EXPECT_EQ(run.status, 0) << seen;
            EXPECT_NE(run.output.find(" gerado !\n"), std::string::npos) << seen;
            EXPECT_EQ(hosttest::Names(remessa).size(), 1u) << at;
            EXPECT_EQ(QueryFile(db, marcas).substr(0, 2), "E|") << at;
            continue;
        }
        EXPECT_EQ(run.status, 1) << seen;
        EXPECT_NE(run.output.find("[information] Envio do arquivo cancelado !\n"), std::string::npos) << seen;
        EXPECT_EQ(hosttest::Names(remessa), std::vector<std::string>{}) << at;
        EXPECT_EQ(QueryFile(db, marcas), marcasAntes) << at;
        EXPECT_EQ(QueryFile(db, contadores), contadoresAntes) << at;
    }
}

} // namespace
