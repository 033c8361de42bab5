// What the route-monitoring service leaves in the library's registries after load: its three interfaces
// under one namespace, their actions, its types in registration order with their item names, and that
// running its initialization again changes nothing.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "registry_text.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace rm = route_monitoring;
using soap::TIntfInvokeOption;

// Reads the process-wide registries, filled before the tests run, and compares them with the
// route_monitoring descriptions. Expected URIs come from the namespace function applied to the
// environment's settings, so they follow a configured host instead of a fixed text. Types and
// interfaces are identified by the address of their description, and names serve for look-ups. The
// tests only read the registries, except the one that repeats the initialization, which has to
// bring the module's counter back to where it found it.
std::string Namespace() { return rm::Namespace(rtl::Settings::FromEnvironment()); }

TEST(RouteMonitoringRegistration, ThreeInterfacesUnderOneNamespace) {
    const std::string ns = Namespace();
    const soap::TInvokableClassRegistry& registry = soap::InvRegistry();
    // One row for each binding. Only the SOAP binding is a document service with an action
    // pattern; both HTTP bindings have an empty action yet still carry the default-action option.
    const struct {
        const soap::InterfaceType* info;
        std::string action;
        soap::TIntfInvokeOptions options;
    } expected[] = {
        {&rm::SiviraFullWebServiceSoap,
         ns + "/%operationName%",
         {TIntfInvokeOption::ioDocument, TIntfInvokeOption::ioHasDefaultSOAPAction, TIntfInvokeOption::ioHasNamespace}},
        {&rm::SiviraFullWebServiceHttpGet,
         "",
         {TIntfInvokeOption::ioHasDefaultSOAPAction, TIntfInvokeOption::ioHasNamespace}},
        {&rm::SiviraFullWebServiceHttpPost,
         "",
         {TIntfInvokeOption::ioHasDefaultSOAPAction, TIntfInvokeOption::ioHasNamespace}},
    };
    for (const auto& e : expected) {
        const soap::InterfaceMapItem* item = registry.GetInterface(*e.info);
        // The entry is dereferenced below, so a missing one has to end the test here. The
        // interface name is printed because the loop does not otherwise show which row failed.
        ASSERT_NE(item, nullptr) << e.info->name;
        EXPECT_EQ(item->Name, e.info->name);
        EXPECT_EQ(item->UnitName, "WSIntegracaoRavex");
        EXPECT_EQ(item->Namespace, ns);
        EXPECT_EQ(item->WSDLEncoding, "utf-8");
        EXPECT_EQ(item->SOAPAction, e.action);
        EXPECT_EQ(item->InvokeOptions, e.options) << e.info->name;
        EXPECT_TRUE(item->Methods.empty()) << "no method or parameter information is registered";
    }
}

TEST(RouteMonitoringRegistration, ActionsAndOperationDefaults) {
    const std::string ns = Namespace();
    const soap::TInvokableClassRegistry& registry = soap::InvRegistry();
    const auto& soapOps = rm::SiviraFullWebServiceSoap.operations;
    // The registered action is a pattern, and the look-up has to put the operation's name in place
    // of %operationName%. Name and index are taken from the same table entry, so they always
    // belong together.
    for (size_t i = 0; i < soapOps.size(); ++i)
        EXPECT_EQ(registry.GetActionURIOfInfo(rm::SiviraFullWebServiceSoap, soapOps[i].name, static_cast<int>(i)),
                  ns + "/" + std::string(soapOps[i].name));
    // Repeats one case with name and index written by hand, independent of the table that drives
    // the loop above.
    EXPECT_EQ(registry.GetActionURIOfInfo(rm::SiviraFullWebServiceSoap, "ImportarViagem", 6), ns + "/ImportarViagem");
    // An empty pattern has no place for a name, so each HTTP operation has to resolve to an empty
    // action, not to the namespace or a lone slash.
    for (const soap::InterfaceType* http : {&rm::SiviraFullWebServiceHttpGet, &rm::SiviraFullWebServiceHttpPost})
        for (size_t i = 0; i < http->operations.size(); ++i)
            EXPECT_EQ(registry.GetActionURIOfInfo(*http, http->operations[i].name, static_cast<int>(i)), "");

    // No method information is registered for these interfaces, so the look-up has to fall back to
    // a record that carries the requested name, with the other fields empty or zero. The parameter
    // look-up below follows the same rule.
    const soap::WireMethod method = registry.GetMethodInfo(rm::SiviraFullWebServiceSoap, "sgrImportarProgramacao");
    EXPECT_EQ(method.Name, "sgrImportarProgramacao");
    EXPECT_EQ(method.ReturnName, "");
    EXPECT_EQ(method.XMLOptions, 0);
    const soap::WireParameter param = registry.GetParamInfo(rm::SiviraFullWebServiceSoap, "Autenticar", "Senha");
    EXPECT_EQ(param.Name, "Senha");
    EXPECT_EQ(param.Namespace, "");
    EXPECT_EQ(param.XMLOptions, 0);
}

