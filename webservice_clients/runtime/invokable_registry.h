// The invokable-interface registry: per interface its namespace, encoding, SOAPAction template, invoke options
// and the wire data of its operations and parameters, in registration order. Registration raises nothing:
// registering an interface again, or anything for an interface without entry, leaves the registry as it was.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

enum class TIntfInvokeOption : uint8_t {
    ioDefault,
    ioDocument,
    ioLiteral,
    ioHasDefaultSOAPAction,
    ioHasReturnParamNames,
    ioHasNamespace,
    ioIsAppServerSOAP,
    ioHasUDDIInfo,
    ioHasAllSOAPActions,
    ioSOAP12,
};

// A set of invoke options in 16 bits, bit n standing for ordinal n.
class TIntfInvokeOptions {
public:
    constexpr TIntfInvokeOptions() = default;
    constexpr TIntfInvokeOptions(std::initializer_list<TIntfInvokeOption> options) {
        for (TIntfInvokeOption o : options)
            *this = With(o);
    }
    constexpr bool Contains(TIntfInvokeOption option) const {
        const unsigned ordinal = static_cast<unsigned>(option);
        return ordinal < 16 && (bits_ >> ordinal & 1u) != 0;
    }
    // The set with the option added; an ordinal above 15 adds nothing.
    constexpr TIntfInvokeOptions With(TIntfInvokeOption option) const {
        const unsigned ordinal = static_cast<unsigned>(option);
        TIntfInvokeOptions result = *this;
        if (ordinal < 16) result.bits_ = static_cast<uint16_t>(bits_ | 1u << ordinal);
        return result;
    }
    constexpr uint16_t Bits() const { return bits_; }
    bool operator==(const TIntfInvokeOptions&) const = default;

private:
    uint16_t bits_ = 0;
};

struct ParameterMapItem {
    std::string Name;
    std::string ExtName;
    std::string Namespace; // an attribute text
    soap::XMLOptions XMLOptions = 0;
};

struct MethodMapItem {
    std::string Name;
    std::string ExtName;
    std::string ReturnName; // an attribute text
    soap::XMLOptions XMLOptions = 0;
    std::vector<ParameterMapItem> Parameters;
};

struct InterfaceMapItem {
    std::string Name;
    std::string ExtName;
    std::string UnitName;
    TGUID GUID;
    const InterfaceType* Info = nullptr;
    std::string Namespace;
    std::string WSDLEncoding;
    std::string Documentation;
    std::string SOAPAction; // the default template, or the list of all actions separated by '|'
    TIntfInvokeOptions InvokeOptions;
    std::vector<MethodMapItem> Methods;
};

// What a lookup answers for an operation or a parameter: the registered values (the wire name is the stored
// external name, else the stored internal name, whatever letter case the lookup used), or the defaults (the
// wire name is the name asked for, no return name or namespace, flag word 0).
struct WireMethod {
    std::string Name;
    std::string ReturnName;
    soap::XMLOptions XMLOptions = 0;
};
struct WireParameter {
    std::string Name;
    std::string Namespace;
    soap::XMLOptions XMLOptions = 0;
};

class TInvokableClassRegistry {
public:
    // Appends the interface's entry unless it has one. A non-empty namespace adds ioHasNamespace; an empty
    // one stores "urn:" + module + "-" + interface name.
    void RegisterInterface(const InterfaceType& info, std::string_view nameSpace = {},
                           std::string_view wsdlEncoding = {}, std::string_view doc = {},
                           std::string_view extName = {});
    // Stores the template (empty included) and adds ioHasDefaultSOAPAction.
    void RegisterDefaultSOAPAction(const InterfaceType& info, std::string_view defSOAPAction);
    // Adds one option to the interface's options.
    void RegisterInvokeOptions(const InterfaceType& info, TIntfInvokeOption option);
    // Replaces the interface's options.
    void RegisterInvokeOptions(const InterfaceType& info, TIntfInvokeOptions options);
    // Finds the operation ignoring letter case, appending it when absent, and replaces its data.
    void RegisterMethodInfo(const InterfaceType& info, std::string_view internalName, std::string_view externalName,
                            std::string_view returnName, XMLOptions xmlOptions);
    // Finds or appends the operation and its parameter (letter case ignored); stores the external name and
    // namespace and adds the flag bits to the parameter's flag word.
    void RegisterParamInfo(const InterfaceType& info, std::string_view methodName, std::string_view internalParamName,
                           std::string_view externalParamName, std::string_view nameSpace, XMLOptions xmlOptions);

    const std::vector<InterfaceMapItem>& Interfaces() const { return interfaces_; }
    // Null when the interface has no entry.
    const InterfaceMapItem* GetInterface(const InterfaceType& info) const;
    WireMethod GetMethodInfo(const InterfaceType& info, std::string_view methodName) const;
    WireParameter GetParamInfo(const InterfaceType& info, std::string_view methodName,
                               std::string_view paramName) const;
    // With ioHasDefaultSOAPAction the template with its first "%operationName%" replaced by the operation
    // name; with ioHasAllSOAPActions the action at the operation's index; otherwise namespace + "#" +
    // operation name. Empty for an interface without entry.
    std::string GetActionURIOfInfo(const InterfaceType& info, std::string_view methodName, int methodIndex) const;

private:
    InterfaceMapItem* Find(const InterfaceType& info);
    static MethodMapItem& MethodOf(InterfaceMapItem& item, std::string_view name);

    std::vector<InterfaceMapItem> interfaces_;
};

} // namespace soap
