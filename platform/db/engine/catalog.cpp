// Reading table descriptions from SQLite's schema.
#include "platform/db/engine/catalog.h"

#include "platform/db/engine/packages.h"
#include "platform/rtl/text.h"

#include <sqlite3.h>

namespace db {

const sql::TableInfo* ConnectionCatalog::FindTable(const std::string& storageName) {
    const std::string key = rtl::UpperCase(storageName);
    auto found = tables_.find(key);
    if (found == tables_.end()) {
        std::optional<sql::TableInfo> info;
        sqlite3_stmt* s = nullptr;
        const std::string pragma = "PRAGMA table_info(" + sql::Quote(storageName) + ")";
        if (sqlite3_prepare_v2(db_, pragma.c_str(), -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                // An unknown name gives no rows, so info stays empty, and that miss is kept too: a
                // table created later is found only after Clear.
                if (!info) info.emplace();
                const auto text = [&](int column) {
                    const unsigned char* t = sqlite3_column_text(s, column);
                    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
                };
                info->columns.push_back({text(1), sql::ParseOracleType(text(2)), {}});
            }
        }
        sqlite3_finalize(s);
        // The connection's own copy of a global temporary table hides nothing else of that name.
        if (info && sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_temp_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
                                       &s, nullptr) == SQLITE_OK) {
            // Asked only for a table that was found; a row here means the name is in the
            // connection's temporary schema.
            sqlite3_bind_text(s, 1, storageName.c_str(), -1, SQLITE_TRANSIENT);
            info->privateToSession = sqlite3_step(s) == SQLITE_ROW;
            sqlite3_finalize(s);
        }
        found = tables_.emplace(key, std::move(info)).first;
    }
    // Map entries do not move, so the pointer survives later lookups of other tables.
    return found->second ? &*found->second : nullptr;
}

bool ConnectionCatalog::FindFunction(const std::string& name, sql::OracleType& result) {
    const PackageFunction* f = FindPackageFunction(name);
    // The caller's result is left as it was when no function has the name.
    if (f) result = f->result;
    return f != nullptr;
}

bool ConnectionCatalog::IsSessionTable(const std::string& storageName) { return db::IsSessionTable(storageName); }

} // namespace db
