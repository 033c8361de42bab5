// Registration and lookups of the invokable-interface registry.
#include "webservice_clients/runtime/invokable_registry.h"

#include "platform/rtl/text.h"

namespace soap {

namespace {

// The search for this text is exact, so a template must spell it in the same letter case.
constexpr std::string_view kOperationPlaceholder = "%operationName%";

// The item of that name, letter case ignored; null when none. Serves const and non-const lists.
template <typename Items> auto FindByName(Items& items, std::string_view name) -> decltype(&items.front()) {
    // The result points into the vector, so it must not be kept across a later append to the same
    // list.
    for (auto& item : items)
        if (rtl::SameText(item.Name, name)) return &item;
    return nullptr;
}

// An interface is identified by the address of its description, not by its name or GUID. Callers
// must pass the same InterfaceType object for registration and lookup.
template <typename Items> auto FindInterface(Items& items, const InterfaceType& info) -> decltype(&items.front()) {
    for (auto& item : items)
        if (item.Info == &info) return &item;
    return nullptr;
}

} // namespace

InterfaceMapItem* TInvokableClassRegistry::Find(const InterfaceType& info) { return FindInterface(interfaces_, info); }

const InterfaceMapItem* TInvokableClassRegistry::GetInterface(const InterfaceType& info) const {
    return FindInterface(interfaces_, info);
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceType& info, std::string_view nameSpace,
                                                std::string_view wsdlEncoding, std::string_view doc,
                                                std::string_view extName) {
    // The first registration wins as a whole: a second call with another namespace or encoding
    // changes nothing.
    if (Find(info)) return;
    InterfaceMapItem item;
    item.Name = std::string(info.name);
    item.UnitName = std::string(info.unitName);
    item.GUID = info.guid;
    // Only the pointer is stored, and it is the key of later lookups, so the description must
    // outlive the registry's use of it.
    item.Info = &info;
    item.Documentation = std::string(doc);
    item.ExtName = std::string(extName);
    item.WSDLEncoding = std::string(wsdlEncoding);
    if (!nameSpace.empty()) {
        item.Namespace = std::string(nameSpace);
        item.InvokeOptions = item.InvokeOptions.With(TIntfInvokeOption::ioHasNamespace);
    } else {
        // For unit "Orders" and interface "IOrders" this gives "urn:Orders-IOrders". The option
        // ioHasNamespace stays unset, which keeps a derived namespace distinguishable from a given
        // one.
        item.Namespace = "urn:" + item.UnitName + "-" + item.Name;
    }
    interfaces_.push_back(std::move(item));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceType& info, std::string_view defSOAPAction) {
    InterfaceMapItem* item = Find(info);
    if (!item) return;
    // SOAPAction is one field for both uses, so this overwrites a list of all actions as well as
    // an earlier template.
    item->SOAPAction = std::string(defSOAPAction);
    item->InvokeOptions = item->InvokeOptions.With(TIntfInvokeOption::ioHasDefaultSOAPAction);
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceType& info, TIntfInvokeOption option) {
    // Reads the present set, adds the option and stores the result through the overload below, so
    // options already set are kept.
    if (const InterfaceMapItem* item = Find(info)) RegisterInvokeOptions(info, item->InvokeOptions.With(option));
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceType& info, TIntfInvokeOptions options) {
    // The new set replaces everything, including ioHasNamespace and ioHasDefaultSOAPAction raised
    // by earlier registrations. Call this before RegisterDefaultSOAPAction, or include those
    // options in the set.
    if (InterfaceMapItem* item = Find(info)) item->InvokeOptions = options;
}

MethodMapItem& TInvokableClassRegistry::MethodOf(InterfaceMapItem& item, std::string_view name) {
    // The returned reference points into item.Methods and holds until the next operation is
    // appended. The name keeps the letter case of the call that created the entry.
    if (MethodMapItem* method = FindByName(item.Methods, name)) return *method;
    item.Methods.push_back({});
    item.Methods.back().Name = std::string(name);
    return item.Methods.back();
}

void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceType& info, std::string_view internalName,
                                                 std::string_view externalName, std::string_view returnName,
                                                 XMLOptions xmlOptions) {
    InterfaceMapItem* item = Find(info);
    if (!item) return;
    // The entry may already exist because a parameter was registered first. Only the three fields
    // below are replaced, so its parameters survive and the two registrations can come in either
    // order.
    MethodMapItem& method = MethodOf(*item, internalName);
    method.ExtName = std::string(externalName);
    method.ReturnName = std::string(returnName);
    method.XMLOptions = xmlOptions;
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceType& info, std::string_view methodName,
                                                std::string_view internalParamName, std::string_view externalParamName,
                                                std::string_view nameSpace, XMLOptions xmlOptions) {
    InterfaceMapItem* item = Find(info);
    if (!item) return;
    MethodMapItem& method = MethodOf(*item, methodName);
    ParameterMapItem* param = FindByName(method.Parameters, internalParamName);
    if (!param) {
        method.Parameters.push_back({});
        // The pointer is taken after the append, since growing the vector may move its items.
        param = &method.Parameters.back();
        param->Name = std::string(internalParamName);
    }
    param->ExtName = std::string(externalParamName);
    param->Namespace = std::string(nameSpace);
    // Flags accumulate over repeated calls, unlike the name and namespace above: 1 and then 4
    // leaves 5.
    param->XMLOptions |= xmlOptions;
}

