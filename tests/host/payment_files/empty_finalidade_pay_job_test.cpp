// The pay job of a payment one of whose items has FINALIDADE_DOC stored as '' (the empty text, as the sqlite3
// shell or another program writes it) runs as it runs with that FINALIDADE_DOC null, as Oracle holds it: the
// writers that batch by it write the item in the batch of the items without one, the others refuse it as
// they refuse a null one.
#include "tests/host/host_program_run.h"
#include "tests/host/payment_files/pay_job.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using hosttest::FileText;
using hosttest::ProgramRun;
using hosttest::QueryFile;

using EmptyFinalidadePayJob = hosttest::HostProgramOnDemo;

// Runs the statement on the database file without the project's layers, which bind and write '' as null;
// the number of rows it changed.
int RunSqlBare(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    int changed = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        changed = sqlite3_changes(db);
    sqlite3_close(db);
    return changed;
}

// What a pay run leaves: its exit status, the remessa folder's files (the header's date and time, 144-157,
// blanked), the payment's marks, the accounts' counters and the log.
struct Outcome {
    int status;
    bool gerado;
    std::map<std::string, std::string> files;
    std::string marks, counters, log;
};

Outcome Pay(const std::string& database, const std::filesystem::path& remessa, const char* bank, int payment) {
    std::filesystem::create_directories(remessa);
    const ProgramRun run = hosttest::RunHost("--db " + database + " pay " + bank + " " + std::to_string(payment) +
                                             " --dir " + remessa.string());
    Outcome outcome{run.status, run.output.find(" gerado !\n") != std::string::npos, {}, {}, {}, {}};
    for (const std::string& name : hosttest::Names(remessa)) {
        std::string bytes = FileText((remessa / name).string());
        if (bytes.size() > 157) bytes.replace(143, 14, 14, ' ');
        outcome.files[name] = bytes;
    }
    outcome.marks = hosttest::SituacaoDoPagamento(database, payment);
    outcome.counters = QueryFile(database, "SELECT SEQUENCIAL_CONTA_CORRENTE || '|' || SEQUENCIAL_PAGA_ELETRONICO "
                                           "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    outcome.log = QueryFile(database, "SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || "
                                      "OBSERVACAO FROM VALMO_FIN.LOG_REMESSA_PAGFOR ORDER BY 1");
    return outcome;
}

struct Case {
    const char* bank;
    int payment;
    const char* table; // the item's row
    const char* where;
    const char* amount; // the item's amount as its segment writes it; nullptr where the writer refuses the item
};

const Case kCases[] = {
    {"cnab240", 21, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 2102", "000000000015000"},
    {"cnab240", 21, "VALMO_FIN.TRANSFERENCIA_PAGAMENTO", "SEQUENCIAL_ITEM_PAGAMENTO = 165", "000000000042540"},
    {"cnab240", 2, "VALMO_FIN.TRANSFERENCIA_PAGAMENTO", "SEQUENCIAL_ITEM_PAGAMENTO = 12", "000000000180000"},
    {"bradescocnab240", 20, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 2003",
     "000000000017500"},
    {"brasil", 15, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 1503", "000000000017500"},
    {"itau", 17, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 1703", nullptr},
    {"hsbc", 16, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 1603", nullptr},
    {"real", 18, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 1802", nullptr},
    {"santander", 19, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE = 1902", nullptr},
};

// Guards the batches by FINALIDADE_DOC: the batch query made a batch of '' apart from the null one, which the
// writer's "is null" items did not match, so the item was in no batch and the payment was marked sent without it.
TEST_F(EmptyFinalidadePayJob, AnItemStoredWithAnEmptyFinalidadeRunsAsOneWithNone) {
    const std::string before = QueryFile(file, "SELECT SEQUENCIAL_CONTA_CORRENTE || '|' || SEQUENCIAL_PAGA_ELETRONICO "
                                               "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    int run = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.bank) + " " + std::to_string(c.payment) + " " + c.where);
        const std::filesystem::path here = folder / std::to_string(++run);
        std::filesystem::create_directories(here);
        const std::string nulo = (here / "nulo.db").string(), vazio = (here / "vazio.db").string();
        std::filesystem::copy_file(file, nulo);
        std::filesystem::copy_file(file, vazio);
        const std::string update = std::string("UPDATE \"") + c.table + "\" SET FINALIDADE_DOC = ";
        ASSERT_EQ(RunSqlBare(nulo, update + "NULL WHERE " + c.where), 1);
        ASSERT_EQ(RunSqlBare(vazio, update + "'' WHERE " + c.where), 1);

        const Outcome expected = Pay(nulo, here / "remessa-nulo", c.bank, c.payment);
        const Outcome outcome = Pay(vazio, here / "remessa-vazio", c.bank, c.payment);
        EXPECT_EQ(outcome.status, expected.status);
        EXPECT_EQ(outcome.gerado, expected.gerado);
        EXPECT_EQ(outcome.files, expected.files);
        EXPECT_EQ(outcome.marks, expected.marks);
        EXPECT_EQ(outcome.counters, expected.counters);
        EXPECT_EQ(outcome.log, expected.log);
        if (!c.amount) {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_NE(outcome.marks.substr(0, 2), "E/");
            continue;
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.gerado);
        ASSERT_EQ(outcome.files.size(), 1u);
        const auto& [name, bytes] = *outcome.files.begin();
        EXPECT_NE(bytes.find(c.amount), std::string::npos) << "the item is in no batch of " << name;
        EXPECT_EQ(outcome.marks, "E/" + name.substr(0, 8));
        EXPECT_NE(outcome.counters, before);
        EXPECT_EQ(outcome.log, "");
    }
}

} // namespace
