// The CNAB 240 writers whose batch loop writes the items that the rows of the host's batch query select
// (generic, Bradesco, Banco do Brasil): once the file is written, each item that the checks read must be in
// it exactly once, else the run stops before the file check and the marks, naming the item, with no file
// left and nothing marked. Reached here by batches that select an item twice or not at all: a batch query
// that repeats a batch, or a database whose item view predates the reading of a blob as its text (a
// database keeps the view it was created with) and an item's FINALIDADE_DOC stored as a blob of its text.
#include "host/database/schema.h"
#include "platform/db/engine/untranslated.h"
#include "tests/host/payment_files/payment_fixture.h"

#include <string>
#include <vector>

namespace {

using hosttest::PaymentScreen;

// The item view reading FINALIDADE_DOC as stored, a blob as a blob.
std::string ViewReadingTheBlob() {
    std::string ddl = host::database::PaymentItemObjects().at(0).ddl.at(0);
    ddl.replace(ddl.find("CREATE VIEW"), 11, "CREATE OR REPLACE VIEW");
    for (const std::string alias : {"M", "X"}) {
        const std::string cast = "TO_CHAR(" + alias + ".FINALIDADE_DOC)";
        ddl.replace(ddl.find(cast), cast.size(), alias + ".FINALIDADE_DOC");
    }
    return ddl;
}

struct Case {
    const char* name;
    const char* exportName;
    int payment;
    const char* blob;  // the item whose FINALIDADE_DOC becomes a blob (engine SQL), on the old view; or null
    std::string lote;  // added to the batch query
    std::vector<std::string> log;
};

// A batch query that lists the batch of the transfer a second time.
std::string RepeatsTheBatchOfTransfer(int transfer) {
    return " UNION ALL SELECT 99, 99, MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO"
           " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND TIPO = 'T' AND SEQUENCIAL_ITEM_PAGAMENTO = " +
           std::to_string(transfer);
}

const Case kCases[] = {
    {"GenericBlobItemInNoBatch", "ex_gera_pagamento_eletronico_cnab240", 21,
     "UPDATE \"VALMO_FIN.TITULO_PAGAR_MODALIDADE\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 2102",
     "", {"2102|103|O item 154 do título 2102 não foi escrito no arquivo!"}},
    {"GenericBatchRepeated", "ex_gera_pagamento_eletronico_cnab240", 21, nullptr, RepeatsTheBatchOfTransfer(165),
     {"2104|101|O item 156 do título 2104 foi escrito mais de uma vez no arquivo!",
      "0|102|O item 165 (transferência) foi escrito mais de uma vez no arquivo!"}},
    {"BradescoBatchRepeated", "ex_gera_pagamento_eletronico_bradescocnab240", 20, nullptr,
     RepeatsTheBatchOfTransfer(151),
     {"2004|101|O item 135 do título 2004 foi escrito mais de uma vez no arquivo!",
      "0|101|O item 151 (transferência) foi escrito mais de uma vez no arquivo!"}},
    {"BrasilBlobTitle", "ex_gera_pagamento_eletronico_brasil", 15,
     "UPDATE \"VALMO_FIN.TITULO_PAGAR_MODALIDADE\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE ID_TITULO_PAGAR_MODALIDADE = 1503",
     "",
     {"1503|104|O item 47 do título 1503 não foi escrito no arquivo!",
      "0|101|O item 60 (transferência) foi escrito mais de uma vez no arquivo!"}},
    {"BrasilBlobTransfer", "ex_gera_pagamento_eletronico_brasil", 15,
     "UPDATE \"VALMO_FIN.TRANSFERENCIA_PAGAMENTO\" SET FINALIDADE_DOC = CAST(FINALIDADE_DOC AS BLOB) "
     "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 60",
     "",
     {"1503|104|O item 47 do título 1503 foi escrito mais de uma vez no arquivo!",
      "0|101|O item 60 (transferência) não foi escrito no arquivo!"}},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ItemWrittenOnce : public PaymentScreen, public testing::WithParamInterface<Case> {};

TEST_P(ItemWrittenOnce, AnItemNotWrittenOnceIsLoggedAfterTheFileAndNothingIsMarked) {
    const Case& c = GetParam();
    if (c.blob) {
        Exec(ViewReadingTheBlob());
        db::ExecuteUntranslated(database.Engine(), c.blob);
    }
    if (!c.lote.empty()) envio->Q_Lote->SQL().Add(c.lote);
    const std::string counters = Contadores();
    ExpectLogStopsTheWriter(c.payment, c.exportName, c.log);
    EXPECT_EQ(Contadores(), counters);
}

INSTANTIATE_TEST_SUITE_P(BatchWriters, ItemWrittenOnce, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
