// The enumerations of the transport-management data model: their counts per namespace and per service, and
// their wire texts both ways, letter for letter, accents in UTF-8 included.
#include "webservice_clients/runtime/enumeration.h"
#include "webservice_clients/tms/data_model.h"
#include "webservice_clients/tms/enumerations.h"

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using soap::EnumValue;

// The result points at the entries inside the groups, so the loop must take each entry by
// reference; the address of a copy would dangle after its pass.
std::vector<const tms::DataModelType*> Enumerations() {
    std::vector<const tms::DataModelType*> all;
    for (const tms::TypeGroup* group : tms::TypeGroups())
        for (const tms::DataModelType& entry : group->types)
            if (entry.type->kind == soap::TypeKind::Enumeration) all.push_back(&entry);
    return all;
}

// The cast is unchecked and holds only for entries whose kind is Enumeration, which is what
// Enumerations() returns.
const soap::EnumerationType& AsEnumeration(const tms::DataModelType* entry) {
    return static_cast<const soap::EnumerationType&>(*entry->type);
}

// Each enumeration has one namespace, so those counts add up to the total: 24 + 80 + 1 = 105. The
// service counts add up to 235, because an enumeration is counted again for each service bit set
// in its carriers. Comparing whole maps also makes an unexpected namespace fail.
TEST(TmsEnumerations, CountsPerNamespaceAndServiceAreThoseStated) {
    std::map<std::string_view, int> perNamespace;
    std::map<std::string_view, int> perService;
    const auto all = Enumerations();
    for (const tms::DataModelType* entry : all) {
        ++perNamespace[entry->nameSpace];
        for (const tms::Service& service : tms::kServices)
            if (entry->carriers & service.bit) ++perService[service.interfaceName];
    }
    EXPECT_EQ(all.size(), 105u);
    EXPECT_EQ(perNamespace, (std::map<std::string_view, int>{{tms::ns::DominioEnumeradores, 24},
                                                             {tms::ns::EmbarcadorEnumeradores, 80},
                                                             {tms::ns::Enumerador, 1}}));
    EXPECT_EQ(perService,
              (std::map<std::string_view, int>{{"ICargas", 91}, {"INFe", 50}, {"ICTe", 62}, {"IMDFe", 32}}));
}

TEST(TmsEnumerations, EveryIdentifierReadsBackAsItsOrdinal) {
    std::set<std::pair<std::string_view, std::string_view>> names;
    for (const tms::DataModelType* entry : Enumerations()) {
        const soap::EnumerationType& enumeration = AsEnumeration(entry);
        // The key is the namespace together with the XSD name, since the name alone may recur in
        // another namespace.
        EXPECT_TRUE(names.insert({entry->nameSpace, enumeration.XsdName()}).second) << enumeration.XsdName();
        // Ordinals are held in a uint8_t, and at most 255 identifiers keep the highest at 254. The
        // assertion ends the test before the loop, where index 256 would wrap to 0 and be compared
        // as the wrong value.
        ASSERT_LT(enumeration.identifiers.size(), 256u) << enumeration.XsdName();
        for (size_t i = 0; i < enumeration.identifiers.size(); ++i) {
            const EnumValue value{static_cast<uint8_t>(i)};
            // An identifier listed twice in one enumeration fails here, because its one text can't
            // read back as two ordinals.
            EXPECT_EQ(soap::FromWire(enumeration, soap::ToWire(enumeration, value)), value)
                << enumeration.XsdName() << " " << enumeration.identifiers[i];
        }
    }
}

