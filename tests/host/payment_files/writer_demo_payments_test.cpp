// Each payment writer's demo payment on the host's payment-sending screen: the bank and layout its file check
// reads, every column the writers read of the payment, the paying account and the items, the account's own
// parameters filled, each batch reopened as that writer reopens it and finding its items, the forms of
// payment that writer knows and a transfer with its transfer item. Also the return screen's item query.
#include "host/demo_bank_payments.h"
#include "host/demo_data.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/return_form/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// How a writer reopens its items for one batch of Q_Lote.
enum class Batches {
    // Batch is not called with this value: the test returns once the single pass and the file
    // number are checked. Batch has no case for it, so it would end in the branch that adds the
    // padded purpose line.
    None,                // one pass over all items
    // The "is null" line is needed because an SQL comparison with null is never true, so items
    // without a purpose could not be found through a parameter.
    ModalityThenPurpose, // a null FINALIDADE_DOC selects the items without one
    // With "=" alone, items without a purpose cannot be found, so a batch of such items comes back
    // empty and fails the test. The demo payments of these writers therefore need a purpose in
    // every batch.
    PurposeThenModality, // FINALIDADE_DOC compared with "="
    // The blanks follow the parameter inside the SQL text, so they do not change which rows are
    // selected; they keep the text the same as the writer's own.
    PurposeThenModalitySantander, // the same, its first line padded with blanks
};

// One row is one run of the test below. The rows with the layout "CNAB 240" carry a way of
// reopening batches; the rows with other layouts have Batches::None.
struct Writer {
    // Compared as text with the writer name in DemoBankPayments(), so both spellings must agree;
    // Payment() turns a mismatch into a test failure.
    const char* writer;
    // The bank alone does not tell the writers apart: 237 stands in both the bradescocnab240 and
    // the bradesco rows, and only the layout differs between them.
    int bank;
    // Compared character by character with LEIAUTE_PAGFOR, so a changed blank or letter in the
    // demo account fails the test.
    const char* layout;
    Batches batches;
    // Kept as text because the leading zeros count and some codes are letters, such as "073" and
    // "CC". The demo payment needs at least one item of each; items of further modalities do not
    // fail the test.
    std::vector<std::string> modalities;
    // These must be non-null, not just present as columns. A name added here belongs in kParametro
    // too, which checks that the column exists before its value is read. An empty list makes no
    // such demand.
    std::vector<const char*> parameters; // the account's own parameters the writer writes, filled
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Writer. Without it a failing run would print the bytes of the struct instead of the writer's
// name.
void PrintTo(const Writer& w, std::ostream* out) { *out << w.writer; }

// The table is built on the first call and then shared, so it is ready whenever GoogleTest asks
// for the rows while registering the tests.
const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"cnab240",
         104,
         "CNAB 240",
         Batches::ModalityThenPurpose,
         {"01", "03", "05", "41", "43", "30", "31", "11", "16", "17", "18"},
         {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "DENSIDADE_GRAVACAO_PAGFOR", "CODIGO_CONVENIO_PAGAMENTO"}},
        {"bradescocnab240",
         237,
         "CNAB 240",
         Batches::ModalityThenPurpose,
         {"01", "02", "03", "41", "43", "44", "45", "47", "30", "31", "11", "16", "17", "18", "21", "22", "23", "24"},
         {"CODIGO_CONVENIO_PAGAMENTO"}},
        {"brasil",
         1,
         "CNAB 240",
         Batches::ModalityThenPurpose,
         {"01", "02", "03", "04", "05", "10", "30", "31", "16", "17", "18", "21", "22", "23", "24"},
         {"CODIGO_CONVENIO_PAGAMENTO"}},
        {"itau",
         341,
         "CNAB 240",
         Batches::PurposeThenModality,
         {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45", "47",
          "30", "31", "13", "19", "28", "17", "16", "18", "22", "25", "27"},
         {}},
        {"real",
         356,
         "CNAB 240",
         Batches::PurposeThenModality,
         {"01", "03", "05", "41", "30", "31", "11", "16", "17", "18", "22", "23", "24", "25", "26", "27"},
         {}},
        {"hsbc",
         399,
         "CNAB 240",
         Batches::PurposeThenModality,
         {"01", "02", "03", "05", "07", "30", "31", "34"},
         {"IDENTIFICACAO_EMPRESA", "NUMERO_CONTA_HSBC", "DIGITO_CONTA_HSBC", "BANCO"}},
        {"santander",
         33,
         "CNAB 240",
         Batches::PurposeThenModalitySantander,
         {"01", "03", "05", "10", "20", "35", "30", "31", "16", "17", "18", "22", "23", "24", "25", "26", "27", "11"},
         {"IDENTIFICACAO_EMPRESA", "CODIGO_CONVENIO_SANTANDER"}},
        {"citibank", 745, "CNAB 600", Batches::None, {"073"}, {}},
        {"unibanco", 409, "CNAB 320", Batches::None, {"01", "02", "03", "04", "05", "06", "07", "30", "31"}, {}},
        {"bradesco",
         237,
         "CNAB 500",
         Batches::None,
         {"01", "02", "03", "05", "07", "08", "30", "31"},
         {"IDENTIFICACAO_EMPRESA", "CONTA_COMPLEMENTAR"}},
        {"safra",
         422,
         "CNAB 400",
         Batches::None,
         {"CC", "DOC", "TED", "CHQ", "COB", "CAB"},
         {"IDENTIFICACAO_EMPRESA", "BANCO"}},
    };
    return writers;
}

