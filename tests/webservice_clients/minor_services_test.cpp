// The seven minor services: each interface's entry (namespace, encoding, action template, style), its
// operations with their parameters in order, the actions of samples, the types each registers, the freight
// payment's method and parameter information, the provider hosts from the settings, and what a request owns.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "registry_text.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/type_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using soap::TIntfInvokeOption;

// Both registries filled by all seven registration functions, as a program using every service
// would have them.
struct Registries {
    soap::TInvokableClassRegistry interfaces;
    soap::TRemotableTypeRegistry types;

    // The order of these calls is part of the expectations: InterfaceEntries compares entries by
    // position, and the types are listed in the same order.
    Registries() {
        minor::RegisterCep(interfaces, types);
        // The two provider namespaces are passed in as fixed texts, so the entries do not depend
        // on settings. One ends in a slash and the other does not, and both must come back
        // unchanged.
        minor::RegisterTraceability(interfaces, "http://trace.example.com/");
        minor::RegisterInvoiceCustody(interfaces, types);
        minor::RegisterMDE(interfaces, types);
        minor::RegisterRouteOptimisation(interfaces);
        // The namespace given here serves the interface and also becomes the URI of the three
        // types this service registers.
        minor::RegisterFreightPayment(interfaces, types, "http://pay.example.com");
        minor::RegisterInsuranceEndorsement(interfaces);
    }
};

// Built on the first call and shared by the tests that read it. It is handed out as const, so no
// test can change what another one sees.
const Registries& Registered() {
    static const Registries registries;
    return registries;
}

// An interface's operations: "name(parameter type, ...) -> result", in/out and out parameters marked.
std::string OperationsText(const soap::InterfaceType& info) {
    std::string text;
    for (const soap::Operation& op : info.operations) {
        text += std::string(op.name) + "(";
        for (size_t i = 0; i < op.parameters.size(); ++i) {
            const soap::Parameter& p = op.parameters[i];
            // The separator goes in front of every parameter but the first. The type is shown by
            // its schema name, so an array appears under its own name, such as CepStructArray.
            text += (i ? ", " : "") + std::string(p.name) + " " + std::string(p.type->XsdName());
            // Plain input parameters carry no mark, which keeps the common case short.
            if (p.direction == soap::Direction::InOut) text += " in/out";
            if (p.direction == soap::Direction::Out) text += " out";
        }
        // An operation without result ends at the bracket, as AS_Execute does, and does not show
        // an empty arrow.
        text += ")" + (op.result ? " -> " + std::string(op.result->XsdName()) : "") + "\n";
    }
    return text;
}

TEST(MinorServices, InterfaceEntries) {
    const TIntfInvokeOption doc = TIntfInvokeOption::ioDocument, action = TIntfInvokeOption::ioHasDefaultSOAPAction,
                            ns = TIntfInvokeOption::ioHasNamespace;
    // The rows stand in the order of the calls in Registries, because they are matched with the
    // entries by index.
    const struct {
        const soap::InterfaceType* info;
        const char *unit, *nameSpace, *encoding, *action;
        soap::TIntfInvokeOptions options;
        // Counts inherited operations too: the 9 of IKVRCep and of IKVR are seven shared ones and
        // two of their own.
        size_t operations;
    } cases[] = {
        {&minor::IKVRCep, "WS_CEP", "urn:U_KVR-IKVRCep", "utf-8", "urn:U_KVR-IKVRCep#%operationName%", {action, ns}, 9},
        {&minor::LeitorCarnesWS,
         "WSIntegracaoSafeTrace",
         "http://trace.example.com/",
         "UTF-8",
         "",
         {doc, action, ns},
         1},
        {&minor::InvoiceCareServicesSoap,
         "InvoiceCareServices1",
         "http://tempuri.org/",
         "utf-8",
         "http://tempuri.org/%operationName%",
         {doc, action, ns},
         2},
        {&minor::IKVR, "WS_MDE", "urn:U_KVR-IKVR", "utf-8", "urn:U_KVR-IKVR#%operationName%", {action, ns}, 9},
        {&minor::VisiLog_Rotas_PRO_WSSoap,
         "U_RoterizacaoVisilogWS",
         "http://tempuri.org/",
         "utf-8",
         "http://tempuri.org/%operationName%",
         {doc, action, ns},
         3},
        {&minor::WSTransacional, "WS_PamCard", "http://pay.example.com", "", "", {doc, action, ns}, 1},
        {&minor::ATMWebSvrPortType,
         "U_AverbacaoSeguroATM",
         "urn:ATMWebSvr",
         "ISO-8859-1",
         "urn:ATMWebSvr#%operationName%",
         {action, ns},
         7},
    };
    const auto& items = Registered().interfaces.Interfaces();
    // Fatal, so that the loop below cannot index past the end of a shorter list.
    ASSERT_EQ(items.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const soap::InterfaceMapItem& item = items[i];
        // Adds the interface's name to failures in this round, which would otherwise show only the
        // values compared.
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(item.Info, c.info);
        EXPECT_EQ(item.UnitName, c.unit);
        EXPECT_EQ(item.Namespace, c.nameSpace);
        EXPECT_EQ(item.WSDLEncoding, c.encoding);
        // An empty template still comes with ioHasDefaultSOAPAction, as for LeitorCarnesWS. The
        // option records that a template was given, so both columns are needed to tell this from
        // none.
        EXPECT_EQ(item.SOAPAction, c.action);
        EXPECT_EQ(item.InvokeOptions, c.options);
        EXPECT_EQ(c.info->operations.size(), c.operations);
        // The freight payment is the one service that registers method information; its values are
        // checked in a test of their own.
        if (c.info != &minor::WSTransacional) {
            EXPECT_TRUE(item.Methods.empty()) << "no method information";
        }
    }
}

