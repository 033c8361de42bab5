// The invokable-interface registry: every registration rule, the lookups and their defaults, SOAPAction
// derivation, and no-ops for interfaces without entry.
#include "registry_text.h"
#include "sample_service.h"
#include "webservice_clients/runtime/invokable_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using soap::TIntfInvokeOption;
using soap::TInvokableClassRegistry;

// One row of the rules table. The calls run on a fresh registry, and what they leave is compared
// as the text that InterfacesText renders.
struct RegistrationCase {
    const char* rule;
    std::function<void(TInvokableClassRegistry&)> calls;
    std::string expected;
};

const soap::InterfaceType& I = sample::IAmostra;

TEST(InvokableRegistry, RegistrationRules) {
    const RegistrationCase cases[] = {
        {"an interface takes name, module and identifier from its description, the rest from the call",
         [](auto& r) { r.RegisterInterface(I, "urn:ns", "utf-8", "Doc", "Ext"); },
         "IAmostra unit=Amostra ns=urn:ns enc=utf-8 doc=Doc ext=Ext action= options=ioHasNamespace\n"},
        {"an empty namespace stores urn:module-interface and adds no option", [](auto& r) { r.RegisterInterface(I); },
         "IAmostra unit=Amostra ns=urn:Amostra-IAmostra enc= doc= ext= action= options=\n"},
        {"registering an interface again keeps the first call's data",
         [](auto& r) {
             // The second call differs in every argument it passes, so a single overwritten field
             // would show in the text.
             r.RegisterInterface(I, "urn:first", "utf-8");
             r.RegisterInterface(I, "urn:second", "ISO-8859-1", "Doc", "Ext");
         },
         "IAmostra unit=Amostra ns=urn:first enc=utf-8 doc= ext= action= options=ioHasNamespace\n"},
        {"a SOAPAction template is stored and adds its option",
         [](auto& r) {
             // The interface has to be registered first. The last row shows that a template for an
             // interface without entry is dropped.
             r.RegisterInterface(I, "urn:ns");
             r.RegisterDefaultSOAPAction(I, "urn:ns/%operationName%");
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action=urn:ns/%operationName% "
         "options=ioHasDefaultSOAPAction,ioHasNamespace\n"},
        {"the empty SOAPAction template adds its option too",
         [](auto& r) {
             r.RegisterInterface(I, "urn:ns");
             // The text shows an empty action with or without this call, so the option is what
             // tells the two apart. The derivation of actions depends on it: an empty template
             // gives an empty action, no template gives namespace and operation name.
             r.RegisterDefaultSOAPAction(I, "");
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action= options=ioHasDefaultSOAPAction,ioHasNamespace\n"},
        {"one invoke option is added to those the interface has; an ordinal above 15 adds nothing",
         [](auto& r) {
             r.RegisterInterface(I, "urn:ns");
             r.RegisterInvokeOptions(I, TIntfInvokeOption::ioDocument);
             // Ordinal 16 is the first one past the last usable bit, 15.
             r.RegisterInvokeOptions(I, static_cast<TIntfInvokeOption>(16));
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action= options=ioDocument,ioHasNamespace\n"},
        {"the set of invoke options replaces those the interface has",
         [](auto& r) {
             r.RegisterInterface(I, "urn:ns");
             // The namespace option that RegisterInterface added goes too, because the set is
             // assigned and not merged. The namespace text itself stays in the entry.
             r.RegisterInvokeOptions(
                 I, soap::TIntfInvokeOptions{TIntfInvokeOption::ioLiteral, TIntfInvokeOption::ioSOAP12});
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action= options=ioLiteral,ioSOAP12\n"},
        {"method information is appended, then replaced under the same name in other letter case",
         [](auto& r) {
             r.RegisterInterface(I, "urn:ns");
             r.RegisterMethodInfo(I, "Buscar", "", "[ReturnName=\"BuscarResult\"]", 5);
             // The entry is found without regard to letter case and keeps its first spelling,
             // Buscar. The rest is overwritten, even by an empty return name, and the flags become
             // 9, where adding bits to the earlier 5 would give 13.
             r.RegisterMethodInfo(I, "BUSCAR", "Procurar", "", 9);
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action= options=ioHasNamespace\n"
         "  Buscar ext=Procurar ret= flags=9\n"},
        {"parameter information appends the operation and parameter and adds flag bits (4 then 1 is 5)",
         [](auto& r) {
             r.RegisterInterface(I, "urn:ns");
             // No method information exists yet, so this call also creates the operation, with
             // empty names and flags 0.
             r.RegisterParamInfo(I, "Buscar", "codigo", "", "[Namespace=\"urn:a\"]", 4);
             // Only the flags accumulate. The external name is set to cod and the empty namespace
             // replaces the earlier one.
             r.RegisterParamInfo(I, "buscar", "CODIGO", "cod", "", 1);
             r.RegisterParamInfo(I, "Buscar", "BuscarResult", "", "", 4);
         },
         "IAmostra unit=Amostra ns=urn:ns enc= doc= ext= action= options=ioHasNamespace\n"
         "  Buscar ext= ret= flags=0\n"
         "    codigo ext=cod ns= flags=5\n"
         "    BuscarResult ext= ns= flags=4\n"},
        {"nothing is registered for an interface without entry",
         [](auto& r) {
             // None of these calls may create an entry as a side effect, and the expected text is
             // therefore empty.
             r.RegisterDefaultSOAPAction(I, "x");
             r.RegisterInvokeOptions(I, TIntfInvokeOption::ioDocument);
             r.RegisterInvokeOptions(I, soap::TIntfInvokeOptions{TIntfInvokeOption::ioDocument});
             r.RegisterMethodInfo(I, "Buscar", "", "", 5);
             r.RegisterParamInfo(I, "Buscar", "codigo", "", "", 4);
         },
         ""},
    };
    for (const RegistrationCase& c : cases) {
        // A new registry for each row keeps one row's registrations out of the next.
        TInvokableClassRegistry registry;
        c.calls(registry);
        EXPECT_EQ(soap_test::InterfacesText(registry), c.expected) << c.rule;
    }
}

TEST(InvokableRegistry, MethodAndParameterLookups) {
    TInvokableClassRegistry registry;
    registry.RegisterInterface(I, "urn:ns");
    registry.RegisterMethodInfo(I, "Buscar", "", "[ReturnName=\"BuscarResult\"]", 5);
    registry.RegisterMethodInfo(I, "Gravar", "Salvar", "", 9);
    registry.RegisterParamInfo(I, "Buscar", "codigo", "", "[Namespace=\"urn:a\"]", 4);
    registry.RegisterParamInfo(I, "Gravar", "todo", "item", "", 8);

    struct MethodCase {
        const soap::InterfaceType* info;
        const char* method;
        std::string name, returnName;
        int flags;
    };
    // The rows cover a stored external name, a stored internal one, an unknown operation and an
    // unknown interface. In the last two the lookup hands back the name it was asked for, so
    // callers need no check for a missing registration.
    const MethodCase methods[] = {
        {&I, "Buscar", "Buscar", "[ReturnName=\"BuscarResult\"]", 5}, // no external name: the internal one
        {&I, "gravar", "Salvar", "", 9},
        {&I, "BUSCAR", "Buscar", "[ReturnName=\"BuscarResult\"]", 5}, // the stored name, not the one asked
        {&I, "Excluir", "Excluir", "", 0}, // no registration: defaults
        {&sample::IOutra, "Buscar", "Buscar", "", 0},
    };
    for (const MethodCase& c : methods) {
        const soap::WireMethod m = registry.GetMethodInfo(*c.info, c.method);
        EXPECT_EQ(m.Name, c.name) << c.method;
        EXPECT_EQ(m.ReturnName, c.returnName) << c.method;
        EXPECT_EQ(m.XMLOptions, c.flags) << c.method;
    }

    struct ParamCase {
        const soap::InterfaceType* info;
        const char* method;
        const char* param;
        // The namespace field carries the registered option text as it stands, brackets included.
        std::string name, nameSpace;
        int flags;
    };
    // A miss at any of the three levels, interface, operation or parameter, ends in the same
    // defaults: the name asked for, an empty text and flags 0.
    const ParamCase params[] = {
        {&I, "Buscar", "codigo", "codigo", "[Namespace=\"urn:a\"]", 4},
        {&I, "GRAVAR", "Todo", "item", "", 8},
        {&I, "buscar", "CODIGO", "codigo", "[Namespace=\"urn:a\"]", 4}, // the stored name, not the one asked
        {&I, "Buscar", "outro", "outro", "", 0},
        {&I, "Excluir", "codigo", "codigo", "", 0},
        {&sample::IOutra, "Buscar", "codigo", "codigo", "", 0},
    };
    for (const ParamCase& c : params) {
        const soap::WireParameter p = registry.GetParamInfo(*c.info, c.method, c.param);
        EXPECT_EQ(p.Name, c.name) << c.param;
        EXPECT_EQ(p.Namespace, c.nameSpace) << c.param;
        EXPECT_EQ(p.XMLOptions, c.flags) << c.param;
    }
}

TEST(InvokableRegistry, SOAPActionDerivation) {
    struct ActionCase {
        const char* what;
        std::function<void(TInvokableClassRegistry&)> setup;
        const char* method;
        // The operation's position in the interface. It counts only when the options include
        // ioHasAllSOAPActions; the row for Gravar with a plain template passes 1 and gets no
        // different treatment.
        int index;
        std::string expected;
    };
    const ActionCase cases[] = {
        {"the template with the operation name in place of the placeholder",
         [](auto& r) { r.RegisterDefaultSOAPAction(I, "http://tempuri.org/IAmostra/%operationName%"); }, "Buscar", 0,
         "http://tempuri.org/IAmostra/Buscar"},
        {"only the first placeholder is replaced",
         [](auto& r) { r.RegisterDefaultSOAPAction(I, "a#%operationName%#%operationName%"); }, "Gravar", 1,
         "a#Gravar#%operationName%"},
        {"the empty template gives an empty action", [](auto& r) { r.RegisterDefaultSOAPAction(I, ""); }, "Buscar", 0,
         ""},
        {"a template without placeholder is the action itself",
         [](auto& r) { r.RegisterDefaultSOAPAction(I, "urn:fixed"); }, "Buscar", 0, "urn:fixed"},
        {"without a template: namespace, '#' and the operation name", [](auto&) {}, "Buscar", 0, "urn:ns#Buscar"},
        {"with all actions: the action at the operation's index",
         [](auto& r) {
             // The order matters. Registering the template adds its own option, and the next call
             // then replaces the whole set, which leaves ioHasAllSOAPActions alone. Swapped, both
             // options would be present.
             r.RegisterDefaultSOAPAction(I, "a|b");
             r.RegisterInvokeOptions(I, soap::TIntfInvokeOptions{TIntfInvokeOption::ioHasAllSOAPActions});
         },
         "Gravar", 1, "b"},
        {"with all actions: none past the list's end",
         [](auto& r) {
             // The list is split at the bar into a at index 0 and b at index 1, so index 2 is the
             // first one beyond it.
             r.RegisterDefaultSOAPAction(I, "a|b");
             r.RegisterInvokeOptions(I, soap::TIntfInvokeOptions{TIntfInvokeOption::ioHasAllSOAPActions});
         },
         "Gravar", 2, ""},
    };
    for (const ActionCase& c : cases) {
        TInvokableClassRegistry registry;
        // This comes before the setup because templates and options are ignored without an entry.
        // It also supplies the namespace for the row that has no template, giving urn:ns#Buscar.
        registry.RegisterInterface(I, "urn:ns");
        c.setup(registry);
        EXPECT_EQ(registry.GetActionURIOfInfo(I, c.method, c.index), c.expected) << c.what;
    }
    // With no entry there is no namespace to build an action from, so even the default form is not
    // used.
    TInvokableClassRegistry empty;
    EXPECT_EQ(empty.GetActionURIOfInfo(I, "Buscar", 0), "") << "an interface without entry has no action";
}

TEST(InvokableRegistry, EntryKeepsTheInterfaceDescription) {
    TInvokableClassRegistry registry;
    registry.RegisterInterface(I, "urn:ns");
    const soap::InterfaceMapItem* item = registry.GetInterface(I);
    // A fatal check, since the next lines read through the pointer.
    ASSERT_NE(item, nullptr);
    // The entry points at the description and does not copy it, so a description must live as long
    // as the registry it is registered in.
    EXPECT_EQ(item->Info, &I);
    EXPECT_EQ(item->GUID, I.guid);
    EXPECT_EQ(registry.GetInterface(sample::IOutra), nullptr);
}

} // namespace
