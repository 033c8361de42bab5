// The ERP database's packages as the engine runs them (VALMO.PKG_VALMO, VALMO.PKG_ERRO,
// VALMO.SET_NLS_PARAMETERS, VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL), the role VALMO_USER, and the session
// state they keep per connection, which tests set. Each package registers its functions in its own source
// (pkg_valmo.cpp ...); adding a function is adding one registration there.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace host::database {

// The setting that holds the password of the role VALMO_USER.
inline constexpr const char* kRolePasswordSetting = "VALMO_ROLE_PASSWORD";

// An inconsistency that the on-line accounting found, waiting to be recorded by GRAVA_INCONSISTENCIA.
struct AccountingInconsistency {
    int company = 0;
    rtl::TDateTime date = 0;
    std::string key, kind, document, description;
};

// What the packages keep for one database session.
struct SessionState {
    rtl::Variant company = rtl::Variant::Null();  // PKG_VALMO.GET_EMPRESA
    int noInsert = 0, noUpdate = 0, noDelete = 0;  // PKG_VALMO.GET_NO_INSERT ... (1 = refused)
    std::vector<AccountingInconsistency> pendingInconsistencies;
};

// Registers every package function, the role and the session table once; later calls do nothing.
void InstallPackages();
SessionState& State(db::Connection& session);

// For tests and the host: the session's company, rights and database user.
void SetCompany(db::Connection& session, const rtl::Variant& company);
void SetRights(db::Connection& session, bool noInsert, bool noUpdate, bool noDelete);
void SetUser(db::Connection& session, const std::string& user);

// For the package bodies: runs a statement whose :A1, :A2 ... take the arguments in order; returns the first
// column of its first row, Null when it gives none.
rtl::Variant RunStatement(db::Connection& session, std::string_view sql, const std::vector<rtl::Variant>& args);
// The same, giving the first column of every row.
std::vector<rtl::Variant> RunColumn(db::Connection& session, std::string_view sql,
                                    const std::vector<rtl::Variant>& args);

// Registration of each package (internal to InstallPackages).
void RegisterPkgValmo();
void RegisterPkgErro();
void RegisterNlsParameters();
void RegisterPkgInconsistenciaContabil();
void RegisterPkgCreditoIndefinido();
void RegisterPkgCreditoIdentificado();
void RegisterPkgInstrucaoTitulo();
void RegisterPkgTituloReceber();
void RegisterPkgChequePre();
void RegisterConversaoMoedas();
void RegisterPkgContaContabil();
void RegisterChequeFunctions();

} // namespace host::database
