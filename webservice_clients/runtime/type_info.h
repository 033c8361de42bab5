// Type descriptions of the SOAP run time, written as constant tables: simple types, enumerations, arrays,
// remotable classes with their elements in wire order, and invokable interfaces with their operations.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace soap {

// What a value of a type is held as; also tells classes (decimal, dateTime, contract) from other types.
enum class TypeKind : uint8_t {
    String,       // text
    Int,          // 32-bit signed
    Long,         // 64-bit signed
    Short,        // 16-bit signed
    UnsignedByte, // 8-bit unsigned
    Boolean,
    Double,
    AnyType,     // a variant value
    Decimal,     // an owned TXSDecimal
    DateTime,    // an owned TXSDateTime
    Enumeration, // an identifier's ordinal
    Array,       // an owned Array
    Contract,    // an owned Contract
    Document,    // a shared XML document
    Interface,   // an invokable interface (never a value)
};

// Member flag word of an element, operation or parameter; combine the words with '|'.
using XMLOptions = int32_t;
namespace flag {
inline constexpr XMLOptions req = 0;       // no bit set
inline constexpr XMLOptions opt = 1;       // optional: has a specified flag, written only when specified
inline constexpr XMLOptions unbounded = 2; // array items inline, without a wrapper element
inline constexpr XMLOptions nil = 4;       // nillable
inline constexpr XMLOptions unq = 8;       // unqualified
inline constexpr XMLOptions attr = 16;     // written as an attribute of the parent
inline constexpr XMLOptions ref = 128;     // refers to a global element and takes its name
} // namespace flag

// Base of every type description; registrations and values refer to a type by the address of its description.
struct TypeInfo {
    TypeKind kind;
    std::string_view unitName; // declaring module
    std::string_view name;     // client name
    std::string_view xsdName;  // empty when the XSD name is the client name

    constexpr TypeInfo(TypeKind kind, std::string_view unitName, std::string_view name, std::string_view xsdName = {})
        : kind(kind), unitName(unitName), name(name), xsdName(xsdName) {}
    constexpr std::string_view XsdName() const { return xsdName.empty() ? name : xsdName; }
    constexpr bool IsClass() const {
        return kind == TypeKind::Decimal || kind == TypeKind::DateTime || kind == TypeKind::Contract;
    }
};

// An element of a contract: wire name, type, flag word and, for an array element, the item name that the
// holder registers (empty when none is registered).
struct Element {
    std::string_view name;
    const TypeInfo* type;
    XMLOptions flags;
    std::string_view itemName;

    constexpr Element(std::string_view name, const TypeInfo& type, XMLOptions flags, std::string_view itemName = {})
        : name(name), type(&type), flags(flags), itemName(itemName) {}
    constexpr bool Optional() const { return (flags & flag::opt) != 0; }
};

// A class derived from the remotable base: a scalar class (decimal, dateTime), a contract's type class, or an
// element form, which derives from its type class and adds nothing.
struct RemotableClass : TypeInfo {
    const RemotableClass* parent; // null: derives from the remotable base directly
    std::span<const Element> elements;

    // A contract's type class, its elements in wire order.
    constexpr RemotableClass(std::string_view unitName, std::string_view name, std::span<const Element> elements,
                             std::string_view xsdName = {})
        : TypeInfo(TypeKind::Contract, unitName, name, xsdName), parent(nullptr), elements(elements) {}
    // A scalar class of the run time (kind Decimal or DateTime).
    constexpr RemotableClass(TypeKind scalarKind, std::string_view name)
        : TypeInfo(scalarKind, {}, name), parent(nullptr), elements() {}
    // The element form of a type class under its own client name; its XSD name is the type's.
    static constexpr RemotableClass ElementForm(const RemotableClass& typeClass, std::string_view name) {
        RemotableClass form(typeClass.unitName, name, typeClass.elements, typeClass.XsdName());
        form.parent = &typeClass;
        return form;
    }

    constexpr bool IsElementForm() const { return parent != nullptr; }
    constexpr bool InheritsFrom(const RemotableClass& other) const {
        for (const RemotableClass* c = this; c; c = c->parent)
            if (c == &other) return true;
        return false;
    }
    // Position of the element in wire order, -1 when the class has none of that name (exact case).
    constexpr int IndexOf(std::string_view element) const {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].name == element) return static_cast<int>(i);
        return -1;
    }
};

struct ArrayType : TypeInfo {
    const TypeInfo* item;

    constexpr ArrayType(std::string_view unitName, std::string_view name, const TypeInfo& item,
                        std::string_view xsdName = {})
        : TypeInfo(TypeKind::Array, unitName, name, xsdName), item(&item) {}
};

// A closed list of identifiers; a value is an identifier's ordinal, counting from 0.
struct EnumerationType : TypeInfo {
    std::span<const std::string_view> identifiers;

    constexpr EnumerationType(std::string_view unitName, std::string_view name,
                              std::span<const std::string_view> identifiers, std::string_view xsdName = {})
        : TypeInfo(TypeKind::Enumeration, unitName, name, xsdName), identifiers(identifiers) {}
};

// Whether a parameter is sent, received, or both.
enum class Direction : uint8_t { In, InOut, Out };

// A parameter: wire name, type, and for a scalar that the service declares nullable the nil flag (a text,
// contract or array parameter is nillable by its type, so its flags stay req).
struct Parameter {
    std::string_view name;
    const TypeInfo* type;
    XMLOptions flags;
    Direction direction;

    constexpr Parameter(std::string_view name, const TypeInfo& type, XMLOptions flags = flag::req,
                        Direction direction = Direction::In)
        : name(name), type(&type), flags(flags), direction(direction) {}
};

struct Operation {
    std::string_view name;
    std::span<const Parameter> parameters;
    const TypeInfo* result; // null: the operation returns nothing

    constexpr Operation(std::string_view name, std::span<const Parameter> parameters, const TypeInfo& result)
        : name(name), parameters(parameters), result(&result) {}
    constexpr Operation(std::string_view name, std::span<const Parameter> parameters)
        : name(name), parameters(parameters), result(nullptr) {}
};

// A 128-bit interface identifier.
struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    std::array<uint8_t, 8> D4{};

    bool operator==(const TGUID&) const = default;
};

// An invokable interface: its operations in declared order.
struct InterfaceType : TypeInfo {
    TGUID guid;
    std::span<const Operation> operations;

    constexpr InterfaceType(std::string_view unitName, std::string_view name, TGUID guid,
                            std::span<const Operation> operations)
        : TypeInfo(TypeKind::Interface, unitName, name), guid(guid), operations(operations) {}
};

} // namespace soap
