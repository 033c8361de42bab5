// The CNAB 240 writers whose batch loop writes only the items that a row of the host's batch query selects
// (generic, Bradesco, Banco do Brasil), on a host whose batch query leaves out the items without
// FINALIDADE_DOC: such an item is refused before any file, as no count or file check would notice it missing.
#include "tests/host/payment_files/payment_fixture.h"

#include <string>
#include <vector>

namespace {

using hosttest::PaymentScreen;

struct Case {
    const char* exportName;
    int payment;
    const char* change; // the item's FINALIDADE_DOC made null
    std::vector<std::string> log;
};

const Case kCases[] = {
    {"ex_gera_pagamento_eletronico_cnab240", 2,
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 12",
     {"0|102|O item não pertence a nenhum lote do arquivo (modalidade 01)!"}},
    {"ex_gera_pagamento_eletronico_bradescocnab240", 20,
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 2003",
     {"2003|104|O item não pertence a nenhum lote do arquivo (modalidade 03)!"}},
    {"ex_gera_pagamento_eletronico_brasil", 15,
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1503",
     {"1503|104|O item não pertence a nenhum lote do arquivo (modalidade 03)!"}},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.exportName; }

class ItemWithoutBatch : public PaymentScreen, public testing::WithParamInterface<Case> {};

TEST_P(ItemWithoutBatch, IsLoggedAndStopsTheWriterBeforeAnyFile) {
    db::TQuery& lote = *envio->Q_Lote;
    lote.SQL().Add(" WHERE L.FINALIDADE_DOC IS NOT NULL");
    Exec(GetParam().change);
    const std::string counters = Contadores();
    ExpectLogStopsTheWriter(GetParam().payment, GetParam().exportName, GetParam().log);
    EXPECT_EQ(Contadores(), counters);
}

INSTANTIATE_TEST_SUITE_P(BatchWriters, ItemWithoutBatch, testing::ValuesIn(kCases));

} // namespace
