// Empty values, kind checks and replacement of held values.
#include "webservice_clients/runtime/value.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "webservice_clients/runtime/array.h"

namespace soap::detail {

namespace {

// Creates, checks, replaces and empties the slots in which contract elements and array items are
// held. EmptyValue picks the storage alternative that belongs to a type, and Replace later checks
// an incoming value against that type before moving it in. Both CheckKind and Replace report a
// misfit through Mismatch, which joins the place, the type's name and what was given.
const char* KindName(TypeKind kind) {
    switch (kind) {
    case TypeKind::String:
        return "string";
    case TypeKind::Int:
        return "int";
    case TypeKind::Long:
        return "long";
    case TypeKind::Short:
        return "short";
    case TypeKind::UnsignedByte:
        return "unsignedByte";
    case TypeKind::Boolean:
        return "boolean";
    case TypeKind::Double:
        return "double";
    case TypeKind::AnyType:
        return "anyType";
    case TypeKind::Decimal:
        return "decimal";
    case TypeKind::DateTime:
        return "dateTime";
    case TypeKind::Enumeration:
        return "an enumeration";
    case TypeKind::Array:
        return "an array";
    case TypeKind::Contract:
        return "a contract";
    case TypeKind::Document:
        return "an XML document";
    case TypeKind::Interface:
        return "an interface";
    }
    return "?";
}

// Named types by their name, the others by their kind.
std::string TypeName(const TypeInfo& type) {
    switch (type.kind) {
    case TypeKind::Enumeration:
    case TypeKind::Array:
    case TypeKind::Contract:
        return std::string(type.name);
    default:
        return KindName(type.kind);
    }
}

[[noreturn]] void Mismatch(const Place& place, const TypeInfo& type, const std::string& given) {
    throw rtl::Exception(place.Text() + " holds " + TypeName(type) + ", not " + given);
}

} // namespace

// An empty element name marks the place as an array item, so the index is used instead.
std::string Place::Text() const {
    if (!element.empty()) return std::string(owner) + "." + std::string(element);
    return std::string(owner) + "[" + rtl::IntToStr(static_cast<int64_t>(index)) + "]";
}

Storage EmptyValue(const TypeInfo& type) {
    switch (type.kind) {
    case TypeKind::String:
        return std::string();
    case TypeKind::Int:
        return int32_t{0};
    case TypeKind::Long:
        return int64_t{0};
    case TypeKind::Short:
        return int16_t{0};
    case TypeKind::UnsignedByte:
        return uint8_t{0};
    case TypeKind::Boolean:
        return false;
    case TypeKind::Double:
        return 0.0;
    case TypeKind::AnyType:
        // The alternative is named outright, so an Empty variant is stored without relying on a
        // conversion to choose it.
        return Storage(std::in_place_type<rtl::Variant>);
    case TypeKind::Enumeration:
        return EnumValue{};
    case TypeKind::Document:
        return IXMLDocument();
    case TypeKind::Array:
        return std::unique_ptr<Array>();
    case TypeKind::Decimal:
    case TypeKind::DateTime:
    case TypeKind::Contract:
    case TypeKind::Interface:
        break;
    }
    // Class kinds start as a null object pointer, which still marks the slot as one for
    // remotables.
    return std::unique_ptr<TRemotable>();
}

// Compares kinds only, so two different enumerations or contracts pass alike; Replace makes the
// finer check.
void CheckKind(const TypeInfo& type, TypeKind asked, const Place& place) {
    if (type.kind != asked) Mismatch(place, type, KindName(asked));
}

// Takes ownership of incoming at once: when a check throws, the slot keeps its old value and the
// incoming object is destroyed. Kinds are not compared here, so the value's alternative must
// already suit the type, or the casts below are invalid.
void Replace(Storage& slot, const TypeInfo& type, Storage incoming, const Place& place) {
    if (const EnumValue* value = std::get_if<EnumValue>(&incoming)) {
        const auto& enumeration = static_cast<const EnumerationType&>(type);
        // With three identifiers, ordinals 0 to 2 pass and 3 raises.
        if (value->ordinal >= enumeration.identifiers.size())
            throw rtl::Exception(place.Text() + ": " + rtl::IntToStr(value->ordinal) + " is no ordinal of " +
                                 std::string(type.name));
    } else if (auto* object = std::get_if<std::unique_ptr<TRemotable>>(&incoming)) {
        // Null is accepted and empties the slot. An element form fits a slot of its type class,
        // but the type class does not fit a slot of the form.
        if (*object && !(*object)->Class().InheritsFrom(static_cast<const RemotableClass&>(type)))
            Mismatch(place, type, std::string((*object)->Class().name));
        // Slot and incoming would both own this object, and the move below would delete it while
        // storing its pointer. Giving up the incoming ownership leaves the slot as sole owner.
        if (object->get() == HeldRemotable(slot)) {
            (void)object->release();
            return;
        }
    } else if (auto* array = std::get_if<std::unique_ptr<Array>>(&incoming)) {
        // Arrays must have the very same description; an equal item type is not enough.
        if (*array && &(*array)->Type() != &type) Mismatch(place, type, std::string((*array)->Type().name));
        if (array->get() == HeldArray(slot)) {
            (void)array->release();
            return;
        }
    }
    slot = std::move(incoming);
}

// Null also comes back when the slot holds another alternative, and ownership stays with the slot.
TRemotable* HeldRemotable(const Storage& slot) {
    const auto* object = std::get_if<std::unique_ptr<TRemotable>>(&slot);
    return object ? object->get() : nullptr;
}

Array* HeldArray(const Storage& slot) {
    const auto* array = std::get_if<std::unique_ptr<Array>>(&slot);
    return array ? array->get() : nullptr;
}

// The alternative stays in place with a null pointer, so the slot can be filled again. Text,
// numbers, enumerations and variants are left as they are, and a document loses only this
// reference.
void Release(Storage& slot) {
    if (auto* object = std::get_if<std::unique_ptr<TRemotable>>(&slot))
        object->reset();
    else if (auto* array = std::get_if<std::unique_ptr<Array>>(&slot))
        array->reset();
    else if (auto* document = std::get_if<IXMLDocument>(&slot))
        document->reset();
}

} // namespace soap::detail
