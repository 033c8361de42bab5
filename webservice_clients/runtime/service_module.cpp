// Initialization of service modules and registration of their types.
#include "webservice_clients/runtime/service_module.h"

#include "webservice_clients/runtime/type_registry.h"

namespace soap {

// Runs a module's registration on first initialization and files its types by kind: contracts as
// classes with their array item names, the rest as type information.
void ServiceModule::Initialize() {
    // The old value is tested: 0 becomes -1 and registers, while -1 becomes -2 and returns.
    if (counter_-- != 0) return;
    registration_();
}

void RegisterTypes(TRemotableTypeRegistry& registry, std::string_view uri, std::span<const TypeInfo* const> types) {
    for (const TypeInfo* type : types) {
        const std::string_view extName = type->XsdName() != type->name ? type->XsdName() : std::string_view();
        if (type->kind != TypeKind::Contract) {
            registry.RegisterXSInfo(*type, uri, type->name, extName);
            continue;
        }
        const auto& cls = static_cast<const RemotableClass&>(*type);
        registry.RegisterXSClass(cls, uri, cls.name, extName);
        if (cls.IsElementForm()) continue;
        // The class must be registered by now, because a property name for a type without an entry
        // is dropped.
        for (const Element& element : cls.elements)
            if (!element.itemName.empty())
                registry.RegisterExternalPropName(cls, element.name,
                                                  AttributeText({{"ArrayItemName", element.itemName}}));
    }
}

std::string AttributeText(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string text = "[";
    for (const auto& [key, value] : pairs) {
        // The opening bracket counts as one character, so a longer text already holds a pair.
        if (text.size() > 1) text += ", ";
        text.append(key).append("=\"").append(value).append("\"");
    }
    return text + "]";
}

} // namespace soap
