// The library's data module: deployment parameters, translation file, after-connect step, session rows.
#include "frame/data_module_library.h"

#include "base/database_routines.h"

#include "frame/load_error.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/settings.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace frame {

namespace {

// The role's password goes into the statement's text (SET ROLE takes no bind): only letters and digits
// may, so that the setting cannot change what the statement does.
std::string RolePassword() {
    const std::string password = rtl::Settings::FromEnvironment().Value(kRolePasswordSetting);
    // The empty test is needed because all_of is true on an empty range. The lambda takes unsigned
    // char because isalnum is undefined for the negative values a plain char can hold.
    const bool plain = !password.empty() && std::all_of(password.begin(), password.end(),
                                                        [](unsigned char c) { return std::isalnum(c) != 0; });
    // Raised inside Database1AfterConnect, this fails the connection attempt. The text names the
    // setting but does not show its value.
    if (!plain)
        throw rtl::EDatabaseError(std::string("The setting ") + kRolePasswordSetting +
                                  " must hold the role's password, letters and digits only");
    return password;
}

// NAME=VALUE lines for a connection that Database1 opens itself. DBSync replaces the whole list
// with the host's session rows, so an entry needed after that must come from those rows.
constexpr const char* kConfiguredParams[] = {
    "NET PROTOCOL=TNS",          "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8",
    "LANGDRIVER=BLLT1PT0",       "SQLQRYMODE=SERVER",    "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
    "SCHEMA CACHE TIME=-1",      "MAX ROWS=-1",          "BATCH COUNT=200",
    "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=",    "ENABLE BCD=FALSE",
    "ENABLE INTEGERS=FALSE",     "LIST SYNONYMS=NONE",   "ROWSET SIZE=20",
    "BLOBS TO CACHE=6144",       "BLOB SIZE=8192",       "DEFAULT COMPANY=1",
};

// The unique_ptr frees the component if SetName raises; once the name is set, release leaves it to
// its owner alone.
template <typename T> T* NewComponent(rtl::TComponent* owner, const char* name) {
    auto component = std::make_unique<T>(owner);
    component->SetName(name);
    return component.release(); // the owner frees it
}

} // namespace

TDataModule_Library::TDataModule_Library(rtl::TComponent* owner) : ui::TDataModule(owner) {
    SetName("DataModule_Library");
    siLangDispatcher_Main = NewComponent<i18n::TsiLangDispatcher>(this, "siLangDispatcher_Main");
    Database1 = NewComponent<db::TDatabase>(this, "Database1");
    Database1->SetDatabaseName("Data_Base");
    Database1->DriverName = "ORACLE";
    // Without a login prompt the user name and password must already be in the parameters, where
    // DataModuleCreate puts them.
    Database1->LoginPrompt = false;
    Database1->SetSessionName("Default");
    for (const char* line : kConfiguredParams)
        Database1->Params().Add(line);
    Database1->AfterConnect = [this](rtl::TComponent* sender) { Database1AfterConnect(sender); };
    cxLocalizer = NewComponent<grid::TcxLocalizer>(this, "cxLocalizer");
    OnCreate = [this](rtl::TComponent* sender) { DataModuleCreate(sender); };
}

// Follows Linux's link to the running program: /opt/app/host gives "/opt/app/". When the link
// cannot be read the result is empty, and DataModuleCreate then looks for the translation file in
// the current folder.
std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string() + "/";
}

void TDataModule_Library::DataModuleCreate(rtl::TComponent*) {
    try {
        const rtl::Settings settings = rtl::Settings::FromEnvironment();
        // This comes before the translation file because a missing file ends the method early, and
        // the connection needs its settings either way.
        for (const char* name : {kServerNameSetting, kUserNameSetting, kPasswordSetting})
            Database1->Params().SetValue(name, settings.Value(name));
        const std::string path = ExecutableFolder() + kTranslationFile;
        if (!std::filesystem::exists(path)) return;
        cxLocalizer->LoadFromFile(path);
        const int languages = static_cast<int>(cxLocalizer->Languages().size());
        // Picks the second language when there is one: three languages give min(1, 2) = 1, a
        // single one gives 0 and none gives -1. The count is cast to int first, since an unsigned
        // 0 - 1 would wrap to a huge number.
        cxLocalizer->SetLanguageIndex(std::min(1, languages - 1));
        cxLocalizer->SetActive(true);
    } catch (...) {
        // Catches a failure of the settings as well as of the file, so that creating the module
        // does not raise while the library loads.
        KeepLoadError(std::current_exception());
    }
}

void TDataModule_Library::Database1AfterConnect(rtl::TComponent* sender) {
    auto& database = dynamic_cast<db::TDatabase&>(*sender);
    // The three statements run in this order and nothing is caught here, so a failure leaves the
    // later ones unrun.
    base::DataBaseQuery({"SET ROLE VALMO_USER IDENTIFIED BY " + RolePassword()})->ExecSQL();
    base::DataBaseQuery({"BEGIN VALMO.SET_NLS_PARAMETERS; END;"})->ExecSQL();
    auto company = base::DataBaseQuery({"BEGIN VALMO.PKG_VALMO.SET_EMPRESA(:empresa); END;"});
    // The value comes from the parameter list of the database that connected: "3" selects company
    // 3, while an absent or non-numeric value selects 1.
    company->ParamByName("empresa").SetAsFloat(rtl::StrToFloatDef(database.Params().Values("DEFAULT COMPANY"), 1));
    company->ExecSQL();
}

void TDataModule_Library::SetEmpresa(double empresa) {
    auto query = base::DataBaseQuery({"BEGIN VALMO.PKG_VALMO.SET_EMPRESA(:empresa); END;"});
    // Bound as a number, so the session's decimal sign plays no part.
    query->ParamByName("empresa").SetAsFloat(empresa);
    query->ExecSQL();
}

std::string TDataModule_Library::LeParametrosSessao() {
    // In LIKE only the % signs are wildcards here; the asterisks are matched literally. A row
    // named *BDE*LANGUAGE with C_VALUE 2 becomes the line LANGUAGE=2, which DBSync later reads as
    // the active language.
    auto query = base::DataBaseQuery({"select * from valmo.valmo_session where name like '*BDE*%' order by n_value"});
    rtl::TStringList lines;
    query->Open();
    for (; !query->Eof(); query->Next())
        lines.Add(rtl::StringReplaceAll(query->FieldByName("NAME").AsString(), "*BDE*", "") + "=" +
                  query->FieldByName("C_VALUE").AsString());
    query->Close();
    // Keep this filter equal to the one in the select: a wider one would delete rows that were not
    // read, a narrower one would leave old rows for the next call. The query is closed first
    // because the same object now takes another statement.
    query->SQL().SetText("delete valmo.valmo_session where name like '*BDE*%'");
    query->ExecSQL();
    return lines.Text();
}

// These names repeat those the constructor gives the components, so change both together.
VALMO_DEFINE_CLASS(TDataModule_Library, ui::TDataModule, [](rtl::ClassInfo& c) {
    c.Method<TDataModule_Library>("DataModuleCreate", &TDataModule_Library::DataModuleCreate);
    c.Method<TDataModule_Library>("Database1AfterConnect", &TDataModule_Library::Database1AfterConnect);
    c.Field<TDataModule_Library>("siLangDispatcher_Main", &TDataModule_Library::siLangDispatcher_Main);
    c.Field<TDataModule_Library>("Database1", &TDataModule_Library::Database1);
    c.Field<TDataModule_Library>("cxLocalizer", &TDataModule_Library::cxLocalizer);
})

} // namespace frame
