// Datasets bound to a database: finding it, opening it, and turning results into field descriptions
// and records.
#include "platform/db/db_dataset.h"

#include "platform/db/errors.h"
#include "platform/db/session.h"

#include <algorithm>

namespace db {

// Ties a dataset to a database, either set directly or found by name through its session, and
// reads query results into a record store. A database found by name is remembered until
// NamesGeneration moves or either name is set again. Opening for a cursor lists the dataset on the
// database; CloseCursor or the destructor takes it off. ReadResult streams the rows into the store
// first and describes the columns afterwards, because a column without a known type is judged by
// the values already stored.
VALMO_DEFINE_CLASS(TDBDataSet, TDataSet, [](rtl::ClassInfo& c) {
    c.Value<TDBDataSet>("DatabaseName", [](const TDBDataSet& d) { return d.DatabaseName(); },
                        [](TDBDataSet& d, const rtl::Variant& v) { d.SetDatabaseName(v.AsString()); });
    c.Value<TDBDataSet>("SessionName", [](const TDBDataSet& d) { return d.SessionName(); },
                        [](TDBDataSet& d, const rtl::Variant& v) { d.SetSessionName(v.AsString()); });
})

namespace {

using K = sql::OracleType::Kind;

// The rows of a result as they are read, into a dataset's store.
class StoreRows final : public RowSink {
public:
    StoreRows(RecordStore& rows, size_t hidden) : rows_(rows), hidden_(hidden) {}

    void Row(std::vector<SqlValue>& values) override {
        if (!started_) {
            // The width is known only when the first row arrives: 4 values with 1 hidden give 3
            // stored columns. A result without rows never gets here, so ReadResult sets the width
            // itself then.
            rows_.SetColumns(values.size() - hidden_);
            started_ = true;
        }
        TRecord& r = rows_.Append();
        // Only the first hidden value is kept, as the rowid; with hidden = 1, values[1] becomes
        // stored column 0.
        if (hidden_) r.rowid = values[0].integer;
        for (size_t i = hidden_; i < values.size(); ++i) rows_.Set(r, i - hidden_, values[i]);
    }

private:
    RecordStore& rows_;
    size_t hidden_;
    bool started_ = false;
};

// Describes the column in d, whose name's storage is reused.
void Describe(const ResultColumn& column, const RecordStore& rows, size_t index, TFieldDef& d) {
    d.name.assign(column.name);
    d.type = TFieldType::ftUnknown;
    // ReadResult resizes its definitions rather than clearing them, so this entry may still hold
    // the sizes of an earlier column.
    d.size = d.precision = d.scale = 0;
    const sql::OracleType& t = column.type;
    switch (t.kind) {
    case K::Number:
        d.type = TFieldType::ftFloat;
        d.precision = t.precision;
        d.scale = t.scale;
        return;
    case K::Float: d.type = TFieldType::ftFloat; return;
    case K::Varchar:
    case K::Char:
        d.type = TFieldType::ftString;
        // A declared length of 40 gives 40; a string without one gets 255.
        d.size = t.length > 0 ? t.length : 255;
        return;
    case K::Date: d.type = TFieldType::ftDateTime; return;
    case K::Blob: d.type = TFieldType::ftBlob; return;
    case K::Clob: d.type = TFieldType::ftMemo; return;
    case K::Unknown: break;
    }
    // Neither a declaration nor the expression tells: the values do.
    d.type = TFieldType::ftString;
    d.size = 255;
    // The first value that is not null decides alone: null, 12, 'abc' gives ftFloat. With no rows,
    // or only nulls, the column stays a string of 255.
    for (const TRecord* r : rows.Order()) {
        const ValueView v = rows.Get(*r, index);
        if (v.IsNull()) continue;
        if (v.IsNumber()) d.type = TFieldType::ftFloat, d.size = 0;
        else if (v.kind == SqlValue::Kind::Blob) d.type = TFieldType::ftBlob, d.size = 0;
        break;
    }
}

} // namespace

TDBDataSet::~TDBDataSet() {
    // The base destructor can no longer reach this class's CloseCursor, so the listing is dropped
    // here.
    if (openOn_) openOn_->RemoveDataSet(this);
}

void TDBDataSet::SetDatabaseName(std::string name) {
    // Closed while the old name still holds, so that an open cursor never belongs to a database
    // other than the one named.
    Close();
    databaseName_ = std::move(name);
    // The remembered database answers to the old name, and the generation check alone would not
    // notice that this dataset now asks for another.
    found_ = nullptr;
}

void TDBDataSet::SetSessionName(std::string name) {
    Close();
    sessionName_ = std::move(name);
    found_ = nullptr;
}

TDatabase& TDBDataSet::Database() const {
    if (database_) return *database_;
    // Read before the lookup: if a name changes meanwhile, the older number is stored and the next
    // call looks again.
    const uint64_t generation = NamesGeneration();
    if (found_ && foundAt_ == generation) return *found_;
    TDatabase* found = SessionByName(sessionName_).FindDatabase(databaseName_);
    if (!found) DatabaseError("Unknown database: " + databaseName_);
    found_ = found;
    foundAt_ = generation;
    return *found;
}

void TDBDataSet::SetDatabase(TDatabase* database) {
    if (database == database_) return;
    Close();
    if (database_) RemoveFreeNotification(database_);
    // Removing the notification also ends the one OpenConnection may have asked of the same
    // database, so the next cursor has to ask again.
    if (watched_ == database_) watched_ = nullptr;
    database_ = database;
    if (database_) FreeNotification(database_);
}

HDBIDb TDBDataSet::DBHandle() const { return Database().Handle(); }

Connection& TDBDataSet::OpenConnection(bool cursor) {
    TDatabase& database = Database();
    // Opened before the dataset is listed, so a failed open leaves no listing behind.
    database.Open();
    if (cursor) {
        database.AddDataSet(this);
        openOn_ = &database;
        // Asked once per database, not at each reopen; watched_ therefore outlives CloseCursor.
        if (watched_ != &database) FreeNotification(&database);
        watched_ = &database;
    }
    return database.Engine();
}

void TDBDataSet::CloseCursor() {
    if (openOn_) openOn_->RemoveDataSet(this);
    // Cleared so that a second close, or the destructor, does not take the dataset off again.
    openOn_ = nullptr;
}

void TDBDataSet::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TDataSet::Notification(component, operation);
    if (operation != rtl::TOperation::opRemove) return;
    // One database can fill several of these roles at once, so each pointer is checked on its own.
    if (component == database_) database_ = nullptr;
    if (component == openOn_) openOn_ = nullptr;
    if (component == watched_) watched_ = nullptr;
}

