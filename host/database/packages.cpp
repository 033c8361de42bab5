// Installing the packages and the session state they share.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"
#include "platform/rtl/text.h"

#include <mutex>

namespace host::database {

// Registers the database's functions once per process, and gives their bodies a common way to
// reach session state and run SQL. The setters and the package bodies meet in State, whose
// reference they read and write directly. A body's SQL goes through RunStatement or RunColumn,
// which bind arguments by position and turn the first result column into variants.
void InstallPackages() {
    static std::once_flag once;
    // Concurrent first callers wait here until the registration ends; if it throws, the flag stays
    // unset and the next call runs the whole list again.
    std::call_once(once, [] {
        RegisterPkgValmo();
        RegisterPkgErro();
        RegisterNlsParameters();
        RegisterPkgInconsistenciaContabil();
        RegisterPkgCreditoIndefinido();
        RegisterPkgCreditoIdentificado();
        RegisterPkgInstrucaoTitulo();
        RegisterPkgTituloReceber();
        RegisterPkgChequePre();
        RegisterConversaoMoedas();
        RegisterPkgContaContabil();
        RegisterChequeFunctions();
        db::RegisterRole("VALMO_USER", kRolePasswordSetting);
        // The cheque screen's work list: each session's own, as the key lists of VALMO.CLAUSULA_IN are.
        db::RegisterSessionTable("WORK_CHEQUE");
    });
}

SessionState& State(db::Connection& session) { return session.SessionState<SessionState>(); }

void SetCompany(db::Connection& session, const rtl::Variant& company) { State(session).company = company; }

void SetRights(db::Connection& session, bool noInsert, bool noUpdate, bool noDelete) {
    SessionState& s = State(session);
    s.noInsert = noInsert;
    s.noUpdate = noUpdate;
    s.noDelete = noDelete;
}

void SetUser(db::Connection& session, const std::string& user) { session.SetUserName(user); }

namespace {

rtl::Variant ToVariant(const db::SqlValue& value) {
    switch (value.kind) {
    case db::SqlValue::Kind::Null:
        return rtl::Variant::Null();
    case db::SqlValue::Kind::Integer:
        // Integers become doubles, which are exact up to 2^53.
        return rtl::Variant(static_cast<double>(value.integer));
    case db::SqlValue::Kind::Float:
        return rtl::Variant(value.real);
    default:
        return rtl::Variant(value.text);
    }
}

} // namespace

// All rows are fetched before the first is taken. A Null result can mean either no row or a Null
// value in it.
rtl::Variant RunStatement(db::Connection& session, std::string_view sql, const std::vector<rtl::Variant>& args) {
    const std::vector<rtl::Variant> column = RunColumn(session, sql, args);
    return column.empty() ? rtl::Variant::Null() : column.front();
}

std::vector<rtl::Variant> RunColumn(db::Connection& session, std::string_view sql,
                                    const std::vector<rtl::Variant>& args) {
    db::ResultSet rows;
    session.Execute(
        sql,
        [&args](std::string_view name, db::SqlValue& value) {
            // The number in the name picks the argument, whatever the order in the SQL: :A2 takes
            // args[1]. With two arguments, A0 and A3 are both refused.
            int64_t i;
            if (name.size() < 2 || (name[0] != 'A' && name[0] != 'a') || !rtl::ParseDigits(name.substr(1), i))
                return false;
            if (i == 0 || i > static_cast<int64_t>(args.size())) return false;
            const rtl::Variant& v = args[i - 1];
            // Empty values bind like Null, as Oracle treats an empty string; whatever is not text,
            // dates included, binds as a real number.
            value = v.IsNull() || v.IsEmpty() ? db::SqlValue()
                    : v.IsText()              ? db::SqlValue::Text(v.AsString())
                                              : db::SqlValue::Real(v.AsDouble());
            return true;
        },
        &rows);
    std::vector<rtl::Variant> column;
    for (const auto& row : rows.rows)
        column.push_back(row.empty() ? rtl::Variant::Null() : ToVariant(row[0]));
    return column;
}

} // namespace host::database
