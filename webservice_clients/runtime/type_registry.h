// The remotable-type registry: the types that contracts, arrays and enumerations are written as, by
// namespace and XSD name, in registration order. Registration raises nothing: a repeated registration or one
// for a type without entry leaves the registry as it was.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <string>
#include <string_view>
#include <vector>

namespace soap {

enum class TObjMultiOptions : uint8_t { ocDefault, ocMultiRef, ocNoMultiRef };

struct ExtNameMapItem {
    std::string Name;
    std::string ExtName;
};

struct TRemRegEntry {
    const RemotableClass* ClassType = nullptr; // empty for types that are no class
    const TypeInfo* Info = nullptr;
    std::string URI;
    std::string Name;
    std::string ExtName;
    bool IsScalar = false;
    TObjMultiOptions MultiRefOpt = TObjMultiOptions::ocDefault;
    std::vector<ExtNameMapItem> PropNameMap;

    // ExtName when not empty, else Name.
    const std::string& XsdName() const { return ExtName.empty() ? Name : ExtName; }
};

struct XSQualifiedName {
    std::string URI;
    std::string Name;
};

class TRemotableTypeRegistry {
public:
    // Appends an entry unless one of the class exists with the same Name (with an empty name: any entry of
    // the class). An empty URI gives "urn:" + the declaring module, an empty name the class name.
    void RegisterXSClass(const RemotableClass& cls, std::string_view uri = {}, std::string_view name = {},
                         std::string_view extName = {}, bool isScalar = false,
                         TObjMultiOptions multiRefOpt = TObjMultiOptions::ocDefault);
    // The same for a type that is no class (enumerations, arrays, simple types); ClassType stays empty.
    void RegisterXSInfo(const TypeInfo& info, std::string_view uri = {}, std::string_view name = {},
                        std::string_view extName = {});
    // Appends the pair to the property-name map of the type's first entry; nothing when it has none or its
    // map holds the same pair already (as when a module registers a shared type again).
    void RegisterExternalPropName(const TypeInfo& info, std::string_view internalName, std::string_view externalName);

    const std::vector<TRemRegEntry>& Entries() const { return entries_; }

    // First entry with that URI and XSD name (exact comparison); null when none.
    const TRemRegEntry* URIToClass(std::string_view uri, std::string_view name) const;
    // First entry with that URI and internal Name (ExtName not compared); null when none.
    const TRemRegEntry* URIToInfo(std::string_view uri, std::string_view name) const;
    // URI and XSD name of the class's first entry; false when the class has none.
    bool ClassToURI(const RemotableClass& cls, XSQualifiedName& result) const;
    // The external name from the type's map, else from its parent classes' maps, else the internal name.
    std::string GetExternalPropName(const TypeInfo& info, std::string_view internalName) const;

private:
    void Register(const TypeInfo& info, const RemotableClass* cls, std::string_view uri, std::string_view name,
                  std::string_view extName, bool isScalar, TObjMultiOptions multiRefOpt);
    const TRemRegEntry* FirstOf(const TypeInfo& info) const;

    std::vector<TRemRegEntry> entries_;
};

} // namespace soap