// Samples: each list keeps its own letter case and spelling, and the two accented identifiers go out in UTF-8.
TEST(TmsEnumerations, WireTextsOfSamples) {
    struct Case {
        const soap::EnumerationType& enumeration;
        uint8_t ordinal;
        std::string_view wire;
    };
    // The literals are split after \xA7 because a hex escape takes in every hex digit that
    // follows, and the next letter, a, is one. Joined up, the escape would no longer stand for the
    // single byte A7.
    const Case cases[] = {
        {tms::TipoContaBanco, 2,
         "Poupan\xC3\xA7"
         "a"},
        {tms::TipoEmbarcacao, 50,
         "Lan\xC3\xA7"
         "amentoDeLinhas"},
        {tms::ParametroRateioFormula, 0, "todos"},
        {tms::TipoComponenteFrete, 0, "TODOS"},
        {tms::OpcaoSimNao, 2, "Todos"},
        {tms::SituacaoFatura, 0, "EmAntamento"},
        {tms::StatusTitulo, 2, "Atrazada"},
        {tms::TipoPropostaMultimodal, 6, "TAkePayCabotagem"},
        {tms::DiaSemana, 0, "Domingo"},
        {tms::TipoIntegracao, 0, "NaoInformada"},
        {tms::TipoIntegracao, 116, "Deca"},
        {tms::OrgaoEmissorRG, 0, "Nenhum"},
        {tms::TipoPagamento, 1, "A_Pagar"},
        {tms::UnidadeMedida1, 6, "M3_ST"},
        {tms::TipoSeguro, 4, "Emitente_CTE"},
    };
    // Both directions are compared with a text written out here. The round trip of the test above
    // would also pass with a misspelt identifier, as long as it is misspelt the same way both
    // times.
    for (const Case& c : cases) {
        EXPECT_EQ(soap::ToWire(c.enumeration, EnumValue{c.ordinal}), c.wire) << c.enumeration.XsdName();
        EXPECT_EQ(soap::FromWire(c.enumeration, c.wire), EnumValue{c.ordinal}) << c.enumeration.XsdName();
    }
    // With 117 identifiers, the sample at ordinal 116 is the last of its list.
    EXPECT_EQ(tms::TipoIntegracao.identifiers.size(), 117u);
    EXPECT_EQ(tms::TipoEmbarcacao.identifiers.size(), 56u);
}

TEST(TmsEnumerations, UnknownTextsAndOrdinalsAreErrorsNamingTheEnumeration) {
    struct Case {
        const soap::EnumerationType& enumeration;
        std::string_view wire;
        std::string message;
    };
    // The hint about letter case appears only if a value differs in nothing else: "poupança" gets
    // it, while "Poupanca" does not, because c and ç are different letters. Empty text is an error
    // too and does not fall back to ordinal 0. The last message names the enumeration by its XSD
    // name.
    const Case cases[] = {
        {tms::TipoContaBanco, "Poupanca", "\"Poupanca\" is no value of the enumeration TipoContaBanco"},
        {tms::TipoContaBanco,
         "poupan\xC3\xA7"
         "a",
         "\"poupan\xC3\xA7"
         "a\" is no value of the enumeration TipoContaBanco (its value \"Poupan\xC3\xA7"
         "a\" differs in letter case)"},
        {tms::ParametroRateioFormula, "Todos",
         "\"Todos\" is no value of the enumeration ParametroRateioFormula (its value \"todos\" differs in "
         "letter case)"},
        {tms::UnidadeMedida1, "", "\"\" is no value of the enumeration UnidadeMedida"},
    };
    for (const Case& c : cases) {
        try {
            soap::FromWire(c.enumeration, c.wire);
            // Reached only if FromWire returns. The failure is recorded without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.wire << " was read";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    try {
        // The four values have ordinals 0 to 3, so 4 is the first one out of range.
        soap::ToWire(tms::TipoContaBanco, EnumValue{4});
        ADD_FAILURE() << "ordinal 4 was written";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "4 is no ordinal of the enumeration TipoContaBanco, which has 4 values");
    }
}

// The client name must differ from the XSD name because a contract of the data model is called
// UnidadeMedida as well.
TEST(TmsEnumerations, UnidadeMedidaKeepsItsXsdNameBesideItsClientName) {
    EXPECT_EQ(tms::UnidadeMedida1.XsdName(), "UnidadeMedida");
    EXPECT_NE(tms::UnidadeMedida1.name, "UnidadeMedida");
    EXPECT_EQ(tms::NamespaceURI(tms::ns::DominioEnumeradores),
              "http://schemas.datacontract.org/2004/07/Dominio.Enumeradores");
}

} // namespace