TEST(MinorServices, OperationsInOrder) {
    // The seven operations that IKVRCep and IKVR share. They come before each interface's own, so
    // ConsultaCep has index 7 and ConsultaEndereco index 8.
    const std::string dataProvider =
        "AS_ApplyUpdates(ProviderName string, Delta anyType, MaxErrors int, OwnerData anyType in/out, ErrorCount "
        "int out) -> anyType\n"
        "AS_GetRecords(ProviderName string, Count int, Options int, CommandText string, Params anyType in/out, "
        "OwnerData anyType in/out, RecsOut int out) -> anyType\n"
        "AS_DataRequest(ProviderName string, Data anyType) -> anyType\n"
        "AS_GetProviderNames() -> anyType\n"
        "AS_GetParams(ProviderName string, OwnerData anyType in/out) -> anyType\n"
        "AS_RowRequest(ProviderName string, Row anyType, RequestType int, OwnerData anyType in/out) -> anyType\n"
        "AS_Execute(ProviderName string, CommandText string, Params anyType in/out, OwnerData anyType in/out)\n";
    // Names, types, directions and order are compared in one text, so two swapped parameters of
    // the same type still show, by their names.
    EXPECT_EQ(OperationsText(minor::IKVRCep),
              dataProvider + "ConsultaCep(pHashAut string, cep string, pInfo string) -> CepStructArray\n"
                             "ConsultaEndereco(pHashAut string, endereco string, bairro string, nome_munic string, "
                             "uf string, limit int, pInfo string) -> CepStructArray\n");
    EXPECT_EQ(OperationsText(minor::IKVR),
              dataProvider + "XmlArmazenado(grupo string, chave string) -> unsignedByte\n"
                             "ConsultaNotasDestinadas(grupo string, cnpj string, datainicial string, datafinal "
                             "string, limit int, customwhere string) -> NFeStructArray\n");
    EXPECT_EQ(OperationsText(minor::LeitorCarnesWS), "xml(xml string, codigoEmpresa string, senha string) -> string\n");
    EXPECT_EQ(OperationsText(minor::VisiLog_Rotas_PRO_WSSoap),
              "getRotas(SeacAut string, Lote string, status string, codRota string, date string) -> string\n"
              "deletePedidosLote(SeacAut string, Lote string, Justificativa string) -> string\n"
              "getRotasPer(SeacAut string, Lote string, status string, codRota string, dateI string, dateF string) "
              "-> string\n");
    EXPECT_EQ(OperationsText(minor::InvoiceCareServicesSoap),
              "ObterDadosNFe(userName string, Password string, chaveNFe string) -> ObterDadosNFeResult\n"
              "ObterListagemNFe(userName string, Password string, tipoNfe int, PeriodoMesAno string) -> "
              "ObterListagemNFeResult\n");
    EXPECT_EQ(OperationsText(minor::WSTransacional), "execute(arg0 requestTO) -> responseTO\n");

    // With up to 49 parameters an operation, this interface is checked by counts and picked
    // positions and not by its full text.
    const auto& atm = minor::ATMWebSvrPortType.operations;
    const char* names[] = {"averbaCTe", "averbaCTe20", "averbaNFe",  "averbaNFe20",
                           "averbaATM", "listaErros",  "AddBackMail"};
    // Runs parallel to the names above: averbaATM has the 49 parameters and listaErros the 3.
    const size_t counts[] = {4, 4, 4, 4, 49, 3, 10};
    ASSERT_EQ(atm.size(), 7u);
    for (size_t i = 0; i < atm.size(); ++i) {
        EXPECT_EQ(atm[i].name, names[i]);
        // Fatal, because positions 0 to 2 are read next. The smallest count is 3, so they exist
        // once this holds.
        ASSERT_EQ(atm[i].parameters.size(), counts[i]) << names[i];
        EXPECT_EQ(atm[i].parameters[0].name, "usuario");
        EXPECT_EQ(atm[i].parameters[1].name, "senha");
        EXPECT_EQ(atm[i].parameters[2].name, "codatm");
        for (const soap::Parameter& p : atm[i].parameters)
            EXPECT_EQ(p.type->XsdName(), "string") << names[i] << "." << p.name;
    }
    // Position 3 is the first after the three common parameters and 48 the last of 49. With one in
    // between, they reveal a parameter that was dropped in one place and added in another.
    EXPECT_EQ(atm[4].parameters[3].name, "Serie");
    EXPECT_EQ(atm[4].parameters[33].name, "ValorContainner");
    EXPECT_EQ(atm[4].parameters[48].name, "TipoDeViagem");
    EXPECT_EQ(atm[6].parameters[9].name, "chaveresp");
}