TEST(RouteMonitoringRegistration, OperationsOfTheBindings) {
    const auto& soapOps = rm::SiviraFullWebServiceSoap.operations;
    const auto& httpOps = rm::SiviraFullWebServiceHttpGet.operations;
    EXPECT_EQ(soapOps.size(), 27u);
    EXPECT_EQ(httpOps.size(), 11u);
    // Compares addresses, not contents: both bindings point at one operation table, so what is
    // checked below for GET holds for POST too.
    EXPECT_EQ(rm::SiviraFullWebServiceHttpPost.operations.data(), httpOps.data()) << "GET and POST are identical";
    for (const soap::Operation& op : soapOps) {
        // Guards the two index accesses below; with fewer parameters they would read past the end
        // of the table.
        ASSERT_GE(op.parameters.size(), 2u) << op.name;
        EXPECT_EQ(op.parameters[0].name, "Login");
        EXPECT_EQ(op.parameters[1].name, "Senha");
    }
    EXPECT_EQ(soapOps[0].name, "sgrImportarProgramacao");
    EXPECT_EQ(soapOps[1].name, "sgrAdicionarProgramacao");
    // Equal addresses mean that both operations use one parameter table, so a change to it affects
    // both.
    EXPECT_EQ(soapOps[0].parameters.data(), soapOps[1].parameters.data()) << "the same parameters";
    EXPECT_EQ(soapOps[0].result, soapOps[1].result);
    EXPECT_EQ(soapOps[12].name, "GravarLog");
    // A null result describes an operation that returns nothing. The comparison of HTTP operations
    // with their twins below relies on the same convention.
    EXPECT_EQ(soapOps[12].result, nullptr);

    // Each HTTP operation is its SOAP twin with string parameters of the same names and, for a contract
    // result, the element form of the twin's result.
    for (const soap::Operation& http : httpOps) {
        // Searches by name because the two tables differ in length, 11 against 27 operations, so
        // an index in one does not identify the same operation in the other.
        const soap::Operation* twin = nullptr;
        for (const soap::Operation& op : soapOps)
            if (op.name == http.name) twin = &op;
        ASSERT_NE(twin, nullptr) << http.name;
        // Equal lengths keep the shared index below within both parameter tables, so a mismatch
        // has to stop the test before the loop.
        ASSERT_EQ(http.parameters.size(), twin->parameters.size()) << http.name;
        for (size_t i = 0; i < http.parameters.size(); ++i) {
            EXPECT_EQ(http.parameters[i].name, twin->parameters[i].name) << http.name;
            // Types are compared by address, so this demands the library's own string description
            // and not merely a type with the same name.
            EXPECT_EQ(http.parameters[i].type, &soap::xs::String) << http.name;
        }
        // The null case comes first because the branches after it read the result's kind.
        if (!http.result) {
            EXPECT_EQ(twin->result, nullptr);
        } else if (http.result->kind == soap::TypeKind::Array) {
            // For an array result both bindings refer to the very same description; only contracts
            // are wrapped in an element form.
            EXPECT_EQ(http.result, twin->result) << http.name;
        } else {
            // The cast is unchecked. It is valid because the results reaching this branch are
            // contracts; an HTTP operation returning a scalar or an enumeration would need a
            // branch of its own before this one.
            const auto* form = static_cast<const soap::RemotableClass*>(http.result);
            EXPECT_TRUE(form->IsElementForm()) << http.name;
            // The element form points back to the type it was made from, which ties the HTTP
            // result to the SOAP result although the two descriptions have different addresses.
            EXPECT_EQ(form->parent, twin->result) << http.name;
        }
    }
}

