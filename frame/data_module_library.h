// The library's data module: the translation dispatcher, Database1 (the alias "Data_Base" through which
// every query of the library runs), its after-connect step, the session rows that hand the host's
// connection parameters over, and the grid texts' localizer.
#pragma once

#include "platform/db/database.h"
#include "platform/grid/localizer.h"
#include "platform/i18n/translation.h"
#include "platform/ui/form.h"

#include <string>

namespace frame {

// Names of the deployment settings that Database1 takes for a connection of its own; the role's password
// is the database's own setting (VALMO_ROLE_PASSWORD).
inline constexpr const char* kServerNameSetting = "SERVER NAME";
inline constexpr const char* kUserNameSetting = "USER NAME";
inline constexpr const char* kPasswordSetting = "PASSWORD";
inline constexpr const char* kRolePasswordSetting = "VALMO_ROLE_PASSWORD";
// The optional translation file of the grid texts, beside the host's executable.
inline constexpr const char* kTranslationFile = "traducaodevexpress.ini";

class TDataModule_Library : public ui::TDataModule {
    VALMO_COMPONENT_CLASS(TDataModule_Library)
public:
    // Builds the components in code: the library's own form resources register only after its load has
    // run, and the data module is created at load.
    explicit TDataModule_Library(rtl::TComponent* owner);

    i18n::TsiLangDispatcher* siLangDispatcher_Main = nullptr;
    db::TDatabase* Database1 = nullptr;
    grid::TcxLocalizer* cxLocalizer = nullptr;

    // Adds the deployment settings to Database1's parameters and loads the translation file when it is
    // there; a file that cannot be read is kept as the library's load error (raised by the first export).
    void DataModuleCreate(rtl::TComponent* sender);
    // Enables the role VALMO_USER, sets the national settings and the company DEFAULT COMPANY (1 when
    // absent or not a number). A failing statement fails the connection attempt.
    void Database1AfterConnect(rtl::TComponent* sender);
    // Sets the database session's current company.
    void SetEmpresa(double empresa);
    // The session rows "*BDE*NAME" as NAME=VALUE lines (CR LF) in the order of N_VALUE; the rows are
    // deleted on the same connection, without a commit.
    std::string LeParametrosSessao();
};

// The folder of the running executable, with its trailing separator.
std::string ExecutableFolder();

} // namespace frame
