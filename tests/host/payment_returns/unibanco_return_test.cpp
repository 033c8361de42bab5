// The Unibanco return reader through its export: rows of every record kind and sub-kind, read to the end of
// the file, short lines and how a reading ends on an error.
#include "return_fixture.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
// unibanco_mixed.ret: sub-kind 0 paid (code 52, no IR1); sub-kind 5 (no row, ID 2 skipped); sub-kind 0
// with IR1 "AB"; sub-kind 0 with payment field "000000"; sub-kind 9 with code "00" and due date 010170 (the
// date settings' window gives 2070); tax records GPS (paid) and with a blank tax kind; kind 1 with code
// "17"; a trailer of kind 9 (not counted); and after it a sub-kind 0 detail, which is read all the same.
TEST_F(ReturnScreen, UnibancoReadsEveryRecordKindToTheEndOfTheFile) {
    form->ModoRetorno = 1;
    form->b_processa->SetEnabled(false);
    Read("ex_processar_retorno_unibanco", "unibanco_mixed.ret");
    Read("ex_processar_retorno_unibanco", "unibanco_mixed.ret");
    const RowList expected = {
        "9|||FORNECEDOR UNI|341|1234|5|12345|6|341/1234-5/12345-6|000000000012345|123,45|123,45|0|||||||||900|D|"
        "409|70|1|",
        "8|OK||FORNECEDOR TIPO 1|1|0001||123|4|1/0001/123-4/FORNECEDOR TIPO 1|0000012345|100|100,5|0||31/12/2026|"
        "31/12/2026||||||900|D|409|70|1|",
        "7|||PREFEITURA|409|1234||1234|5||00000012351|123,45|123,45|0||21/01/2026|||||||906|D|409|76|0|",
        "6|OK||RECEITA FEDERAL|409|1234||1234|5|409/GPS/RECEITA FEDERAL|00000012350|123,45|123,45|0||20/01/2026|"
        "20/01/2026||||||905|D|409|75|1|",
        "5|||FORNECEDOR UNI|237|||||237/FORNECEDOR UNI|000000000012349|123,45|123,45|0||01/01/2070|||||||904|D|409|"
        "74|0|",
        "4|||FORNECEDOR UNI|341|1234|5|12345|6|341/1234-5/12345-6|000000000012348|123,45|123,45|0||10/01/2026||AB|"
        "||||903|D|409|73|1|",
        "3|REJEITADO||FORNECEDOR UNI|341|1234|5|12345|6|341/1234-5/12345-6|000000000012347|123,45|123,45|0||"
        "10/01/2026||AB|||||902|D|409|72|1|",
        "1|OK||FORNECEDOR ÁGUA|341|1234|5|12345|6|341/1234-5/12345-6|000000000012345|123,45|123,45|0||10/01/2026|"
        "10/01/2026||||||900|D|409|70|1|",
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Agendamento"); // not set
    EXPECT_EQ(form->ModoRetorno, 1);                                  // not set
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(ReturnScreen, UnibancoShortLines) {
    // A detail cut at 100 (no dates, codes or PROCESSAR: no status) and a line of the kind alone; LF ends.
    Read("ex_processar_retorno_unibanco", "unibanco_short.ret");
    EXPECT_EQ(Rows(), RowList{"1||||341|1234||12345||341/1234-/12345-|000000000012345|123,45|123,45|0|||||||||900|"
                              "D|409|70|0|"});
    Read("ex_processar_retorno_unibanco", "empty.ret");
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_TRUE(form->b_processa->Enabled());
}

// A reading that stops keeps the rows posted before it, leaves no half-filled row and disables the button.
TEST_F(ReturnScreen, UnibancoConversionErrorsEndTheReading) {
    const std::tuple<const char*, const char*> cases[] = {
        {"unibanco_bad_amount.ret", "Arquivo de retorno, linha 3: '00000000123X5' não é um valor válido"},
        // Code 52 and a payment field: the due date is the payment date, which has no fallback.
        {"unibanco_bad_due_date.ret", "Arquivo de retorno, linha 3: '320126' não é uma data válida"},
    };
    const RowList firstDetail = {"1|OK||FORNECEDOR UNI|341|1234|5|12345|6|341/1234-5/12345-6|000000000012345|"
                                 "123,45|123,45|0||10/01/2026|10/01/2026||||||900|D|409|70|1|"};
    for (const auto& [fixture, message] : cases)
        ExpectStopped("ex_processar_retorno_unibanco", fixture, message, firstDetail);
}

} // namespace