TEST(MinorServices, Actions) {
    const soap::TInvokableClassRegistry& registry = Registered().interfaces;
    const struct {
        const soap::InterfaceType* info;
        const char *operation, *action;
    } cases[] = {
        {&minor::IKVRCep, "ConsultaCep", "urn:U_KVR-IKVRCep#ConsultaCep"},
        {&minor::IKVR, "ConsultaNotasDestinadas", "urn:U_KVR-IKVR#ConsultaNotasDestinadas"},
        {&minor::ATMWebSvrPortType, "averbaNFe", "urn:ATMWebSvr#averbaNFe"},
        {&minor::VisiLog_Rotas_PRO_WSSoap, "getRotas", "http://tempuri.org/getRotas"},
        {&minor::InvoiceCareServicesSoap, "ObterDadosNFe", "http://tempuri.org/ObterDadosNFe"},
        {&minor::LeitorCarnesWS, "xml", ""},
        {&minor::WSTransacional, "execute", ""},
    };
    // Index 0 serves all rows, since none of these interfaces has ioHasAllSOAPActions. The two
    // with an empty template must give an empty action and must not fall back to namespace and
    // operation name.
    for (const auto& c : cases)
        EXPECT_EQ(registry.GetActionURIOfInfo(*c.info, c.operation, 0), c.action);
}

TEST(MinorServices, TypesAndTheFreightPaymentsWireData) {
    // A dash marks an entry without class, as for the array types. The line for requestTO ends in
    // its one property entry, which gives the item name for fields.
    EXPECT_EQ(soap_test::TypesText(Registered().types),
              "urn:ActionWebService|CepStruct||CepStruct\n"
              "urn:ActionWebService|CepStructArray||-\n"
              "http://tempuri.org/|ObterDadosNFeResult||-\n"
              "http://tempuri.org/|ObterListagemNFeResult||-\n"
              "urn:U_KVR|NFeStruct||NFeStruct\n"
              "urn:U_KVR|NFeStructArray||-\n"
              "http://pay.example.com|responseTO||-\n"
              "http://pay.example.com|requestTO||requestTO|fields=[ArrayItemName=\"fields\"]\n"
              "http://pay.example.com|fieldTO||fieldTO\n");
    // The flags must equal req exactly; a further flag beside it would fail as well.
    for (const soap::Element& e : minor::CepStruct.elements)
        EXPECT_EQ(e.flags, soap::flag::req) << e.name;
    for (const soap::Element& e : minor::NFeStruct.elements)
        EXPECT_EQ(e.flags, soap::flag::req) << e.name;
    // The loop above would pass on an empty list, so the count is checked too.
    EXPECT_EQ(minor::NFeStruct.elements.size(), 14u);

    const soap::TInvokableClassRegistry& registry = Registered().interfaces;
    const soap::WireMethod execute = registry.GetMethodInfo(minor::WSTransacional, "execute");
    // The registered option text is stored whole. The lookup does not extract the name from it.
    EXPECT_EQ(execute.ReturnName, "[ReturnName=\"return\"]");
    EXPECT_EQ(execute.XMLOptions, 9);
    const soap::WireParameter arg0 = registry.GetParamInfo(minor::WSTransacional, "execute", "arg0");
    EXPECT_EQ(arg0.Namespace, "");
    EXPECT_EQ(arg0.XMLOptions, 8);
    // The result is looked up like a parameter, under the operation's name followed by Result.
    // This is where the item name of the returned array is kept.
    const soap::WireParameter result = registry.GetParamInfo(minor::WSTransacional, "execute", "executeResult");
    EXPECT_EQ(result.Namespace, "[ArrayItemName=\"fields\"]");
    EXPECT_EQ(result.XMLOptions, 8);
}

