// The four transport-management services as their modules register them: each interface's entry, its
// operations in order with their parameters, flags and return names, the SOAPActions, the types each module
// carries with the wrappers and the byte stream, the first registration of a shared type winning, and a
// second registration changing nothing.
#include "registry_text.h"
#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/type_registry.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/binding.h"
#include "webservice_clients/tms/result_wrappers.h"
#include "webservice_clients/tms/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using soap::TIntfInvokeOption;

// What one module is expected to register. The carriers value is a bit mask that selects the
// module's types, and first and last pin both ends of the operation list, whose length is methods.
struct ServiceCase {
    const soap::InterfaceType* info;
    tms::Carriers carriers;
    const char* unit;
    soap::TGUID guid;
    size_t methods;
    const char* first;
    const char* last;
};
// The order is part of the test: row i is compared with the i-th registered interface, and the row
// index serves as module number when the owner of a shared type is worked out. Moving a row
// changes which module is expected to register first.
const ServiceCase kServices[] = {
    {&tms::ICargas,
     tms::kCargas,
     "WSCargas",
     {0x84AE44A1, 0xD31A, 0x3469, {0x02, 0x50, 0x07, 0xF8, 0x92, 0x24, 0xBC, 0x94}},
     101,
     "GerarEncaixeRetira",
     "AtualizarPrevisaoEntrega"},
    {&tms::INFe,
     tms::kNFe,
     "WSNFe",
     {0x962A44B6, 0x80C1, 0x3A54, {0x84, 0xD7, 0x09, 0xA8, 0x93, 0xF3, 0x6B, 0xCC}},
     34,
     "BuscarNotasFiscaisVinculadas",
     "VincularNotaFiscal"},
    {&tms::ICTe,
     tms::kCTe,
     "WSCTe",
     {0x34419398, 0x8DEB, 0x8BCA, {0x36, 0x92, 0x08, 0xAB, 0xF2, 0xF5, 0xE6, 0x22}},
     42,
     "BuscarAverbacaoCTes",
     "EnviarCTe"},
    {&tms::IMDFe,
     tms::kMDFe,
     "WSMDFe",
     {0x5C66A51F, 0x2581, 0x396D, {0x29, 0xFE, 0x2E, 0xF0, 0xCA, 0x82, 0x52, 0x75}},
     11,
     "BuscarMDFes",
     "AtualizarSituacaoMDFeAquaviario"},
};

// Fresh registries with the four services registered in the library's order.
struct Registries {
    soap::TInvokableClassRegistry interfaces;
    soap::TRemotableTypeRegistry types;
    std::vector<size_t> ends; // the number of type entries after each service

    // The four services go into the same pair of registries, so a type carried by several of them
    // meets its earlier entry. That is what the test of shared types relies on.
    Registries() {
        // The simple types come first and are not counted apart, so their entries fall into the
        // range of the first service.
        soap::RegisterXSTypes(types);
        for (const ServiceCase& s : kServices) {
            tms::RegisterService(interfaces, types, *s.info, s.carriers);
            // Each value is a running total, not a count per service. Service s added the entries
            // from ends[s - 1] up to but not including ends[s], and service 0 starts at entry 0.
            ends.push_back(types.Entries().size());
        }
    }
};

// Built once, on the first call, and then shared by the tests that only read. It is const, so a
// test that needs to register something has to make its own registries.
const Registries& Registered() {
    static const Registries registries;
    return registries;
}

