// Sessions: the named scope that database components and their handles belong to. The session "Default"
// always exists; a database is found in its session by its DatabaseName (the alias), without regard to case.
#pragma once

#include "platform/rtl/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class TDatabase;

class TSession : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TSession)
public:
    explicit TSession(rtl::TComponent* owner);
    ~TSession() override;

    const std::string& SessionName() const { return sessionName_; }
    // Raises EDatabaseError "Duplicate session name 'X'" when another session has it.
    void SetSessionName(std::string name);

    int DatabaseCount() const { return static_cast<int>(databases_.size()); }
    TDatabase* Databases(int index) const { return databases_.at(index); }
    // Null when no database of the session has the name.
    TDatabase* FindDatabase(std::string_view databaseName) const;
    // The database of that name, connected; raises EDatabaseError "Unknown database: X" when none has it.
    TDatabase& OpenDatabase(std::string_view databaseName);

    // For databases: raises "Duplicate database name 'X'" when another database of the session has it.
    void AddDatabase(TDatabase* database);
    void RemoveDatabase(TDatabase* database);

private:
    std::string sessionName_;
    std::vector<TDatabase*> databases_;
};

// The session "Default".
TSession& Session();
// Null when no session has the name ("Default" always exists).
TSession* FindSession(std::string_view sessionName);
// Raises EDatabaseError "Session X not found".
TSession& SessionByName(std::string_view sessionName);
// Rises whenever a session or a database comes, goes or changes its name: what a name found stays found
// while it holds.
uint64_t NamesGeneration();

} // namespace db