void TDBDataSet::ReadResult(Connection& connection, std::string_view sql, const BindLookup& binds, ResultSet& result,
                            size_t hidden, std::vector<TFieldDef>& defs, RecordStore& rows,
                            const std::function<TFieldType(const std::string&)>& bindType) {
    StoreRows sink(rows, hidden);
    result.sink = &sink;
    try {
        connection.Execute(sql, binds, &result);
    } catch (...) {
        // The sink is a local of this call while the result belongs to the caller, so the pointer
        // must go on failure as well as on success.
        result.sink = nullptr;
        throw;
    }
    result.sink = nullptr;
    // The subtraction is unsigned: 0 columns with 1 hidden must give 0, not a huge count.
    const size_t count = result.columns.size() - std::min(hidden, result.columns.size());
    if (rows.Order().empty()) rows.SetColumns(count);
    // The same statement with the same number of columns keeps its definitions; 0 never counts as
    // a match.
    if (describedBy_ != 0 && describedBy_ == result.describedBy && defs.size() == count) return;
    // Cleared until the loop is through, so that an exception on the way makes the next open
    // describe the columns afresh.
    describedBy_ = 0;
    defs.resize(count);
    bool declared = true;
    for (size_t i = hidden; i < result.columns.size(); ++i) {
        declared = declared && result.columns[i].type.Known();
        TFieldDef& def = defs[i - hidden];
        Describe(result.columns[i], rows, i - hidden, def);
        // A declared type is never overridden; only a bare bind of unknown type is asked about,
        // and an answer replaces what Describe guessed from the values.
        const TFieldType type = !result.columns[i].type.Known() && !result.columns[i].bind.empty() && bindType
                                    ? bindType(result.columns[i].bind)
                                    : TFieldType::ftUnknown;
        if (type != TFieldType::ftUnknown) {
            def.type = type;
            def.size = type == TFieldType::ftString ? 255 : 0;
        }
    }
    // Descriptions are kept for a reopen only if every visible column has a known type, since a
    // guess from values may come out differently with other rows.
    if (declared) describedBy_ = result.describedBy;
}

} // namespace db
