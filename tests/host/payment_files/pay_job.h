// The host program's pay job as the pay-job tests run it on a database made by init: the name of the file
// that the job wrote, and the payment's state read back from the database file.
#pragma once

#include "host/demo_data.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/host/host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace hosttest {

// Runs `pay BANK PAYMENT --dir DIR` and gives the name of the file whose path the job prints last; empty,
// with a test failure, when the job failed.
inline std::string PayJob(const std::string& database, const std::string& bank, int payment,
                          const std::string& dir) {
    const ProgramRun sent =
        RunHost("--db " + database + " pay " + bank + " " + std::to_string(payment) + " --dir " + dir);
    EXPECT_EQ(sent.status, 0) << sent.output;
    if (sent.status != 0) return {};
    const std::string path = sent.output.substr(sent.output.rfind('\n', sent.output.size() - 2) + 1);
    return std::filesystem::path(path.substr(0, path.size() - 1)).filename();
}

// The payment's SITUACAO and NOME_ARQUIVO, as "E/" and the file's name without its extension.
inline std::string SituacaoDoPagamento(const std::string& database, int payment) {
    db::TDatabase connection(nullptr);
    host::OpenHostDatabase(connection, database);
    db::TQuery q(nullptr);
    q.SetDatabase(&connection);
    q.SQL().SetText("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                    "WHERE SEQUENCIAL_PAGAMENTO = " +
                    std::to_string(payment));
    q.Open();
    return q.Fields()[0].AsString();
}

} // namespace hosttest