// One operation as registered: the method, then each parameter entry.
std::string OperationText(const soap::TInvokableClassRegistry& registry, const soap::InterfaceType& info,
                          std::string_view operation) {
    // The entry is found by its interface description, so the interface must be registered before
    // the call; the result is dereferenced without a check.
    for (const soap::MethodMapItem& m : registry.GetInterface(info)->Methods) {
        // The comparison is exact, letter case included, unlike the registry's own lookups by
        // operation name.
        if (m.Name != operation) continue;
        std::string text = m.Name + " " + m.ReturnName + " " + std::to_string(m.XMLOptions) + "\n";
        // An empty namespace leaves two spaces before the flags, as in "  latitude  4". The
        // expected texts below depend on that spacing.
        for (const soap::ParameterMapItem& p : m.Parameters)
            text += "  " + p.Name + " " + p.Namespace + " " + std::to_string(p.XMLOptions) + "\n";
        return text;
    }
    // An unknown operation gives a readable text that matches no expected value, so the comparison
    // fails and shows the name.
    return "no operation " + std::string(operation);
}

// Every parameter and result type of an interface is among the types its module registers.
TEST(TmsServices, EachServiceIsSound) {
    for (const ServiceCase& s : kServices) {
        // The check receives only the types this service carries, not those of the other three. A
        // type that is merely available through another module would thus not count for this one.
        std::vector<const soap::TypeInfo*> types;
        for (const tms::DataModelType& entry : tms::ServiceTypes(s.carriers))
            types.push_back(entry.type);
        const soap::InterfaceType* const interfaces[] = {s.info};
        // The result is compared with an empty list rather than tested for emptiness, so a failure
        // prints the problems found.
        EXPECT_EQ(soap::CheckDescription({s.unit, interfaces, types}), std::vector<std::string>{}) << s.unit;
    }
}

TEST(TmsServices, EachInterfaceEntry) {
    const soap::TInvokableClassRegistry& registry = Registered().interfaces;
    // This has to be an ASSERT, because the loop below indexes the registered interfaces by the
    // row number of kServices.
    ASSERT_EQ(registry.Interfaces().size(), 4u);
    for (size_t i = 0; i < std::size(kServices); ++i) {
        const ServiceCase& s = kServices[i];
        const soap::InterfaceMapItem& item = registry.Interfaces()[i];
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(item.Info, s.info);
        EXPECT_EQ(item.Name, s.info->name);
        EXPECT_EQ(item.UnitName, s.unit);
        EXPECT_EQ(item.GUID, s.guid);
        EXPECT_EQ(item.Namespace, "http://tempuri.org/");
        EXPECT_EQ(item.WSDLEncoding, "utf-8");
        EXPECT_EQ(item.SOAPAction, "http://tempuri.org/" + item.Name + "/%operationName%");
        EXPECT_EQ(item.InvokeOptions,
                  (soap::TIntfInvokeOptions{TIntfInvokeOption::ioDocument, TIntfInvokeOption::ioHasDefaultSOAPAction,
                                            TIntfInvokeOption::ioHasNamespace}));
        EXPECT_EQ(item.ExtName, "");
        EXPECT_EQ(item.Documentation, "");

        // One method per operation in declared order, each answering with its wrapper.
        ASSERT_EQ(item.Methods.size(), s.methods);
        // Both lists are read with the same index below, so both sizes must be right before the
        // loop. The non-zero count also makes front() and back() valid.
        ASSERT_EQ(s.info->operations.size(), s.methods);
        EXPECT_EQ(item.Methods.front().Name, s.first);
        EXPECT_EQ(item.Methods.back().Name, s.last);
        // Collects the actions of one interface. Inserting a value that is already there returns
        // false in second, which exposes two operations sharing an action.
        std::set<std::string> actions;
        for (size_t m = 0; m < item.Methods.size(); ++m) {
            const soap::MethodMapItem& method = item.Methods[m];
            const soap::Operation& op = s.info->operations[m];
            EXPECT_EQ(method.Name, op.name);
            EXPECT_EQ(method.ExtName, "");
            // For AdicionarCarga this is [ReturnName="AdicionarCargaResult"]: the return name is
            // built from the operation name and stored in its bracketed form.
            EXPECT_EQ(method.ReturnName, "[ReturnName=\"" + method.Name + "Result\"]");
            EXPECT_EQ(method.XMLOptions, 5);
            // Guards the back() call that follows, which is undefined on an empty list.
            ASSERT_FALSE(method.Parameters.empty());
            // The result is registered as the last parameter entry, after the inputs. An operation
            // without registered inputs therefore still has one entry.
            const soap::ParameterMapItem& result = method.Parameters.back();
            EXPECT_EQ(result.Name, method.Name + "Result");
            EXPECT_EQ(result.Namespace, "[Namespace=\"http://schemas.datacontract.org/2004/07/DUD.WebService\"]");
            EXPECT_EQ(result.XMLOptions, 4);
            // Stops the test before the name of a missing result type would be read.
            ASSERT_NE(op.result, nullptr);
            EXPECT_TRUE(op.result->name.starts_with("RetornoOf")) << op.name;
            // Name and position are passed together here, and m is the operation's real position
            // in the interface.
            const std::string action = registry.GetActionURIOfInfo(*s.info, method.Name, static_cast<int>(m));
            EXPECT_EQ(action, "http://tempuri.org/" + item.Name + "/" + method.Name);
            EXPECT_TRUE(actions.insert(action).second) << "shared action " << action;
        }
    }
}

