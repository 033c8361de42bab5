// The shared database routines on the ERP database, through a "Data_Base" that borrows the host's
// connection as the library's does.
#include "base/database_routines.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/errors.h"
#include "tests/error_of.h"
#include "tests/host/database/host_database_fixture.h"

#include <gtest/gtest.h>

namespace {

// A tiny valid PNG (one pixel).
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
                       "\0\0\0\rIDATx\x9c\x63\xf8\x0f\0\0\x01\x01\0\x05\x18\xd8N\0\0\0\0IEND\xae\x42\x60\x82",
                       67);

using testsupport::ErrorOf;

class DatabaseRoutines : public hosttest::ErpDatabase {
protected:
    DatabaseRoutines() {
        // The session's number and date formats must be in place before a test runs: the key list
        // cases below depend on the decimal comma and on DD/MM/YYYY.
        Exec("BEGIN VALMO.SET_NLS_PARAMETERS; END;");
        // The routines take no database argument and find theirs by this name; without it they
        // fail with "Unknown database: Data_Base", as the first test shows.
        dataBase.SetDatabaseName("Data_Base");
        dataBase.SetHandle(database.Handle());
    }

    // std::stoi throws on text that does not start with a number, so the query must return one, as
    // SELECT COUNT(*) does even for an empty table.
    int Count(const std::string& sql) { return std::stoi(Scalar(sql)); }

    // As a member of the derived class it is destroyed before the inherited connection whose
    // handle it borrows.
    db::TDatabase dataBase{nullptr};
};