TEST(RouteMonitoringRegistration, TypesInRegistrationOrder) {
    const std::string ns = Namespace();
    std::vector<std::string> registered;
    // The registry also holds the types of the run time and of other services, so entries are
    // filtered by namespace. An entry with a differing external name is written as, for example,
    // "RetornoElement as Retorno", which lets one string check both names.
    for (const soap::TRemRegEntry& e : soap::RemClassRegistry().Entries())
        if (e.URI == ns) registered.push_back(e.ExtName.empty() ? e.Name : e.Name + " as " + e.ExtName);
    // The order matters, not just the content. Each element form stands after the type it derives
    // from: RetornoElement directly follows Retorno, while sgrRetornaReservasClienteResultElement
    // comes five places after its type.
    const std::vector<std::string> expected = {
        "sgrRetornaReservasClienteResult",
        "ReturnDataset",
        "ArrayOfEntrega",
        "ArrayOfTable1",
        "sgrRetornaReservasCliente",
        "sgrRetornaReservasClienteResultElement as sgrRetornaReservasClienteResult",
        "ArrayOfDestinatarioProgramacao",
        "sgrAdicionarProgramacaoResult",
        "Retorno",
        "RetornoElement as Retorno",
        "Table1",
        "sgrCancelaProgramacaoResult",
        "sgrCancelaProgramacaoResultElement as sgrCancelaProgramacaoResult",
        "sgrEditarProgramacaoResult",
        "programacao",
        "DestinatarioProgramacao",
        "Viagem",
        "ArrayOfAnomalia",
        "ArrayOfItemAnomalia",
        "Anomalia",
        "CoordenadaRoteiro",
        "Indicadores",
        "ArrayOfCoordenadaRoteiro",
        "RoteiroViagem",
        "ArrayOfEntregaPlanejada",
        "ViagemPlanejada",
        "EntregaPlanejada",
        "StatusVeiculo",
        "StatusVeiculoElement as StatusVeiculo",
        "ItemAnomalia",
        "ArrayOfNotaEntregue",
        "NotaEntregue",
        "ArrayOfIndicadores",
        "Pessoa",
        "Motorista",
        "Item",
        "ArrayOfNotaFiscal",
        "Entrega",
        "ArrayOfItem",
        "NotaFiscal",
        "ArrayOfItemDevolucao",
        "RetornoDevolucao",
        "ItemDevolucao",
        "ArrayOfRetornoDevolucao",
        "Cliente",
        "Transportadora",
        "Produto",
    };
    // Comparing whole vectors catches a missing, an extra and a moved type alike, so a newly
    // registered type has to be added to the list at its exact position.
    EXPECT_EQ(registered, expected);
    for (const soap::TRemRegEntry& e : soap::RemClassRegistry().Entries()) {
        if (e.URI != ns) continue;
        EXPECT_FALSE(e.IsScalar) << e.Name;
        EXPECT_EQ(e.MultiRefOpt, soap::TObjMultiOptions::ocDefault) << e.Name;
        // Both sides are booleans, so this checks two directions at once: a contract has to have a
        // class, and an array must not have one.
        EXPECT_EQ(e.ClassType != nullptr, e.Info->kind == soap::TypeKind::Contract) << e.Name;
    }
}

TEST(RouteMonitoringRegistration, LookupsByNameYieldTheTypeForm) {
    const std::string ns = Namespace();
    const soap::TRemotableTypeRegistry& registry = soap::RemClassRegistry();
    // The contracts that have both a type form and an element form. Both forms share one external
    // name, so a look-up by that name could match either.
    const struct {
        const soap::RemotableClass* type;
        const soap::RemotableClass* form;
    } pairs[] = {{&rm::Retorno, &rm::RetornoElement},
                 {&rm::StatusVeiculo, &rm::StatusVeiculoElement},
                 {&rm::sgrCancelaProgramacaoResult, &rm::sgrCancelaProgramacaoResultElement},
                 {&rm::sgrRetornaReservasClienteResult, &rm::sgrRetornaReservasClienteResultElement}};
    for (const auto& p : pairs) {
        // Looking up "Retorno", for instance, has to give the type Retorno and not RetornoElement,
        // although both are registered under that external name.
        const soap::TRemRegEntry* found = registry.URIToClass(ns, p.type->name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->ClassType, p.type);
        soap::XSQualifiedName name;
        // The opposite direction: the element form has to translate to the shared external name,
        // so "Retorno" is expected here and not "RetornoElement".
        ASSERT_TRUE(registry.ClassToURI(*p.form, name));
        EXPECT_EQ(name.URI, ns);
        EXPECT_EQ(name.Name, p.type->name);
    }
    const soap::TRemRegEntry* dataset = registry.URIToClass(ns, "ReturnDataset");
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->Info, &rm::ReturnDataset);
    // A name that merely begins with a registered one has to find nothing, and the look-up reports
    // that with null instead of an exception.
    EXPECT_EQ(registry.URIToClass(ns, "Retorno2"), nullptr);
}

