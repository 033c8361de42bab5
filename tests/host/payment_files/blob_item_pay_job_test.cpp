// The pay job of a payment one of whose items has its FINALIDADE_DOC or MODALIDADE_PAGAMENTO stored as a blob
// of its own text (as a program that binds bytes stores it) runs as it runs with the value stored as text: the
// batch query puts the item in the batch of its text, the batch finds it, and the file holds it once.
#include "tests/host/payment_files/pay_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::PayAndRead;
using hosttest::PayOutcome;
using hosttest::RunSqlBare;

using BlobItemPayJob = hosttest::HostProgramOnDemo;

struct Case {
    const char* bank;
    int payment;
    const char* table; // the item's row
    const char* column;
    const char* where;
    const char* amount; // the item's amount as its segment writes it
};

const Case kCases[] = {
    {"cnab240", 21, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 2102",
     "000000000015000"},
    {"cnab240", 21, "VALMO_FIN.TRANSFERENCIA_PAGAMENTO", "MODALIDADE_PAGAMENTO", "SEQUENCIAL_ITEM_PAGAMENTO = 165",
     "000000000042540"},
    {"brasil", 15, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 1503",
     "000000000017500"},
    {"brasil", 15, "VALMO_FIN.TRANSFERENCIA_PAGAMENTO", "FINALIDADE_DOC", "SEQUENCIAL_ITEM_PAGAMENTO = 60",
     "000000000050040"},
    {"brasil", 15, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "MODALIDADE_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE = 1503",
     "000000000017500"},
};

// Guards the batches by a value stored as a blob: the batch query made a batch of the blob apart from the one of
// its text, whose items it selected a second time, so the item went out not at all and its batch's others twice,
// and the payment was marked sent.
TEST_F(BlobItemPayJob, AnItemWithAValueStoredAsABlobOfItsTextRunsAsOneStoredAsText) {
    int run = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.bank) + " " + std::to_string(c.payment) + " " + c.column + " " + c.where);
        const std::filesystem::path here = folder / std::to_string(++run);
        std::filesystem::create_directories(here);
        const std::string texto = (here / "texto.db").string(), blob = (here / "blob.db").string();
        std::filesystem::copy_file(file, texto);
        std::filesystem::copy_file(file, blob);
        const std::string set = std::string("UPDATE \"") + c.table + "\" SET " + c.column + " = CAST(" + c.column;
        ASSERT_EQ(RunSqlBare(blob, set + " AS BLOB) WHERE " + c.where + " AND typeof(" + c.column + ") = 'text'"), 1);
        const std::string before = hosttest::PaymentCounters(blob);

        const PayOutcome expected = PayAndRead(texto, here / "remessa-texto", c.bank, c.payment);
        const PayOutcome outcome = PayAndRead(blob, here / "remessa-blob", c.bank, c.payment);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_TRUE(outcome.gerado);
        EXPECT_EQ(outcome.files, expected.files);
        EXPECT_EQ(outcome.marks, expected.marks);
        EXPECT_EQ(outcome.counters, expected.counters);
        EXPECT_NE(outcome.counters, before);
        EXPECT_EQ(outcome.log, "");
        ASSERT_EQ(outcome.files.size(), 1u);
        const auto& [name, bytes] = *outcome.files.begin();
        EXPECT_NE(bytes.find(c.amount), std::string::npos) << "the item is in no batch of " << name;
        EXPECT_EQ(outcome.marks, "E/" + name.substr(0, 8));
    }
}

} // namespace