// A plain TEST without the fixture, so no "Data_Base" is set up here. Codes 0 and -1 must
// therefore be answered before the database is looked up, while code 1 gets as far as the lookup
// and raises its error.
TEST(DatabaseRoutinesWithoutDatabase, AllCompaniesAndNoLogoNeedNoQuery) {
    EXPECT_EQ(base::LeNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(base::LeNomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(base::LogotipoEmpresa(), std::nullopt);
    EXPECT_EQ(ErrorOf([] { base::LeNomeEmpresa(1); }), "Unknown database: Data_Base");
}

TEST_F(DatabaseRoutines, CompanyNameAndCurrentCompany) {
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Empresa Três ltda.')");
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (4)");
    // Upper-casing reaches the ASCII letters alone, so "Três" becomes "TRêS" with its ê kept
    // small. Company 4 has a null name and company 99 has no row; both give an empty name, not an
    // error.
    const std::pair<double, const char*> cases[] = {{3, "EMPRESA TRêS LTDA."}, {4, ""}, {99, ""}, {0, "<Todas>"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(base::LeNomeEmpresa(code), name) << code;
    // The company goes in as the floating-point 3.0 and must come back as an Integer variant, so
    // the type is checked as well as the value.
    host::database::SetCompany(Session(), rtl::Variant(3.0));
    const rtl::Variant company = base::EmpresaAtual();
    EXPECT_EQ(company.Type(), rtl::VarType::Integer);
    EXPECT_EQ(company.AsInteger(), 3);
}

TEST_F(DatabaseRoutines, LogoOfTheCurrentCompany) {
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Sem logo')");
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Com logo')");
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Logo estragado')");
    // The bytes are bound as a blob parameter because the PNG holds zero bytes and quotes would
    // not carry it in the SQL text. Company 1 is left out and keeps a null logo.
    for (const auto& [code, bytes] : {std::pair<int, std::string>{2, kPng}, {3, "not a picture"}}) {
        auto q = Query("UPDATE VALMO_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = :C");
        q->ParamByName("L").SetAsBlob(bytes);
        q->ParamByName("C").SetAsInteger(code);
        q->ExecSQL();
    }
    // Three different causes end in no logo: a null column (1), bytes that are not a picture (3)
    // and a company without a row (9). Company 2 gets its bytes back unchanged.
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1, std::nullopt}, {2, kPng}, {3, std::nullopt}, {9, std::nullopt}};
    for (const auto& [company, logo] : cases) {
        host::database::SetCompany(Session(), rtl::Variant(company));
        EXPECT_EQ(base::LogotipoEmpresa(), logo) << company;
    }
}

TEST_F(DatabaseRoutines, UserAndServerClock) {
    host::database::SetUser(Session(), "maria");
    EXPECT_EQ(base::UsuarioConectado(), "MARIA");
    const rtl::TDateTime at = rtl::EncodeDate(2024, 5, 17) + rtl::EncodeTime(13, 45, 10);
    db::SetServerTime(at);
    EXPECT_DOUBLE_EQ(base::DataHoraServidor(), at);
    // Clears the set time so that it does not carry over into later tests. EXPECT_DOUBLE_EQ does
    // not end the test on a mismatch, so this line is reached then too.
    db::SetServerTime(std::nullopt);
}

TEST_F(DatabaseRoutines, FieldByKey) {
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Alfa')");
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Beta')");
    // The condition narrows the key's match and does not replace it: with LIKE 'A%', key 2 finds
    // Beta's row but gives Null, and key 1 still gives Alfa. The text key "1" matches the numeric
    // column, and an absent or null key gives Null without an error.
    const struct {
        std::string condition;
        rtl::Variant key;
        rtl::Variant expected;
    } cases[] = {
        {"", rtl::Variant(2), rtl::Variant("Beta")},
        {"", rtl::Variant("1"), rtl::Variant("Alfa")},
        {"RAZAO_SOCIAL LIKE 'A%'", rtl::Variant(2), rtl::Variant::Null()},
        {"RAZAO_SOCIAL LIKE 'A%'", rtl::Variant(1), rtl::Variant("Alfa")},
        {"", rtl::Variant(7), rtl::Variant::Null()},
        {"", rtl::Variant::Null(), rtl::Variant::Null()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::BuscaCampo("VALMO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", c.condition, c.key),
                  c.expected)
            << c.condition;
}

TEST_F(DatabaseRoutines, ConfigurationSwitches) {
    // Read before the table has its row: a missing row gives Null, as does a column left unset in
    // an existing row (CODIGO_COOPERATIVA below).
    EXPECT_TRUE(base::LeParametro("validar_cnpj_cpf").IsNull());
    Exec("INSERT INTO VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF, CONTA_MOEDA_INTERNACIONAL) VALUES (1, '1.1.02')");
    EXPECT_EQ(base::LeParametro("validar_cnpj_cpf").AsInteger(), 1);
    EXPECT_EQ(base::LeParametro("conta_moeda_internacional"), rtl::Variant("1.1.02"));
    EXPECT_TRUE(base::LeParametro("CODIGO_COOPERATIVA").IsNull());
    // The parameter's name is used as a column name, so an unknown one comes back as the
    // database's own error.
    EXPECT_EQ(ErrorOf([] { base::LeParametro("NAO_EXISTE"); }), "ORA-00904: \"NAO_EXISTE\": invalid identifier");
}

TEST_F(DatabaseRoutines, NextValueOfASequence) {
    Exec("CREATE SEQUENCE VALMO.SEQ_TESTE START WITH 10");
    // The first value is the START WITH value itself, 10, and the next call gives 11. The outer
    // spaces are trimmed, also from the name in the error message below.
    EXPECT_EQ(base::ProximoSequencial("  VALMO.SEQ_TESTE  "), 10);
    EXPECT_EQ(base::ProximoSequencial("VALMO.SEQ_TESTE"), 11);
    EXPECT_EQ(ErrorOf([] { base::ProximoSequencial(" VALMO.SEQ_NADA "); }), "Sequence VALMO.SEQ_NADA não existe!");
}

TEST_F(DatabaseRoutines, RightsHookAskedOfTheDatabase) {
    // With nothing recorded the right is granted. A recorded 0 denies that one pair of action and
    // form, so F_Outro stays allowed, and a recorded 1 grants it again.
    EXPECT_TRUE(base::TemPermissao("print", "F_Relatorio"));
    Exec("BEGIN VALMO.PKG_VALMO.SET_PERMISSAO('print', 'F_Relatorio', 0); END;");
    EXPECT_FALSE(base::TemPermissao("print", "F_Relatorio"));
    EXPECT_TRUE(base::TemPermissao("print", "F_Outro"));
    Exec("BEGIN VALMO.PKG_VALMO.SET_PERMISSAO('print', 'F_Relatorio', 1); END;");
    EXPECT_TRUE(base::TemPermissao("print", "F_Relatorio"));
}

TEST_F(DatabaseRoutines, KeyListsTakeEachKindIntoItsColumn) {
    const rtl::TDateTime day = rtl::EncodeDate(2024, 1, 31);
    const struct {
        rtl::Variant value;
        const char* column;
        rtl::Variant stored;
    } cases[] = {
        {rtl::Variant::Smallint(-7), "NUMERO", rtl::Variant(-7.0)},
        {rtl::Variant(123456), "NUMERO", rtl::Variant(123456.0)},
        {rtl::Variant::Single(2.5f), "NUMERO", rtl::Variant(2.5)},
        // Bound as "1234,56", converted by the session's decimal comma.
        {rtl::Variant(1234.56), "NUMERO", rtl::Variant(1234.56)},
        {rtl::Variant::Currency(10.25), "NUMERO", rtl::Variant(10.25)},
        {rtl::Variant::Byte(200), "NUMERO", rtl::Variant(200.0)},
        {rtl::Variant::Date(day), "DATA", rtl::Variant::Date(day)},
        // Guards the date bound as a date: its text with the time would not convert under DD/MM/YYYY.
        {rtl::Variant::Date(day + rtl::EncodeTime(10, 30, 15)), "DATA",
         rtl::Variant::Date(day + rtl::EncodeTime(10, 30, 15))},
        {rtl::Variant("Nº 12: ação"), "CARACTER", rtl::Variant("Nº 12: ação")},
        {rtl::Variant::OleStr("abc"), "CARACTER", rtl::Variant("abc")},
    };
    // Incremented before use, so the ten cases take the keys 101 to 110.
    int key = 100;
    for (const auto& c : cases) {
        base::GravaClausulaIn(++key, c.value);
        auto q = Query("SELECT NUMERO, DATA, CARACTER FROM VALMO.CLAUSULA_IN WHERE CHAVE = :K");
        q->ParamByName("K").SetAsInteger(key);
        q->Open();
        // ASSERT, not EXPECT: without a row the field reads below would have nothing to check.
        ASSERT_EQ(q->RecordCount(), 1) << c.column;
        for (const char* column : {"NUMERO", "DATA", "CARACTER"}) {
            const rtl::Variant read = q->FieldByName(column).Value();
            // The value must land in its own column and leave the other two null, so a number
            // stored as text as well would fail here.
            if (std::string(column) == c.column)
                EXPECT_EQ(read, c.stored) << rtl::VarTypeName(c.value.Type());
            else
                EXPECT_TRUE(read.IsNull()) << column << " for " << rtl::VarTypeName(c.value.Type());
        }
    }
    // Removes the Smallint case, the first key, and must leave the nine rows of the other keys.
    base::ApagaClausulaIn(101);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VALMO.CLAUSULA_IN WHERE CHAVE = 101"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VALMO.CLAUSULA_IN"), 9);
}

TEST_F(DatabaseRoutines, KeyListsRefuseOtherKinds) {
    // The variant's kind decides, not its value: 5 is refused as a 64-bit integer and as a Word,
    // though a plain integer is accepted above.
    const rtl::Variant refused[] = {rtl::Variant(true), rtl::Variant::Null(), rtl::Variant(), rtl::Variant(int64_t(5)),
                                    rtl::Variant::Word(5)};
    for (const rtl::Variant& value : refused)
        EXPECT_EQ(ErrorOf([&] { base::GravaClausulaIn(1, value); }), "Tipo de dado inválido!")
            << rtl::VarTypeName(value.Type());
    // The refusal comes before anything is written, so no partial row stays behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VALMO.CLAUSULA_IN"), 0);
}

TEST_F(DatabaseRoutines, ChangedRecord) {
    EXPECT_FALSE(base::DadosAlterados(nullptr));
    auto q = Query("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM VALMO_FIS.EMPRESA");
    q->SetCachedUpdates(true);
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "closed";
    q->Open();
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "no record";
    q->Insert();
    // A new record counts as changed once a field holds a value; being in insert state is not
    // enough.
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "inserted, all null";
    q->FieldByName("RAZAO_SOCIAL").SetAsString("Nova");
    EXPECT_TRUE(base::DadosAlterados(q.get())) << "inserted, one value typed";
    q->Cancel();

    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Alfa')");
    // The open query found no record, so it is closed and opened again to fetch the row just
    // inserted.
    q->Close();
    q->Open();
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "browsing";
    q->Edit();
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "edit, nothing changed";
    // Values are compared, not assignments: writing "Alfa" over "Alfa" is no change, while the
    // code going from 1 to 2 is.
    q->FieldByName("RAZAO_SOCIAL").SetAsString("Alfa");
    EXPECT_FALSE(base::DadosAlterados(q.get())) << "edit, same text";
    q->FieldByName("CODIGO_EMPRESA").SetAsFloat(2);
    EXPECT_TRUE(base::DadosAlterados(q.get())) << "edit, new value";
    // Drops the changed code before the next edit, so that the blob assignment alone can make the
    // answer true.
    q->Cancel();
    q->Edit();
    q->FieldByName("LOGOTIPO").SetAsBlob("");
    EXPECT_TRUE(base::DadosAlterados(q.get())) << "edit, blob set";
    q->Cancel();
}

} // namespace
