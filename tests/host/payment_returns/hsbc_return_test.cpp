// HSBC's return reader through its export: mode and caption from the file header, transfers looked up in
// a batch of service type "50", amounts as whole part and cents, IR1 alone, and end rule E3.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

class HsbcReturn : public ReturnScreen {
protected:
    HsbcReturn() {
        Exec("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, RETORNO) VALUES (777, "
             "NULL)");
        Exec(
            "INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, RETORNO) VALUES (778, 'O')");
    }
};

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
//
// hsbc_consistency.ret: header flagged 1, batch of service type 20 and form 03, A scheduled ("BD", "00" in
// IR2), J-52 scheduled (a J detail), batch of transfers (service type 50, form 41), A of transfer 777, A
// of transfer 778 (RETORNO 'O': no row), trailers.
TEST_F(HsbcReturn, ConsistencyFileWithoutRejectionLeavesTheButtonDisabled) {
    Read("ex_processar_retorno_hsbc", "hsbc_consistency.ret");
    EXPECT_EQ(
        Rows(),
        (RowList{
            "3|OK||FORNECEDOR HSBC|399|00215||98765|4|399/00215-/98765-4|0000000000000777|12345,67|12345,67|50|41|"
            "16/12/2026|16/12/2026|BD|||||777|T|399|||",
            "2|OK||CEDENTE HSBC|520|||||520/CEDENTE HSBC|00000000000000012347|500,25|500,25|20|3|20/01/2026|21/01/2026|"
            "BD|||||902|D|399|72||",
            "1|OK||FORNECEDOR HSBC|399|00215||98765|4|399/00215-/98765-4|0000000000012345|12345,67|12345,67|20|3|"
            "16/12/2026|16/12/2026|BD|||||900|D|399|70||",
        }));
    EXPECT_EQ(form->Label8->Caption(), "Consistência de Arquivo");
    EXPECT_EQ(form->ModoRetorno, 1);
    EXPECT_FALSE(form->b_processa->Enabled());
}

TEST_F(HsbcReturn, EndRuleE3FollowsTheHeadersModeAndTheRejections) {
    struct Case {
        const char* fixture;
        RowList rows;
        const char* caption;
        int mode;
        bool process;
    };
    const Case cases[] = {
        {"hsbc_consistency_rejected.ret",
         {"1|REJEITADO||FORNECEDOR HSBC|399|00215||98765|4|399/00215-/98765-4|0000000000012345|12345,67|12345,67|20|"
          "3|16/12/2026||AB|||||900|D|399|70||"},
         "Consistência de Arquivo",
         1,
         true},
        // "00" in IR2 alone does not pay, and IR2 is not read.
        {"hsbc_payments.ret",
         {"2|REJEITADO||FORNECEDOR HSBC|399|00215||98765|4|399/00215-/98765-4|0000000000012345|12345,67|12345,67|20|"
          "3|16/12/2026||AB|||||900|D|399|70||",
          "1|OK||CEDENTE HSBC|237|||||237/CEDENTE HSBC|00000000000000012347|500,25|500,25|20|3|20/01/2026|"
          "21/01/2026|00|||||902|D|399|72||"},
         "Confirmação de Pagamentos",
         0,
         true},
    };
    for (const Case& c : cases) {
        form->ModoRetorno = 1 - c.mode;
        form->b_processa->SetEnabled(!c.process);
        Read("ex_processar_retorno_hsbc", c.fixture);
        EXPECT_EQ(Rows(), c.rows) << c.fixture;
        EXPECT_EQ(form->Label8->Caption(), c.caption) << c.fixture;
        EXPECT_EQ(form->ModoRetorno, c.mode) << c.fixture;
        EXPECT_EQ(form->b_processa->Enabled(), c.process) << c.fixture;
    }
}

TEST_F(HsbcReturn, AHeaderWithoutItsFlagEndsTheReadingBeforeAnyRow) {
    for (const char* fixture : {"hsbc_short_header.ret", "empty.ret"}) {
        form->Label8->SetCaption("antes");
        form->ModoRetorno = 0;
        try {
            Read("ex_processar_retorno_hsbc", fixture);
            ADD_FAILURE() << fixture << " was read without an error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "Arquivo de retorno, linha 1: '' não é um número inteiro válido") << fixture;
        }
        EXPECT_EQ(Rows(), RowList{}) << fixture;
        EXPECT_EQ(form->Label8->Caption(), "antes") << fixture;
        EXPECT_EQ(form->ModoRetorno, 0) << fixture;
    }
}

} // namespace