WireMethod TInvokableClassRegistry::GetMethodInfo(const InterfaceType& info, std::string_view methodName) const {
    // The defaults are prepared first, so an unregistered interface or operation still yields a
    // usable wire name, the one asked for.
    WireMethod result{std::string(methodName), {}, 0};
    const InterfaceMapItem* item = GetInterface(info);
    const MethodMapItem* method = item ? FindByName(item->Methods, methodName) : nullptr;
    if (!method) return result;
    result.Name = method->ExtName.empty() ? method->Name : method->ExtName;
    result.ReturnName = method->ReturnName;
    result.XMLOptions = method->XMLOptions;
    return result;
}

WireParameter TInvokableClassRegistry::GetParamInfo(const InterfaceType& info, std::string_view methodName,
                                                    std::string_view paramName) const {
    WireParameter result{std::string(paramName), {}, 0};
    const InterfaceMapItem* item = GetInterface(info);
    const MethodMapItem* method = item ? FindByName(item->Methods, methodName) : nullptr;
    // A parameter can only be looked up within its operation, so the defaults are returned before
    // the null method would be dereferenced.
    if (!method) return result;
    const ParameterMapItem* param = FindByName(method->Parameters, paramName);
    if (!param) return result;
    result.Name = param->ExtName.empty() ? param->Name : param->ExtName;
    result.Namespace = param->Namespace;
    result.XMLOptions = param->XMLOptions;
    return result;
}

std::string TInvokableClassRegistry::GetActionURIOfInfo(const InterfaceType& info, std::string_view methodName,
                                                        int methodIndex) const {
    const InterfaceMapItem* item = GetInterface(info);
    if (!item) return {};
    // This option is tested first and therefore wins when ioHasAllSOAPActions is set too.
    if (item->InvokeOptions.Contains(TIntfInvokeOption::ioHasDefaultSOAPAction)) {
        std::string action = item->SOAPAction;
        const size_t at = action.find(kOperationPlaceholder);
        // The template "urn:shop/%operationName%" with the operation "Add" gives "urn:shop/Add". A
        // template without the placeholder is returned unchanged.
        if (at != std::string::npos) action.replace(at, kOperationPlaceholder.size(), methodName);
        return action;
    }
    if (item->InvokeOptions.Contains(TIntfInvokeOption::ioHasAllSOAPActions)) {
        std::string_view actions = item->SOAPAction;
        // Each round drops one action from the front. For "a|b|c", index 1 returns "b" and index 2
        // returns "c", where no bar is left and substr takes the rest. Index 3 breaks out and a
        // negative index never enters the loop; both give an empty text.
        for (int i = 0; methodIndex >= 0; ++i) {
            const size_t bar = actions.find('|');
            if (i == methodIndex) return std::string(actions.substr(0, bar));
            if (bar == std::string_view::npos) break;
            actions.remove_prefix(bar + 1);
        }
        return {};
    }
    // The operation name goes in as the caller wrote it; the registered external name is not
    // looked up.
    return item->Namespace + "#" + std::string(methodName);
}

} // namespace soap
