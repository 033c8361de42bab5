// The adoption of the host's connection.
#include "frame/db_sync.h"

#include "frame/library_objects.h"
#include "platform/rtl/format.h"

namespace frame {

void DBSync(db::HDBIDb handle) {
    TDataModule_Library& module = DataModule();
    ui::TApplication& application = LibraryApplication();
    application.Handle();
    application.OnException = [](rtl::TComponent* sender, const rtl::Exception& e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            LibraryApplication().ShowException(e);
    };
    db::TDatabase& database = *module.Database1;
    database.Close();
    // A null handle would make the next query open a connection of its own instead of the host's.
    if (!handle) throw rtl::EDatabaseError("Invalid database handle");
    database.SetHandle(handle);
    const std::string lines = module.LeParametrosSessao();
    database.SetHandle(nullptr);
    database.Params().SetText(lines);
    database.SetHandle(handle);
    module.siLangDispatcher_Main->SetActiveLanguage(rtl::StrToIntDef(database.Params().Values("LANGUAGE"), 1));
}

} // namespace frame
