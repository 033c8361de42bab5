// Every payment writer on its demo payment, with its first item's amount negative or (where its narrowest
// amount field is narrower than the item's column) one digit wider than that field: the amount is written whole ("-" and its digits zero-filled, or all its
// digits), its record grows, the file check refuses the file and the payment stays unsent. Guards the
// writers that used to cut such an amount to a wrong one the bank would read ("-00000000000025" for -2,50).
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

struct Writer {
    const char* bank; // the export's suffix
    int payment;
    int width; // the narrowest amount field the first item's amount fills
    const char* tooWideAlso = nullptr; // a further message of the check for the amount too wide
};

void PrintTo(const Writer& w, std::ostream* out) { *out << w.bank; }

const Writer kWriters[] = {
    {"cnab240", 21, 15}, {"bradescocnab240", 20, 15}, {"brasil", 15, 15},   {"itau", 17, 15},
    {"real", 18, 15},    {"santander", 19, 15},       {"hsbc", 16, 13},     {"citibank", 14, 15},
    {"bradesco", 11, 10}, {"safra", 12, 13},
    // The too wide total moves the trailer's sequence out of its place.
    {"unibanco", 13, 13, "Faltando linhas no arquivo, tente gerá-lo novamente!"},
};

class AmountsThatDoNotFit : public PaymentScreen, public testing::WithParamInterface<Writer> {};

TEST_P(AmountsThatDoNotFit, RefuseTheFileAndLeaveThePaymentUnsent) {
    const Writer& w = GetParam();
    const std::string tooWide = "1" + std::string(static_cast<size_t>(w.width - 2), '0'); // cents: one digit more
    const struct {
        std::string amount;
        std::string written;
        const char* also;
    } cases[] = {
        {"-2.5", "-" + std::string(static_cast<size_t>(w.width - 3), '0') + "250", nullptr},
        {tooWide, "1" + std::string(static_cast<size_t>(w.width), '0'), w.tooWideAlso},
    };
    for (const auto& c : cases) {
        // An item's amount (NUMBER(15,2)) has at most 15 digits: one wider than a 15-digit field cannot be stored.
        if (c.amount == tooWide && w.width >= 15) continue;
        SCOPED_TRACE(c.amount);
        Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_PAGAMENTO = " + c.amount +
             " WHERE ID_TITULO_PAGAR_MODALIDADE = (SELECT MIN(ID_TITULO_PAGAR_MODALIDADE) "
             "FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_PAGAMENTO = " +
             std::to_string(w.payment) + ")");
        user.Expect("(Tamanho inválido).\rTente gerá-lo novamente!");
        if (c.also) user.Expect(c.also);
        user.Expect(".recusado. Não o envie ao banco!");
        EXPECT_TRUE(Send(w.payment, std::string("ex_gera_pagamento_eletronico_") + w.bank));
        EXPECT_EQ(Situacao(w.payment), "A/");
        EXPECT_EQ(Contadores(), "0-0");
        ASSERT_EQ(Files().size(), 1u);
        EXPECT_TRUE(Files()[0].ends_with(".recusado")) << Files()[0];
        const std::string file = ReadFile(Folder() + Files()[0]);
        EXPECT_NE(file.find(c.written), std::string::npos) << file;
        std::filesystem::remove(Folder() + Files()[0]);
    }
    EXPECT_EQ(user.Problems(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, AmountsThatDoNotFit, testing::ValuesIn(kWriters));

} // namespace
