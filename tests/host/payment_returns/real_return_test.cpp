// Banco Real's return reader through its export: the first line skipped, segment A's own amount and
// payment date, every segment J handled, the key read as it stands, and end rule E1.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
//
// real_mixed.ret: a segment A of item 12350 as the first line (never read), batch of form 03, A paid
// (amount 120-134, the due date as payment date), J-52 scheduled (handled as a J), A whose key has
// leading blanks, A whose key has an inner blank (no row, ID 4 skipped), O of bank 356, N rejected
// ("AB", then "00"), trailers.
TEST_F(ReturnScreen, RealSkipsTheFirstLineAndReadsTheKeyAsItStands) {
    form->ModoRetorno = 1;
    Read("ex_processar_retorno_real", "real_mixed.ret");
    EXPECT_EQ(
        Rows(),
        (RowList{
            "6|REJEITADO||RECEITA "
            "FEDERAL|356|||||356/-/-|00000000000000012351|25|25|0|3|30/01/2026||AB|00||||906|D|356|"
            "76||",
            "5|OK||CONCESSIONARIA REAL|356|1234||7654321||356/1234-/7654321-|00000000000000012349|70|70|0|3|25/01/2026|"
            "26/01/2026|00|||||904|D|356|74||",
            "3|OK||FORNECEDOR REAL|356|00501|6|5544332|1|356/00501-6/5544332-1|12348|123,45|123,45|0|3|10/01/2026|"
            "10/01/2026|00|||||903|D|356|73||",
            "2|OK||CEDENTE REAL|520|||||520/CEDENTE REAL|00000000000000012347|500|500|0|3|20/01/2026|21/01/2026|BD|||||"
            "902|D|356|72||",
            "1|OK||FORNECEDOR REAL|356|00501|6|5544332|1|356/00501-6/5544332-1|00000000000000012345|123,45|123,45|0|3|"
            "10/01/2026|10/01/2026|00|||||900|D|356|70||",
        }));
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(form->ModoRetorno, 0);
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(ReturnScreen, RealEmptyFileAndBlankPaymentDate) {
    form->ModoRetorno = 1;
    Read("ex_processar_retorno_real", "empty.ret");
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(form->ModoRetorno, 0);
    EXPECT_TRUE(form->b_processa->Enabled());
    // A blank payment date with "BD": no AGENDAMENTO to fall back on, the conversion ends the reading.
    try {
        Read("ex_processar_retorno_real", "real_blank_payment_date.ret");
        ADD_FAILURE() << "a blank payment date was read";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "Arquivo de retorno, linha 4: '' não é uma data válida");
    }
    EXPECT_EQ(Rows(), (RowList{"1|OK||FORNECEDOR REAL|356|00501|6|5544332|1|356/00501-6/5544332-1|"
                               "00000000000000012345|123,45|123,45|0|3|10/01/2026|10/01/2026|00|||||900|D|356|70||"}));
    EXPECT_FALSE(form->b_processa->Enabled());
}

} // namespace
