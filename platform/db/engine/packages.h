// The database's own program units that the engine cannot run as SQL: package functions and procedures
// (called from SQL and PL/SQL by their dotted names, with or without parentheses), the roles that SET ROLE
// enables and the tables each session keeps for itself. The database side of an application registers them
// once; every connection sees them.
#pragma once

#include "platform/db/sql/oracle_type.h"
#include "platform/rtl/variant.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Connection;

struct PackageFunction {
    // The full name, "VALMO.PKG_VALMO.GET_EMPRESA" or "VALMO.SET_NLS_PARAMETERS"; matched without regard to case.
    std::string name;
    int minArgs = 0;
    int maxArgs = 0;
    // What a function returns (typing the column it fills); Unknown for a procedure.
    sql::OracleType result;
    // Runs on the calling session's connection: arguments come as Null, Int64, Double or String (dates as
    // Double days); the result may be any variant (Null for a procedure). An exception raised here is the
    // statement's error, unchanged.
    std::function<rtl::Variant(Connection& session, const std::vector<rtl::Variant>& args)> body;
};

// Registers a function, or replaces the one of the same name, for every connection open now or later.
void RegisterPackageFunction(PackageFunction function);
// Null when no function has the name.
const PackageFunction* FindPackageFunction(std::string_view name);
std::vector<const PackageFunction*> PackageFunctions();

// A role that SET ROLE ... IDENTIFIED BY enables; its password is the value of the named setting
// (rtl::Settings), never held here.
void RegisterRole(std::string role, std::string passwordSetting);
// The setting that holds the role's password; nullopt for a role that does not exist.
std::optional<std::string> RolePasswordSetting(std::string_view role);

// A table of the connected user's own schema that each session creates and drops for itself (a screen's scratch
// table, "WORK_CHEQUE"): its CREATE TABLE, CREATE INDEX and DROP TABLE make and drop the connection's own table,
// which no other connection sees, fills or drops, and write nothing to the database file.
void RegisterSessionTable(std::string storageName);
bool IsSessionTable(std::string_view storageName);

// ORA-20000 .. ORA-20999 (code -20001 or 20001) with the text, as RAISE_APPLICATION_ERROR raises it.
[[noreturn]] void RaiseApplicationError(int code, std::string_view text);

} // namespace db
