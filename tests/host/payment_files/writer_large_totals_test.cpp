// The CNAB 240 writers' batch trailers on a batch whose total has more significant digits than a double holds:
// the demo payment's DOC batch (a title and a transfer) raised to 5.000.000.000.250,19 + 5.000.000.000.250,20.
// The trailer carries 10.000.000.000.500,39 to the cent ("...050039", not the "...050040" of a double), the
// file passes its check and the payment is marked sent.
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

struct Writer {
    const char* bank; // the export's suffix
    int payment;
    const char* gerado; // the success message after the folder and the day's prefix
};

void PrintTo(const Writer& w, std::ostream* out) { *out << w.bank; }

const Writer kWriters[] = {
    {"brasil", 15, "00.REM gerado !"},
    {"real", 18, "00.REM gerado !"},
    {"santander", 19, "00.TXT gerado!"},
};

// The lines of the file that are batch trailers (record type "5" at position 8).
std::vector<std::string> TrailersDeLote(const std::string& file) {
    std::vector<std::string> trailers;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 8 && line[7] == '5') trailers.push_back(line);
    return trailers;
}

class LargeBatchTotals : public PaymentScreen, public testing::WithParamInterface<Writer> {};

TEST_P(LargeBatchTotals, ReachTheBatchTrailerToTheCent) {
    const Writer& w = GetParam();
    const std::string payment = std::to_string(w.payment);
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_PAGAMENTO = 5000000000250.19 "
         "WHERE MODALIDADE_PAGAMENTO = '03' AND SEQUENCIAL_PAGAMENTO = " +
         payment);
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET VALOR = 5000000000250.20 "
         "WHERE MODALIDADE_PAGAMENTO = '03' AND SEQUENCIAL_PAGAMENTO = " +
         payment);
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + w.gerado);
    ASSERT_TRUE(Send(w.payment, std::string("ex_gera_pagamento_eletronico_") + w.bank));
    ASSERT_EQ(Files().size(), 1u);
    const std::string file = ReadFile(Folder() + Files()[0]);
    // The DOC batch's trailer among the batches' (positions 24-41).
    std::vector<std::string> totals;
    for (const std::string& trailer : TrailersDeLote(file))
        totals.push_back(trailer.substr(23, 18));
    EXPECT_EQ(std::count(totals.begin(), totals.end(), "001000000000050039"), 1) << file;
    // Each item's amount as stored, in its 15-digit field.
    EXPECT_NE(file.find("000500000000025019"), std::string::npos);
    EXPECT_NE(file.find("000500000000025020"), std::string::npos);
    EXPECT_EQ(Situacao(w.payment), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(Contadores(), "1-1");
    EXPECT_EQ(user.Problems(), "");
}

INSTANTIATE_TEST_SUITE_P(BancoDoBrasilRealSantander, LargeBatchTotals, testing::ValuesIn(kWriters));

} // namespace
