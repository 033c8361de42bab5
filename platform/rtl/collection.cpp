// Collections of items owned by a component.
#include "platform/rtl/collection.h"

#include <algorithm>
#include <string>

namespace rtl {

// Keeps an ordered list of items the collection owns: Add makes one through the factory, Delete
// and Clear free them through ComponentPtr, and all three call OnChange once the list is up to
// date. Positions are searched for rather than stored, so Index shifts when an earlier item goes.
int TCollectionItem::Index() const { return collection_ ? collection_->IndexOf(this) : -1; }

TCollectionItem& TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return *items_[index];
}

TCollectionItem& TCollection::Add() {
    std::unique_ptr<TCollectionItem> made = factory_();
    made->collection_ = this;
    items_.emplace_back(made.release());
    Changed();
    return *items_.back();
}

void TCollection::Delete(int index) {
    // Called only for its range check, so a bad index throws before erase is reached.
    Items(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TCollection::Clear() {
    items_.clear();
    Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    const auto found = std::find_if(items_.begin(), items_.end(), [item](const auto& p) { return p.get() == item; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

} // namespace rtl
