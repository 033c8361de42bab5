// Fuzzes the return readers' line handling: each input is a return file read through every reader's export
// on the host's return screen, over items, transfers and a tracking code that the seeds' keys match. A
// reading may end by a refusal or by an error, but never by a crash, and never leaves a partial result
// that could be processed: after a refusal the rows are empty; after an error no row is half filled and
// the process button is disabled.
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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The readers of the export table, one line each.
// clang-format off
constexpr const char* kReaders[] = {
    "ex_processar_retorno_brasil",
    "ex_processar_retorno_cnab240",
    "ex_processar_retorno_bradescocnab240",
    "ex_processar_retorno_bradesco",
    "ex_processar_retorno_unibanco",
    "ex_processar_retorno_safra",
    "ex_processar_retorno_real",
    "ex_processar_retorno_itau",
    "ex_processar_retorno_santander",
    "ex_processar_retorno_hsbc",
};
// clang-format on

[[noreturn]] void Fault(const char* reader, const char* what) {
    std::fprintf(stderr, "%s: %s\n", reader, what);
    std::abort();
}

class Screen {
public:
    Screen() {
        host::database::InstallPackages();
        database_.SetDatabaseName("Host_Base");
        database_.Params().SetValue("SERVER NAME", ":memory:");
        database_.Params().SetValue("USER NAME", "valmo");
        database_.Open();
        host::database::CreateSchema(database_.Engine());
        std::vector<std::string> statements = {
            "INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF) VALUES (555)",
            "INSERT INTO VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_RASTREAMENTO) VALUES (70, 900, 'RAST70')"};
        for (int key = 12345; key <= 12351; ++key)
            statements.push_back("INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                                 "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (" +
                                 std::to_string(key) + ", " + std::to_string(key - 11445) + ", " +
                                 std::to_string(key - 12275) + ")");
        for (const std::string& sql : statements) {
            db::TQuery query(nullptr);
            query.SetDatabase(&database_);
            query.SQL().SetText(sql);
            query.ExecSQL();
        }
        form_.BindDatabase(database_);
        form_.Edit2->SetText(path_);
        plugin_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database_.Handle(), nullptr);
    }

    void ReadAll(const uint8_t* data, size_t size) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        for (const char* reader : kReaders)
            Read(reader);
    }

private:
    void Read(const char* reader) {
        form_.b_processa->SetEnabled(true);
        ui::TForm* variable = &form_;
        try {
            plugin_.Procedure<void (*)(ui::TForm**)>(reader)(&variable);
        } catch (const rtl::EAbort&) {
            if (form_.Q_Retorno->RecordCount() != 0) Fault(reader, "a refused file left rows");
            return;
        } catch (const rtl::Exception&) {
            if (form_.Q_Retorno->State() != db::TDataSetState::dsBrowse) Fault(reader, "a row was left half filled");
            if (form_.b_processa->Enabled()) Fault(reader, "a stopped reading left the rows processable");
            return;
        } catch (...) {
            Fault(reader, "an exception that is no error of the run time");
        }
        if (form_.Q_Retorno->State() != db::TDataSetState::dsBrowse) Fault(reader, "a row was left half filled");
    }

    ui::ScriptedDriver user_;
    ui::TApplication application_;
    db::TDatabase database_{nullptr};
    host::TF_Processar_Retorno& form_ = ui::CreateForm<host::TF_Processar_Retorno>(application_);
    rtl::DynamicLibrary plugin_{std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so"};
    const std::string path_ =
        (std::filesystem::temp_directory_path() / ("valmo_fuzz_" + std::to_string(getpid()) + ".ret")).string();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screen screen; // lives for the whole run; the process ends without unloading the plug-in
    screen.ReadAll(data, size);
    return 0;
}