// What the writers and the file check read of the payment, the paying account and the items.
const std::vector<const char*> kPagamento = {
    "SEQUENCIAL_PAGAMENTO", "DATA_PAGAMENTO", "NUMERO_PAGAMENTO",          "RAZAO_SOCIAL_EMPRESA",  "CODIGO_BANCO",
    "LEIAUTE_PAGFOR",       "REMESSA_PIX",    "SEQUENCIAL_CONTA_CORRENTE", "DATA_PAGAMENTO_ARQUIVO"};
// The columns needed by the different writers taken together. Each one must exist whichever writer
// is tested, but only those in the row's own parameters must be filled, so NUMERO_CONTA_HSBC may
// be null outside the hsbc row.
const std::vector<const char*> kParametro = {"DIRETORIO_ARQUIVO_REMESSA",
                                             "CODIGO_BANCO",
                                             "BANCO",
                                             "TIPO_INSCRICAO_EMPRESA",
                                             "CNPJ_EMPRESA",
                                             "CODIGO_CONVENIO_PAGAMENTO",
                                             "CODIGO_AGENCIA",
                                             "DIGITO_AGENCIA",
                                             "NUMERO_CONTA",
                                             "DIGITO_CONTA",
                                             "RAZAO_SOCIAL_EMPRESA",
                                             "ENDERECO",
                                             "CIDADE",
                                             "CEP",
                                             "COMPLEMENTO_CEP",
                                             "UF",
                                             "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                                             "DENSIDADE_GRAVACAO_PAGFOR",
                                             "IDENTIFICACAO_EMPRESA",
                                             "NUMERO_CONTA_HSBC",
                                             "DIGITO_CONTA_HSBC",
                                             "CODIGO_CONVENIO_SANTANDER",
                                             "CONTA_COMPLEMENTAR"};
