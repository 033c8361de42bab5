// The host's side of a credit identification test: the demo ERP database on an in-memory connection (or one
// on a file) with the first company as the session's, the server clock fixed, the plug-in loaded with dlopen
// and given the connection by DBSync, and a scripted user that drives the list screen opened through its
// export.
#pragma once

#include "frame/exports.h"
#include "host/database/packages.h"
#include "host/demo_data.h"
#include "host/plugin.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/query.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/stdctrls.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

// A value dialog's edits, radio buttons and toolbar in its tab order, by name.
inline std::string OrdemDeTabulacao(const ui::TWinControl& form) {
    std::string s;
    for (const ui::TWinControl* c : form.TabOrderList())
        if (dynamic_cast<const ui::TCustomEdit*>(c) || dynamic_cast<const ui::TRadioButton*>(c) ||
            c->Name() == "Panel_ToolBar")
            s += (s.empty() ? "" : " ") + c->Name();
    return s;
}

// The cheque dialogs' tab order: gross, net, each amount followed by its account, the toolbar, the entry choice.
inline constexpr const char* kTabulacaoDeCheque =
    "DBEdit1 DBEdit6 DBEdit7 DBEdit11 DBEdit8 DBEdit12 DBEdit9 DBEdit13 DBEdit10 DBEdit14 Panel_ToolBar "
    "Radio_Bruto Radio_Liquido";

class CreditTest : public testing::Test {
protected:
    // On an in-memory database, or on the database file at path (where another session can open it too).
    explicit CreditTest(const std::string& path = ":memory:") {
        db::SetServerTime(now);
        host::OpenHostDatabase(database, path);
        host::FillDemoDatabase(database);
        host::database::SetCompany(database.Engine(), rtl::Variant(1));
        plugin = std::make_unique<host::Plugin>(std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so");
        plugin->DBSync(database);
    }
    ~CreditTest() override {
        plugin->LibExit();
        plugin.reset();
        db::SetServerTime(std::nullopt);
    }

    // Opens the list modally; the scripted steps act in its loop.
    void Open() { plugin->Library().Procedure<frame::ScreenProc>("Ex_F_Identificacao_Credito")(nullptr, true); }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    // The rows of a query as lines, the fields as text joined by "|".
    std::vector<std::string> Rows(const std::string& sql) { return QueryRows(database, sql); }

    template <typename T> static T& Control(ui::TForm& form, const std::string& name) {
        auto* found = dynamic_cast<T*>(form.FindComponent(name));
        if (!found) throw rtl::Exception("no " + name + " on " + form.Name());
        return *found;
    }

    static db::TQuery& List(ui::TForm& form) { return Control<db::TQuery>(form, "Q_Identificao_Credito"); }

    // The listed credits with the given columns, in the list's order, fields joined by "|".
    static std::vector<std::string> Listed(ui::TForm& form, const std::vector<std::string>& columns) {
        db::TQuery& q = List(form);
        std::vector<std::string> rows;
        if (!q.Active()) return rows;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string row;
            for (const std::string& c : columns)
                row += (row.empty() ? "" : "|") + q.FieldByName(c).AsString();
            rows.push_back(row);
        }
        q.First();
        return rows;
    }

    // Makes the credit the list's current row.
    static void Pick(ui::TForm& form, int credit) {
        db::TQuery& q = List(form);
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("ID_CREDITO_INDEFINIDO").AsInteger() == credit) return;
        throw rtl::Exception("credit " + std::to_string(credit) + " is not listed");
    }

    // A step that sets the state boxes (Pendentes, Identificados, Estornados) and the period of December 2026
    // and runs the list.
    ui::ScriptedDriver& Run(bool p, bool i, bool e) {
        return user.Do([p, i, e](ui::TForm& form) {
            // Checking first, so that no click finds every box unchecked.
            const std::pair<const char*, bool> boxes[] = {{"CheckBox1", p}, {"CheckBox2", i}, {"CheckBox3", e}};
            for (bool checked : {true, false})
                for (const auto& [box, wanted] : boxes)
                    if (wanted == checked) Control<ui::TCheckBox>(form, box).SetChecked(checked);
            Control<ui::TDateTimeEdit>(form, "AdrockDateTimeEdit1").SetDate(rtl::EncodeDate(2026, 12, 1));
            Control<ui::TDateTimeEdit>(form, "AdrockDateTimeEdit2").SetDate(rtl::EncodeDate(2026, 12, 31));
            Control<ui::TControl>(form, "b_executa").Click();
        });
    }

    // A lookup dialog's rows: the values of one column joined by blanks, the cursor left on the last row.
    static std::string Oferecidos(ui::TForm& lookup, int coluna) {
        db::TQuery& linhas = Control<db::TQuery>(lookup, "Query");
        std::string valores;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            valores += (valores.empty() ? "" : " ") + linhas.Fields()[coluna].AsString();
        linhas.Last();
        return valores;
    }

    // A published field of the form (a screen's value that its dialogs fill), as text.
    static std::string Campo(ui::TForm& form, const char* nome) {
        const rtl::PropertyInfo* campo = form.GetClassInfo().FindProperty(nome);
        if (!campo) throw rtl::Exception(form.Name() + " publishes no " + nome);
        return campo->get(form).AsString();
    }

    std::string Today() const { return rtl::FormatDateTime("dd/mm/yyyy", today); }

    rtl::TDateTime now = rtl::Now();
    rtl::TDateTime today = std::floor(now);
    ui::ScriptedDriver user;
    db::TDatabase database{nullptr};
    std::unique_ptr<host::Plugin> plugin;
};

} // namespace hosttest
