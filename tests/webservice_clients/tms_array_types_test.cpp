// The array types of the data model: counts per namespace and per service, each in its item type's namespace and
// carried with it, names of several namespaces kept apart, and messages releasing the items of their arrays.
#include "tms_checks.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace tms_test;
namespace ns = tms::ns;

// The cast is unchecked, so the entry must describe an array. That holds for the "array types"
// group, whose entries the counting test below requires to be of kind Array; an entry of another
// kind would be read through the wrong type.
const soap::ArrayType& AsArray(const tms::DataModelType& entry) {
    return static_cast<const soap::ArrayType&>(*entry.type);
}

TEST(TmsArrayTypes, CountsPerNamespaceAndServiceAreThoseStated) {
    // The two counters split the group without overlap, so their sum is the number of arrays, 105
    // + 3 = 108. The map counts the same arrays again by service, where one array may count
    // several times.
    int inItemNamespaces = 0, serializationArrays = 0;
    std::map<std::string_view, int> perService;
    for (const tms::DataModelType& entry : Group("array types").types) {
        // A wrong kind ends the test at once, since counts over a mixed group would mean nothing.
        ASSERT_EQ(entry.type->kind, soap::TypeKind::Array) << entry.type->name;
        // The conditional picks one of the two counters and the increment applies to it, so each
        // entry adds to exactly one.
        ++(entry.nameSpace == ns::SerializationArrays ? serializationArrays : inItemNamespaces);
        for (const tms::Service& service : tms::kServices)
            if (entry.carriers & service.bit) ++perService[service.interfaceName];
    }
    EXPECT_EQ(inItemNamespaces, 105);
    EXPECT_EQ(serializationArrays, 3);
    // The per-service numbers add up to 182, more than the 108 arrays, because an array carried by
    // several services counts once for each. A service without arrays would have no key at all,
    // and the comparison of whole maps would then fail as well.
    EXPECT_EQ(perService,
              (std::map<std::string_view, int>{{"ICargas", 89}, {"INFe", 29}, {"ICTe", 48}, {"IMDFe", 16}}));
}

