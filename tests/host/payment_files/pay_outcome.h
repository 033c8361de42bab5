// What a pay job leaves on a database file that a test changed without the project's layers: the tests that
// store a value as another program stores it run the job on a copy so changed and on one holding the value
// as the project's layers store it, and compare the two outcomes.
#pragma once

#include "tests/host/host_program_run.h"
#include "tests/host/payment_files/pay_job.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace hosttest {

// Runs the statement on the database file without the project's layers; the number of rows it changed, -1
// when it failed.
inline int RunSqlBare(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    int changed = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        changed = sqlite3_changes(db);
    sqlite3_close(db);
    return changed;
}

// The first column of the statement's first row, read without the project's layers; empty when there is none.
inline std::string QueryBare(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// A pay run's exit status and messages, the remessa folder's files (the header's date and time, 144-157,
// blanked), the payment's marks, the accounts' counters and the log.
struct PayOutcome {
    int status;
    bool gerado;
    std::string output;
    std::map<std::string, std::string> files;
    std::string marks, counters, log;
};

inline std::string PaymentCounters(const std::string& database) {
    return QueryFile(database, "SELECT SEQUENCIAL_CONTA_CORRENTE || '|' || SEQUENCIAL_PAGA_ELETRONICO "
                               "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
}

inline PayOutcome PayAndRead(const std::string& database, const std::filesystem::path& remessa, const char* bank,
                             int payment) {
    std::filesystem::create_directories(remessa);
    const ProgramRun run =
        RunHost("--db " + database + " pay " + bank + " " + std::to_string(payment) + " --dir " + remessa.string());
    PayOutcome outcome{run.status, run.output.find(" gerado !\n") != std::string::npos, run.output, {}, {}, {}, {}};
    for (const std::string& name : Names(remessa)) {
        std::string bytes = FileText((remessa / name).string());
        if (bytes.size() > 157) bytes.replace(143, 14, 14, ' ');
        outcome.files[name] = bytes;
    }
    outcome.marks = SituacaoDoPagamento(database, payment);
    outcome.counters = PaymentCounters(database);
    outcome.log = QueryFile(database, "SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || "
                                      "OBSERVACAO FROM VALMO_FIN.LOG_REMESSA_PAGFOR ORDER BY 1");
    return outcome;
}

} // namespace hosttest
