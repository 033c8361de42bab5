// VALMO.PKG_VALMO: the session's current company and the user's rights on the current screen.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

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
}

} // namespace host::database