// Samples of every kind of parameter: text and contract (nil), enumeration and byte stream (namespace, 0),
// arrays with their item names, nullable scalars (nil, no namespace), plain scalars (not registered), and an
// operation without parameters, which has its result's entry only.
TEST(TmsServices, OperationsWithTheirParameters) {
    const soap::TInvokableClassRegistry& registry = Registered().interfaces;
    // The bracket and the quote are left open on purpose. Each row closes them itself and can
    // first append an ArrayItemName inside the same bracket, as VincularCargas does.
    const std::string dc = "[Namespace=\"http://schemas.datacontract.org/2004/07/";
    // The end of the line for a result entry. It is the same for every operation because the
    // wrappers share one namespace.
    const std::string result = dc + "DUD.WebService\"] 4\n";
    // Inputs appear in declared order with the result last. Unregistered scalars are absent from
    // these texts: dataEvento of AtualizarSituacaoMDFeAquaviario has no line in the last row,
    // although GetParamInfo answers for it.
    const struct {
        const soap::InterfaceType* info;
        const char* operation;
        std::string expected;
    } cases[] = {
        {&tms::ICargas, "BuscarCargasPorTransportador",
         "BuscarCargasPorTransportador [ReturnName=\"BuscarCargasPorTransportadorResult\"] 5\n"
         "  BuscarCargasPorTransportadorResult " +
             result},
        {&tms::ICargas, "AverbarCarga",
         "AverbarCarga [ReturnName=\"AverbarCargaResult\"] 5\n"
         "  numeroBooking  4\n"
         "  numeroOrgemServico  4\n"
         "  forma " +
             dc + "Dominio.Enumeradores\"] 0\n" + "  AverbarCargaResult " + result},
        {&tms::ICargas, "AgruparCargas",
         "AgruparCargas [ReturnName=\"AgruparCargasResult\"] 5\n"
         "  ProtocoloCargas [Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", "
         "ArrayItemName=\"int\"] 4\n"
         "  AgruparCargasResult " +
             result},
        {&tms::ICargas, "BuscarCargasPorTransportadorV2",
         "BuscarCargasPorTransportadorV2 [ReturnName=\"BuscarCargasPorTransportadorV2Result\"] 5\n"
         "  naoRetornarCargasComplementares  4\n"
         "  BuscarCargasPorTransportadorV2Result " +
             result},
        {&tms::ICargas, "GerarEncaixeRetira",
         "GerarEncaixeRetira [ReturnName=\"GerarEncaixeRetiraResult\"] 5\n"
         "  carregamentoIntegracao " +
             dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"] 4\n" +
             "  GerarEncaixeRetiraResult " + result},
        {&tms::ICargas, "VincularCargas",
         "VincularCargas [ReturnName=\"VincularCargasResult\"] 5\n"
         "  protocolos " +
             dc + "Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"Protocolos\"] 4\n" +
             "  VincularCargasResult " + result},
        {&tms::INFe, "EnviarStreamImagemCanhoto",
         "EnviarStreamImagemCanhoto [ReturnName=\"EnviarStreamImagemCanhotoResult\"] 5\n"
         "  imagem [Namespace=\"http://schemas.microsoft.com/Message\"] 0\n"
         "  EnviarStreamImagemCanhotoResult " +
             result},
        {&tms::INFe, "EnviarImagemCanhoto",
         "EnviarImagemCanhoto [ReturnName=\"EnviarImagemCanhotoResult\"] 5\n"
         "  latitude  4\n"
         "  longitude  4\n"
         "  tokenImagem  4\n"
         "  dataEntregaNotaCliente  4\n"
         "  chaveNFe  4\n"
         "  cnpjCpfEmissor  4\n"
         "  EnviarImagemCanhotoResult " +
             result},
        {&tms::INFe, "IntegrarNotasFiscaisComAverbacaoeValePedagio",
         "IntegrarNotasFiscaisComAverbacaoeValePedagio "
         "[ReturnName=\"IntegrarNotasFiscaisComAverbacaoeValePedagioResult\"] 5\n"
         "  protocolo " +
             dc + "Dominio.ObjetosDeValor.WebService.Carga\"] 4\n" + "  TokensXMLNotasFiscais " + dc +
             "Dominio.ObjetosDeValor.Embarcador.NFe\", ArrayItemName=\"TokenNF\"] 4\n" + "  Averbacao " + dc +
             "Dominio.ObjetosDeValor.Embarcador.Carga\"] 4\n" + "  ValePedagio " + dc +
             "Dominio.ObjetosDeValor.MDFe\"] 4\n" + "  IntegrarNotasFiscaisComAverbacaoeValePedagioResult " + result},
        {&tms::ICTe, "BuscarCTesTk",
         "BuscarCTesTk [ReturnName=\"BuscarCTesTkResult\"] 5\n"
         "  protocolo " +
             dc + "Dominio.ObjetosDeValor.WebService.Carga\"] 4\n" + "  tipoDocumentoRetorno " + dc +
             "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"] 0\n" + "  token  4\n" + "  BuscarCTesTkResult " +
             result},
        {&tms::ICTe, "IntegrarDadosCTesAnteriores",
         "IntegrarDadosCTesAnteriores [ReturnName=\"IntegrarDadosCTesAnterioresResult\"] 5\n"
         "  protocolo " +
             dc + "Dominio.ObjetosDeValor.WebService.Carga\"] 4\n" + "  Ctes " + dc +
             "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"CTe\"] 4\n" +
             "  IntegrarDadosCTesAnterioresResult " + result},
        {&tms::ICTe, "AnularCTe",
         "AnularCTe [ReturnName=\"AnularCTeResult\"] 5\n"
         "  dataEventoDesacordo  4\n"
         "  cnpjTomador  4\n"
         "  observacaoCTeAnulacao  4\n"
         "  observacaoCTeSustituicao  4\n"
         "  AnularCTeResult " +
             result},
        {&tms::IMDFe, "AtualizarSituacaoMDFeAquaviario",
         "AtualizarSituacaoMDFeAquaviario [ReturnName=\"AtualizarSituacaoMDFeAquaviarioResult\"] 5\n"
         "  chaveMDFe  4\n"
         "  statusMDFe " +
             dc + "Dominio.Enumeradores\"] 0\n" + "  protocolo  4\n" + "  mensagemRetornoSefaz  4\n" + "  motivo  4\n" +
             "  AtualizarSituacaoMDFeAquaviarioResult " + result},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OperationText(registry, *c.info, c.operation), c.expected);
}

