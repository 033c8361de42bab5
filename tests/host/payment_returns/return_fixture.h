// The host's return screen on a new ERP database with payment items to match, and the plug-in loaded with
// dlopen and given the host's connection by DBSync, as the host does; a reading goes through an export and is
// seen as rows.
#pragma once

#include "frame/exports.h"
#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/return_form/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/rtl/dynamic_library.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hosttest {

class ReturnScreen : public testing::Test {
protected:
    using Export = void (*)(ui::TForm**);

    ReturnScreen() {
        host::database::InstallPackages();
        database.SetDatabaseName("Host_Base");
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Params().SetValue("USER NAME", "valmo");
        database.Open();
        host::database::CreateSchema(database.Engine());
        for (const char* values :
             {"12345, 900, 70, NULL", "12346, 901, 71, 'O'", "12347, 902, 72, 'P'", "12348, 903, 73, NULL",
              "12349, 904, 74, NULL", "12350, 905, 75, NULL", "12351, 906, 76, NULL"})
            Exec(std::string("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                             "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (") +
                 values + ")");
        form = &ui::CreateForm<host::TF_Processar_Retorno>(application);
        form->BindDatabase(database);
        plugin.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database.Handle(), nullptr);
    }

    ~ReturnScreen() override { plugin.Procedure<frame::LibExitProc>("LibExit")(); }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    // Reads the fixture through the export, as the host calls it with its form variable.
    void Read(const std::string& exportName, const std::string& fixture) {
        form->Edit2->SetText(std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/" + fixture);
        ui::TForm* variable = form;
        plugin.Procedure<Export>(exportName)(&variable);
    }

    // Reads a fixture that must stop on a conversion error with that message; the reading must leave the rows
    // posted before it, no half-filled row and the process button disabled, so that nothing partial is
    // processed.
    void ExpectStopped(const std::string& exportName, const std::string& fixture, const std::string& message,
                       const std::vector<std::string>& expected) {
        form->b_processa->SetEnabled(true);
        try {
            Read(exportName, fixture);
            ADD_FAILURE() << fixture << " was read without an error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), message) << fixture;
        }
        EXPECT_EQ(form->Q_Retorno->State(), db::TDataSetState::dsBrowse) << fixture;
        EXPECT_EQ(Rows(), expected) << fixture;
        EXPECT_FALSE(form->b_processa->Enabled()) << fixture;
    }

    // Q_Retorno from its current row on, one line a row, the fields as text joined by "|".
    std::vector<std::string> Rows() const { return DataSetRows(*form->Q_Retorno); }

    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase database{nullptr};
    rtl::DynamicLibrary plugin{std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so"};
    host::TF_Processar_Retorno* form = nullptr;
};

} // namespace hosttest
