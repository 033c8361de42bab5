// The CNAB 240 writers whose batch loop writes the items that the rows of the host's batch query selects
// (generic, Bradesco, Banco do Brasil), on a host whose batch query lists a batch twice: once the file is
// written, each item that the checks read must be in it exactly once, else the run stops before the file
// check and the marks, naming the items, with no file left and nothing marked. The items that batches
// select not at all are in blob_item_pay_job_test.cpp.
#include "tests/host/payment_files/payment_fixture.h"

#include <string>
#include <vector>

namespace {

using hosttest::PaymentScreen;

// The batch query's addition that lists the batch of the transfer a second time.
std::string RepeatsTheBatchOfTransfer(int transfer) {
    return " UNION ALL SELECT 99, 99, MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO"
           " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND TIPO = 'T' AND SEQUENCIAL_ITEM_PAGAMENTO = " +
           std::to_string(transfer);
}

struct Case {
    const char* exportName;
    int payment;
    int transfer; // whose batch is listed twice
    std::vector<std::string> log;
};

const Case kCases[] = {
    {"ex_gera_pagamento_eletronico_cnab240", 21, 165,
     {"2104|101|O item 156 do título 2104 foi escrito mais de uma vez no arquivo!",
      "0|102|O item 165 (transferência) foi escrito mais de uma vez no arquivo!"}},
    {"ex_gera_pagamento_eletronico_bradescocnab240", 20, 151,
     {"2004|101|O item 135 do título 2004 foi escrito mais de uma vez no arquivo!",
      "0|101|O item 151 (transferência) foi escrito mais de uma vez no arquivo!"}},
    {"ex_gera_pagamento_eletronico_brasil", 15, 60,
     {"1503|104|O item 47 do título 1503 foi escrito mais de uma vez no arquivo!",
      "0|101|O item 60 (transferência) foi escrito mais de uma vez no arquivo!"}},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.exportName; }

class ItemWrittenOnce : public PaymentScreen, public testing::WithParamInterface<Case> {};

TEST_P(ItemWrittenOnce, AnItemWrittenTwiceIsLoggedAfterTheFileAndNothingIsMarked) {
    const Case& c = GetParam();
    envio->Q_Lote->SQL().Add(RepeatsTheBatchOfTransfer(c.transfer));
    const std::string counters = Contadores();
    ExpectLogStopsTheWriter(c.payment, c.exportName, c.log);
    EXPECT_EQ(Contadores(), counters);
}

INSTANTIATE_TEST_SUITE_P(BatchWriters, ItemWrittenOnce, testing::ValuesIn(kCases));

} // namespace
