// The ERP packages: company and rights of the session, the error translation, the national settings,
// the accounting inconsistencies and the role VALMO_USER.
#include "host_database_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using hosttest::ErpDatabase;

// The tests send PL/SQL blocks or host::database calls into the fixture's session and read the
// effect back with ordinary queries, so a value stored on one side has to be visible on the other.
// Company, rights and user are session state read through functions selected from dual, while the
// accounting inconsistencies start in the session's State and end as table rows. Steps within a
// test build on each other: a later check often relies on the row, the bound value or the setting
// that an earlier statement left behind.
TEST_F(ErpDatabase, CompanyOfTheSession) {
    // Has to come before SET_EMPRESA: a session without a company reads as empty text, not as 0 or
    // an error.
    EXPECT_EQ(Scalar("select VALMO.PKG_VALMO.Get_Empresa EMPRESA from dual"), "");
    auto set = Query("BEGIN VALMO.PKG_VALMO.SET_EMPRESA(:empresa); END;");
    // The number is bound as a floating value and must still read back as the whole number 3.
    set->ParamByName("empresa").SetAsFloat(3);
    set->ExecSQL();
    auto q = Query("select VALMO.PKG_VALMO.Get_Empresa EMPRESA from dual");
    q->Open();
    EXPECT_EQ(q->FieldByName("EMPRESA").AsInteger(), 3);
    // This row gives the next query something to find; there the function stands in the WHERE
    // clause without parentheses, after a line break inside the statement.
    Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Empresa Três')");
    EXPECT_EQ(Scalar("SELECT RAZAO_SOCIAL FROM VALMO_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = VALMO.PKG_VALMO.GET_EMPRESA"),
              "Empresa Três");
    // The host's own setter must replace the 3 set through the package. The check calls the
    // function with empty parentheses, the other accepted spelling.
    host::database::SetCompany(Session(), rtl::Variant(1));
    EXPECT_EQ(Scalar("SELECT VALMO.PKG_VALMO.GET_EMPRESA() FROM DUAL"), "1");
}

TEST_F(ErpDatabase, RightsOfTheUser) {
    // NVL turns an unset right into 0, so an unset right and a false one look alike in this query.
    const std::string sql = "SELECT NVL(valmo.pkg_valmo.get_NO_INSERT,0) NO_INSERT, NVL(valmo.pkg_valmo.get_NO_UPDATE,0) "
                            "NO_UPDATE, NVL(valmo.pkg_valmo.get_NO_DELETE,0) NO_DELETE from DUAL";
    // Only the middle flag is true, so the 1 has to appear under NO_UPDATE and nowhere else.
    host::database::SetRights(Session(), false, true, false);
    auto q = Query(sql);
    q->Open();
    EXPECT_EQ(q->FieldByName("NO_INSERT").AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("NO_UPDATE").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("NO_DELETE").AsInteger(), 0);
    // The name is given in lower case and read back in upper case, as Oracle reports users.
    host::database::SetUser(Session(), "maria");
    EXPECT_EQ(Scalar("select user \"USER\" from dual"), "MARIA");
}

TEST_F(ErpDatabase, ErrorTranslation) {
    // Each pair holds the raw message and the text expected from it. The ORA-20001 prefix and the
    // ORA-06512 and ORA-04088 lines go, while ORA-00942 keeps its code and a message without a
    // code passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ORA-20001: Título já baixado\nORA-06512: at line 3", "Título já baixado"},
        // The notes the code added of what was done stay; Oracle's error stack between them goes.
        {"ORA-20001: Regra R7.\rOs cheques foram enviados à impressora: 1001.", "Regra R7.\rOs cheques foram enviados "
                                                                                "à impressora: 1001."},
        {"ORA-20001: Regra R7.\nORA-06512: at \"VALMO_FIN.P\", line 2\nORA-04088: error during execution of trigger "
         "'VALMO_FIN.P'\nOs dados do crédito foram gravados.\r\rNão lance de novo.",
         "Regra R7.\nOs dados do crédito foram gravados.\r\rNão lance de novo."},
        {"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
        {"Sequence X não existe!", "Sequence X não existe!"},
    };
    for (const auto& [raw, shown] : cases) {
        // The placeholder is addressed by its name "1". Binding matters here, since one message
        // contains quotes and several contain line breaks that would upset a literal.
        auto q = Query("select valmo.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q->ParamByName("1").SetAsString(raw);
        q->Open();
        EXPECT_EQ(q->FieldByName("mensagem").AsString(), shown);
    }
}

TEST_F(ErpDatabase, NationalSettingsConvertBoundText) {
    // Has to precede the inserts: both values are bound as text, and they are expected to be read
    // day first and with a decimal comma.
    Exec("BEGIN VALMO.SET_NLS_PARAMETERS; END;");
    auto insert = Query("INSERT INTO VALMO.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS )");
    insert->ParamByName("CHAVE").SetAsInteger(2);
    insert->ParamByName("DADOS").SetAsString("31/01/2024");
    insert->ExecSQL();
    // The same parameter name now feeds NUMERO instead of DATA, so the conversion has to follow
    // the target column: "1234,56" becomes 1234.56.
    insert->SQL().SetText("INSERT INTO VALMO.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )");
    insert->ParamByName("DADOS").SetAsString("1234,56");
    insert->ExecSQL();
    // NULLs sort last, as on Oracle.
    auto q = Query("SELECT DATA, NUMERO FROM VALMO.CLAUSULA_IN ORDER BY DATA");
    q->Open();
    EXPECT_EQ(q->FieldByName("DATA").AsDateTime(), rtl::EncodeDate(2024, 1, 31));
    q->Next();
    EXPECT_EQ(q->FieldByName("NUMERO").AsFloat(), 1234.56);
}

TEST_F(ErpDatabase, AccountingInconsistenciesAreRecordedAndCleared) {
    // The entry is queued directly in the session state; the block run next is what should turn it
    // into a table row.
    host::database::State(Session()).pendingInconsistencies.push_back(
        {1, rtl::EncodeDate(2024, 3, 1), "123", "NF", "456", "Conta contábil não informada"});
    Exec("BEGIN  VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(Scalar("select substr(i.descricao_erro, 1, 250) descricao from valmo_fis.inconsistencia_contabilizacao i"),
              "Conta contábil não informada");
    // The DELETE alone would explain an empty table, so the pending list is checked separately
    // afterwards.
    Exec("BEGIN  VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_TRUE(host::database::State(Session()).pendingInconsistencies.empty());
}

TEST_F(ErpDatabase, RoleNeedsThePasswordOfTheSetting) {
    // The process id keeps test processes running at the same time from sharing one settings file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("valmo_host_role_settings_" + std::to_string(getpid()) + ".txt");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the setting is read.
    std::ofstream(file) << host::database::kRolePasswordSetting << "=A1B2C3D4E5F6G7H8I9J0K1L2M3N4O\n";
    ::setenv("VALMO_SETTINGS", file.c_str(), 1);
    EXPECT_NO_THROW(Exec("SET ROLE VALMO_USER IDENTIFIED BY A1B2C3D4E5F6G7H8I9J0K1L2M3N4O"));
    // Caught by hand because the exact message is compared; ADD_FAILURE covers the case in which
    // nothing is thrown.
    try {
        Exec("SET ROLE VALMO_USER IDENTIFIED BY WRONG");
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "ORA-01979: missing or invalid password for role 'VALMO_USER'");
    }
    ::unsetenv("VALMO_SETTINGS");
    std::filesystem::remove(file);
}

} // namespace
