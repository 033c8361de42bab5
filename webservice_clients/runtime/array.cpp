// Items of arrays: creation, access and ordered destruction.
#include "webservice_clients/runtime/array.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"

namespace soap {

// Only the address of type is kept, so the ArrayType must outlive the array.
Array::Array(const ArrayType& type, size_t length) : type_(&type) { SetLength(length); }

// Done explicitly because std::vector does not promise an order for destroying its elements.
Array::~Array() { Truncate(0); }

// length must not exceed the current size, or the erase below would start past the end.
void Array::Truncate(size_t length) {
    for (size_t i = length; i < items_.size(); ++i)
        detail::Release(items_[i]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(length), items_.end());
}

// Growing from 3 to 5 appends two empty items; an equal length changes nothing.
void Array::SetLength(size_t length) {
    if (length < items_.size()) return Truncate(length);
    items_.reserve(length);
    while (items_.size() < length)
        items_.push_back(detail::EmptyValue(*type_->item));
}

// A negative index wraps to a huge size_t and fails this test too.
size_t Array::Checked(size_t index, TypeKind asked) const {
    if (index >= items_.size())
        throw rtl::Exception(std::string(type_->name) + " has no item " + rtl::IntToStr(static_cast<int64_t>(index)) +
                             " (length " + rtl::IntToStr(static_cast<int64_t>(items_.size())) + ")");
    detail::CheckKind(*type_->item, asked, {type_->name, {}, index});
    return index;
}

// Indexes without a check: callers pass the result of Checked.
void Array::Assign(size_t index, Storage value) {
    detail::Replace(items_[index], *type_->item, std::move(value), {type_->name, {}, index});
}

} // namespace soap
