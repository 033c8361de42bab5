// A data contract: one generic class driven by its type class, with typed access to its elements by wire
// name. Optional elements have a specified flag that setting them raises; the contract owns the decimal,
// dateTime and contract objects and the arrays it holds, and shares its XML documents.
#pragma once

#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/remotable.h"
#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/runtime/value.h"

#include <memory>
#include <string_view>
#include <vector>

namespace soap {

class Contract : public TRemotable {
public:
    // Created empty: numbers 0, Booleans false, texts empty, no objects or arrays, no element specified.
    // Raises Exception when the class is no contract's type class or element form.
    explicit Contract(const RemotableClass& cls);
    // Destroys the arrays in declared order (each its items first), then the held objects in declared order.
    ~Contract() override;

    // An element of text, number, Boolean, anyType, enumeration or document type. Every access raises
    // Exception naming the contract and element when it has no such element or the element is of another type.
    template <PlainValue T> const T& Get(std::string_view element) const {
        return std::get<T>(slots_[IndexOf(element, kPlainKind<T>)].value);
    }
    template <PlainValue T> void Set(std::string_view element, T value) {
        Assign(IndexOf(element, kPlainKind<T>), Storage(std::move(value)));
    }
    void Set(std::string_view element, const char* text) { Set(element, std::string(text)); }

    // A held decimal, dateTime, contract or array; null when empty.
    template <OwnedValue T> T* Held(std::string_view element) const {
        const Storage& value = slots_[IndexOf(element, kOwnedKind<T>)].value;
        if constexpr (kOwnedKind<T> == TypeKind::Array)
            return detail::HeldArray(value);
        else
            return static_cast<T*>(detail::HeldRemotable(value));
    }
    // Takes the object; the one it replaces is destroyed (the same object given again is kept). A contract
    // must be of the element's type class or derive from it, an array of the element's array type.
    template <OwnedObject T> void Set(std::string_view element, std::unique_ptr<T> object) {
        const size_t index = IndexOf(element, kOwnedKind<OwnedBase<T>>);
        if constexpr (kOwnedKind<OwnedBase<T>> == TypeKind::Array)
            Assign(index, Storage(std::move(object)));
        else
            Assign(index, Storage(std::unique_ptr<TRemotable>(std::move(object))));
    }

    // The specified flag of an optional element; raises Exception for an element that has none.
    bool Specified(std::string_view element) const;
    // Whether the element is to be written: its specified flag when optional, always otherwise.
    bool Stored(std::string_view element) const;

private:
    struct Slot {
        Storage value;
        bool specified = false;
    };

    // Raises for an unknown element; IndexOf also when asked is not the element's kind.
    size_t Find(std::string_view element) const;
    size_t IndexOf(std::string_view element, TypeKind asked) const;
    void Assign(size_t index, Storage value);

    std::vector<Slot> slots_;
};

} // namespace soap
