// The pay job of a payment one of whose items has FINALIDADE_DOC stored as '' (the empty text, as the sqlite3
// shell or another program writes it) runs as it runs with that FINALIDADE_DOC null, as Oracle holds it: the
// writers that batch by it write the item in the batch of the items without one, the others refuse it as
// they refuse a null one.
#include "tests/host/payment_files/pay_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::PayAndRead;
using hosttest::PayOutcome;
using hosttest::RunSqlBare;

using EmptyFinalidadePayJob = hosttest::HostProgramOnDemo;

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
    const std::string before = hosttest::PaymentCounters(file);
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

        const PayOutcome expected = PayAndRead(nulo, here / "remessa-nulo", c.bank, c.payment);
        const PayOutcome outcome = PayAndRead(vazio, here / "remessa-vazio", c.bank, c.payment);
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
