// Collections: ordered lists of items that a component owns and publishes as one property (grid columns,
// summary items, status panels); resources fill them item by item.
#pragma once

#include "platform/rtl/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace rtl {

class TCollection;

// An item of a collection: a component without owner, freed by its collection.
class TCollectionItem : public TComponent {
public:
    TCollectionItem() : TComponent(nullptr) {}
    TCollection* Collection() const { return collection_; }
    // Position in the collection; -1 while outside one.
    int Index() const;

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
};

class TCollection {
public:
    using Factory = std::function<std::unique_ptr<TCollectionItem>()>;
    explicit TCollection(Factory factory) : factory_(std::move(factory)) {}
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    virtual ~TCollection() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises Exception "List index out of bounds (N)" outside 0..Count-1.
    TCollectionItem& Items(int index) const;
    TCollectionItem& Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;
    // Called after an item is added, deleted or the list cleared.
    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    Factory factory_;
    std::vector<ComponentPtr<TCollectionItem>> items_;
};

// A collection of items of one class.
template <typename T> class TTypedCollection : public TCollection {
public:
    TTypedCollection() : TCollection([] { return std::unique_ptr<TCollectionItem>(new T()); }) {}
    explicit TTypedCollection(std::function<std::unique_ptr<T>()> make)
        : TCollection([make] { return std::unique_ptr<TCollectionItem>(make().release()); }) {}
    T& operator[](int index) const { return static_cast<T&>(Items(index)); }
    T& Add() { return static_cast<T&>(TCollection::Add()); }
};

} // namespace rtl
