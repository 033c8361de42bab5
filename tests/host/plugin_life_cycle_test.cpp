// The plug-in's load, LibExit and unload as the host sees them through dlopen and the exports.
#include "plugin_fixture.h"

#include "platform/ui/form_loader.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cstdlib>

namespace hosttest {

namespace {

const std::vector<std::string> kLoadOrder = {
    "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
    "F_Erro",           "DataModule_Library"};

// The library's application object: the owner of its error dialog.
rtl::TComponent& LibraryApplication() { return *ui::Screen().FindGlobalComponent("F_Erro")->Owner(); }

std::vector<std::string> OwnedNames(const rtl::TComponent& owner) {
    std::vector<std::string> names;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        names.push_back(owner.Components(i)->Name());
    return names;
}

TEST_F(PluginTest, LoadCreatesTheSixObjectsInOrderAndLibExitFreesFiveInItsOrderOnce) {
    Load();
    rtl::TComponent& application = LibraryApplication();
    ASSERT_EQ(OwnedNames(application), kLoadOrder);
    for (int i = 0; i < application.ComponentCount(); ++i)
        watcher.Watch(application.Components(i));
    EXPECT_FALSE(Database1().Connected());

    plugin->LibExit();
    const std::vector<std::string> freed = {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro",
                                            "DataModule_Library"};
    EXPECT_EQ(watcher.freed, freed);
    EXPECT_EQ(OwnedNames(application), std::vector<std::string>{"F_PesquisaGlobal5Report"});
    EXPECT_EQ(db::Session().FindDatabase("Data_Base"), nullptr);

    plugin->LibExit();
    EXPECT_EQ(watcher.freed, freed);
}

// Guards the mend: nothing may be raised while the library unloads, so the grid components' complaint is
// reported through the driver (here the default console driver, on standard error) and the process ends
// normally. The library stays loaded until the process exits, so a child process shows its unload.
TEST_F(PluginTest, UnloadingWithoutLibExitReportsTheGridComplaintThroughTheDriver) {
    EXPECT_EXIT(
        {
            Load();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "\\[error\\] Need call dxFinalize before free library!");
}

// Each resource builds its screen from registered classes, properties, handlers and components: a resource
// that names one nobody registers fails here, before a person opens that screen.
TEST_F(PluginTest, EveryFormResourceOfTheBaseTheLibraryAndTheHostLoads) {
    Load();
    plugin->DBSync(database); // the resources that open their datasets open them on the host's database
    const std::vector<std::string> names = ui::FormResources::Names();
    for (const char* name : {"global_form5", "pesquisa_global5_report", "error_dialog", "identificacao_credito",
                             "impressao_cheque_ferlane", "F_Processar_Retorno", "F_Enviar_Pagamento_Banco"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not registered";
    ui::LoadEveryFormResource();
}

} // namespace

} // namespace hosttest
