// The pay job of a payment one of whose items has its FINALIDADE_DOC or MODALIDADE_PAGAMENTO stored as a blob
// of its own text (as a program that binds bytes stores it) runs as it runs with the value stored as text: the
// batch query puts the item in the batch of its text, the batch finds it, and the file holds it once. On a
// database whose item view reads the blob as a blob (a database keeps the view it was created with), the
// batches select the item not at all and its batch's others twice: the run stops once the file is written.
#include "tests/host/payment_files/pay_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::PayAndRead;
using hosttest::PayOutcome;
using hosttest::QueryBare;
using hosttest::RunSqlBare;

using BlobItemPayJob = hosttest::HostProgramOnDemo;

struct Case {
    const char* bank;
    int payment;
    const char* table; // the item's row
    const char* column;
    const char* where;
    const char* amount; // the item's amount as its segment writes it; nullptr: the files' equality alone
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
    {"bradescocnab240", 20, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 2003",
     "000000000017500"},
    {"itau", 17, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 1703", nullptr},
    {"hsbc", 16, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 1603", nullptr},
    {"real", 18, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 1802", nullptr},
    {"santander", 19, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", "FINALIDADE_DOC", "ID_TITULO_PAGAR_MODALIDADE = 1902",
     nullptr},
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
        EXPECT_EQ(outcome.gerado, expected.gerado);
        EXPECT_EQ(outcome.files, expected.files);
        EXPECT_EQ(outcome.marks, expected.marks);
        EXPECT_EQ(outcome.counters, expected.counters);
        EXPECT_NE(outcome.counters, before);
        EXPECT_EQ(outcome.log, "");
        ASSERT_EQ(outcome.files.size(), 1u);
        const auto& [name, bytes] = *outcome.files.begin();
        if (c.amount) {
            EXPECT_NE(bytes.find(c.amount), std::string::npos) << "the item is in no batch of " << name;
        }
        EXPECT_EQ(outcome.marks, "E/" + name.substr(0, 8));
    }
}

struct OldViewCase {
    const char* bank;
    int payment;
    const char* blob; // the statement that stores the item's FINALIDADE_DOC as a blob
    const char* log;
};

const OldViewCase kOldViewCases[] = {
    {"cnab240", 21,
     "UPDATE \"VALMO_FIN.TITULO_PAGAR_MODALIDADE\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 2102",
     "2102|103|O item 154 do título 2102 não foi escrito no arquivo!\n"},
    {"brasil", 15,
     "UPDATE \"VALMO_FIN.TITULO_PAGAR_MODALIDADE\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 1503",
     "0|101|O item 60 (transferência) foi escrito mais de uma vez no arquivo!\n"
     "1503|104|O item 47 do título 1503 não foi escrito no arquivo!\n"},
    {"brasil", 15,
     "UPDATE \"VALMO_FIN.TRANSFERENCIA_PAGAMENTO\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 60",
     "0|101|O item 60 (transferência) não foi escrito no arquivo!\n"
     "1503|104|O item 47 do título 1503 foi escrito mais de uma vez no arquivo!\n"},
};

// Makes the database's item view read FINALIDADE_DOC as stored, as the view of an older database does.
void ViewReadingTheBlob(const std::string& database) {
    const std::string name = "VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO";
    std::string view = QueryBare(database, "SELECT sql FROM sqlite_master WHERE name = '" + name + "'");
    for (const std::string alias : {"M", "X"}) {
        const std::string column = "\"" + alias + "\".\"FINALIDADE_DOC\"";
        const std::string cast = "CAST(" + column + " AS TEXT)";
        const std::size_t at = view.find(cast);
        ASSERT_NE(at, std::string::npos) << view;
        view.replace(at, cast.size(), column);
    }
    ASSERT_EQ(RunSqlBare(database, "DROP VIEW \"" + name + "\"; " + view), 0);
}

// Guards the check of the written file: an item that the batches wrote twice or not at all stops the run after
// the file is written, before its check and marks; the payment was marked sent with the item missing.
TEST_F(BlobItemPayJob, OnAnOlderItemViewAnItemNotWrittenOnceStopsTheRunAndNothingIsMarked) {
    int run = 0;
    for (const OldViewCase& c : kOldViewCases) {
        SCOPED_TRACE(std::string(c.bank) + " " + std::to_string(c.payment) + " " + c.blob);
        const std::filesystem::path here = folder / ("old-" + std::to_string(++run));
        std::filesystem::create_directories(here);
        const std::string database = (here / "erp.db").string();
        std::filesystem::copy_file(file, database);
        ViewReadingTheBlob(database);
        ASSERT_EQ(RunSqlBare(database, c.blob), 1);
        const std::string marks = hosttest::SituacaoDoPagamento(database, c.payment);
        const std::string counters = hosttest::PaymentCounters(database);

        const PayOutcome outcome = PayAndRead(database, here / "remessa", c.bank, c.payment);
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find("[information] Envio do arquivo cancelado !\n"), std::string::npos)
            << outcome.output;
        EXPECT_FALSE(outcome.gerado);
        EXPECT_TRUE(outcome.files.empty());
        EXPECT_EQ(outcome.log, c.log);
        EXPECT_EQ(outcome.marks, marks);
        EXPECT_EQ(outcome.counters, counters);
    }
}

} // namespace
