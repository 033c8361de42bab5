// The library-wide objects and their release.
#include "frame/library_objects.h"

#include "platform/grid/units_loader.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/form_loader.h"

namespace frame {

// Holds the library-wide objects in plain pointers, which CreateLibraryObjects fills and LibExit
// empties. The forms are created through the application object, one after another, so a creation
// that throws leaves its own and the later pointers null. Release skips a null pointer and
// DataModule raises on one, which keeps both usable after a partial load or an earlier LibExit.
base::TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
base::TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
base::TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
base::TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

template <typename T> void Release(T*& variable) {
    T* object = variable;
    // Cleared before the deletion, so code that the destructor runs finds null here, not an object
    // half destroyed.
    variable = nullptr;
    if (object) rtl::ComponentDeleter{}(object);
}

} // namespace

ui::TApplication& LibraryApplication() { return ui::Application(); }

rtl::TFormatSettings& LibraryFormatSettings() { return rtl::FormatSettings(); }

void CreateLibraryObjects() {
    ui::TApplication& application = LibraryApplication();
    F_PesquisaGlobal = &ui::CreateForm<base::TF_PesquisaGlobal>(application);
    F_PesquisaGlobal2 = &ui::CreateForm<base::TF_PesquisaGlobal2>(application);
    F_PesquisaGlobal5 = &ui::CreateForm<base::TF_PesquisaGlobal5>(application);
    F_PesquisaGlobal5Report = &ui::CreateForm<base::TF_PesquisaGlobal5Report>(application);
    F_Erro = &ui::CreateForm<TF_Erro>(application);
    DataModule_Library = &ui::CreateForm<TDataModule_Library>(application);
}

void LibExit() {
    Release(F_PesquisaGlobal);
    Release(F_PesquisaGlobal2);
    Release(F_PesquisaGlobal5);
    Release(F_Erro);
    Release(DataModule_Library);
    grid::UnitsLoader().Finalize();
}

TDataModule_Library& DataModule() {
    // Also null after a load that failed, since the data module is the last object created.
    if (!DataModule_Library) throw rtl::EDatabaseError("The library was released by LibExit");
    return *DataModule_Library;
}

} // namespace frame
