// The ERP schema: every object (table, view, sequence) is created once, and the session rows read as the
// library reads them.
#include "host_database_fixture.h"
#include "tests/error_of.h"

namespace {

using hosttest::ErpDatabase;

// The tests check that the schema survives a second creation, that every listed object answers a
// query, and that the session and configuration tables read as expected. The row inserted and the
// sequence number drawn at the start must come before CreateSchema runs again, because only what
// existed earlier can show that nothing was dropped or reset.
TEST_F(ErpDatabase, EveryObjectExistsAndCreatingAgainChangesNothing) {
    Exec("INSERT INTO VALMO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 2)");
    EXPECT_EQ(Scalar("SELECT VALMO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL"), "90000");
    host::database::CreateSchema(Session());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VALMO.CLAUSULA_IN"), "1");
    // A sequence created anew would give 90000 again; 90001 shows that it went on from the number
    // drawn above.
    EXPECT_EQ(Scalar("SELECT VALMO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL"), "90001");
    for (const host::database::SchemaObject* object : host::database::SchemaObjects()) {
        // The kind is told by how the object's first DDL statement begins, so ddl must not be
        // empty. A sequence has no rows to select and is probed by drawing a number.
        const bool sequence = object->ddl.front().starts_with("CREATE SEQUENCE");
        const std::string probe =
            sequence ? "SELECT " + object->name + ".NEXTVAL FROM DUAL" : "SELECT * FROM " + object->name;
        EXPECT_NO_THROW(Query(probe)->Open()) << object->name;
    }
}

TEST_F(ErpDatabase, SessionRowsReadInOrderAndDelete) {
    // Name, C_VALUE and N_VALUE, inserted out of N_VALUE order; OTHER lies outside the prefix and
    // must survive the delete.
    const char* rows[][3] = {{"*BDE*LANGUAGE", "2", "2"}, {"*BDE*USER NAME", "x", "1"}, {"*BDE*A*BDE*B", "v", "3"},
                             {"OTHER", "o", "0"}};
    for (const auto& r : rows) {
        auto q = Query("INSERT INTO VALMO.VALMO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :c, :v)");
        q->ParamByName("n").SetAsString(r[0]);
        q->ParamByName("c").SetAsString(r[1]);
        q->ParamByName("v").SetAsFloat(std::atof(r[2]));
        q->ExecSQL();
    }
    // In LIKE only % is a wildcard here, so the asterisks match themselves. N_VALUE 1, 2, 3 puts
    // USER NAME before LANGUAGE although LANGUAGE was inserted first.
    auto q = Query("select * from valmo.valmo_session where name like '*BDE*%' order by n_value");
    q->Open();
    std::vector<std::string> names;
    for (; !q->Eof(); q->Next()) names.push_back(q->FieldByName("NAME").AsString());
    EXPECT_EQ(names, (std::vector<std::string>{"*BDE*USER NAME", "*BDE*LANGUAGE", "*BDE*A*BDE*B"}));
    // Oracle allows DELETE without FROM. Three of the four rows match, which leaves OTHER alone.
    auto del = Query("delete valmo.valmo_session where name like '*BDE*%'");
    del->ExecSQL();
    EXPECT_EQ(del->RowsAffected(), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo.valmo_session"), "1");
}

TEST_F(ErpDatabase, ConfigurationReadsNullWithoutARow) {
    // This test inserts no configuration row: a known column must open as an empty result, not as
    // an error.
    auto q = Query("SELECT validar_cnpj_cpf FROM VALMO.CONFIG_VALMO");
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    // An unknown column has to fail on opening even though the table has no row, with the name in
    // upper case as Oracle reports unquoted identifiers.
    EXPECT_EQ(testsupport::ErrorOf<rtl::EDatabaseError>([&] {
        Query("SELECT nao_existe FROM VALMO.CONFIG_VALMO")->Open();
    }),
              "ORA-00904: \"NAO_EXISTE\": invalid identifier");
}

} // namespace