// Checked as soon as Q_Lote is open, because the batch loop then reads MODALIDADE_PAGAMENTO and
// FINALIDADE_DOC by name from each of its rows.
const std::vector<const char*> kLote = {"NUMERO_LOTE", "QTDE_LOTES", "MODALIDADE_PAGAMENTO", "FINALIDADE_DOC"};
// Only the presence of these columns is checked here, so a null value passes. The values of some
// of them, such as DIAS_ATRASO and CPF_FORNECEDOR, are compared by the ItemQuery tests further
// down.
const std::vector<const char*> kArquivo = {"TIPO",
                                           "SEQUENCIAL_ITEM_PAGAMENTO",
                                           "SEQUENCIAL_TITULO_PAGAR",
                                           "ID_TITULO_PAGAR_MODALIDADE",
                                           "CODIGO_FORNECEDOR",
                                           "CGC_FORNECEDOR",
                                           "MODALIDADE_PAGAMENTO",
                                           "DESCRICAO_MODALIDADE",
                                           "FINALIDADE_DOC",
                                           "NUMERO_TITULO",
                                           "NUMERO_TITULO_BANCO",
                                           "TIPO_DOCUMENTO",
                                           "VALOR_TOTAL",
                                           "QTD_PAGAMENTOS",
                                           "VALOR_BRUTO",
                                           "VALOR_DOCUMENTO",
                                           "ABATIMENTO",
                                           "DESPESAS",
                                           "TAXA_BOLETO",
                                           "VALOR_MORA",
                                           "MORA_DIARIA",
                                           "MULTA",
                                           "DIAS_ATRASO",
                                           "DESCONTO",
                                           "TIPO_DESCONTO",
                                           "DATA_DESCONTO1",
                                           "DATA_DESCONTO",
                                           "DESCONTO_DIARIO",
                                           "DATA_EMISSAO",
                                           "DATA_VENCIMENTO",
                                           "DATA_VENCIMENTO_ORIGINAL",
                                           "DATA_VENCIMENTO_SEM_FORMATO",
                                           "DATA_PAGAMENTO_SEM_FORMATO",
                                           "CODIGO_COMPENSACAO",
                                           "COMP_TIPO_SERVICO",
                                           "CODIGO_BANCO_FORNECEDOR",
                                           "NOME_BANCO_FORNECEDOR",
                                           "CODIGO_ISPB",
                                           "CODIGO_AGENCIA_FORNECEDOR",
                                           "DIGITO_AGENCIA_FORNECEDOR",
                                           "CONTA_CORRENTE",
                                           "DIGITO_CONTA_CORRENTE",
                                           "CONTA_CORRENTE_HSBC",
                                           "DIGITO_CONTA_CORRENTE_HSBC",
                                           "TIPO_CONTA",
                                           "TIPO_CONTA_TITULO_PAGAR",
                                           "TIPO_PESSOA",
                                           "RAZAO_SOCIAL_FORNECEDOR",
                                           "CPF_FORNECEDOR",
                                           "RAZAO_SOCIAL_FAVORECIDO",
                                           "TIPO_PESSOA_FAVORECIDO",
                                           "CNPJ_FAVORECIDO",
                                           "CPF_FAVORECIDO",
                                           "ENDERECO_FORNECEDOR",
                                           "BAIRRO_FORNECEDOR",
                                           "CIDADE_FORNECEDOR",
                                           "CEP_FORNECEDOR",
                                           "UF_FORNECEDOR",
                                           "EMAIL_FORNECEDOR",
                                           "FONE_FORNECEDOR",
                                           "TIPO_CHAVE",
                                           "CHAVE_PIX",
                                           "PIX_QRCODE",
                                           "INFORMACAO_PIX",
                                           "CARTEIRA",
                                           "NOSSO_NUMERO",
                                           "CAMPO_LIVRE",
                                           "DIGITO_CODIGO_BARRA",
                                           "CODIGO_INDICE",
                                           "FATOR_VENCIMENTO",
                                           "MOEDA",
                                           "RECONHECIMENTO_DIVIDA",
                                           "CODIGO_MOTIVO_ALEGACAO",
                                           "CODIGO_RASTREAMENTO",
                                           "LINHA_DIGITAVEL_BOLETO",
                                           "CODIGO_BARRA_BOLETO",
                                           "DATA_VENCIMENTO_BOLETO",
                                           "DATA_PAGAMENTO_BOLETO",
                                           "TIPO_PESSOA_PAGADOR",
                                           "CNPJ_CPF_PAGADOR",
                                           "RAZAO_SOCIAL_PAGADOR",
                                           "TIPO_PESSOA_SACADOR",
                                           "CNPJ_CPF_SACADOR",
                                           "RAZAO_SOCIAL_SACADOR",
                                           "PAGAMENTO_FGTS",
                                           "NUMERO_LACRE_CONECT_SOCIAL",
                                           "DIGITO_LACRE_CONECT_SOCIAL",
                                           "ID_FGTS",
                                           "NOME_CONTRIBUINTE",
                                           "CODIGO_RECEITA_TRIBUTO",
                                           "TIPO_CONTRIBUINTE",
                                           "ID_CONTRIBUINTE",
                                           "EXERCICIO",
                                           "NUMERO_REFERENCIA_TRIBUTO",
                                           "VALOR_OUTRAS_ENTIDADES",
                                           "VALOR_RECEITA_BRUTA_ACUMULADA",
                                           "CODIGO_PARAMETRO_PAG_INSS",
                                           "VALOR_HONORARIO",
                                           "INSCRICAO_ESTADUAL_TRIBUTO",
                                           "CODIGO_DIVIDA_ATIVA",
                                           "NUMERO_PARCELA_NOTIFICACAO",
                                           "RENAVAM",
                                           "NOVO_RENAVAM",
                                           "PLACA",
                                           "UNIDADE_FEDERATIVA",
                                           "CODIGO_MUNICIPIO",
                                           "INDICATIVO_FORMA_PAGAMENTO",
                                           "CODIGO_FILIAL",
                                           "INSTRUCAO",
                                           "OBSERVACAO_PAGFOR",
                                           "HORA_CONSULTA_SALDO",
                                           "ORIGEM"};

