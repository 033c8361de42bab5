// Installing the packages and the session state they share.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <mutex>

namespace host::database {

void InstallPackages() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterPkgValmo();
        RegisterPkgErro();
        RegisterNlsParameters();
        RegisterPkgInconsistenciaContabil();
        RegisterPkgCreditoIndefinido();
        db::RegisterRole("VALMO_USER", kRolePasswordSetting);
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

} // namespace host::database
