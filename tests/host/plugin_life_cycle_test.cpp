// The plug-in's load, LibExit and unload as the host sees them through dlopen and the exports.
#include "plugin_fixture.h"

#include "platform/rtl/class_info.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/screen.h"

#include "webservice_clients/runtime/invokable_registry.h"

#include <algorithm>
#include <dlfcn.h>

namespace hosttest {

namespace {

const std::vector<std::string> kLoadOrder = {
    "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
    "F_Erro",           "DataModule_Library"};

// The interfaces in the library's SOAP registry, read through its accessor.
size_t SoapInterfaceCount(const host::Plugin& plugin) {
    using Accessor = soap::TInvokableClassRegistry& (*)();
    return plugin.Library().Procedure<Accessor>("_ZN4soap11InvRegistryEv")().Interfaces().size();
}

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
// reported through the driver (here the default console driver, on standard error) when the host unloads
// the library without LibExit, and the host goes on.
TEST_F(PluginTest, UnloadingWithoutLibExitReportsTheGridComplaintThroughTheDriverAtTheUnload) {
    Load();
    testing::internal::CaptureStderr();
    plugin.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] Need call dxFinalize before free library!\n");
    EXPECT_EQ(dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The library leaves the process when the host unloads it, used or not: its classes, form resources and
// screens go with it, and loading it again registers each of them once, as the first load did.
TEST_F(PluginTest, DlcloseUnloadsTheLibraryAndASecondLoadRegistersEverythingOnce) {
    Load();
    plugin->DBSync(database);
    const std::vector<std::string> resources = ui::FormResources::Names();
    const size_t interfaces = SoapInterfaceCount(*plugin);
    ASSERT_NE(rtl::ClassRegistry::Find("TF_Identificacao_Credito"), nullptr);
    ASSERT_GT(interfaces, 0u);
    plugin->LibExit();
    plugin.reset();
    EXPECT_EQ(dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(rtl::ClassRegistry::Find("TF_Identificacao_Credito"), nullptr);
    EXPECT_EQ(ui::FormResources::Find("identificacao_credito"), nullptr);
    EXPECT_EQ(ui::Screen().FindGlobalComponent("F_PesquisaGlobal5Report"), nullptr);

    Load();
    plugin->DBSync(database);
    EXPECT_EQ(ui::FormResources::Names(), resources);
    EXPECT_EQ(SoapInterfaceCount(*plugin), interfaces);
    EXPECT_EQ(OwnedNames(LibraryApplication()), kLoadOrder);
    EXPECT_NE(rtl::ClassRegistry::Find("TF_Identificacao_Credito"), nullptr);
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
