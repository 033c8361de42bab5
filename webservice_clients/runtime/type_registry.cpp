// Registration and lookups of the remotable-type registry.
#include "webservice_clients/runtime/type_registry.h"

namespace soap {

// Keeps one list of entries that both registration calls fill through Register and that lookups
// scan from the front, so the earliest matching registration wins. Types are matched by the
// address of their description, not by their names. Entry pointers handed out point into the list
// and hold only until the next registration appends to it.
void TRemotableTypeRegistry::RegisterXSClass(const RemotableClass& cls, std::string_view uri, std::string_view name,
                                             std::string_view extName, bool isScalar, TObjMultiOptions multiRefOpt) {
    Register(cls, &cls, uri, name, extName, isScalar, multiRefOpt);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name,
                                            std::string_view extName) {
    Register(info, nullptr, uri, name, extName, false, TObjMultiOptions::ocDefault);
}

void TRemotableTypeRegistry::Register(const TypeInfo& info, const RemotableClass* cls, std::string_view uri,
                                      std::string_view name, std::string_view extName, bool isScalar,
                                      TObjMultiOptions multiRefOpt) {
    // The same type under a different name passes this check and gets a second entry.
    for (const TRemRegEntry& entry : entries_)
        if (entry.Info == &info && (name.empty() || entry.Name == name)) return;
    TRemRegEntry entry;
    entry.ClassType = cls;
    entry.Info = &info;
    entry.URI = uri.empty() ? "urn:" + std::string(info.unitName) : std::string(uri);
    entry.Name = name.empty() ? std::string(info.name) : std::string(name);
    entry.ExtName = std::string(extName);
    entry.IsScalar = isScalar;
    entry.MultiRefOpt = multiRefOpt;
    entries_.push_back(std::move(entry));
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo& info, std::string_view internalName,
                                                      std::string_view externalName) {
    // Only the first entry takes the pair, matching FirstOf, through which GetExternalPropName
    // reads the map.
    for (TRemRegEntry& entry : entries_)
        if (entry.Info == &info) {
            // Both halves must match to count as a repeat. A second external name for the same
            // internal name is appended, but lookups keep returning the first.
            for (const ExtNameMapItem& item : entry.PropNameMap)
                if (item.Name == internalName && item.ExtName == externalName) return;
            entry.PropNameMap.push_back({std::string(internalName), std::string(externalName)});
            return;
        }
}

const TRemRegEntry* TRemotableTypeRegistry::FirstOf(const TypeInfo& info) const {
    for (const TRemRegEntry& entry : entries_)
        if (entry.Info == &info) return &entry;
    return nullptr;
}

// A type class and its element form can share URI and XSD name, and then the one registered first
// is returned. URIToInfo tells them apart by client name.
const TRemRegEntry* TRemotableTypeRegistry::URIToClass(std::string_view uri, std::string_view name) const {
    for (const TRemRegEntry& entry : entries_)
        if (entry.URI == uri && entry.XsdName() == name) return &entry;
    return nullptr;
}

const TRemRegEntry* TRemotableTypeRegistry::URIToInfo(std::string_view uri, std::string_view name) const {
    for (const TRemRegEntry& entry : entries_)
        if (entry.URI == uri && entry.Name == name) return &entry;
    return nullptr;
}

bool TRemotableTypeRegistry::ClassToURI(const RemotableClass& cls, XSQualifiedName& result) const {
    // Entries made by RegisterXSInfo have a null ClassType and so never match here.
    for (const TRemRegEntry& entry : entries_)
        if (entry.ClassType == &cls) {
            result = {entry.URI, entry.XsdName()};
            return true;
        }
    return false;
}

std::string TRemotableTypeRegistry::GetExternalPropName(const TypeInfo& info, std::string_view internalName) const {
    const TypeInfo* type = &info;
    // Climbs from an element form to its type class, where RegisterTypes puts the item names. A
    // type without an entry is passed over, not treated as the end.
    while (type) {
        if (const TRemRegEntry* entry = FirstOf(*type))
            for (const ExtNameMapItem& item : entry->PropNameMap)
                if (item.Name == internalName) return item.ExtName;
        // Only class kinds are described by a RemotableClass, so the kind is tested before the
        // cast; other types end the search.
        type = type->IsClass() ? static_cast<const RemotableClass*>(type)->parent : nullptr;
    }
    return std::string(internalName);
}

} // namespace soap