TEST(TmsServices, LookupsOfOperationsAndParameters) {
    const soap::TInvokableClassRegistry& registry = Registered().interfaces;
    // Found in other letter case: the entry of AdicionarCarga, with its stored names.
    const soap::WireMethod method = registry.GetMethodInfo(tms::ICargas, "adicionarcarga");
    // The answer carries the declared spelling, not the one that was asked for, so a caller can
    // use the returned name on the wire.
    EXPECT_EQ(method.Name, "AdicionarCarga");
    // Letter case is ignored for the operation and for the parameter alike.
    const soap::WireParameter forma = registry.GetParamInfo(tms::ICargas, "AVERBARCARGA", "FORMA");
    EXPECT_EQ(forma.Name, "forma");
    EXPECT_EQ(forma.XMLOptions, 0);
    EXPECT_EQ(method.ReturnName, "[ReturnName=\"AdicionarCargaResult\"]");
    EXPECT_EQ(method.XMLOptions, 5);
    // An unregistered scalar answers with its own name, no namespace and flag word 0.
    const soap::WireParameter scalar =
        registry.GetParamInfo(tms::IMDFe, "AtualizarSituacaoMDFeAquaviario", "dataEvento");
    // This is an answer made up from the question, not an error: an absent entry and a scalar that
    // needs no special treatment look the same to the caller.
    EXPECT_EQ(scalar.Name, "dataEvento");
    EXPECT_EQ(scalar.Namespace, "");
    EXPECT_EQ(scalar.XMLOptions, 0);
    const struct {
        const soap::InterfaceType* info;
        const char* operation;
        const char* action;
    } samples[] = {
        {&tms::ICargas, "AdicionarCarga", "http://tempuri.org/ICargas/AdicionarCarga"},
        {&tms::ICargas, "BuscaTiposDeOperacao", "http://tempuri.org/ICargas/BuscaTiposDeOperacao"},
        {&tms::INFe, "EnviarXMLNotaFiscal", "http://tempuri.org/INFe/EnviarXMLNotaFiscal"},
        {&tms::ICTe, "EnviarCTe", "http://tempuri.org/ICTe/EnviarCTe"},
        {&tms::IMDFe, "SolicitarEmissaoMDFe", "http://tempuri.org/IMDFe/SolicitarEmissaoMDFe"},
    };
    // Position 0 is passed for every sample although most are not first in their interface.
    // EnviarCTe is the last of 42 operations and still gets its own action, so the name decides
    // and not the position.
    for (const auto& s : samples)
        EXPECT_EQ(registry.GetActionURIOfInfo(*s.info, s.operation, 0), s.action);
}

