// Service modules: the initialization counter, generic type registration from descriptions, attribute texts,
// and the library's load and unload of its registries.
#include "platform/rtl/exceptions.h"
#include "registry_text.h"
#include "sample_service.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/service_modules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests the machinery below the concrete services at three levels: a single module's counter, the
// registration of described types in a local registry, and the nested loads of the whole library.
// The first two use their own objects and leave the shared registries alone. The last one really
// destroys and rebuilds those registries, so it has to end with the same number of loads in force
// as it began with.
int registrations = 0;
void CountRegistration() { ++registrations; }

TEST(ServiceModule, InitializationRunsOnceWhileTheCounterIsBelowZero) {
    soap::ServiceModule module("Amostra", &CountRegistration);
    // The count is global and would carry over if the test ran more than once in a process.
    registrations = 0;
    // The steps build on each other, so their order matters. Each row gives the running total of
    // registrations and the counter after the call.
    const struct {
        bool initialize;
        int registrations, counter;
    } steps[] = {
        {true, 1, -1},                 // counter was 0: registers
        {true, 1, -2},                 // again: nothing
        {false, 1, -1},                // finalization only counts back
        {false, 1, 0},  {true, 2, -1}, // back at 0: registers again
    };
    for (const auto& step : steps) {
        if (step.initialize)
            module.Initialize();
        else
            module.Finalize();
        EXPECT_EQ(registrations, step.registrations);
        EXPECT_EQ(module.Counter(), step.counter);
    }
}

TEST(ServiceModule, TypesRegisterFromTheirDescriptions) {
    soap::TRemotableTypeRegistry registry;
    soap::RegisterTypes(registry, "urn:a", sample::Description.types);
    EXPECT_EQ(soap_test::TypesText(registry),
              "urn:a|Cor||-\n"
              "urn:a|ArrayOfParte||-\n"
              "urn:a|ArrayOfstring||-\n"
              "urn:a|Parte||Parte\n"
              "urn:a|Todo||Todo|Partes=[ArrayItemName=\"Parte\"]|Nomes=[ArrayItemName=\"string\"]\n"
              "urn:a|TodoElement|Todo|TodoElement\n");
    const std::string before = soap_test::TypesText(registry);
    soap::RegisterTypes(registry, "urn:a", sample::Description.types);
    EXPECT_EQ(soap_test::TypesText(registry), before) << "registering again changes nothing";

    const soap::TypeInfo* renamed[] = {&sample::Todo2};
    soap::RegisterTypes(registry, "urn:b", renamed);
    // New entries are appended, so the type just registered is the last one.
    EXPECT_EQ(registry.Entries().back().Name, "Todo2");
    EXPECT_EQ(registry.Entries().back().ExtName, "Todo");
}

TEST(ServiceModule, AttributeTexts) {
    EXPECT_EQ(soap::AttributeText({{"ReturnName", "AdicionarCargaResult"}}), "[ReturnName=\"AdicionarCargaResult\"]");
    EXPECT_EQ(soap::AttributeText({{"Namespace", "urn:a"}, {"ArrayItemName", "int"}}),
              "[Namespace=\"urn:a\", ArrayItemName=\"int\"]");
}

TEST(LibraryRuntime, RegistriesExistOnceTheLibraryIsLoaded) {
    const soap::TRemRegEntry* decimal = soap::RemClassRegistry().URIToClass(soap::kXMLSchemaNamespace, "decimal");
    ASSERT_NE(decimal, nullptr);
    EXPECT_EQ(decimal->ClassType, &soap::xs::Decimal);
    EXPECT_TRUE(decimal->IsScalar);
    EXPECT_EQ(soap::RemClassRegistry().Entries().front().Name, "string") << "the run time registers first";
}

TEST(LibraryRuntime, LoadsAndUnloadsNestAndTheLastUnloadDestroysTheRegistries) {
    // Texts are kept because the registries are destroyed below, which would leave references to
    // their entries dangling.
    const std::string interfaces = soap_test::InterfacesText(soap::InvRegistry());
    const std::string types = soap_test::TypesText(soap::RemClassRegistry());
    soap::LoadServiceModules(); // besides the load of the plug-in
    EXPECT_EQ(soap_test::InterfacesText(soap::InvRegistry()), interfaces);
    EXPECT_EQ(soap_test::TypesText(soap::RemClassRegistry()), types);
    soap::UnloadServiceModules();
    EXPECT_EQ(soap_test::TypesText(soap::RemClassRegistry()), types) << "the plug-in's load is still in force";

    // This second unload has no matching load in the test: it gives back the plug-in's own, so the
    // nesting reaches zero and the registries go.
    soap::UnloadServiceModules();
    try {
        soap::InvRegistry();
        ADD_FAILURE() << "no registries after the last unload";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "The SOAP registries do not exist: the web-service clients are not loaded");
    }
    // Restores the load taken away above; without it later tests in the same process would find no
    // registries.
    soap::LoadServiceModules(); // as the plug-in's load left it
    EXPECT_EQ(soap_test::InterfacesText(soap::InvRegistry()), interfaces) << "a new load registers the same";
    EXPECT_EQ(soap_test::TypesText(soap::RemClassRegistry()), types);
}

} // namespace
