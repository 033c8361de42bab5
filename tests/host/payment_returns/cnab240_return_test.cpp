// The CNAB 240 return readers through their exports on the host's return screen: the rows, caption, mode
// and process button each return file gives, and how a reading ends on an error.
#include "return_fixture.h"

#include "platform/rtl/exceptions.h"

namespace {

using hosttest::ReturnScreen;
using RowList = std::vector<std::string>;

// Columns: ID|SITUACAO|CGC|FORNECEDOR|BANCO|AGENCIA|DIGITO_AGENCIA|CONTA_CORRENTE|DIGITO_CONTA_CORRENTE|
// CAMPO_TOTAL|NUMERO_PAGAMENTO|VALOR_DOCUMENTO|VALOR_PAGAMENTO|TIPO_DOCUMENTO|FORMA_PAGAMENTO|
// DATA_VENCIMENTO|DATA_PAGAMENTO|IR1|IR2|IR3|IR4|IR5|NUMERO_TITULO|TIPO|CODIGO_BANCO|
// ID_TITULO_PAGAR_MODALIDADE|PROCESSAR|AGENDAMENTO. Rows are inserted before the current one, so the last
// detail read comes first.
//
// cnab240_mixed.ret: A paid ("00"), B, J scheduled ("BD", invalid due date, a name cut to the column's 26
// characters), J-52, O of bank 356 without payment date, N rejected ("AB", then "00"), A of an item with
// RETORNO 'O' (no row, ID 5 skipped), O of bank 033 paid, A whose key has no digit (no row, ID 7 skipped),
// J with movement "0" and bar code "520..." (a J-52 only for Bradesco), trailers.
const RowList kMixedRows = {
    "6|OK||CONCESSIONARIA OUTRA|33|||||33/CONCESSIONARIA "
    "OUTRA|00000000000000012350|7|7|0|3|25/01/2026|25/01/2026|00|||||905|D|1|75||0",
    "4|REJEITADO||RECEITA FEDERAL|1|||||1/-/-|00000000000000012349|25|25|0|3|20/01/2026||AB|00||||904|D|1|74||0",
    "3|||CONCESSIONARIA O|356|1234||1234567||356/1234-/1234567-|00000000000000012348|10|10|0|3|||00|||||903|D|1|73||",
    "2|OK||CEDENTE J COM NOME MUITO L|237|||||237/CEDENTE J COM NOME MUITO "
    "L|00000000000000012347|500|500|0|3||15/01/2026|BD|00||||902|D|1|72||1",
    "1|OK||FORNECEDOR ÁGUA "
    "LTDA|341|01234|5|12345|6|341/01234-5/12345-6|00000000000000012345|123,45|123,45|0|3|10/01/2026|12/01/"
    "2026|00|||||900|D|1|70||0",
};
const std::string kJ520Row =
    "8|OK||CEDENTE 52|520|||||520/CEDENTE 52|00000000000000012351|3|3|0|3|16/01/2026|16/01/2026|00|||||906|D|1|76||0";

RowList BrasilRows() {
    RowList rows{kJ520Row};
    rows.insert(rows.end(), kMixedRows.begin(), kMixedRows.end());
    return rows;
}

// Bradesco: the key as a number without leading zeros, and no row for the J whose bar code begins "52".
RowList BradescoRows() {
    RowList rows = kMixedRows;
    for (std::string& row : rows) {
        const size_t key = row.find("|000000000000000");
        row.erase(key + 1, 15);
    }
    return rows;
}

TEST_F(ReturnScreen, DesignStateBeforeAnyReading) {
    EXPECT_EQ(form->Caption(), "Processar Arquivo Retorno");
    EXPECT_EQ(form->Label8->Caption(), "Confirmação de Agendamento");
    EXPECT_FALSE(form->b_processa->Enabled());
    EXPECT_EQ(form->GetProperty("ModoRetorno").AsInteger(), 0);
}

TEST_F(ReturnScreen, MixedFileGivesOneRowPerMatchedDetailOnEveryRead) {
    const std::pair<const char*, RowList> cases[] = {
        {"ex_processar_retorno_brasil", BrasilRows()},
        {"ex_processar_retorno_cnab240", BrasilRows()},
        {"ex_processar_retorno_bradescocnab240", BradescoRows()},
    };
    for (const auto& [exportName, expected] : cases) {
        form->ModoRetorno = 1;
        form->b_processa->SetEnabled(false);
        Read(exportName, "cnab240_mixed.ret");
        Read(exportName, "cnab240_mixed.ret");
        EXPECT_EQ(Rows(), expected) << exportName;
        EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos");
        EXPECT_EQ(form->ModoRetorno, 0);
        EXPECT_TRUE(form->b_processa->Enabled());
    }
}

TEST_F(ReturnScreen, ShortEmptyAndHeaderlessFiles) {
    const std::pair<const char*, RowList> cases[] = {
        // LF line ends, the last line without one; a segment A cut after its amount has no codes: rejected.
        {"cnab240_short_lf.ret",
         {"1|REJEITADO||CURTO|237|00456|7|98765|4|237/00456-7/98765-4|00000000000000012345|123,45|123,45|0|41|"
          "10/01/2026|||||||900|D|1|70||0"}},
        // Three details and nothing else: the last two are not read; no batch header, no payment form.
        {"cnab240_details_only.ret",
         {"1|OK||PRIMEIRO|1|00001|1|1|1|1/00001-1/1-1|00000000000000012345|1|1|0||10/01/2026|12/01/2026|00|||||"
          "900|D|1|70||0"}},
        {"empty.ret", {}},
    };
    for (const auto& [fixture, expected] : cases) {
        form->ModoRetorno = 1;
        form->b_processa->SetEnabled(false);
        Read("ex_processar_retorno_brasil", fixture);
        EXPECT_EQ(Rows(), expected) << fixture;
        EXPECT_EQ(form->Label8->Caption(), "Confirmação de Pagamentos") << fixture;
        EXPECT_EQ(form->ModoRetorno, 0) << fixture;
        EXPECT_TRUE(form->b_processa->Enabled()) << fixture;
    }
}

// Guards the mend: a reading that stops on an error keeps the rows posted before it, leaves no half-filled
// row and disables the process button, so a partial result cannot be processed.
TEST_F(ReturnScreen, ConversionErrorEndsTheReadingNamingTheLine) {
    const RowList firstDetail = {"1|OK||BOM|341|01234|5|12345|6|341/01234-5/12345-6|00000000000000012345|123,45|"
                                 "123,45|0|3|10/01/2026|12/01/2026|00|||||900|D|1|70||0"};
    // The second detail's payment date: no date, and a byte outside ASCII, named as the file's character.
    const std::tuple<const char*, const char*, RowList> cases[] = {
        {"cnab240_bad_payment_date.ret", "Arquivo de retorno, linha 4: '32132026' não é uma data válida", firstDetail},
        {"cnab240_accented_payment_date.ret", "Arquivo de retorno, linha 4: '1é012026' não é uma data válida",
         firstDetail},
        {"cnab240_bad_amount.ret", "Arquivo de retorno, linha 3: '00000000001234X' não é um valor válido", {}},
    };
    for (const auto& [fixture, message, expected] : cases)
        ExpectStopped("ex_processar_retorno_cnab240", fixture, message, expected);
}

TEST_F(ReturnScreen, MissingFileLeavesTheRowsEmptied) {
    Read("ex_processar_retorno_brasil", "cnab240_mixed.ret");
    try {
        Read("ex_processar_retorno_brasil", "missing.ret");
        ADD_FAILURE() << "a missing file was read";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Não foi possível abrir o arquivo de retorno \"" + form->Edit2->Text() +
                                   "\": No such file or directory");
    }
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_FALSE(form->b_processa->Enabled());
}

// Guards the mend: a database error during the lookup is not taken for "no match".
TEST_F(ReturnScreen, DatabaseErrorDuringTheLookupLeavesTheReader) {
    Exec("DROP TABLE VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO");
    try {
        Read("ex_processar_retorno_bradescocnab240", "cnab240_mixed.ret");
        ADD_FAILURE() << "the lookup error was taken for no match";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "ORA-00942: table or view does not exist");
    }
    EXPECT_EQ(Rows(), RowList{});
    EXPECT_FALSE(form->b_processa->Enabled());
}

TEST_F(ReturnScreen, FormWithoutAMemberOrNoFormIsRefusedByName) {
    ui::TForm bare(nullptr);
    bare.SetName("F_Outra");
    ui::TForm* variable = &bare;
    try {
        plugin.Procedure<Export>("ex_processar_retorno_cnab240")(&variable);
        ADD_FAILURE() << "a form without Edit2 was read";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "F_Outra has no member Edit2");
    }
    variable = nullptr;
    try {
        plugin.Procedure<Export>("ex_processar_retorno_brasil")(&variable);
        ADD_FAILURE() << "no form was read";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "ex_processar_retorno_brasil: a tela de retorno não foi informada");
    }
}

} // namespace
