// The library-wide objects, created at load with the library's own application object as owner, and
// their release by LibExit.
#pragma once

#include "base/lookups/pesquisa_global.h"
#include "base/lookups/pesquisa_global2.h"
#include "base/lookups/pesquisa_global5.h"
#include "base/lookups/pesquisa_global5_report.h"
#include "frame/data_module_library.h"
#include "frame/error_dialog.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/application.h"

namespace frame {

extern base::TF_PesquisaGlobal* F_PesquisaGlobal;
extern base::TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern base::TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern base::TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

// The library's application object and format settings (apart from the host's).
ui::TApplication& LibraryApplication();
rtl::TFormatSettings& LibraryFormatSettings();

// Creates the six objects in their order. Run once by the load.
void CreateLibraryObjects();
// Frees F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro and DataModule_Library in this
// order, each after clearing its variable, then runs the grid components' finalizations; a second call
// frees nothing more. F_PesquisaGlobal5Report goes with the application object at unload.
void LibExit();

// DataModule_Library, or EDatabaseError when LibExit has released it.
TDataModule_Library& DataModule();

} // namespace frame
