// The host's side of a test of the plug-in: the ERP database on an in-memory connection of the session
// "Default" (the host's own), and the plug-in loaded with dlopen as the host loads it.
#pragma once

#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/demo_data.h"
#include "host/plugin.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hosttest {

// Tells the names of the watched components as they are freed.
class FreeWatcher : public rtl::TComponent {
public:
    FreeWatcher() : rtl::TComponent(nullptr) {}
    void Watch(rtl::TComponent* component) { component->FreeNotification(this); }
    std::vector<std::string> freed;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override {
        if (operation == rtl::TOperation::opRemove) freed.push_back(component->Name());
    }
};

class PluginTest : public testing::Test {
protected:
    PluginTest() {
        host::OpenHostDatabase(database, ":memory:");
        host::database::CreateSchema(database.Engine());
    }
    ~PluginTest() override {
        if (plugin) {
            plugin->LibExit();
            plugin.reset();
        }
    }

    static std::string PluginPath() { return std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so"; }
    void Load() { plugin = std::make_unique<host::Plugin>(PluginPath()); }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    // The library's Database1, found by its alias in the session "Default".
    static db::TDatabase& Database1() {
        db::TDatabase* found = db::Session().FindDatabase("Data_Base");
        if (!found) throw rtl::Exception("no database Data_Base");
        return *found;
    }

    db::TDatabase database{nullptr};
    FreeWatcher watcher;
    std::unique_ptr<host::Plugin> plugin;
};

} // namespace hosttest
