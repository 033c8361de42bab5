// Data sources and links: several controls on one data source hear state, scroll and field changes;
// disabled controls hear nothing until enabled.
#include "db_fixture.h"

#include "platform/db/data_source.h"

namespace {

using DataSource = dbtest::DatabaseTest;

// A control's link that writes down what it hears.
class Probe : public db::TDataLink {
public:
    // Kept in the order heard and compared whole, so an extra notification fails a test just as a
    // missing one does.
    std::vector<std::string> heard;

protected:
    void ActiveChanged() override { heard.push_back(Active() ? "active" : "inactive"); }
    void EditingChanged() override { heard.push_back(Editing() ? "editing" : "browsing"); }
    void DataSetChanged() override { heard.push_back("changed"); }
    void DataSetScrolled(int distance) override { heard.push_back("scrolled " + std::to_string(distance)); }
    // A null field stands for a change tied to no single field and is written with an empty name.
    void RecordChanged(db::TField* field) override { heard.push_back("record " + (field ? field->FieldName() : "")); }
};

TEST_F(DataSource, LinksHearTheirDataset) {
    Exec("CREATE TABLE t (n NUMBER)");
    Exec("INSERT INTO t VALUES (1)");
    Exec("INSERT INTO t VALUES (2)");
    auto q = Query("SELECT n FROM t ORDER BY n");
    q->SetCachedUpdates(true);
    db::TDataSource source(nullptr);
    source.SetDataSet(q.get());
    Probe a, b;
    a.SetDataSource(&source);
    b.SetDataSource(&source);
    int states = 0;
    std::vector<std::string> changes;
    source.OnStateChange = [&](rtl::TComponent*) { ++states; };
    source.OnDataChange = [&](rtl::TComponent*, db::TField* f) { changes.push_back(f ? f->FieldName() : "-"); };
    q->Open();
    q->Next();
    source.Edit();
    EXPECT_EQ(q->State(), db::TDataSetState::dsEdit);
    q->FieldByName("N").SetAsInteger(5);
    q->Post();
    // Open gives "active", Next "scrolled 1", Edit "editing" and a record change without a field,
    // the assignment "record N", and Post "browsing" and "changed". The three state changes
    // counted below are the open, the edit and the return to browsing.
    EXPECT_EQ(a.heard, (std::vector<std::string>{"active", "scrolled 1", "editing", "record ", "record N", "browsing", "changed"}));
    EXPECT_EQ(b.heard, a.heard);
    EXPECT_EQ(states, 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"-", "-", "N", "-"}));

    a.heard.clear();
    q->DisableControls();
    q->First();
    q->Last();
    EXPECT_TRUE(a.heard.empty());
    q->EnableControls();
    // The moves made while disabled are not replayed; one "changed" stands for them all.
    EXPECT_EQ(a.heard, (std::vector<std::string>{"changed"}));

    a.heard.clear();
    q->Close();
    EXPECT_EQ(a.heard, (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(source.State(), db::TDataSetState::dsInactive);
}

TEST_F(DataSource, FieldLinksFollowTheirField) {
    auto q = Query("SELECT RPAD('a', 10) S FROM DUAL");
    q->SetCachedUpdates(true);
    db::TDataSource source(nullptr);
    source.SetDataSet(q.get());
    db::TFieldDataLink link;
    std::string shown;
    // Field() is null while the dataset is closed, so this handler has to test it; the one below
    // runs during Post, when the field is there.
    link.OnDataChange = [&] { shown = link.Field() ? link.Field()->AsString() : "(none)"; };
    link.OnUpdateData = [&] { link.Field()->SetAsString("typed"); };
    link.SetDataSource(&source);
    link.SetFieldName("s");
    q->Open();
    EXPECT_EQ(shown, "a         ");
    EXPECT_TRUE(link.Edit());
    // Nothing is in the field yet. Post has the modified link run OnUpdateData first, which stores
    // "typed", so text still held by a control gets into the row being posted.
    link.SetModified();
    q->Post();
    EXPECT_EQ(q->FieldByName("S").AsString(), "typed");
    EXPECT_EQ(shown, "typed");
    q->Close();
    EXPECT_EQ(shown, "(none)");
}

} // namespace
