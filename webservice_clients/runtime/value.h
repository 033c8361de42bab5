// The values that contract elements and array items hold, one kind per type, and the checks on reading and
// replacing them that contracts and arrays share.
#pragma once

#include "platform/rtl/variant.h"
#include "webservice_clients/runtime/remotable.h"
#include "webservice_clients/runtime/type_info.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace soap {

class Array;
class Contract;

// A value of an enumeration: the ordinal of one of its identifiers.
struct EnumValue {
    uint8_t ordinal = 0;
    bool operator==(const EnumValue&) const = default;
};

// Decimal, dateTime and contract objects are held as owned remotables, arrays as owned arrays.
using Storage = std::variant<std::string, int32_t, int64_t, int16_t, uint8_t, bool, double, rtl::Variant, EnumValue,
                             IXMLDocument, std::unique_ptr<TRemotable>, std::unique_ptr<Array>>;

// Values read and written as copies: text, numbers, Booleans, anyType, enumerations and document references.
template <typename T> inline constexpr TypeKind kPlainKind = TypeKind::Interface;
template <> inline constexpr TypeKind kPlainKind<std::string> = TypeKind::String;
template <> inline constexpr TypeKind kPlainKind<int32_t> = TypeKind::Int;
template <> inline constexpr TypeKind kPlainKind<int64_t> = TypeKind::Long;
template <> inline constexpr TypeKind kPlainKind<int16_t> = TypeKind::Short;
template <> inline constexpr TypeKind kPlainKind<uint8_t> = TypeKind::UnsignedByte;
template <> inline constexpr TypeKind kPlainKind<bool> = TypeKind::Boolean;
template <> inline constexpr TypeKind kPlainKind<double> = TypeKind::Double;
template <> inline constexpr TypeKind kPlainKind<rtl::Variant> = TypeKind::AnyType;
template <> inline constexpr TypeKind kPlainKind<EnumValue> = TypeKind::Enumeration;
template <> inline constexpr TypeKind kPlainKind<IXMLDocument> = TypeKind::Document;
template <typename T>
concept PlainValue = kPlainKind<T>
!= TypeKind::Interface;

// Objects held with ownership: decimals, dateTimes, contracts and arrays.
template <typename T> inline constexpr TypeKind kOwnedKind = TypeKind::Interface;
template <> inline constexpr TypeKind kOwnedKind<TXSDecimal> = TypeKind::Decimal;
template <> inline constexpr TypeKind kOwnedKind<TXSDateTime> = TypeKind::DateTime;
template <> inline constexpr TypeKind kOwnedKind<Contract> = TypeKind::Contract;
template <> inline constexpr TypeKind kOwnedKind<Array> = TypeKind::Array;
template <typename T>
concept OwnedValue = kOwnedKind<T>
!= TypeKind::Interface;
// The owned kind an object of a derived class is held as.
template <typename T>
using OwnedBase =
    std::conditional_t<std::is_base_of_v<Contract, T>, Contract,
                       std::conditional_t<std::is_base_of_v<TXSDecimal, T>, TXSDecimal,
                                          std::conditional_t<std::is_base_of_v<TXSDateTime, T>, TXSDateTime, T>>>;
template <typename T>
concept OwnedObject = OwnedValue<OwnedBase<T>>;

namespace detail {

// Where a value sits, for error texts: "Viagem.Placa" or "ArrayOfEntrega[2]".
struct Place {
    std::string_view owner;
    std::string_view element;
    size_t index = 0;
    std::string Text() const;
};

// What a new element or item holds: 0, false, empty text, no object, no array, an Empty variant.
Storage EmptyValue(const TypeInfo& type);
// Raises Exception "<place> holds <type>, not <kind>" when the value's kind is not the type's.
void CheckKind(const TypeInfo& type, TypeKind asked, const Place& place);
// Stores incoming after checking it fits the type (enumeration ordinal, object class, array type); the replaced object
// or array is destroyed, but the very object held already is kept.
void Replace(Storage& slot, const TypeInfo& type, Storage incoming, const Place& place);
// The held object or array, null when empty.
TRemotable* HeldRemotable(const Storage& slot);
Array* HeldArray(const Storage& slot);
// Empties the slot, then destroys what it held.
void Release(Storage& slot);

} // namespace detail

} // namespace soap