// Each module registers the types it carries, each in its namespace; a type that several modules carry keeps
// the entry of the first (cargo before NF-e, CT-e and MDF-e), and later modules add only their own types.
TEST(TmsServices, SharedTypesKeepTheFirstRegistration) {
    const Registries& r = Registered();
    const auto& entries = r.types.Entries();
    // Turns an entry into the number of the module that added it. The subtraction gives the
    // entry's index, which is valid only for a pointer into this very vector, such as one returned
    // by r.types.
    const auto firstModule = [&](const soap::TRemRegEntry* entry) {
        const size_t at = static_cast<size_t>(entry - entries.data());
        size_t module = 0;
        // Skips the modules that end at or before the index. If ends began 40, 55, entry 39 would
        // belong to module 0 and entry 40 to module 1. The last end equals the number of entries,
        // so the loop stops for every valid index.
        while (at >= r.ends[module])
            ++module;
        return module;
    };
    for (size_t s = 0; s < std::size(kServices); ++s)
        for (const tms::DataModelType& carried : tms::ServiceTypes(kServices[s].carriers)) {
            // Namespace and XSD name together form the key. The XSD name alone would not do, since
            // several types share one.
            const soap::TRemRegEntry* found =
                r.types.URIToClass(tms::NamespaceURI(carried.nameSpace), carried.type->XsdName());
            ASSERT_NE(found, nullptr) << carried.type->name;
            // The entry must describe the very type the module carries. A different type
            // registered earlier under the same key would be found instead and fail here.
            EXPECT_EQ(found->Info, carried.type);
            size_t first = 0;
            // Finds the lowest row whose bit is set in the type's mask: a type carried by NF-e and
            // CT-e gives 1. The loop has no bound of its own and relies on each listed type having
            // at least one of the four bits.
            while (!(carried.carriers & kServices[first].carriers))
                ++first;
            EXPECT_EQ(firstModule(found), first) << carried.type->name;
            // The type comes from the list of service s, so its first carrier can be s itself or
            // an earlier service, but not a later one.
            EXPECT_LE(first, s);
        }
    const soap::TRemRegEntry* boolean =
        r.types.URIToClass("http://schemas.datacontract.org/2004/07/DUD.WebService", "RetornoOfboolean");
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean->Info, &tms::RetornoOfboolean);
    EXPECT_EQ(firstModule(boolean), 0u) << "the cargo module's";
    const soap::TRemRegEntry* stream = r.types.URIToClass("http://schemas.microsoft.com/Message", "StreamBody");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(firstModule(stream), 1u) << "the NF-e module's: cargo sends no stream";
    // The byte stream is registered as a type without a class, so it has an Info but no ClassType.
    EXPECT_EQ(stream->ClassType, nullptr);
}

