// The host's side of a document printout test: the ERP database with the demo companies, suppliers and documents on an
// in-memory connection, the plug-in loaded with dlopen and given the connection by DBSync, a scripted user, and a
// settings file that sends the printer's files into a folder of the test's own.
#pragma once

#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/demo_data.h"
#include "host/demo_documents.h"
#include "host/plugin.h"
#include "platform/db/query.h"
#include "platform/rtl/variant.h"
#include "platform/ui/scripted_driver.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

class DocumentTest : public testing::Test {
protected:
    DocumentTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-documents-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dir = pattern;
        printer = dir / "printer";
        std::filesystem::create_directory(printer);
        Settings("VALMO_PRINTER_FOLDER=" + printer.string() + "\n");
        setenv("VALMO_SETTINGS", (dir / "settings.ini").c_str(), 1);
        host::OpenHostDatabase(database, ":memory:");
        host::database::CreateSchema(database.Engine());
        Exec("INSERT INTO VALMO.CONFIG_VALMO (CODIGO_COOPERATIVA) VALUES (0)");
        for (const host::DemoCompany& c : host::DemoCompanies())
            Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (" + std::to_string(c.code) +
                 ", '" + c.name + "')");
        for (const host::DemoSupplier& s : host::DemoSuppliers())
            Exec("INSERT INTO VALMO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC_CPF) VALUES (" +
                 std::to_string(s.code) + ", '" + s.name + "', '" + s.cgcCpf + "')");
        host::FillDemoDocuments(database);
        plugin = std::make_unique<host::Plugin>(std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so");
        plugin->DBSync(database);
    }
    ~DocumentTest() override {
        if (plugin) plugin->LibExit();
        plugin.reset();
        unsetenv("VALMO_SETTINGS");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Settings(const std::string& text) { std::ofstream(dir / "settings.ini") << text; }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    // The rows of a query as lines, the fields as text joined by "|".
    std::vector<std::string> Rows(const std::string& sql) { return QueryRows(database, sql); }

    size_t PrintedFiles() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(printer), {}));
    }

    template <typename Proc> Proc Procedure(const std::string& name) const {
        return plugin->Library().Procedure<Proc>(name);
    }

    ui::ScriptedDriver user;
    std::filesystem::path dir, printer;
    db::TDatabase database{nullptr};
    std::unique_ptr<host::Plugin> plugin;
};

} // namespace hosttest
