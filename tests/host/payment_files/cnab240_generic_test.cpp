// The generic CNAB 240 writer through its export: each payment's file byte for byte against the file
// written by hand from the record tables, and the database after the run.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

TEST_F(PaymentScreen, WritesEachPaymentByteForByteAndMarksItSent) {
    struct Case {
        int payment;
        const char* fixture;
    };
    const Case cases[] = {
        {host::kDemoPagamentoTodasModalidades, "todas_modalidades.REM"},
        {host::kDemoPagamentoTransferencia, "transferencia_itau.REM"},
        {host::kDemoPagamentoVazio, "sem_itens.REM"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Each run is the next file of the day: PG1412 + 00, 01, 02.
        const std::string name = hosttest::DayPrefix() + "0" + std::to_string(run++);
        user.Expect("Arquivo " + Folder() + name + ".REM gerado !");
        ASSERT_TRUE(Send(c.payment));
        EXPECT_EQ(ReadFile(Folder() + name + ".REM"), Fixture(c.fixture));
        const std::string key = std::to_string(c.payment);
        EXPECT_EQ(Value("SELECT SITUACAO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + key),
                  "E");
        EXPECT_EQ(Value("SELECT NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + key),
                  name);
        // The counter rises on every account's row.
        EXPECT_EQ(Value("SELECT MIN(SEQUENCIAL_PAGA_ELETRONICO) || '-' || MAX(SEQUENCIAL_PAGA_ELETRONICO) "
                        "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
                  std::to_string(run) + "-" + std::to_string(run));
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
