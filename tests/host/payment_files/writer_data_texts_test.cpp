// Every payment writer on its demo payment, with texts and document numbers as the ERP may hold them: a name in
// decomposed Unicode or with letters Windows-1252 lacks, a character no bank file can carry (in an item's field and in
// a field of Q_Parametro), an alphanumeric CNPJ (as CGC_FORNECEDOR and as CNPJ_FAVORECIDO) and a punctuated CPF. Guards
// the writers that used to write "?" for such characters, drop the letters of a CNPJ and write zeros for a punctuated
// CPF, and mark the payment sent.
#include "host/demo_bank_payments.h"
#include "platform/rtl/text.h"
#include "tests/host/payment_files/payment_fixture.h"

#include <ostream>

namespace {

using hosttest::PaymentScreen;

struct Writer {
    const char* writer;           // the export's suffix
    const char* cpf;              // how the file carries the CPF 529.982.247-25
    const char* itemRefusal;      // where the refusal of "Ł" in the suppliers' name finds it
    const char* parametroRefusal; // where the refusal of "Ł" in a field of Q_Parametro finds it
    // The field of Q_Parametro given the "Ł": the company's name, or what the writer carries of the account.
    const char* parametroChange = "UPDATE VALMO_FIS.EMPRESA SET RAZAO_SOCIAL = '\u0141\u00F3d\u017A Pagadora SA'";
};

void PrintTo(const Writer& w, std::ostream* out) { *out << w.writer; }

// clang-format off
const Writer kWriters[] = {
    {"cnab240", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 2101, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"itau", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 1701, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"bradescocnab240", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 2001, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"brasil", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 1501, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"santander", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 1901, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"bradesco", "529982247000025",
     "no campo nome_favorecido (RAZAO_SOCIAL_FORNECEDOR) da linha 2 do arquivo (título 1101, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"safra", "00052998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FORNECEDOR) da linha 2 do arquivo (título 1201, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"citibank", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 1 do arquivo (título 1401, fornecedor 102)",
     "no campo conta_pagadora (NUMERO_CONTA) da linha 1 do arquivo",
     "UPDATE VALMO_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '12\u014145'"},
    {"unibanco", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 2 do arquivo (título 1301, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"real", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 1801, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
    {"hsbc", "52998224725",
     "no campo nome_favorecido (RAZAO_SOCIAL_FAVORECIDO) da linha 3 do arquivo (título 1601, fornecedor 102)",
     "no campo nome_empresa (RAZAO_SOCIAL_EMPRESA) da linha 1 do arquivo"},
};
// clang-format on

class WriterDataTexts : public PaymentScreen, public testing::WithParamInterface<Writer> {
protected:
    WriterDataTexts() {
        for (const host::DemoBankPayment& demo : host::DemoBankPayments())
            if (std::string(demo.writer) == GetParam().writer) payment_ = demo.payment;
        EXPECT_NE(payment_, 0) << "no demo payment for " << GetParam().writer;
        const std::string first = "SELECT %s FROM VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO WHERE "
                                  "SEQUENCIAL_PAGAMENTO = " +
                                  Key() + " AND TIPO = 'D' ORDER BY SEQUENCIAL_ITEM_PAGAMENTO";
        supplier_ = Value(Replaced(first, "CODIGO_FORNECEDOR"));
        modality_ = Value(Replaced(first, "ID_TITULO_PAGAR_MODALIDADE"));
    }

    static std::string Replaced(std::string text, const std::string& column) {
        return text.replace(text.find("%s"), 2, column);
    }

    std::string Key() const { return std::to_string(payment_); }
    std::string Export() const { return std::string("ex_gera_pagamento_eletronico_") + GetParam().writer; }

    // Sends the payment expecting its file; returns the file's bytes and leaves the payment as before.
    std::string SendForItsFile() {
        EXPECT_TRUE(Send(payment_, Export()));
        EXPECT_EQ(Situacao(payment_), "E/" + hosttest::DayPrefix() + "00");
        if (Files().size() != 1u) {
            ADD_FAILURE() << "no file";
            return {};
        }
        const std::string file = ReadFile(Folder() + Files()[0]);
        std::filesystem::remove(Folder() + Files()[0]);
        Change("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', "
               "NOME_ARQUIVO = NULL; "
               "UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET "
               "SEQUENCIAL_PAGA_ELETRONICO = 0");
        return file;
    }

    void NameAllSuppliers(const std::string& name) {
        Exec("UPDATE VALMO_MAT.FORNECEDOR SET RAZAO_SOCIAL = '" + name + "'");
    }

    int payment_ = 0;
    std::string supplier_; // the supplier of the payment's first title
    std::string modality_; // the first title's ID_TITULO_PAGAR_MODALIDADE
};

// A decomposed name is cut, cleaned and written as its composed form; a letter that Windows-1252 lacks as its base
// letter. Either way the file is the one of the plain name, without a "?".
TEST_P(WriterDataTexts, NamesAreWrittenAsTheirComposedFormAndBaseLetters) {
    const struct {
        const char* stored;
        const char* plain;
    } cases[] = {
        {"Sa\u0303o Joa\u0303o Come\u0301rcio de Pec\u0327as", "São João Comércio de Peças"},
        {"C\u01CEsa \u0150rla Distribuidora", "Casa Orla Distribuidora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        NameAllSuppliers(c.plain);
        user.Expect(" gerado");
        const std::string expected = SendForItsFile();
        NameAllSuppliers(c.stored);
        user.Expect(" gerado");
        const std::string written = SendForItsFile();
        EXPECT_EQ(written, expected);
        EXPECT_EQ(written.find('?'), std::string::npos);
        const std::string upper = rtl::Utf8ToCp1252(rtl::AnsiUpperCase(c.plain));
        const bool carried = expected.find(rtl::Utf8ToCp1252(c.plain).substr(0, 12)) != std::string::npos ||
                             expected.find("SAO JOAO COM") != std::string::npos ||
                             expected.find(upper.substr(0, 12)) != std::string::npos;
        EXPECT_TRUE(carried) << "the name does not reach the file";
    }
    EXPECT_EQ(user.Problems(), "");
}

// A character with no byte in Windows-1252 and no base letter stops the write: no file under any name, the payment
// unsent, the refusal naming the character, the field, its column, the line and (for an item) the title and supplier.
TEST_P(WriterDataTexts, ACharacterNoBankFileCanCarryStopsTheWrite) {
    const struct {
        std::string change;
        std::string refusal;
    } cases[] = {
        {"UPDATE VALMO_MAT.FORNECEDOR SET RAZAO_SOCIAL = '\u0141\u00F3d\u017A Com\u00E9rcio'", GetParam().itemRefusal},
        {GetParam().parametroChange, GetParam().parametroRefusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Change(c.change);
        user.Expect("Caractere inválido (\u0141, U+0141) " + c.refusal +
                    ".\rCorrija o cadastro e tente gerá-lo novamente!");
        EXPECT_FALSE(Send(payment_, Export()));
        EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtError);
        EXPECT_EQ(user.Messages().back().text.rfind("Caractere inválido (\u0141, U+0141) no campo ", 0), 0u)
            << user.Messages().back().text;
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situacao(payment_), "A/");
        EXPECT_EQ(Contadores(), "0-0");
        Change("UPDATE VALMO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'Fornecedor'; "
               "UPDATE VALMO_FIS.EMPRESA SET RAZAO_SOCIAL = 'Empresa'");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A CNPJ with letters is logged once per item and number, whether the supplier's own (CGC_FORNECEDOR, which the
// switch's test of most writers already logs) or the favoured party's (CNPJ_FAVORECIDO), and the log stops the writer
// before any file: one row for each item that carries it, with the item's own title and supplier. One with right check
// digits is named as alphanumeric, one with a wrong check digit, or a person's, as invalid.
class AlphanumericCnpj : public WriterDataTexts {
protected:
    static constexpr const char* kCnpj = "12ABC34501DE35";
    static constexpr const char* kWrongDigit = "12ABC34501DE36";

    void ExpectLogged(const std::string& cnpj) {
        const std::string invalid = " está inválido!";
        const std::string company =
            cnpj == kCnpj ? " é alfanumérico; este arquivo só aceita CNPJ numérico." : invalid;
        std::vector<std::string> expected;
        db::TQuery items(nullptr);
        items.SetDatabase(&database);
        items.SQL().SetText("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || "
                            "CASE WHEN CGC_FORNECEDOR = '" +
                            cnpj + "' AND TIPO_PESSOA = 'F' OR CGC_FORNECEDOR <> '" + cnpj +
                            "' AND TIPO_PESSOA_FAVORECIDO = 'F' THEN 'CPF " + cnpj + invalid + "' ELSE 'CNPJ " +
                            cnpj + company +
                            "' END FROM VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO WHERE "
                            "SEQUENCIAL_PAGAMENTO = " +
                            Key() + " AND '" + cnpj +
                            "' IN (CGC_FORNECEDOR, CNPJ_FAVORECIDO) "
                            "ORDER BY SEQUENCIAL_ITEM_PAGAMENTO");
        items.Open();
        for (items.First(); !items.Eof(); items.Next())
            expected.push_back(items.Fields()[0].AsString());
        ASSERT_FALSE(expected.empty());
        ExpectLogStopsTheWriter(payment_, Export(), expected);
    }
};

TEST_P(AlphanumericCnpj, AsTheSuppliersNumber) {
    Exec(std::string("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '") + kCnpj +
         "' WHERE CODIGO_FORNECEDOR = " + supplier_);
    ExpectLogged(kCnpj);
}

TEST_P(AlphanumericCnpj, AsTheSuppliersNumberWithAWrongCheckDigit) {
    Exec(std::string("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '") + kWrongDigit +
         "' WHERE CODIGO_FORNECEDOR = " + supplier_);
    ExpectLogged(kWrongDigit);
}

TEST_P(AlphanumericCnpj, AsTheFavouredPartysNumber) {
    Change(std::string("INSERT INTO VALMO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, "
                       "RAZAO_SOCIAL, CGC_CPF, TIPO_PESSOA) "
                       "VALUES (190, 'Favorecida', '") +
           kCnpj +
           "', 'J'); "
           "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET "
           "CODIGO_FORNECEDOR_FAVORECIDO = 190 "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = " +
           modality_);
    ExpectLogged(kCnpj);
}

// A CPF stored with its punctuation reaches the file as its digits (Pagfor: the nine digits, "0000", the check digits;
// Safra: the eleven digits zero-filled to 14).
TEST_P(WriterDataTexts, APunctuatedCpfIsWrittenAsItsDigits) {
    Change("UPDATE VALMO_MAT.FORNECEDOR SET CGC_CPF = '529.982.247-25', "
           "TIPO_PESSOA = 'F' WHERE CODIGO_FORNECEDOR = " +
           supplier_ +
           "; UPDATE VALMO_MAT.FORNECEDOR_ENDERECO SET TIPO_PESSOA = 'F' WHERE "
           "CODIGO_FORNECEDOR = " +
           supplier_);
    user.Expect(" gerado");
    const std::string file = SendForItsFile();
    EXPECT_NE(file.find(GetParam().cpf), std::string::npos) << file;
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

std::string WriterName(const testing::TestParamInfo<Writer>& info) { return info.param.writer; }
INSTANTIATE_TEST_SUITE_P(Writers, WriterDataTexts, testing::ValuesIn(kWriters), WriterName);
INSTANTIATE_TEST_SUITE_P(Writers, AlphanumericCnpj, testing::ValuesIn(kWriters), WriterName);

} // namespace
