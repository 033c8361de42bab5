// Itaú's return reader through its export: each detail sets mode and caption, the status follows the
// detail's mode, and end rule E2 settles the mode and the process button.
#include "return_fixture.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
//
// itau_mixed.ret: header (skipped), batch of form 03, A paid ("00", key left-aligned, document and paid
// amounts apart), B, J scheduled ("BD"), J-52 rejected (handled as a J), O of bank 341 with "00" in IR3,
// N scheduled (item without modality), A of an item with RETORNO 'O', O of bank 001 paid without payment
// date, A whose key has a letter (no row, last detail: scheduled), trailers.
TEST_F(ReturnScreen, ItauCaptionShowsTheLastDetailAndE2SettlesTheMode) {
    Exec("UPDATE VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO SET ID_TITULO_PAGAR_MODALIDADE = NULL "
         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 12349");
    Read("ex_processar_retorno_itau", "itau_mixed.ret");
    EXPECT_EQ(
        Rows(),
        (RowList{
            "7|||CONCESSIONARIA ITAU|1|||||1/CONCESSIONARIA "
            "ITAU|00000000000000012350|70|70|0|3|25/01/2026||00|||||905|D|"
            "341|75||",
            "5|OK||RECEITA "
            "FEDERAL|341|||||341/-/-|00000000000000012349|25|25,33|0|3|30/01/2026|30/01/2026|BD|||||904|D|"
            "341|0||",
            "4|OK||CONCESSIONARIA ITAU|341|1234||7654321||341/1234-/7654321-|00000000000000012348|70|70|0|3|25/01/2026|"
            "26/01/2026|AB||00|||903|D|341|73||",
            "3|REJEITADO||CEDENTE J|520|||||520/CEDENTE J|00000000000000012351|500|501,25|0|3|20/01/2026||AB|||||906|D|"
            "341|76||",
            "2|OK||CEDENTE J|237|||||237/CEDENTE "
            "J|00000000000000012347|500|501,25|0|3|20/01/2026|21/01/2026|BD|||||902|"
            "D|341|72||",
            "1|OK||FORNECEDOR "
            "ITAU|341|01234|5|12345|6|341/01234-5/12345-6|12345|100|100,5|0|3|10/01/2026|12/01/2026|00|"
            "||||900|D|341|70||",
        }));
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Agendamento");
    EXPECT_EQ(form->ModoRetorno, 0);
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(ReturnScreen, ItauEndRuleE2) {
    struct Case {
        const char* fixture;
        RowList rows;
        const char* caption; // "antes": Label8 as it was
        int mode;
        bool process;
    };
    const Case cases[] = {
        {"itau_no_details.ret", {}, "antes", 1, false},
        {"empty.ret", {}, "antes", 1, false},
        {"itau_scheduled.ret",
         {"1|OK||FORNECEDOR ITAU|341|01234|5|12345|6|341/01234-5/12345-6|12345|100|100,5|0|41|10/01/2026|12/01/2026|"
          "BD|||||900|D|341|70||"},
         "Confirmação de Agendamento",
         1,
         false},
        {"itau_rejected.ret",
         {"1|REJEITADO||FORNECEDOR ITAU|341|01234|5|12345|6|341/01234-5/12345-6|12345|100|100,5|0|41|10/01/2026||"
          "AB|||||900|D|341|70||"},
         "Confirmação de Agendamento",
         1,
         true},
        // The caption of the last detail, the mode of the paid one.
        {"itau_paid_then_scheduled.ret",
         {"2|OK||FORNECEDOR ITAU|341|01234|5|12345|6|341/01234-5/12345-6|12347|100|100,5|0|41|10/01/2026|12/01/2026|"
          "BD|||||902|D|341|72||",
          "1|OK||FORNECEDOR ITAU|341|01234|5|12345|6|341/01234-5/12345-6|12345|100|100,5|0|41|10/01/2026|12/01/2026|"
          "00|||||900|D|341|70||"},
         "Confirmação de Agendamento",
         0,
         true},
    };
    for (const Case& c : cases) {
        form->Label8->SetCaption("antes");
        form->ModoRetorno = 0;
        form->b_processa->SetEnabled(!c.process);
        Read("ex_processar_retorno_itau", c.fixture);
        EXPECT_EQ(Rows(), c.rows) << c.fixture;
        EXPECT_EQ(form->Label8->Caption(), c.caption) << c.fixture;
        EXPECT_EQ(form->ModoRetorno, c.mode) << c.fixture;
        EXPECT_EQ(form->b_processa->Enabled(), c.process) << c.fixture;
    }
}

} // namespace