TEST(RouteMonitoringRegistration, ItemNamesOfArrayElements) {
    const soap::TRemotableTypeRegistry& registry = soap::RemClassRegistry();
    // The last column is what the look-up returns: the attribute text where an item name was
    // registered, otherwise the element's own name. "Entregas" appears under two holders with
    // different answers, so the look-up has to depend on the holder as well as on the element.
    const struct {
        const soap::RemotableClass* holder;
        const char* element;
        std::string external;
    } cases[] = {
        {&rm::sgrRetornaReservasCliente, "Table", "[ArrayItemName=\"Table1\"]"},
        {&rm::programacao, "destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
        {&rm::Anomalia, "ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
        {&rm::RoteiroViagem, "Coordenadas", "[ArrayItemName=\"CoordenadaRoteiro\"]"},
        {&rm::ViagemPlanejada, "Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
        {&rm::RetornoDevolucao, "ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
        {&rm::Viagem, "Entregas", "Entregas"}, // none registered: the serializer's choice
        {&rm::Entrega, "NotasFiscais", "NotasFiscais"},
        {&rm::NotaFiscal, "Itens", "Itens"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.GetExternalPropName(*c.holder, c.element), c.external) << c.holder->name << "." << c.element;
}

TEST(RouteMonitoringRegistration, RunningTheInitializationAgainChangesNothing) {
    // The registries are captured as text, so the later comparison covers names, order and
    // attributes together and does not depend on references into containers that may change
    // meanwhile.
    const std::string interfaces = soap_test::InterfacesText(soap::InvRegistry());
    const std::string types = soap_test::TypesText(soap::RemClassRegistry());
    const int counter = rm::Module.Counter();
    EXPECT_EQ(counter, -1) << "initialized once at load";

    // The counter is already below zero, so this call only lowers it from -1 to -2 and registers
    // nothing.
    rm::Module.Initialize();
    // Calls the registration directly, past the counter, so the registries themselves have to
    // recognise what they already hold.
    rm::Register(soap::InvRegistry(), soap::RemClassRegistry(), Namespace());
    // The two finalizations raise the counter from -2 to -1 and then to 0 without removing
    // anything. Only at 0 does the next initialization register again, and it leaves the counter
    // at -1, as at the start.
    rm::Module.Finalize();
    rm::Module.Finalize();
    rm::Module.Initialize(); // counter back at 0: the registrations run again
    EXPECT_EQ(rm::Module.Counter(), counter);
    EXPECT_EQ(soap_test::InterfacesText(soap::InvRegistry()), interfaces);
    EXPECT_EQ(soap_test::TypesText(soap::RemClassRegistry()), types);
}

TEST(RouteMonitoringRegistration, NamespaceFromTheSettings) {
    // Empty settings give the built-in host. The other rows show that the key is matched without
    // regard to case, that blanks around the equals sign are dropped and that a port stays part of
    // the host.
    const struct {
        const char* settings;
        std::string expected;
    } cases[] = {
        {"", "http://route-monitoring.invalid/sivirafull/Service.asmx"},
        {"route monitoring host = ravex.example.com", "http://ravex.example.com/sivirafull/Service.asmx"},
        {"Route Monitoring Host=10.0.0.7:8080", "http://10.0.0.7:8080/sivirafull/Service.asmx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rm::Namespace(rtl::Settings::FromText(c.settings)), c.expected);
    // One value for each kind of refusal: a path separator, an empty host, a colon without a port,
    // a port with a letter and a blank inside the name.
    for (const char* bad : {"route monitoring host=a/b", "route monitoring host=", "route monitoring host=h:",
                            "route monitoring host=h:80x", "route monitoring host=a b"}) {
        try {
            rm::Namespace(rtl::Settings::FromText(bad));
            // Reached only if the value was accepted, since the call above is expected to throw.
            // Without this line an accepted value would pass unnoticed.
            ADD_FAILURE() << bad;
        } catch (const rtl::Exception& e) {
            // Takes the text after the equals sign, so "route monitoring host=h:80x" gives
            // "h:80x". The message has to quote exactly that value; for the empty host it quotes
            // nothing.
            const std::string value = std::string(bad).substr(std::string(bad).find('=') + 1);
            EXPECT_EQ(e.Message(), "The setting \"route monitoring host\" holds \"" + value +
                                       "\", which is no host name: give the route-monitoring provider's host, such "
                                       "as services.example.com or services.example.com:8080");
        }
    }
}

} // namespace
