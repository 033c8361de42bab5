// The Bradesco Pagfor 500 return reader through its export: rows, caption, mode and process button of each
// header mode, the refusal of a remittance file, short lines and how a reading ends on an error.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using RowList = std::vector<std::string>;

// Transfer items 555 (open) and 556 (returned); title modalities with tracking codes: RAST70 of modality 70
// (item 12345), RAST99 of modality 99, which no item has.
class PagforReturn : public hosttest::ReturnScreen {
protected:
    PagforReturn() {
        for (const char* values : {"555, NULL", "556, 'O'"})
            Exec(std::string("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, RETORNO) "
                             "VALUES (") +
                 values + ")");
        for (const char* values : {"70, 900, 'RAST70'", "99, 999, 'RAST99'"})
            Exec(std::string("INSERT INTO VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                             "SEQUENCIAL_TITULO_PAGAR, CODIGO_RASTREAMENTO) VALUES (") +
                 values + ")");
    }

    void ReadPagfor(const char* fixture) { Read("ex_processar_retorno_bradesco", fixture); }
};

// Columns as in cnab240_return_test.cpp; the last detail read comes first.
// pagfor_mixed.ret, header mode 0: BW paid; item with RETORNO 'O' (ID 2 skipped); BD, which only a
// scheduling confirmation accepts; a digit at 120, so the key spans 120-135 and TIPO is "X", with HF in
// IR2; transfer 555; boleto RAST70 without payment date; boleto RAST99, whose modality has no open item (ID 7
// skipped); a key that is no number (ID 8 skipped); and as the last line a detail that is never read.
TEST_F(PagforReturn, PaymentConfirmationMatchesTitlesTransfersAndBoletos) {
    form->ModoRetorno = 1;
    ReadPagfor("pagfor_mixed.ret");
    ReadPagfor("pagfor_mixed.ret");
    const RowList expected = {
        "6||012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|12345|123,45|123,45|1|30|||"
        "BW|||||NF 123/1|D||70||",
        "5|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000000555|123,45|"
        "123,45|1|1|10/01/2026|12/01/2026|BW|||||NF 123/1|T||||",
        "4|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|0000000000012348|123,45|"
        "123,45|1|1|10/01/2026|12/01/2026|AA|HF||||NF 123/1|X||73||",
        "3|REJEITADO|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012347|"
        "123,45|123,45|1|1|10/01/2026||BD|||||NF 123/1|D||72||",
        "1|OK|012345678000199|FORNECEDOR ÁGUA LTDA|341|01234|5|12345|6|341/01234-5/12345-6|000000000012345|"
        "123,45|123,45|1|1|10/01/2026|12/01/2026|BW|||||NF 123/1|D||70||",
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(form->ModoRetorno, 0);
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(PagforReturn, SchedulingConfirmationDisablesTheButtonUnlessARowIsRejected) {
    const std::tuple<const char*, RowList, bool> cases[] = {
        // BD and HA accepted; BW without a payment date: no status, so nothing rejected.
        {"pagfor_scheduled.ret",
         {"3||012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012348|123,45|"
          "123,45|1|1|10/01/2026||BW|||||NF 123/1|D||73||",
          "2|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012347|123,45|"
          "123,45|1|1|10/01/2026|12/01/2026|00|HA||||NF 123/1|D||72||",
          "1|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012345|123,45|"
          "123,45|1|1|10/01/2026|20/01/2026|BD|||||NF 123/1|D||70||"},
         false},
        // HF accepted; AB rejected, which marks the rejection.
        {"pagfor_scheduled_rejected.ret",
         {"3|REJEITADO|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012348|"
          "123,45|123,45|1|1|10/01/2026||AB|||||NF 123/1|D||73||",
          "2|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012347|123,45|"
          "123,45|1|1|10/01/2026|12/01/2026|HF|||||NF 123/1|D||72||",
          "1|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012345|123,45|"
          "123,45|1|1|10/01/2026|12/01/2026|BD|||||NF 123/1|D||70||"},
         true},
    };
    for (const auto& [fixture, expected, enabled] : cases) {
        form->ModoRetorno = 0;
        form->b_processa->SetEnabled(!enabled);
        ReadPagfor(fixture);
        EXPECT_EQ(Rows(), expected) << fixture;
        EXPECT_EQ(form->Label8->Caption(), "Confirmação de Agendamento") << fixture;
        EXPECT_EQ(form->ModoRetorno, 1) << fixture;
        EXPECT_EQ(form->b_processa->Enabled(), enabled) << fixture;
    }
}

TEST_F(PagforReturn, RemittanceFileIsRefusedBeforeTheModeIsSet) {
    ReadPagfor("pagfor_mixed.ret");
    form->Label8->SetCaption("antes");
    form->ModoRetorno = 7;
    form->b_processa->SetEnabled(true);
    try {
        ReadPagfor("pagfor_remessa.ret");
        ADD_FAILURE() << "a remittance file was read";
    } catch (const rtl::EAbort&) {
    }
    EXPECT_EQ(user.MessageTexts(),
              std::vector<std::string>{"Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"});
    EXPECT_EQ(user.Messages().at(0).type, ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_EQ(form->Label8->Caption(), "antes");
    EXPECT_EQ(form->ModoRetorno, 7);
    EXPECT_TRUE(form->b_processa->Enabled());
}

TEST_F(PagforReturn, ShortLines) {
    // A detail cut after its amounts: no codes and no payment date, so rejected; LF line ends.
    ReadPagfor("pagfor_short.ret");
    EXPECT_EQ(Rows(), RowList{"1|REJEITADO|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|"
                              "000000000012345|123,45|123,45|||10/01/2026||||||||D||70||"});
    EXPECT_TRUE(form->b_processa->Enabled());
}

// A reading that stops keeps the rows posted before it, leaves no half-filled row and disables the button.
TEST_F(PagforReturn, ConversionErrorsEndTheReading) {
    const std::tuple<const char*, const char*, RowList> cases[] = {
        // A header too short for the file-kind digit, or no header at all: no remittance message, no row.
        {"pagfor_short_header.ret",
         "Arquivo de retorno, linha 1: o tipo de arquivo '' (posição 68) não é um número",
         {}},
        {"empty.ret", "Arquivo de retorno, linha 1: o tipo de arquivo '' (posição 68) não é um número", {}},
        {"pagfor_bad_payment_date.ret",
         "Arquivo de retorno, linha 3: '20261340' não é uma data válida",
         {"1|OK|012345678000199|FORNECEDOR PAGFOR|341|01234|5|12345|6|341/01234-5/12345-6|000000000012345|123,45|"
          "123,45|1|1|10/01/2026|12/01/2026|BW|||||NF 123/1|D||70||"}},
        {"pagfor_bad_amount.ret", "Arquivo de retorno, linha 2: '00000000001X3,45' não é um valor válido", {}},
    };
    for (const auto& [fixture, message, expected] : cases) {
        ExpectStopped("ex_processar_retorno_bradesco", fixture, message, expected);
        EXPECT_TRUE(user.MessageTexts().empty()) << fixture;
    }
}

} // namespace
