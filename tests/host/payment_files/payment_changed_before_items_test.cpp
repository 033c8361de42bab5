// The writers that read their items by the payment's date and write nothing for a payment without items
// (Pagfor, Safra, Citibank, Unibanco), when the payment's date or row changes after the host read the payment
// and before the writer's item query, which then finds no item: the run says why, no file, nothing marked. A
// change of another payment leaves the run as it was. (Two real sessions: host_sessions_payment_date_test.)
#include "tests/host/payment_files/payment_fixture.h"

#include <string>

namespace {

using hosttest::PaymentScreen;

struct Case {
    const char* exportName;
    int payment;
    const char* change;
    const char* refusal; // the run's message; empty when the payment is sent
};

const char* const kDateOf11Moved =
    "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = DATA_PAGAMENTO + 3 WHERE SEQUENCIAL_PAGAMENTO = 11";

const Case kCases[] = {
    {"ex_gera_pagamento_eletronico_bradesco", 11, kDateOf11Moved,
     "Os itens do pagamento 11 foram alterados por outra sessão depois que foram conferidos; o arquivo não foi "
     "gerado."},
    {"ex_gera_pagamento_eletronico_safra", 12,
     "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = DATA_PAGAMENTO - 1 WHERE SEQUENCIAL_PAGAMENTO = 12",
     "Os itens do pagamento 12 foram alterados por outra sessão depois que foram conferidos; o arquivo não foi "
     "gerado."},
    {"ex_gera_pagamento_eletronico_citibank", 14,
     "DELETE FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 14",
     "O pagamento 14 não existe mais; o arquivo não foi gerado."},
    {"ex_gera_pagamento_eletronico_safra", 12, kDateOf11Moved, ""},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.exportName << " " << c.payment << ": " << c.change; }

class PaymentChangedBeforeItems : public PaymentScreen, public testing::WithParamInterface<Case> {};

TEST_P(PaymentChangedBeforeItems, TheRunSaysWhyItWroteNothing) {
    const Case& c = GetParam();
    const std::string counters = Contadores();
    // The fixed clock's day, the payment's first file of the day.
    user.Expect(*c.refusal != '\0' ? c.refusal : "Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    const bool sent = Send(c.payment, c.exportName, [&] { Change(c.change); });
    EXPECT_EQ(user.Problems(), "");
    if (*c.refusal == '\0') {
        EXPECT_TRUE(sent);
        EXPECT_EQ(Files().size(), 1u);
        EXPECT_EQ(Situacao(c.payment).substr(0, 2), "E/");
        return;
    }
    EXPECT_FALSE(sent);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Value("SELECT COUNT(*) FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SITUACAO = 'E' AND "
                    "SEQUENCIAL_PAGAMENTO = " +
                    std::to_string(c.payment)),
              "0");
    EXPECT_EQ(Contadores(), counters);
}

INSTANTIATE_TEST_SUITE_P(DateWriters, PaymentChangedBeforeItems, testing::ValuesIn(kCases));

} // namespace
