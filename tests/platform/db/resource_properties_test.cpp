// The database components as a form resource builds them: by class name, with published properties,
// references and event handlers, opening once the resource is loaded.
#include "db_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/update_sql.h"

namespace {

using Resource = dbtest::DatabaseTest;

// Builds a component as a form loader would, from its registered class name alone. It comes back
// as the base type, so the tests reach it through published property names until they cast it.
rtl::TComponent* Create(const char* className, rtl::TComponent* owner, const char* name) {
    const rtl::ClassInfo* info = rtl::ClassRegistry::Find(className);
    EXPECT_NE(info, nullptr) << className;
    rtl::TComponent* c = info->GetFactory()(owner);
    c->SetName(name);
    return c;
}

TEST_F(Resource, ComponentsFromPublishedProperties) {
    Exec("CREATE TABLE work_cheque (documento VARCHAR2(10), valor NUMBER(15,2))");
    Exec("INSERT INTO work_cheque VALUES ('1', 12.5)");
    rtl::TComponent form(nullptr);
    form.SetName("F_Cheque");
    auto* query = Create("TQuery", &form, "Q_Cheque");
    query->SetProperty("DatabaseName", "Data_Base");
    query->StringsProperty("SQL").Add("SELECT documento, valor FROM work_cheque");
    query->SetProperty("CachedUpdates", true);
    // Setting Active here only records the wish to open: the query stays closed until Loaded runs,
    // so the update object, fields and event below can still be attached.
    query->SetProperty("Active", true);
    auto* update = Create("TUpdateSQL", &form, "Upd_Cheque");
    // :VALOR takes the edited value and :OLD_DOCUMENTO the value as read, so the row is still
    // found if its key was edited.
    update->StringsProperty("ModifySQL").Add("UPDATE work_cheque SET valor = :VALOR WHERE documento = :OLD_DOCUMENTO");
    query->SetReference("UpdateObject", update);
    auto* valor = Create("TFloatField", &form, "Q_ChequeVALOR");
    valor->SetProperty("FieldName", "VALOR");
    valor->SetProperty("DisplayFormat", "###,###,##0.00");
    valor->SetReference("DataSet", query);
    auto* documento = Create("TStringField", &form, "Q_ChequeDOCUMENTO");
    documento->SetProperty("FieldName", "DOCUMENTO");
    documento->SetReference("DataSet", query);
    auto* source = Create("TDataSource", &form, "DS_Cheque");
    source->SetReference("DataSet", query);
    int afterPost = 0;
    // std::any keeps the exact type it is given, so the lambda is wrapped in the event's own type
    // first.
    query->SetEvent("AfterPost", std::any(db::TDataSetNotifyEvent([&](db::TDataSet*) { ++afterPost; })));

    auto& q = static_cast<db::TQuery&>(*query);
    EXPECT_FALSE(q.Active());
    // Loaded comes after all references are set, since it is what opens the query.
    for (int i = 0; i < form.ComponentCount(); ++i) form.Components(i)->Loaded();
    ASSERT_TRUE(q.Active());
    rtl::TFormatSettings br;
    EXPECT_EQ(q.FieldByName("VALOR").DisplayText(br), "12,50");
    q.Edit();
    q.FieldByName("VALOR").SetAsString("1234,5", br);
    q.Post();
    // With cached updates Post changes only the cached row; ApplyUpdates sends it through the
    // update object's SQL. Neither this nor CommitUpdates fires AfterPost again, hence the count
    // of one.
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(afterPost, 1);
    // Read from the table itself, so it proves the edit left the cache.
    EXPECT_EQ(Scalar("SELECT valor FROM work_cheque"), "1234,5");
    EXPECT_EQ(static_cast<db::TDataSource*>(source)->State(), db::TDataSetState::dsBrowse);
}

TEST_F(Resource, DatabaseFromPublishedProperties) {
    rtl::TComponent module(nullptr);
    auto* database1 = Create("TDatabase", &module, "Database1");
    database1->SetProperty("DatabaseName", "Library_Base");
    database1->SetProperty("DriverName", "ORACLE");
    database1->SetProperty("LoginPrompt", false);
    database1->StringsProperty("Params").Add("SERVER NAME=:memory:");
    int connects = 0;
    database1->SetEvent("AfterConnect", std::any(std::function<void(rtl::TComponent*)>([&](rtl::TComponent*) { ++connects; })));
    auto& d = static_cast<db::TDatabase&>(*database1);
    EXPECT_EQ(d.DriverName, "ORACLE");
    EXPECT_FALSE(d.Connected());
    // No property asked for a connection, so it opens only here, firing AfterConnect once.
    d.Open();
    EXPECT_EQ(connects, 1);
}

TEST_F(Resource, FieldTextFollowsTheCallersFormatSettings) {
    auto q = OpenCached("SELECT 1.5 N, SYSDATE D, 'x' S FROM DUAL");
    q->Edit();
    rtl::TFormatSettings br;
    struct Case {
        const char* field;
        const char* text;
        const char* expected;
    };
    // Each text is parsed and formatted back with the same settings: an empty text stays empty, a
    // date without a time shows none, and 10:30 gains its seconds.
    const Case cases[] = {
        {"N", "12,25", "12,25"},
        {"N", "", ""},
        {"D", "25/12/2024", "25/12/2024"},
        {"D", "25/12/2024 10:30", "25/12/2024 10:30:00"},
        {"S", "y", "y"},
    };
    for (const Case& c : cases) {
        q->FieldByName(c.field).SetAsString(c.text, br);
        EXPECT_EQ(q->FieldByName(c.field).AsString(br), c.expected) << c.field << " " << c.text;
    }
    try {
        q->FieldByName("N").SetAsString("abc", br);
        // Reached only if the bad text was accepted; it records the failure without throwing, so
        // the handler below cannot hide it.
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

} // namespace
