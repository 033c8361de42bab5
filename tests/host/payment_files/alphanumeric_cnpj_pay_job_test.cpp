// The pay job of a payment whose supplier has an alphanumeric CNPJ with right check digits: the run stops on
// the log, which names the number as one the file cannot carry; nothing is written or marked.
#include "tests/host/host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

using AlphanumericCnpjPayJob = hosttest::HostProgramOnDemo;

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

} // namespace