TEST(TmsServices, ExplicitXsdNamesAndItemNames) {
    const soap::TRemotableTypeRegistry& types = Registered().types;
    const std::string dc = "http://schemas.datacontract.org/2004/07/";
    // The XSD name UnidadeMedida exists in two namespaces, once as a contract and once as an
    // enumeration. The lookup has to keep them apart by namespace.
    const soap::TRemRegEntry* unidade = types.URIToClass(dc + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida");
    ASSERT_NE(unidade, nullptr);
    // Name holds the client name, which must differ from that of the enumeration, while ExtName
    // holds the name used on the wire. URIToClass matched the latter.
    EXPECT_EQ(unidade->Name, "UnidadeMedida2");
    EXPECT_EQ(unidade->ExtName, "UnidadeMedida");
    const soap::TRemRegEntry* enumeration = types.URIToClass(dc + "Dominio.Enumeradores", "UnidadeMedida");
    ASSERT_NE(enumeration, nullptr);
    EXPECT_EQ(enumeration->Name, "UnidadeMedida1");
    EXPECT_EQ(enumeration->ClassType, nullptr);
    // Itens is an array, so its registered text names the item element. Objeto of RetornoOfboolean
    // is a plain value without such a text, and its own name comes back.
    EXPECT_EQ(types.GetExternalPropName(tms::PaginacaoOfCTepIzbOyUQ, "Itens"), "[ArrayItemName=\"CTe\"]");
    EXPECT_EQ(types.GetExternalPropName(tms::RetornoOfArrayOfstringuHEDJ7Dj, "Objeto"), "[ArrayItemName=\"string\"]");
    EXPECT_EQ(types.GetExternalPropName(tms::RetornoOfboolean, "Objeto"), "Objeto");
}

// The test needs registries it can change, so it does not use the shared ones. It also skips the
// simple types, which shows that the services can be registered without them.
TEST(TmsServices, RegisteringAgainChangesNothing) {
    soap::TInvokableClassRegistry interfaces;
    soap::TRemotableTypeRegistry types;
    for (const ServiceCase& s : kServices)
        tms::RegisterService(interfaces, types, *s.info, s.carriers);
    // The texts are taken after one full round and compared after a second. Comparing everything
    // catches an entry added, changed or moved, where a count would show only the first.
    const std::string interfacesText = soap_test::InterfacesText(interfaces);
    const std::string typesText = soap_test::TypesText(types);
    for (const ServiceCase& s : kServices)
        tms::RegisterService(interfaces, types, *s.info, s.carriers);
    EXPECT_EQ(soap_test::InterfacesText(interfaces), interfacesText);
    EXPECT_EQ(soap_test::TypesText(types), typesText);
}

} // namespace
