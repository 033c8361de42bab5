// The remotable-type registry: registration rules (first registration wins), lookups by namespace and name,
// class to namespace, external property names through the class chain, and no-ops for types without entry.
#include "registry_text.h"
#include "sample_service.h"
#include "webservice_clients/runtime/type_registry.h"
#include "webservice_clients/runtime/xs_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using soap::TRemotableTypeRegistry;

// The rule is printed when the case fails, calls runs against an empty registry, and expected is
// the text of the whole registry afterwards.
struct RegistrationCase {
    const char* rule;
    std::function<void(TRemotableTypeRegistry&)> calls;
    std::string expected;
};

// Each expected line reads namespace, name, explicit XSD name and class, then any options and
// property names, separated by bars. A dash stands for a type without a class.
TEST(TypeRegistry, RegistrationRules) {
    const RegistrationCase cases[] = {
        {"a class under a client name with its XSD name, then its element form",
         [](auto& r) {
             r.RegisterXSClass(sample::Todo2, "urn:a", "Todo2", "Todo");
             r.RegisterXSClass(sample::TodoElement, "urn:a", "Todo");
         },
         "urn:a|Todo2|Todo|Todo2\nurn:a|Todo||TodoElement\n"},
        {"the same class under the same name twice leaves one entry; under another name it adds one",
         [](auto& r) {
             r.RegisterXSClass(sample::Todo, "urn:a", "Todo");
             // Class and name decide whether an entry exists, so this call is dropped whole:
             // neither urn:b nor the XSD name X nor the scalar option reaches the first entry.
             r.RegisterXSClass(sample::Todo, "urn:b", "Todo", "X", true);
             r.RegisterXSClass(sample::Todo, "urn:a", "Outro");
         },
         "urn:a|Todo||Todo\nurn:a|Outro||Todo\n"},
        {"an empty name matches any entry of the class",
         [](auto& r) {
             r.RegisterXSClass(sample::Todo, "urn:a", "Outro");
             // Without a name the class alone is compared. The entry Outro already matches, so no
             // entry for urn:b appears.
             r.RegisterXSClass(sample::Todo, "urn:b");
         },
         "urn:a|Outro||Todo\n"},
        {"an empty namespace is urn: + the declaring module, an empty name the class name",
         [](auto& r) { r.RegisterXSClass(sample::Parte); }, "urn:Amostra|Parte||Parte\n"},
        {"scalar and multi-ref options are stored",
         [](auto& r) { r.RegisterXSClass(sample::Parte, "urn:a", "", "", true, soap::TObjMultiOptions::ocMultiRef); },
         "urn:a|Parte||Parte|scalar|multiref\n"},
        {"a type that is no class has no class, under the same rules",
         [](auto& r) {
             r.RegisterXSInfo(sample::ArrayOfParte, "urn:a");
             // The name spelled out here equals the one the first call took from the type, so the
             // two calls match and urn:a stays.
             r.RegisterXSInfo(sample::ArrayOfParte, "urn:b", "ArrayOfParte");
             r.RegisterXSInfo(sample::Cor, "", "", "Cores");
         },
         "urn:a|ArrayOfParte||-\nurn:Amostra|Cor|Cores|-\n"},
        {"property names go to the type's first entry, in call order",
         [](auto& r) {
             r.RegisterXSClass(sample::Todo, "urn:a", "Todo");
             r.RegisterXSClass(sample::Todo, "urn:a", "Outro");
             r.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]");
             r.RegisterExternalPropName(sample::Todo, "Nomes", "[ArrayItemName=\"string\"]");
         },
         "urn:a|Todo||Todo|Partes=[ArrayItemName=\"Parte\"]|Nomes=[ArrayItemName=\"string\"]\nurn:a|Outro||Todo\n"},
        {"the same pair again is not added (a module registering a shared type again); another one is",
         [](auto& r) {
             r.RegisterXSClass(sample::Todo, "urn:a", "Todo");
             r.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]");
             r.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]");
             // Same property but another text, so it is appended and does not replace the first.
             // Only a repeat of both parts is ignored.
             r.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Peca\"]");
         },
         "urn:a|Todo||Todo|Partes=[ArrayItemName=\"Parte\"]|Partes=[ArrayItemName=\"Peca\"]\n"},
        {"a property name for a type without entry changes nothing",
         [](auto& r) {
             r.RegisterXSClass(sample::Parte, "urn:a");
             r.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]");
         },
         "urn:a|Parte||Parte\n"},
    };
    for (const RegistrationCase& c : cases) {
        // A new registry for each case keeps the entries of one from matching the calls of the
        // next.
        TRemotableTypeRegistry registry;
        c.calls(registry);
        EXPECT_EQ(soap_test::TypesText(registry), c.expected) << c.rule;
    }
}

