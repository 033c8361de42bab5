// The supplier CPF/CNPJ test of the payment writers under each writer's way of reading the switch and the
// supplier's person type: the log rows written for valid, invalid, formatted and empty documents.
#include "payment_files/document_check.h"
#include "tests/payment_files/remessa_form.h"

#include "frame/library_objects.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

using payment_files::DocumentoFornecedor;
using payment_files::LeituraChave;
using payment_files::LeituraTipoPessoa;
using payment_files::RegraDocumento;

// Items: a title of a person and of a company each with a valid, an invalid, a formatted and an empty
// document, a title whose supplier has no row (tested as a CNPJ) and a transfer with an invalid CNPJ.
const char* const kItens[] = {
    "('D', 1, 1, '11144477735')",
    "('D', 2, 1, '11144477700')",
    "('D', 3, 1, '111.444.777-35')",
    "('D', 4, 1, '111.444.777-00')",
    "('D', 5, 1, NULL)",
    "('D', 6, 2, '11222333000181')",
    "('D', 7, 2, '11222333000100')",
    "('D', 8, 2, '11.222.333/0001-81')",
    "('D', 9, 2, '11.222.333/0001-00')",
    "('D', 10, 2, NULL)",
    "('D', 11, 3, '11144477735')",
    "('T', 0, 2, '11222333000100')",
};

const std::vector<std::string> kLogLigado = {
    "2|1|CPF 11144477700 está inválido!",     "4|1|CPF 111.444.777-00 está inválido!",
    "7|2|CNPJ 11222333000100 está inválido!", "9|2|CNPJ 11.222.333/0001-00 está inválido!",
    "11|3|CNPJ 11144477735 está inválido!",
};

class DocumentCheck : public testing::Test {
protected:
    DocumentCheck() {
        frame::DataModule().Database1->SetHandle(connection.get());
        Exec("CREATE TABLE VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF NUMBER)");
        Exec("CREATE TABLE VALMO_MAT.FORNECEDOR (CODIGO_FORNECEDOR NUMBER(10), TIPO_PESSOA VARCHAR2(1))");
        Exec("INSERT INTO VALMO_MAT.FORNECEDOR VALUES (1, 'F')");
        Exec("INSERT INTO VALMO_MAT.FORNECEDOR VALUES (2, 'J')");
        Exec("CREATE TABLE VALMO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR NUMBER, CODIGO_FORNECEDOR NUMBER, "
             "OBSERVACAO VARCHAR2(400))");
        Exec("CREATE TABLE ITEM (TIPO VARCHAR2(1), SEQUENCIAL_TITULO_PAGAR NUMBER, CODIGO_FORNECEDOR NUMBER, "
             "CGC_FORNECEDOR VARCHAR2(20))");
        for (const char* item : kItens)
            Exec(std::string("INSERT INTO ITEM VALUES ") + item);
        form = std::make_unique<checktest::TF_Remessa>(nullptr);
        auto& arquivo = form->Member<db::TQuery>("Q_Arquivo");
        arquivo.SetDatabase(&dataBase);
        arquivo.SQL().SetText("SELECT * FROM ITEM ORDER BY TIPO, SEQUENCIAL_TITULO_PAGAR");
    }

    ~DocumentCheck() override { frame::DataModule().Database1->SetHandle(nullptr); }

    void Exec(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&dataBase);
        q.SQL().SetText(sql);
        q.ExecSQL();
    }

    void Chave(const char* valor) { Exec(std::string("INSERT INTO VALMO.CONFIG_VALMO VALUES (") + valor + ")"); }

    // Runs the test over every item, as a writer's item loop does.
    void Verifica(RegraDocumento regra) {
        payment_files::PaymentForms forms(*form, *form);
        DocumentoFornecedor documento(forms, "/*PRG #7990*/", regra, {});
        forms.arquivo.Open();
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
            documento.Verifica(forms);
    }

    std::vector<std::string> Log() {
        db::TQuery q(nullptr);
        q.SetDatabase(&dataBase);
        q.SQL().SetText("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                        "FROM VALMO_FIN.LOG_REMESSA_PAGFOR");
        q.Open();
        std::vector<std::string> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back(q.Fields()[0].AsString());
        return rows;
    }

    ui::ScriptedDriver user;
    std::unique_ptr<db::Connection> connection = db::Connection::Open(":memory:", "VALMO", "Default");
    db::TDatabase& dataBase = *frame::DataModule().Database1;
    std::unique_ptr<checktest::TF_Remessa> form;
};

struct Writer {
    const char* names;
    RegraDocumento regra;
};

// The writers' ways, by the writers that use each.
const Writer kWriters[] = {
    {"Itau_Santander", {LeituraChave::UmaVez, LeituraTipoPessoa::ComChaveLigada}},
    {"HSBC_Pagfor", {LeituraChave::UmaVez, LeituraTipoPessoa::TodoTitulo}},
    {"Safra", {LeituraChave::PorItem, LeituraTipoPessoa::TodoTitulo}},
    {"Citibank_Unibanco", {LeituraChave::Convertida, LeituraTipoPessoa::TodoTitulo}},
    {"Real", {LeituraChave::Convertida, LeituraTipoPessoa::ComChaveLigada}},
};

class EveryWriter : public DocumentCheck, public testing::WithParamInterface<Writer> {};

TEST_P(EveryWriter, LogsOnlyTheInvalidDocumentsOfTitlesWithTheSwitchOn) {
    Chave("1");
    Verifica(GetParam().regra);
    EXPECT_EQ(Log(), kLogLigado);
    EXPECT_EQ(user.Problems(), "");
}

