// Two host programs on one database: a writer that reads its items by the payment's date (Unibanco), held
// after the host read the payment and before the item query, as it empties its log, while another session
// moves the payment's date or deletes it. The item query, bound to the date read, then finds no item; the
// run says why it wrote nothing, never a bare exit 1. A change of another payment leaves the run as alone.
#include "fault_runs.h"
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::Names;
using hosttest::ProgramRun;
using hosttest::QueryFile;

struct OtherSession {
    const char* name;
    const char* sql;
    const char* refusal; // the run's message; empty when the run sends the payment
};

void PrintTo(const OtherSession& o, std::ostream* out) { *out << o.name; }

class PaymentDateSessions : public hosttest::HostProgramOnDemo, public testing::WithParamInterface<OtherSession> {
protected:
    std::string Marks() const {
        return QueryFile(file, "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = 13");
    }
    std::string Counters() const {
        return QueryFile(file, "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) "
                               "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    }

    const fs::path remessa = folder / "remessa";
};

// Guards the mend: the Unibanco, Citibank, Pagfor and Safra writers end without a word for a payment whose
// item query finds no item, which left a run whose payment another session changed meanwhile at a bare exit 1.
TEST_P(PaymentDateSessions, ARunWhoseItemQueryFindsNoItemBecauseThePaymentChangedSaysWhy) {
    const OtherSession& o = GetParam();
    fs::create_directories(remessa);
    // The write locks up to the log's emptying: two as the host opens the database file (the write-ahead
    // log's recovery, no other session having it open), then the emptying's.
    hosttest::HeldRun held(folder, {"--db", file, "pay", "unibanco", "13", "--dir", remessa.string()},
                           "fcntl erp.db-shm F_WRLCK 120", {"VALMO_FAULT_NTH=3"});
    ASSERT_TRUE(held.Held()) << held.Output();
    hosttest::RunSql(file, o.sql);
    const std::string marks = Marks(), counters = Counters();

    const ProgramRun run = held.Release();
    if (*o.refusal == '\0') {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(" gerado !\n"), std::string::npos) << run.output;
        EXPECT_EQ(Names(remessa).size(), 1u);
        EXPECT_EQ(Marks().substr(0, 2), "E/");
        return;
    }
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(std::string("[error] ") + o.refusal + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("gerado !"), std::string::npos) << run.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{});
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(Counters(), counters);
}

INSTANTIATE_TEST_SUITE_P(
    Unibanco, PaymentDateSessions,
    testing::Values(
        OtherSession{"ThePaymentsDateMoved",
                     "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = DATA_PAGAMENTO + 3 "
                     "WHERE SEQUENCIAL_PAGAMENTO = 13",
                     "Os itens do pagamento 13 foram alterados por outra sessão depois que foram conferidos; o "
                     "arquivo não foi gerado."},
        OtherSession{"ThePaymentDeleted", "DELETE FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 13",
                     "O pagamento 13 não existe mais; o arquivo não foi gerado."},
        OtherSession{"AnotherPaymentsDateMoved",
                     "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = DATA_PAGAMENTO + 3 "
                     "WHERE SEQUENCIAL_PAGAMENTO = 14",
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
