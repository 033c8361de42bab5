// VALMO.PKG_VALMO: the session's current company, the user's rights on the current screen, and the rights
// on a form's actions (granted unless SET_PERMISSAO refused them for the session).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <set>
#include <utility>

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

// The (action, form) pairs refused in a session.
struct RefusedActions {
    std::set<std::pair<std::string, std::string>> pairs;
};

std::pair<std::string, std::string> ActionOf(const Args& a) {
    return {a[0].IsNull() ? std::string() : a[0].AsString(), a[1].IsNull() ? std::string() : a[1].AsString()};
}

void Right(const char* name, int SessionState::*member) {
    db::RegisterPackageFunction({std::string("VALMO.PKG_VALMO.") + name, 0, 0, db::sql::OracleType::Number(1),
                                 [member](db::Connection& c, const Args&) { return rtl::Variant(State(c).*member); }});
}

} // namespace

void RegisterPkgValmo() {
    db::RegisterPackageFunction({"VALMO.PKG_VALMO.GET_EMPRESA", 0, 0, db::sql::OracleType::Number(5),
                                 [](db::Connection& c, const Args&) { return State(c).company; }});
    db::RegisterPackageFunction({"VALMO.PKG_VALMO.SET_EMPRESA", 1, 1, {}, [](db::Connection& c, const Args& a) {
                                     State(c).company = a[0].IsNull() ? a[0] : rtl::Variant(a[0].AsDouble());
                                     return rtl::Variant::Null();
                                 }});
    Right("GET_NO_INSERT", &SessionState::noInsert);
    Right("GET_NO_UPDATE", &SessionState::noUpdate);
    Right("GET_NO_DELETE", &SessionState::noDelete);
    db::RegisterPackageFunction(
        {"VALMO.PKG_VALMO.TEM_PERMISSAO", 2, 2, db::sql::OracleType::Number(1), [](db::Connection& c, const Args& a) {
             return rtl::Variant(c.SessionState<RefusedActions>().pairs.count(ActionOf(a)) ? 0 : 1);
         }});
    // SET_PERMISSAO(action, form, granted): 0 refuses the action on the form for the session, 1 grants it again.
    db::RegisterPackageFunction({"VALMO.PKG_VALMO.SET_PERMISSAO", 3, 3, {}, [](db::Connection& c, const Args& a) {
                                     auto& refused = c.SessionState<RefusedActions>().pairs;
                                     if (!a[2].IsNull() && a[2].AsDouble() == 0)
                                         refused.insert(ActionOf(a));
                                     else
                                         refused.erase(ActionOf(a));
                                     return rtl::Variant::Null();
                                 }});
}

} // namespace host::database
