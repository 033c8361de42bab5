// The host's payment-sending screen on a new demo ERP database, whose paying accounts write into a folder of
// the test, and the plug-in loaded with dlopen and given the host's connection by DBSync, as the host does.
// Each sending gets a new confirmation form, as the host creates one per run; the clock is fixed.
#pragma once

#include "frame/exports.h"
#include "host/demo_data.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/payment_forms/enviar_pagamento_banco_senha.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/dynamic_library.h"
#include "platform/rtl/format.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

// The moment the writers' screens run at: their clock stands still there, so what they write is the same on any
// day.
inline rtl::TDateTime FixedNow() { return rtl::EncodeDate(2026, 12, 14) + rtl::EncodeTime(9, 30, 15); }

// "PG" and the fixed day's day and month: the start of the day's remessa names, before the run's counter.
inline std::string DayPrefix() { return "PG" + rtl::FormatDateTime("ddmm", FixedNow()); }

class PaymentScreen : public testing::Test {
protected:
    using Export = void (*)(ui::TForm**, ui::TForm*);

    PaymentScreen() {
        rtl::SetFixedNow(FixedNow());
        host::OpenHostDatabase(database, ":memory:");
        host::FillDemoDatabase(database);
        Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Folder() + "'");
        envio = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco>(application);
        envio->BindDatabase(database);
        plugin.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database.Handle(), nullptr);
    }

    ~PaymentScreen() override {
        plugin.Procedure<frame::LibExitProc>("LibExit")();
        rtl::SetFixedNow(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The test's remessa folder, with its final separator.
    std::string Folder() const { return folder.string() + "/"; }

    // The information that follows the messages of a failed file check: the file of the folder kept as
    // NAME.recusado. The name as the writer built it (DayPrefix() + "00.REM").
    void ExpectRefused(const std::string& name) {
        const std::string path = Folder() + name;
        user.Expect("O arquivo " + path + " não passou na verificação e foi renomeado para " + path +
                    ".recusado. Não o envie ao banco!");
    }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    // The first column of the first row, as text.
    std::string Value(const std::string& sql) { return QueryValue(database, sql); }

    // Sends the payment through the export, as the host calls it with its form variable and a new
    // confirmation form; true when it ended normally, false on the silent abort. `afterReading` runs once
    // the host has read the payment.
    bool Send(int payment, const std::string& exportName = "ex_gera_pagamento_eletronico_cnab240",
              const std::function<void()>& afterReading = {}) {
        envio->AbrePagamento(payment);
        if (afterReading) afterReading();
        senha = &ui::CreateForm<host::TF_Enviar_Pagamento_Banco_Senha>(application);
        ui::TForm* variable = envio;
        try {
            plugin.Procedure<Export>(exportName)(&variable, senha);
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }

    // Runs the statements, separated by "; ".
    void Change(std::string sql) {
        for (size_t at; (at = sql.find("; ")) != std::string::npos; sql.erase(0, at + 2))
            Exec(sql.substr(0, at));
        Exec(sql);
    }

    // The payment's SITUACAO and NOME_ARQUIVO, as "E/" + DayPrefix() + "00".
    std::string Situacao(int payment) {
        return Value("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_PAGAMENTO = " +
                     std::to_string(payment));
    }

    // The lowest and highest remessa counter of the accounts, as "1-1".
    std::string Contadores() {
        return Value("SELECT MIN(SEQUENCIAL_PAGA_ELETRONICO) || '-' || MAX(SEQUENCIAL_PAGA_ELETRONICO) "
                     "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    }

    // Sends the payment expecting its item problems: the log as given, the report, the cancel message, no
    // file and the payment unsent.
    void ExpectLogStopsTheWriter(int payment, const std::string& exportName, const std::vector<std::string>& log) {
        user.Expect("Envio do arquivo cancelado !");
        EXPECT_FALSE(Send(payment, exportName));
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(user.Previews().size(), 1u);
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situacao(payment), "A/");
        EXPECT_EQ(user.Problems(), "");
    }

    // The log rows as "title|supplier|message", in the order written.
    std::vector<std::string> Log() {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                        "FROM VALMO_FIN.LOG_REMESSA_PAGFOR");
        q.Open();
        std::vector<std::string> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back(q.Fields()[0].AsString());
        return rows;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::string Fixture(const std::string& name) {
        return ReadFile(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/" + name);
    }

    // The files the folder holds, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-remessa-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase database{nullptr};
    rtl::DynamicLibrary plugin{std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so"};
    host::TF_Enviar_Pagamento_Banco* envio = nullptr;
    host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr;
};

} // namespace hosttest