// Base of the three fixtures. It does not derive from testing::Test itself, so it can be joined
// with either the plain or the parameterised GoogleTest base. GoogleTest makes a new fixture
// object for each test, so one test's changes do not reach the next.
class DemoDatabase {
protected:
    DemoDatabase() {
        // The database must be open before the demo rows can go in. Being in memory, it leaves no
        // file behind and starts empty for each test.
        host::OpenHostDatabase(database, ":memory:");
        host::FillDemoDatabase(database);
    }

    // Members are constructed in this order and destroyed in reverse, so the scripted driver
    // exists before the application and is still there while the application goes away.
    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase database{nullptr};
};

class WriterDemoPayment : public DemoDatabase, public testing::TestWithParam<Writer> {
protected:
    // The DemoDatabase part is constructed first, so the form is bound to a database that is
    // already open and filled. No payment is opened yet; the test does that through AbrePagamento.
    WriterDemoPayment() {
        // The form is created for the application and only pointed to here; the fixture does not
        // delete it.
        envio = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application);
        envio->BindDatabase(database);
    }

    // Takes the first entry whose name matches. ADD_FAILURE is used since a function that returns
    // a value cannot use the fatal FAIL(); it does not stop the test, which goes on with payment 0
    // and is reported as failed in the end.
    static int Payment(const char* writer) {
        for (const host::DemoBankPayment& b : host::DemoBankPayments())
            if (std::string(b.writer) == writer) return b.payment;
        ADD_FAILURE() << "no demo payment for " << writer;
        return 0;
    }

    // Reopens Q_Arquivo from SQL_Arquivo with the writer's lines for the current batch of Q_Lote.
    db::TQuery& Batch(Batches batches) {
        // The result is the form's one Q_Arquivo, not a copy: each call throws away the rows of
        // the call before, so a batch must be read to its end before the next one is opened.
        db::TQuery& arquivo = *envio->Q_Arquivo;
        db::TQuery& lote = *envio->Q_Lote;
        // Read once because it decides two things that must agree: which line is added to the SQL,
        // and whether :FINALIDADE_DOC gets a value. A null purpose is taken as empty text.
        const std::string finalidade = lote.FieldByName("FINALIDADE_DOC").AsString();
        arquivo.Close();
        // Starts again from the bare text each time. Adding to the text left by the previous batch
        // would pile up a second WHERE.
        arquivo.SQL().SetText(envio->SQL_Arquivo);
        if (batches == Batches::ModalityThenPurpose) {
            arquivo.SQL().Add("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
            // For modality "01" without a purpose the two lines select V.MODALIDADE_PAGAMENTO =
            // '01' AND V.FINALIDADE_DOC is null; with a purpose the second line compares with the
            // parameter instead.
            arquivo.SQL().Add(finalidade.empty() ? "  AND V.FINALIDADE_DOC is null "
                                                 : "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ");
        } else {
            // The purpose comes first here and the modality second. The order does not change the
            // rows found, but the text follows the writer's.
            arquivo.SQL().Add(batches == Batches::PurposeThenModality
                                  ? "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"
                                  : "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             ");
            arquivo.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
        }
        // The values are set after the text is complete, because the lines just added bring in
        // parameters of their own and the text was replaced as a whole.
        Bind(arquivo);
        arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
        // Skipped for an empty purpose, since the "is null" line contains no :FINALIDADE_DOC to
        // set.
        if (!finalidade.empty()) arquivo.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
        arquivo.Open();
        return arquivo;
    }

    // Sets the two parameters shared by the full pass and the batches. They come from the current
    // row of Q_Pagamento, so AbrePagamento must have run before.
    void Bind(db::TQuery& arquivo) {
        arquivo.ParamByName("SEQUENCIAL_PAGAMENTO")
            .SetAsFloat(envio->Q_Pagamento->FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
        arquivo.ParamByName("DATA_PAGAMENTO").SetAsDate(envio->Q_Pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime());
    }

    // Uses FindField, whose null result marks a missing column, and a non-fatal EXPECT, so one run
    // lists all the missing columns together with the query's name.
    static void ExpectColumns(db::TQuery& query, const std::vector<const char*>& columns) {
        for (const char* column : columns)
            EXPECT_NE(query.FindField(column), nullptr) << query.Name() << " lacks " << column;
    }

    host::TF_Enviar_Pagamento_Banco* envio = nullptr;
};

// Goes from the whole to the parts: the payment and account first, then all items in one pass, the
// day's file number, and last the items batch by batch. The full pass must precede the batches
// because both use Q_Arquivo and the item count is compared at the end.
TEST_P(WriterDemoPayment, OffersWhatTheWriterReadsForEveryFormOfPaymentItKnows) {
    const Writer& w = GetParam();
    // Comes first because the payment and account queries read below, and the values Bind takes,
    // belong to the payment opened here.
    envio->AbrePagamento(Payment(w.writer));
    db::TQuery& pagamento = *envio->Q_Pagamento;
    db::TQuery& parametro = *envio->Q_Parametro;
    ExpectColumns(pagamento, kPagamento);
    ExpectColumns(parametro, kParametro);
    EXPECT_EQ(pagamento.FieldByName("CODIGO_BANCO").AsInteger(), w.bank);
    EXPECT_EQ(pagamento.FieldByName("LEIAUTE_PAGFOR").AsString(), w.layout);
    for (const char* column : w.parameters)
        EXPECT_FALSE(parametro.FieldByName(column).IsNull()) << column;

    db::TQuery& arquivo = *envio->Q_Arquivo;
    // No WHERE is added for this pass, so the query runs with the text it has after AbrePagamento
    // and yields the items of all modalities together.
    Bind(arquivo);
    arquivo.Open();
    ExpectColumns(arquivo, kArquivo);
    std::set<std::string> modalities;
    int transfers = 0, items = 0;
    // The item count rises in the loop's step, once for each row passed, whatever its type; it is
    // the total the batches must reach later.
    for (arquivo.First(); !arquivo.Eof(); arquivo.Next(), ++items) {
        modalities.insert(arquivo.FieldByName("MODALIDADE_PAGAMENTO").AsString());
        // TIPO "T" marks a transfer item. The demo payment must contain at least one, so that this
        // kind of row is covered for each writer as well as the titles.
        if (arquivo.FieldByName("TIPO").AsString() == "T") ++transfers;
    }
    for (const std::string& m : w.modalities)
        EXPECT_TRUE(modalities.contains(m)) << "no item of modality " << m;
    EXPECT_GT(transfers, 0);

    envio->Q_Remessa->Close();
    envio->Q_Remessa->ParamByName("DATA").SetAsDateTime(pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
    envio->Q_Remessa->Open();
    // Nothing has been sent in the fresh database, so the day's number is still 0.
    EXPECT_EQ(envio->Q_Remessa->FieldByName("REMESSA").AsInteger(), 0);
    // Writers without batches have had their items read in the single pass above, so there is
    // nothing left to compare.
    if (w.batches == Batches::None) return;

    db::TQuery& lote = *envio->Q_Lote;
    // Closed first so that opening it again runs the query with the payment number set below.
    lote.Close();
    lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    lote.Open();
    ExpectColumns(lote, kLote);
    int inBatches = 0;
    for (lote.First(); !lote.Eof(); lote.Next()) {
        // Names the batch in any failure inside the loop, for example "01/" for modality 01
        // without a purpose.
        SCOPED_TRACE(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString() + "/" +
                     lote.FieldByName("FINALIDADE_DOC").AsString());
        // Batch reads the modality and purpose from the row Q_Lote stands on and moves only
        // Q_Arquivo, so this loop keeps its place.
        db::TQuery& batch = Batch(w.batches);
        // Q_Lote has just listed this batch, so finding no item means that the writer's own
        // conditions miss it, as "=" does with a null purpose.
        EXPECT_FALSE(batch.IsEmpty());
        for (batch.First(); !batch.Eof(); batch.Next())
            ++inBatches;
    }
    // Catches items that fall outside the batches or into two of them. With 10 items and batches
    // of 4, 3 and 2, the sum is 9 and the test fails, although no batch was empty.
    EXPECT_EQ(inBatches, items);
}

// No name generator is given, so the tests are numbered in the order of the rows, and PrintTo
// supplies the writer's name beside the number.
INSTANTIATE_TEST_SUITE_P(Payments, WriterDemoPayment, testing::ValuesIn(Writers()));

// What the host's item query computes, for one title of a demo payment.
struct Computed {
    // Used twice: to open the payment on the screen and as SEQUENCIAL_PAGAMENTO of the item query,
    // so the title must belong to this payment.
    int payment;
    int title;
    const char* column;
    // Compared as text, so filling zeros count. The same CPF 52998224725 appears as 529982247 +
    // 0000 + 25 in payment 11 and as 000 + 52998224725 in payment 12. An empty string stands for a
    // column without a value.
    const char* value;
};

// Gives the title and the column, for example "1102 CPF_FORNECEDOR", which is enough to find the
// failing row in the list below.
void PrintTo(const Computed& c, std::ostream* out) { *out << c.title << " " << c.column; }

class ItemQuery : public DemoDatabase, public testing::TestWithParam<Computed> {};

TEST_P(ItemQuery, ComputesTheColumnsInTheFormTheWritersTakeThem) {
    const Computed& c = GetParam();
    auto& envio = ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application);
    envio.BindDatabase(database);
    envio.AbrePagamento(c.payment);
    db::TQuery& arquivo = *envio.Q_Arquivo;
    // Narrows the query to one title. This works because the text has no WHERE of its own at this
    // point; the title is an int, so it can be joined to the SQL without quotes.
    arquivo.SQL().Add("WHERE V.SEQUENCIAL_TITULO_PAGAR = " + std::to_string(c.title));
    arquivo.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(c.payment);
    // The date comes from the opened payment and not from the test row, so moving the demo
    // payment's date needs no change here, though expected values that depend on dates may.
    arquivo.ParamByName("DATA_PAGAMENTO").SetAsDate(envio.Q_Pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime());
    arquivo.Open();
    EXPECT_EQ(arquivo.FieldByName(c.column).AsString(), c.value);
}

// Payment 11 is Pagfor's (its dates as YYYYMMDD), 16 HSBC's; titles 1102 and 1603 are a person's, 1101 a
// company's; 1107 and 1606 are boletos paid two days after their due date.
INSTANTIATE_TEST_SUITE_P(
    Payments, ItemQuery,
    testing::Values(Computed{11, 1102, "CPF_FORNECEDOR", "529982247000025"},
                    // The Pagfor and Safra layouts name a favoured party only where the item has one; the
                    // Safra layout takes a CPF as its eleven digits zero-filled to 14.
                    Computed{11, 1102, "CPF_FAVORECIDO", ""}, Computed{11, 1102, "RAZAO_SOCIAL_FAVORECIDO", ""},
                    Computed{11, 1103, "CPF_FAVORECIDO", "529982247000025"},
                    Computed{11, 1103, "RAZAO_SOCIAL_FAVORECIDO", "JOAO CARLOS DE SOUZA"},
                    Computed{12, 1202, "CPF_FORNECEDOR", "00052998224725"},
                    Computed{12, 1202, "TIPO_PESSOA_FAVORECIDO", ""},
                    Computed{21, 2102, "RAZAO_SOCIAL_FAVORECIDO", "JOAO CARLOS DE SOUZA"},
                    Computed{21, 2102, "CPF_FAVORECIDO", "529982247000025"}, Computed{11, 1101, "CPF_FORNECEDOR", ""},
                    Computed{11, 1101, "DATA_VENCIMENTO", "20261216"}, Computed{11, 1101, "DATA_EMISSAO", "20261201"},
                    Computed{11, 1101, "DIAS_ATRASO", "0"}, Computed{11, 1107, "DIAS_ATRASO", "2"},
                    Computed{16, 1606, "DATA_VENCIMENTO", "14122026"}, Computed{11, 1101, "TIPO_CONTA", "1"},
                    Computed{11, 1101, "CODIGO_ISPB", "60746948"},
                    Computed{11, 1103, "NOME_BANCO_FORNECEDOR", "Banco do Brasil S.A."},
                    Computed{11, 1101, "QTD_PAGAMENTOS", "10"},
                    Computed{11, 1101, "DESCRICAO_MODALIDADE", "Crédito em conta corrente"}));

// Uses the plain testing::Test base, as there is one case and no parameter.
class ReturnScreenQuery : public DemoDatabase, public testing::Test {};

TEST_F(ReturnScreenQuery, FindsTheItemOfATitlesFormOfPayment) {
    auto& form = ui::CreateForm<host::TF_Processar_Retorno>(application);
    form.BindDatabase(database);
    db::TQuery& localiza = *form.Q_LocalizaPagamento;
    // Relies on the demo data holding an item numbered 1 for the form of payment 501; renumbering
    // the demo titles means changing both values here.
    localiza.ParamByName("id_titulo_pagar_modalidade").SetAsFloat(501);
    localiza.Open();
    EXPECT_EQ(localiza.FieldByName("sequencial_item_pagamento").AsInteger(), 1);
}

} // namespace
