// The payment-sending screen on one demo payment of a writer that raises only its paying account's counter
// (the demo account has the payment's number): the payment's state, the counters and the log as text.
#pragma once

#include "tests/host/payment_files/payment_fixture.h"

namespace hosttest {

class PayingAccountScreen : public PaymentScreen {
protected:
    explicit PayingAccountScreen(int payment) : payment_(std::to_string(payment)) {}

    // SITUACAO/NOME_ARQUIVO of the payment.
    std::string Situacao() {
        return Value("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_PAGAMENTO = " +
                     payment_);
    }
    // The remessa counters as "paying account/sum of all accounts".
    std::string Contadores() {
        return Value("SELECT MAX(CASE WHEN SEQUENCIAL_CONTA_CORRENTE = " + payment_ +
                     " THEN SEQUENCIAL_PAGA_ELETRONICO END) || '/' || SUM(SEQUENCIAL_PAGA_ELETRONICO) "
                     "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    }
    // The day's first file is the fixture, the payment marked as sent under its name and only the paying
    // account's counter raised.
    void ExpectSentAs(const std::string& fixture) {
        EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture(fixture));
        EXPECT_EQ(Situacao(), "E/" + hosttest::DayPrefix() + "00");
        EXPECT_EQ(Contadores(), "1/1");
    }
    // The log rows as "title|message", in the order written.
    std::vector<std::string> Log() {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM VALMO_FIN.LOG_REMESSA_PAGFOR");
        q.Open();
        std::vector<std::string> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back(q.Fields()[0].AsString());
        return rows;
    }

private:
    std::string payment_;
};

} // namespace hosttest
