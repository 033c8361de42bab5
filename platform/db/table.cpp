// Tables: reading every row in the chosen order and writing edited rows back by row id.
#include "platform/db/table.h"

#include "platform/db/errors.h"
#include "platform/db/sql/translator.h"
#include "platform/rtl/text.h"

#include <sqlite3.h>

namespace db {

// Makes the properties reachable by name. Reads and writes go through the accessors, so setting
// TableName this way also closes the table, and setting an index also rereads an open one.
VALMO_DEFINE_CLASS(TTable, TDBDataSet, [](rtl::ClassInfo& c) {
    c.Value<TTable>("TableName", [](const TTable& t) { return t.TableName(); },
                    [](TTable& t, const rtl::Variant& v) { t.SetTableName(v.AsString()); });
    c.Value<TTable>("IndexName", [](const TTable& t) { return t.IndexName(); },
                    [](TTable& t, const rtl::Variant& v) { t.SetIndexName(v.AsString()); });
    c.Value<TTable>("IndexFieldNames", [](const TTable& t) { return t.IndexFieldNames(); },
                    [](TTable& t, const rtl::Variant& v) { t.SetIndexFieldNames(v.AsString()); });
    c.Value<TTable>("ReadOnly", [](const TTable& t) { return t.ReadOnly; },
                    [](TTable& t, const rtl::Variant& v) { t.ReadOnly = v.AsBoolean(); });
})

namespace {

// The table name as the code gives it, checked to be a name (it goes into SQL text).
std::string CheckedName(const std::string& name) {
    // Blanks around the name are dropped, and a blank inside it raises an error, as do quotes and
    // semicolons. An empty name passes, so callers for which it matters must test for it.
    const std::string trimmed = rtl::Trim(name);
    for (char c : trimmed)
        if (!(std::isalnum((unsigned char)c) || c == '_' || c == '.' || c == '$' || c == '#'))
            DatabaseError("Invalid table or field name: " + trimmed);
    return trimmed;
}

} // namespace

void TTable::SetTableName(std::string name) {
    Close();
    tableName_ = std::move(name);
}

void TTable::SetIndexName(std::string name) {
    indexName_ = std::move(name);
    // The two ways to order exclude each other: setting one clears the other, so OrderBy never
    // mixes columns of both.
    indexFieldNames_.clear();
    if (Active()) Reread();
}

void TTable::SetIndexFieldNames(std::string names) {
    indexFieldNames_ = std::move(names);
    indexName_.clear();
    if (Active()) Reread();
}

bool TTable::CanModify() const { return !ReadOnly; }

void TTable::Refresh() {
    CheckBrowseMode();
    Reread();
}

// Builds the ORDER BY clause from the index's columns or the field list, or an empty string when
// neither is set. "BANCO;AGENCIA" gives " ORDER BY BANCO, AGENCIA".
std::string TTable::OrderBy() {
    std::vector<std::string> columns;
    if (!indexName_.empty()) {
        Connection& c = Database().Engine();
        const std::string storage = rtl::UpperCase(CheckedName(indexName_));
        sqlite3_stmt* s = nullptr;
        const std::string pragma = "PRAGMA index_info(" + sql::Quote(storage) + ")";
        if (sqlite3_prepare_v2(c.Native(), pragma.c_str(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
        sqlite3_finalize(s);
        if (columns.empty()) DatabaseError(Name() + ": Index not found: " + indexName_);
    }
    for (std::string_view rest = indexFieldNames_; !rest.empty();) {
        const size_t semi = rest.find(';');
        const std::string name = CheckedName(std::string(rest.substr(0, semi)));
        // Empty parts are skipped, so "A;;B" and a trailing semicolon are accepted.
        if (!name.empty()) columns.push_back(name);
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
    std::string order;
    for (const std::string& c : columns) order += (order.empty() ? " ORDER BY " : ", ") + c;
    return order;
}

void TTable::OpenCursor(std::vector<TFieldDef>& defs, RecordStore& rows) {
    Connection& connection = OpenConnection(true);
    try {
        const std::string table = CheckedName(tableName_);
        if (table.empty()) DatabaseError(Name() + ": no table name");
        ResultSet result;
        // The row id is read ahead of the table's columns because ApplyRecord later finds the row
        // by it.
        ReadResult(connection, "SELECT ROWID, T.* FROM " + table + " T" + OrderBy(), {}, result, 1, defs, rows);
    } catch (...) {
        // A bad name, a missing index or a failed query all end here, so a failed open leaves no
        // cursor behind before the error goes on.
        CloseCursor();
        throw;
    }
}

void TTable::ApplyRecord(TUpdateKind kind, TRecord& record) {
    Connection& connection = Database().Engine();
    const std::string table = CheckedName(tableName_);
    const auto& defs = FieldDefs();
    std::string sql;
    switch (kind) {
    case TUpdateKind::ukInsert: {
        std::string names, values;
        for (size_t i = 0; i < defs.size(); ++i) {
            names += (i ? ", " : "") + sql::Quote(defs[i].name);
            // Parameters are named by field position counted from 1: two fields give ":1, :2".
            values += (i ? ", :" : ":") + std::to_string(i + 1);
        }
        sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")";
        break;
    }
    case TUpdateKind::ukModify:
        sql = "UPDATE " + table + " SET ";
        // Every field is written, not just the changed ones, with the same numbering as the
        // insert.
        for (size_t i = 0; i < defs.size(); ++i) sql += (i ? ", " : "") + sql::Quote(defs[i].name) + " = :" + std::to_string(i + 1);
        sql += " WHERE ROWID = :ROW_ID";
        break;
    case TUpdateKind::ukDelete: sql = "DELETE FROM " + table + " WHERE ROWID = :ROW_ID"; break;
    }
    const int64_t changed = connection.Execute(sql, [&](std::string_view name, SqlValue& value) {
        // ROW_ID has to be tested first, as std::stoul would throw on it. Other names are
        // positions, so ":1" fetches field 0.
        if (name == "ROW_ID") value = SqlValue::Int(record.rowid);
        else value = Rows().Get(record, std::stoul(std::string(name)) - 1).ToValue();
        return true;
    });
    // Exactly one row must change. Zero means that the row is no longer there under its id, and
    // the edit counts as failed.
    if (changed != 1) DatabaseError(kUpdateFailed);
    // A new row gets its id from SQLite. It is read right after the insert, before another one on
    // this connection changes it, so that the record can later be updated or deleted.
    if (kind == TUpdateKind::ukInsert) record.rowid = sqlite3_last_insert_rowid(connection.Native());
}

} // namespace db
