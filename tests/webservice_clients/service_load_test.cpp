// The library's load with every service module: the interfaces in the modules' order, and a load and unload
// that, in the sanitized build, leave nothing behind.
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/service_modules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loads the complete set of service modules and compares the registries with fixed lists of module
// and interface names. Both lists are order-sensitive, so adding or moving a module means changing
// them in step. The load at the start and the unload at the end form a pair that leaves the
// nesting depth as it was.
TEST(ServiceLoad, EveryModuleRegistersInOrder) {
    soap::LoadServiceModules(); // nests within the plug-in's own load where there is one
    std::vector<std::string> modules;
    for (const soap::ServiceModule* module : soap::ServiceModules()) {
        modules.emplace_back(module->Name());
        // A module's counter falls below zero when it initializes, so zero here would mean that
        // the module was listed but not initialized.
        EXPECT_LT(module->Counter(), 0) << module->Name();
    }
    EXPECT_EQ(modules, (std::vector<std::string>{"WS_CEP", "WSIntegracaoRavex", "WSIntegracaoSafeTrace", "WSCargas",
                                                 "WSNFe", "WSCTe", "WSMDFe", "InvoiceCareServices1", "WS_MDE",
                                                 "U_RoterizacaoVisilogWS", "WS_PamCard", "U_AverbacaoSeguroATM"}));
    std::vector<std::string> interfaces;
    // Interfaces are listed in the order of registration, which follows the modules. The twelve
    // modules give fourteen entries because WSIntegracaoRavex contributes three and each of the
    // others one.
    for (const soap::InterfaceMapItem& item : soap::InvRegistry().Interfaces())
        interfaces.push_back(item.UnitName + "." + item.Name);
    EXPECT_EQ(interfaces, (std::vector<std::string>{
                              "WS_CEP.IKVRCep",
                              "WSIntegracaoRavex.SiviraFullWebServiceSoap",
                              "WSIntegracaoRavex.SiviraFullWebServiceHttpGet",
                              "WSIntegracaoRavex.SiviraFullWebServiceHttpPost",
                              "WSIntegracaoSafeTrace.LeitorCarnesWS",
                              "WSCargas.ICargas",
                              "WSNFe.INFe",
                              "WSCTe.ICTe",
                              "WSMDFe.IMDFe",
                              "InvoiceCareServices1.InvoiceCareServicesSoap",
                              "WS_MDE.IKVR",
                              "U_RoterizacaoVisilogWS.VisiLog_Rotas_PRO_WSSoap",
                              "WS_PamCard.WSTransacional",
                              "U_AverbacaoSeguroATM.ATMWebSvrPortType",
                          }));
    // Checks which module's description answers for this name in a namespace that is not specific
    // to one module; the unit name of the entry tells.
    const soap::TRemRegEntry* boolean = soap::RemClassRegistry().URIToClass(
        "http://schemas.datacontract.org/2004/07/DUD.WebService", "RetornoOfboolean");
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean->Info->unitName, "WSCargas");
    // Gives back only the load made above. If an outer load is in force, the registries stay in
    // place for the tests that follow.
    soap::UnloadServiceModules();
}

} // namespace