TEST(MinorServices, ProviderHostsFromTheSettings) {
    // Without the setting the namespace is built on a placeholder host under the reserved
    // top-level domain invalid, which never resolves.
    EXPECT_EQ(minor::TraceabilityNamespace(rtl::Settings::FromText("")), "http://meat-traceability.invalid/");
    // Spaces around the equals sign do not become part of the host. The trailing slash is added by
    // the function, and the freight payment's namespace goes without one.
    EXPECT_EQ(minor::TraceabilityNamespace(rtl::Settings::FromText("meat traceability host = st.example.com")),
              "http://st.example.com/");
    EXPECT_EQ(minor::FreightPaymentNamespace(rtl::Settings::FromText("")), "http://freight-payment.invalid");
    // The setting is found in other letter case, and a port after the host is accepted and kept.
    EXPECT_EQ(minor::FreightPaymentNamespace(rtl::Settings::FromText("Freight Payment Host=10.1.2.3:8443")),
              "http://10.1.2.3:8443");
    // Both readers have the same signature, so one loop can drive them. The two values fail for
    // different reasons, a path after the host and a space inside it, and each message must name
    // its own setting and value.
    const struct {
        std::string (*read)(const rtl::Settings&);
        const char *settings, *message;
    } bad[] = {
        {&minor::TraceabilityNamespace, "meat traceability host=st.example.com/x",
         "The setting \"meat traceability host\" holds \"st.example.com/x\", which is no host name: give the "
         "meat-traceability provider's host, such as services.example.com or services.example.com:8080"},
        {&minor::FreightPaymentNamespace, "freight payment host=pay example",
         "The setting \"freight payment host\" holds \"pay example\", which is no host name: give the "
         "freight-payment provider's host, such as services.example.com or services.example.com:8080"},
    };
    for (const auto& b : bad) {
        try {
            b.read(rtl::Settings::FromText(b.settings));
            // Reached only if nothing was thrown. Without it, a reader that accepts the bad value
            // would pass unnoticed.
            ADD_FAILURE() << b.settings;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), b.message);
        }
    }
}

// Under the sanitizers: a request destroys every field of its list.
TEST(MinorServices, RequestOwnsItsFields) {
    soap::Contract request(minor::requestTO);
    request.Set("context", "frete");
    // The array is created with its length, 2, and its slots are then filled at index 0 and 1. Its
    // type is responseTO, which the element fields of a request holds as well.
    auto fields = std::make_unique<soap::Array>(minor::responseTO, 2);
    for (size_t i = 0; i < 2; ++i) {
        auto field = std::make_unique<soap::Contract>(minor::fieldTO);
        field->Set("key", "k" + std::to_string(i));
        field->Set("value", "v");
        // Ownership moves into the array here, and into the request below, so a single owner is
        // left to destroy everything when the test ends.
        fields->Set(i, std::move(field));
    }
    request.Set("fields", std::move(fields));
    // The local pointers are empty after the moves, so the value is read through the request. Slot
    // 1 was filled in the second round and holds k1.
    EXPECT_EQ(request.Held<soap::Array>("fields")->Held<soap::Contract>(1)->Get<std::string>("key"), "k1");
}

} // namespace