class TypeLookups : public ::testing::Test {
protected:
    void SetUp() override {
        registry.RegisterXSClass(sample::Todo2, "urn:a", "Todo2", "Todo");
        registry.RegisterXSClass(sample::Todo, "urn:a", "Todo");
        registry.RegisterExternalPropName(sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]");
        registry.RegisterXSClass(sample::TodoElement, "urn:a", "TodoElement", "Todo");
        registry.RegisterXSInfo(sample::ArrayOfParte, "urn:b");
    }
    TRemotableTypeRegistry registry;
};

TEST_F(TypeLookups, ByNamespaceAndName) {
    struct Case {
        const char* uri;
        const char* name;
        const soap::TypeInfo* byXsdName;  // URIToClass
        const soap::TypeInfo* byInternal; // URIToInfo
    };
    const Case cases[] = {
        {"urn:a", "Todo", &sample::Todo2, &sample::Todo}, // first of the XSD name; the internal name compared
        {"urn:a", "Todo2", nullptr, &sample::Todo2},
        {"urn:a", "TodoElement", nullptr, &sample::TodoElement},
        {"urn:a", "todo", nullptr, nullptr}, // letter case counts
        {"urn:b", "ArrayOfParte", &sample::ArrayOfParte, &sample::ArrayOfParte},
        {"urn:b", "Todo", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const soap::TRemRegEntry* byXsd = registry.URIToClass(c.uri, c.name);
        const soap::TRemRegEntry* byName = registry.URIToInfo(c.uri, c.name);
        // A lookup without a match returns null, which is turned into a null type here so that
        // both outcomes compare against one column.
        EXPECT_EQ(byXsd ? byXsd->Info : nullptr, c.byXsdName) << c.uri << " " << c.name;
        EXPECT_EQ(byName ? byName->Info : nullptr, c.byInternal) << c.uri << " " << c.name;
    }
}

TEST_F(TypeLookups, ClassToURI) {
    for (const soap::RemotableClass* cls : {&sample::Todo2, &sample::Todo, &sample::TodoElement}) {
        soap::XSQualifiedName name;
        ASSERT_TRUE(registry.ClassToURI(*cls, name)) << cls->name;
        EXPECT_EQ(name.URI, "urn:a");
        EXPECT_EQ(name.Name, "Todo");
    }
    soap::XSQualifiedName name;
    // A class without an entry is reported through the return value, so the name must not be used
    // unless the call returned true.
    EXPECT_FALSE(registry.ClassToURI(sample::Parte, name));
}

TEST_F(TypeLookups, ExternalPropertyNames) {
    struct Case {
        const soap::TypeInfo* type;
        const char* property;
        std::string expected;
    };
    const Case cases[] = {
        {&sample::Todo, "Partes", "[ArrayItemName=\"Parte\"]"},
        {&sample::TodoElement, "Partes", "[ArrayItemName=\"Parte\"]"}, // found on its type class
        {&sample::Todo, "Nomes", "Nomes"},
        {&sample::Todo2, "Partes", "Partes"},
        {&sample::Parte, "Nome", "Nome"}, // no entry
        {&sample::ArrayOfParte, "x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registry.GetExternalPropName(*c.type, c.property), c.expected) << c.type->name << " " << c.property;
}

TEST(TypeRegistry, XMLSchemaSimpleTypes) {
    TRemotableTypeRegistry registry;
    soap::RegisterXSTypes(registry);
    const std::string ns(soap::kXMLSchemaNamespace);
    // The text fixes the order as well as the content. The first eight types have no class and
    // show a dash; decimal and dateTime are carried by classes and marked scalar.
    EXPECT_EQ(soap_test::TypesText(registry),
              ns + "|string||-\n" + ns + "|int||-\n" + ns + "|long||-\n" + ns + "|short||-\n" + ns +
                  "|unsignedByte||-\n" + ns + "|boolean||-\n" + ns + "|double||-\n" + ns + "|anyType||-\n" + ns +
                  "|decimal||TXSDecimal|scalar\n" + ns + "|dateTime||TXSDateTime|scalar\n");
}

} // namespace