TEST_P(EveryWriter, LogsNothingWithTheSwitchOffOrMissing) {
    Verifica(GetParam().regra); // no configuration row
    Chave("NULL");
    Verifica(GetParam().regra);
    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 0");
    Verifica(GetParam().regra);
    EXPECT_EQ(Log(), std::vector<std::string>{});
}

// Those that read the person type for every title fail on a missing supplier table even with the switch
// off; the others never read it then.
TEST_P(EveryWriter, ReadsThePersonTypeWithTheSwitchOffOnlyWhereTheWriterDoes) {
    Chave("0");
    Exec("DROP TABLE VALMO_MAT.FORNECEDOR");
    if (GetParam().regra.tipoPessoa == LeituraTipoPessoa::TodoTitulo)
        EXPECT_ANY_THROW(Verifica(GetParam().regra));
    else
        EXPECT_NO_THROW(Verifica(GetParam().regra));
}

TEST_P(EveryWriter, ASwitchThatIsNoWholeNumberFailsOnlyWhereTheWriterConvertsIt) {
    Chave("1.5");
    if (GetParam().regra.chave == LeituraChave::Convertida) {
        try {
            Verifica(GetParam().regra);
            ADD_FAILURE() << "no conversion error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'1,5' is not a valid integer value");
        }
    } else {
        Verifica(GetParam().regra);
        EXPECT_EQ(Log(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) { return info.param.names; });

// Guards the mend: an alphanumeric CNPJ with right check digits, the supplier's or the favoured's, on a title
// or a transfer, with or without its punctuation, is logged as a number these files cannot carry, with the
// switch on or off; one with a wrong
// check digit, and a CPF with a letter, stay invalid; a CNPJ of digits alone is left to the switch's test.
TEST_P(EveryWriter, AnAlphanumericCnpjWithRightCheckDigitsIsLoggedAsOneTheFileCannotCarry) {
    Exec("CREATE TABLE ITEM_ALFA (TIPO VARCHAR2(1), SEQUENCIAL_TITULO_PAGAR NUMBER, CODIGO_FORNECEDOR NUMBER, "
         "CGC_FORNECEDOR VARCHAR2(20), TIPO_PESSOA VARCHAR2(1), CNPJ_FAVORECIDO VARCHAR2(20), "
         "TIPO_PESSOA_FAVORECIDO VARCHAR2(1))");
    for (const char* item : {"('D', 21, 2, '12ABC34501DE35', 'J', NULL, NULL)",
                             "('D', 22, 2, '12ABC34501DE36', 'J', NULL, NULL)",
                             "('D', 23, 2, '11222333000100', 'J', NULL, NULL)",
                             "('D', 24, 1, '1114447773A', 'F', NULL, NULL)",
                             "('D', 25, 1, '12ABC34501DE35', 'F', NULL, NULL)",
                             "('D', 26, 2, '11222333000181', 'J', '12ABC34501DE36', 'J')",
                             "('D', 27, 2, '12.ABC.345/01DE-35', 'J', NULL, NULL)",
                             "('T', 0, 2, NULL, NULL, '12ABC34501DE35', 'J')"})
        Exec(std::string("INSERT INTO ITEM_ALFA VALUES ") + item);
    form->Member<db::TQuery>("Q_Arquivo").SQL().SetText(
        "SELECT * FROM ITEM_ALFA ORDER BY TIPO, SEQUENCIAL_TITULO_PAGAR");
    const std::string alfanumerico = "CNPJ 12ABC34501DE35 é alfanumérico; este arquivo só aceita CNPJ numérico.";
    const std::vector<std::string> desligada = {
        "21|2|" + alfanumerico,
        "22|2|CNPJ 12ABC34501DE36 está inválido!",
        "24|1|CPF 1114447773A está inválido!",
        "25|1|CPF 12ABC34501DE35 está inválido!",
        "26|2|CNPJ 12ABC34501DE36 está inválido!",
        "27|2|CNPJ 12.ABC.345/01DE-35 é alfanumérico; este arquivo só aceita CNPJ numérico.",
        "0|2|" + alfanumerico,
    };
    Chave("0");
    Verifica(GetParam().regra);
    EXPECT_EQ(Log(), desligada);

    Exec("DELETE VALMO_FIN.LOG_REMESSA_PAGFOR");
    Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 1");
    Verifica(GetParam().regra);
    std::vector<std::string> ligada = desligada;
    ligada.insert(ligada.begin() + 2, "23|2|CNPJ 11222333000100 está inválido!");
    EXPECT_EQ(Log(), ligada);
    EXPECT_EQ(user.Problems(), "");
}

// Safra reads the switch for each title, the others once before the loop: a switch turned on between
// two titles reaches only Safra's later titles.
TEST_F(DocumentCheck, OnlyTheWriterThatReadsTheSwitchPerItemSeesItChangeDuringTheLoop) {
    Chave("0");
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.names);
        Exec("DELETE VALMO_FIN.LOG_REMESSA_PAGFOR");
        Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 0");
        payment_files::PaymentForms forms(*form, *form);
        DocumentoFornecedor documento(forms, "/*PRG #7990*/", writer.regra, {});
        forms.arquivo.Open();
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next()) {
            if (forms.arquivo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger() == 7)
                Exec("UPDATE VALMO.CONFIG_VALMO SET VALIDAR_CNPJ_CPF = 1");
            documento.Verifica(forms);
        }
        forms.arquivo.Close();
        const std::vector<std::string> esperado =
            writer.regra.chave == LeituraChave::PorItem
                ? std::vector<std::string>(kLogLigado.begin() + 2, kLogLigado.end())
                : std::vector<std::string>{};
        EXPECT_EQ(Log(), esperado);
    }
}

} // namespace
