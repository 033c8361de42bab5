// The Safra return reader through its export: rows of every payment kind and of transfers, the rejection
// codes, the end rule on the host's mode, the refusal of a remittance file, short lines and errors.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using RowList = std::vector<std::string>;

class SafraReturn : public hosttest::ReturnScreen {
protected:
    SafraReturn() {
        Exec("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, RETORNO) VALUES (555, "
             "NULL)");
    }

    void ReadSafra(const char* fixture) { Read("ex_processar_retorno_safra", fixture); }
};

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
// safra_mixed.ret: "L" paid with occurrence "00"; item with RETORNO 'O' (ID 2 skipped); "K" with occurrence
// "12", a code at 166-168 and blanks after (IR3 to IR5 stay "00", so paid); "L" with occurrence "12" and three
// codes at 169-177 (rejected); "C" (no status, whatever its codes); "K" paid; transfer 555 (TIPO "X",
// modality 0); an "A" payment and a key that is no number (no lookup); a payment of another kind whose
// occurrence "1," lies within the list of rejection occurrences; and as the last line a detail never read.
const RowList kMixedRows = {
    "10||12345678000199|FORNECEDOR SAFRA|||||||12351|0|0|0|0|||1,||00|00|00|NF0001|D||76||",
    "7|OK|12345678000199|FORNECEDOR SAFRA|341|0004321||54321||341/0004321/54321|0|123,45|124|0|0|10/01/2026|"
    "12/01/2026|00|00|00|00|00|NF0001|X||0||",
    "6|OK|12345678000199|FORNECEDOR SAFRA||||||/FORNECEDOR SAFRA|12350|50|50|0|0|10/01/2026|15/01/2026|00|00|00|00|"
    "00|NF0001|D||75||",
    "5||12345678000199|FORNECEDOR SAFRA|237|0001234||12345||237/0001234/12345|12349|123,45|123,45|0|0|10/01/2026||"
    "12|CD|EE1|00|00|NF0001|D||74||",
    "4|REJEITADO|12345678000199|FORNECEDOR SAFRA|341|0004321||54321||341/0004321/54321|12348|123,45|124|0|0|"
    "10/01/2026||12|AB|XX1|YY2|ZZ3|NF0001|D||73||",
    "3|OK|12345678000199|FORNECEDOR SAFRA||||||/FORNECEDOR SAFRA|12347|123,45|123,45|0|0|10/01/2026|13/01/2026|12|"
    "AB|00|00|00|NF0001|D||72||",
    "1|OK|12345678000199|FORNECEDOR ÁGUA|341|0004321||54321||341/0004321/54321|12345|123,45|124|0|0|10/01/2026|"
    "12/01/2026|00|00|00|00|00|NF0001|D||70||",
};

// Guards the mend: the "A" payment after the transfer's match gives no row of its own (ID 8 is skipped),
// yet the count rises, so that the next row's ID stays 10.
TEST_F(SafraReturn, MixedFileGivesOneRowPerLookedUpMatchInEitherMode) {
    for (const int mode : {0, 1}) {
        form->ModoRetorno = mode;
        form->b_processa->SetEnabled(false);
        ReadSafra("safra_mixed.ret");
        ReadSafra("safra_mixed.ret");
        EXPECT_EQ(Rows(), kMixedRows) << mode;
        EXPECT_EQ(form->ModoRetorno, mode);
        EXPECT_EQ(form->Label8->Caption(), "Confirmação de Agendamento"); // not set
        EXPECT_TRUE(form->b_processa->Enabled()) << mode;                 // rejected in mode 1
    }
}

TEST_F(SafraReturn, DetailsOnlyFileLeavesItsLastDetailAndDisablesTheButtonInMode1) {
    const std::pair<int, bool> cases[] = {{1, false}, {0, true}};
    for (const auto& [mode, enabled] : cases) {
        form->ModoRetorno = mode;
        form->b_processa->SetEnabled(!enabled);
        ReadSafra("safra_details_only.ret");
        EXPECT_EQ(Rows(), (RowList{"2|OK|12345678000199|FORNECEDOR SAFRA||||||/FORNECEDOR SAFRA|12347|123,45|123,45|0|"
                                   "0|10/01/2026|15/01/2026|00|00|00|00|00|NF0001|D||72||",
                                   "1|OK|12345678000199|FORNECEDOR SAFRA|341|0004321||54321||341/0004321/54321|"
                                   "12345|123,45|124|0|0|10/01/2026|12/01/2026|00|00|00|00|00|NF0001|D||70||"}))
            << mode;
        EXPECT_EQ(form->b_processa->Enabled(), enabled) << mode;
    }
}

TEST_F(SafraReturn, RemittanceFileIsRefused) {
    ReadSafra("safra_mixed.ret");
    form->b_processa->SetEnabled(false);
    try {
        ReadSafra("safra_remessa.ret");
        ADD_FAILURE() << "a remittance file was read";
    } catch (const rtl::EAbort&) {
    }
    EXPECT_EQ(user.MessageTexts(),
              std::vector<std::string>{"Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"});
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_FALSE(form->b_processa->Enabled());
}

TEST_F(SafraReturn, ShortLinesAndAPaymentDateThatIsNoDate) {
    // A "C" detail cut at 170: no account; LF line ends. An "L" detail cut at 300 has no payment date field,
    // which is not "000000" and forms no date.
    ExpectStopped(
        "ex_processar_retorno_safra", "safra_short.ret", "Arquivo de retorno, linha 3: '' não é uma data válida",
        {"1||12345678000199||237|||||237//|12345|123,45|123,45|0|0|10/01/2026||00|00|00|00|00|NF0001|D||70||"});
    ExpectStopped("ex_processar_retorno_safra", "safra_bad_payment_date.ret",
                  "Arquivo de retorno, linha 3: '321326' não é uma data válida",
                  {"1|OK|12345678000199|FORNECEDOR SAFRA|341|0004321||54321||341/0004321/54321|12345|123,45|124|0|0|"
                   "10/01/2026|12/01/2026|00|00|00|00|00|NF0001|D||70||"});
}

} // namespace