// An array of contracts or of an enumeration lives in its item type's namespace, one of simple items in the
// serialization arrays namespace; it is named after its item, and every service that carries it carries the item.
TEST(TmsArrayTypes, EachArrayFollowsItsItemType) {
    for (const tms::DataModelType& entry : Group("array types").types) {
        const soap::ArrayType& array = AsArray(entry);
        SCOPED_TRACE(std::string(array.name));
        const soap::TypeInfo& item = *array.item;
        // The name is built from the XSD name, not the client name: the array over Pedido1 must be
        // "ArrayOfPedido", without the digit.
        EXPECT_EQ(array.XsdName(), "ArrayOf" + std::string(item.XsdName()));
        if (item.kind == soap::TypeKind::Contract || item.kind == soap::TypeKind::Enumeration) {
            // Entry throws when the item type is in no group, so an array whose contract or
            // enumeration was left out of the data model fails here too.
            const tms::DataModelType& itemEntry = Entry(item);
            EXPECT_EQ(entry.nameSpace, itemEntry.nameSpace);
            // Masking tests for a subset: an array carried by ICargas passes when its item is
            // carried by ICargas and ICTe, but an array carried by both fails when its item has
            // only ICargas, because the mask drops the ICTe bit.
            EXPECT_EQ(entry.carriers & itemEntry.carriers, entry.carriers);
        } else {
            EXPECT_EQ(entry.nameSpace, ns::SerializationArrays);
        }
    }
    // The loop compares only the constants with each other, so a wrong URI behind the constant
    // would pass there; the literal text pins it.
    EXPECT_EQ(tms::NamespaceURI(ns::SerializationArrays), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
}

TEST(TmsArrayTypes, SamplesOfItemTypes) {
    // The array and item members are references to the global type objects, not copies, because
    // the checks below compare and look up by address.
    const struct {
        const soap::ArrayType& array;
        std::string_view xsdName;
        const soap::TypeInfo& item;
        std::string_view nameSpace;
        tms::Carriers carriers;
    } samples[] = {
        {tms::ArrayOfPedido1, "ArrayOfPedido", tms::Pedido1, ns::WebServiceCarga, tms::kCargas},
        {tms::ArrayOfPedido2, "ArrayOfPedido", tms::Pedido2, ns::WebServiceCargaResumo, tms::kCargas},
        {tms::ArrayOfPedido3, "ArrayOfPedido", tms::Pedido3, ns::WebServiceCarregamentoEncaixeRetira, tms::kCargas},
        {tms::ArrayOfPedido4, "ArrayOfPedido", tms::Pedido4, ns::WebServiceOcorrencia, tms::kCTe},
        {tms::ArrayOfPedido5, "ArrayOfPedido", tms::Pedido5, ns::WebServiceRestUnilever, tms::kCargas},
        {tms::ArrayOfMotorista3, "ArrayOfMotorista", tms::Motorista3, ns::WebServiceRest, tms::kCargas},
        {tms::ArrayOfNotaFiscal3, "ArrayOfNotaFiscal", tms::NotaFiscal3, ns::WebServiceCarga, tms::kCargas | tms::kNFe},
        {tms::ArrayOfDiaSemana, "ArrayOfDiaSemana", tms::DiaSemana, ns::EmbarcadorEnumeradores, tms::kCargas},
        {tms::ArrayOfValePedagio1, "ArrayOfValePedagio", tms::ValePedagio1, ns::MDFe, tms::kMDFe},
        {tms::ArrayOfTerminalPorto, "ArrayOfTerminalPorto", tms::TerminalPorto, ns::EmbarcadorCarga, tms::kMDFe},
        {tms::ArrayOfDadosBancarios, "ArrayOfDadosBancarios", tms::DadosBancarios, ns::EmbarcadorPessoas, tms::kAll},
        {tms::ArrayOfanyType, "ArrayOfanyType", soap::xs::AnyType, ns::SerializationArrays, tms::kCargas},
        {tms::ArrayOfint, "ArrayOfint", soap::xs::Int, ns::SerializationArrays, tms::kCargas | tms::kCTe | tms::kMDFe},
        {tms::ArrayOfstring, "ArrayOfstring", soap::xs::String, ns::SerializationArrays, tms::kAll},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(std::string(s.array.name));
        EXPECT_EQ(s.array.XsdName(), s.xsdName);
        // Comparing addresses is what tells the items apart: the five Pedido contracts share one
        // XSD name, so an array pointing to the wrong one would still pass a check by name.
        EXPECT_EQ(s.array.item, &s.item);
        EXPECT_EQ(Entry(s.array).nameSpace, s.nameSpace);
        // The carriers must match exactly here, whereas the test over the whole group asks only
        // that they be a subset of the item's.
        EXPECT_EQ(Entry(s.array).carriers, s.carriers);
    }
}

// Where a module carries several arrays of one XSD name, one may go under that name and every other one's
// registration names the XSD name beside its own client name: 17 such registrations over the four modules.
TEST(TmsArrayTypes, ArraysSharingAnXsdNameInOneModule) {
    int registrations = 0;
    for (const tms::Service& service : tms::kServices) {
        // The map starts empty for each service, since a name clash matters only between arrays of
        // the same module.
        std::map<std::string_view, int> perName;
        for (const tms::DataModelType& entry : Group("array types").types)
            if (entry.carriers & service.bit) ++perName[entry.type->XsdName()];
        // Of n arrays with one name, n - 1 need a registration of their own. By the samples above,
        // ICargas carries the arrays of Pedido1, Pedido2, Pedido3 and Pedido5, all named
        // "ArrayOfPedido", which alone adds at least 3 to the 17.
        for (const auto& [name, count] : perName)
            if (count > 1) registrations += count - 1;
    }
    EXPECT_EQ(registrations, 17);
}

TEST(TmsArrayTypes, MessagesReleaseTheItemsOfTheirArrays) {
    // Entries with an empty element name are array items, told apart by index in the expected
    // paths. The arrays themselves have no path in the lists, because they are plain soap::Array
    // objects that log nothing. The expected order is the order of release, not that of the held
    // list: Pedido1 is given Destinatario first, yet it must go last.
    const Release releases[] = {
        {tms::ValePedagio2,
         {{"ValorTotalValePedagio", {}}, {"PracasValePedagio", {{"", {{"Valor", {}}}}, {"", {{"Valor", {}}}}}}},
         {"ValePedagio", "ValePedagio.PracasValePedagio[0]", "ValePedagio.PracasValePedagio[0].Valor",
          "ValePedagio.PracasValePedagio[1]", "ValePedagio.PracasValePedagio[1].Valor",
          "ValePedagio.ValorTotalValePedagio"}},
        {tms::Pedido1,
         {{"Destinatario", {}},
          {"NotasFiscais", {{"", {{"Produtos", {{"", {}}}}}}, {"", {{"Produtos", {{"", {}}}}}}}},
          {"Transbordo", {{"", {}}}}},
         {"Pedido", "Pedido.NotasFiscais[0]", "Pedido.NotasFiscais[0].Produtos[0]", "Pedido.NotasFiscais[1]",
          "Pedido.NotasFiscais[1].Produtos[0]", "Pedido.Transbordo[0]", "Pedido.Destinatario"}},
        {tms::CargaIntegracao,
         {{"Produtos", {{"", {}}, {"", {}}, {"", {}}}}},
         {"CargaIntegracao", "CargaIntegracao.Produtos[0]", "CargaIntegracao.Produtos[1]",
          "CargaIntegracao.Produtos[2]"}},
        {tms::Pedido2, {{"NFSe", {{"", {}}}}, {"CTe", {{"", {}}}}}, {"Pedido", "Pedido.CTe[0]", "Pedido.NFSe[0]"}},
        {tms::Veiculo2,
         {{"Reboques", {{"", {{"Reboques", {{"", {}}}}}}}}},
         {"Veiculo", "Veiculo.Reboques[0]", "Veiculo.Reboques[0].Reboques[0]"}},
    };
    ExpectReleases(releases);
}

// Lists of simple values hold no objects and go with their holder; an empty list is still a specified element.
TEST(TmsArrayTypes, ListsOfSimpleValuesGoWithTheirHolder) {
    soap::Contract documento(tms::DocumentoTransporte);
    // The length is fixed at construction, so the indexes to set are 0 and 1.
    auto lacres = std::make_unique<soap::Array>(tms::ArrayOfstring, 2);
    lacres->Set(0, "L-1");
    lacres->Set(1, "L-2");
    documento.Set("Lacres", std::move(lacres));
    // The local pointer is empty after the move, so the list has to be read back through its
    // holder.
    EXPECT_EQ(documento.Held<soap::Array>("Lacres")->Get<std::string>(1), "L-2");
    // Without a length argument the array is created empty, as the length check below confirms.
    documento.Set("Motoristas", std::make_unique<soap::Array>(tms::ArrayOfMotorista3));
    EXPECT_TRUE(documento.Specified("Motoristas"));
    EXPECT_EQ(documento.Held<soap::Array>("Motoristas")->Length(), 0u);

    soap::Contract cte(tms::CTe2);
    cte.Set("ProtocolosDePedidos", std::make_unique<soap::Array>(tms::ArrayOfint));
    EXPECT_TRUE(cte.Specified("ProtocolosDePedidos"));
}

} // namespace
