// An array of one item type: plain values, or decimal, dateTime and contract objects that it owns, each slot
// possibly empty.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/runtime/value.h"

#include <memory>
#include <vector>

namespace soap {

class Array {
public:
    // length items, each empty: 0, false, empty text or no object.
    explicit Array(const ArrayType& type, size_t length = 0);
    // Destroys the items in order, skipping empty slots, then releases the storage.
    ~Array();
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    const ArrayType& Type() const { return *type_; }
    size_t Length() const { return items_.size(); }
    // Added items are empty; removed items are destroyed in order.
    void SetLength(size_t length);

    // Items by index; every access raises Exception naming the array when the index is out of range or the
    // items are of another type. The rules of Contract's access apply.
    template <PlainValue T> const T& Get(size_t index) const {
        return std::get<T>(items_[Checked(index, kPlainKind<T>)]);
    }
    template <PlainValue T> void Set(size_t index, T value) {
        Assign(Checked(index, kPlainKind<T>), Storage(std::move(value)));
    }
    void Set(size_t index, const char* text) { Set(index, std::string(text)); }
    template <OwnedValue T> T* Held(size_t index) const {
        const Storage& value = items_[Checked(index, kOwnedKind<T>)];
        if constexpr (kOwnedKind<T> == TypeKind::Array)
            return detail::HeldArray(value);
        else
            return static_cast<T*>(detail::HeldRemotable(value));
    }
    template <OwnedObject T> void Set(size_t index, std::unique_ptr<T> object) {
        const size_t checked = Checked(index, kOwnedKind<OwnedBase<T>>);
        if constexpr (kOwnedKind<OwnedBase<T>> == TypeKind::Array)
            Assign(checked, Storage(std::move(object)));
        else
            Assign(checked, Storage(std::unique_ptr<TRemotable>(std::move(object))));
    }

private:
    size_t Checked(size_t index, TypeKind asked) const;
    void Assign(size_t index, Storage value);
    void Truncate(size_t length);

    const ArrayType* type_;
    std::vector<Storage> items_;
};

} // namespace soap
