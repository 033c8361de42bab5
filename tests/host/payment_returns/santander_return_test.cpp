// Santander's return reader through its export: a remessa file refused, segment I read, J-52 passed over,
// the key reduced to its digits, "00" alone paying, and end rule E2 without rejected rows.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
//
// santander_mixed.ret: header, batch of form 03, A paid (document and paid amounts apart), I with "00" in
// IR2, J scheduled ("BD": rejected here), its J-52 (passed over), a J with "52" at 18-19 but position 15
// not blank (a J detail), N with a key written with dots, rejected, O paid without payment date, trailers.
TEST_F(ReturnScreen, SantanderReadsSegmentIAndPaysOnlyOn00) {
    Read("ex_processar_retorno_santander", "santander_mixed.ret");
    EXPECT_EQ(
        Rows(),
        (RowList{
            "6|||CONCESSIONARIA|33|||||33/CONCESSIONARIA|00000000000000012350|70|70|0|3|25/01/"
            "2026||00|||||905|D|33|75||",
            "5|REJEITADO||RECEITA FEDERAL|33|||||33/-/-|000000012349|25|25|0|3|30/01/2026||AB|||||904|D|33|74||",
            "4|OK||CEDENTE SANTANDER|33|||||33/CEDENTE SANTANDER|00000000000000012351|500|501,25|0|3|20/01/2026|"
            "21/01/2026|00|||||906|D|33|76||",
            "3|REJEITADO||CEDENTE SANTANDER|33|||||33/CEDENTE "
            "SANTANDER|00000000000000012348|500|501,25|0|3|20/01/2026||"
            "BD|||||903|D|33|73||",
            "2|OK||FAVORECIDO DO SEGMENTO I|33|||||33/FAVORECIDO DO SEGMENTO I|00000000000000012347|43,21|43,21|0|3|"
            "15/01/2026|15/01/2026|BD|00||||902|D|33|72||",
            "1|OK||FORNECEDOR "
            "SANTANDER|341|04455|0|130012345|6|341/04455-0/130012345-6|00000000000000012345|100|100,5|0|"
            "3|10/01/2026|12/01/2026|00|||||900|D|33|70||",
        }));
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(form->ModoRetorno, 0);
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(ReturnScreen, SantanderRefusesARemessaFileBeforeAnyRow) {
    Read("ex_processar_retorno_santander", "santander_mixed.ret");
    form->Label8->SetCaption("antes");
    form->ModoRetorno = 0;
    for (const bool process : {true, false}) {
        form->b_processa->SetEnabled(process);
        user.Expect("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
        EXPECT_THROW(Read("ex_processar_retorno_santander", "santander_remessa.ret"), rtl::EAbort);
        EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(Rows(), RowList{});
        EXPECT_EQ(form->Label8->Caption(), "antes");
        EXPECT_EQ(form->b_processa->Enabled(), process);
        EXPECT_EQ(form->ModoRetorno, 1);
    }
}

TEST_F(ReturnScreen, SantanderEndRuleE2KeepsTheButtonDisabledWithoutA00) {
    for (const char* fixture : {"santander_rejected.ret", "empty.ret"}) {
        form->Label8->SetCaption("antes");
        form->ModoRetorno = 0;
        form->b_processa->SetEnabled(true);
        Read("ex_processar_retorno_santander", fixture);
        EXPECT_EQ(form->Label8->Caption(), "antes") << fixture;
        EXPECT_EQ(form->ModoRetorno, 1) << fixture;
        EXPECT_FALSE(form->b_processa->Enabled()) << fixture;
    }
    EXPECT_EQ(Rows(), RowList{});
    Read("ex_processar_retorno_santander", "santander_rejected.ret");
    EXPECT_EQ(Rows(),
              (RowList{"2|REJEITADO||CEDENTE SANTANDER|33|||||33/CEDENTE SANTANDER|00000000000000012347|500|501,25|0|"
                       "3|20/01/2026||AB|||||902|D|33|72||",
                       "1|REJEITADO||FORNECEDOR SANTANDER|341|04455|0|130012345|6|341/04455-0/130012345-6|"
                       "00000000000000012345|100|100,5|0|3|10/01/2026||BD|||||900|D|33|70||"}));
}

} // namespace
