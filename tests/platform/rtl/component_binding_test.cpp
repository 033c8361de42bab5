// Components: event handlers bound by name, published fields, sub-components, collections and the
// destruction hook.
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Exercises the class information that lets components be wired by name. Small classes register
// their events, methods, fields, sub-objects and collections, and the tests then reach those
// through name lookups instead of direct members. The last test checks the order in which the
// destruction hook runs.
class TItem : public TCollectionItem {
    VALMO_COMPONENT_CLASS(TItem)
public:
    std::string Title;
};

VALMO_DEFINE_CLASS(TItem, TComponent, [](ClassInfo& c) {
    c.Value<TItem>(
        "Title", [](const TItem& i) { return i.Title; }, [](TItem& i, const Variant& v) { i.Title = v.AsString(); });
})

class TWidget : public TComponent {
    VALMO_COMPONENT_CLASS(TWidget)
public:
    explicit TWidget(TComponent* owner) : TComponent(owner), sub(new TItem) {}
    std::function<void(TComponent*, int&)> OnCount;
    TItem& Sub() { return *sub; }
    TTypedCollection<TItem> Items;
    std::vector<std::string>* log = nullptr;
    // The hook runs while the object is still whole, so its name can still be read.
    void BeforeDestruction() override {
        if (log) log->push_back("before " + Name());
    }

private:
    ComponentPtr<TItem> sub;
};

VALMO_DEFINE_CLASS(TWidget, TComponent, [](ClassInfo& c) {
    c.Event<TWidget>("OnCount", &TWidget::OnCount);
    c.Object<TWidget>("Sub", [](TWidget& w) -> TComponent& { return w.Sub(); });
    c.Collection<TWidget>("Items", [](TWidget& w) -> TCollection& { return w.Items; });
})

class TScreenRoot : public TComponent {
    VALMO_COMPONENT_CLASS(TScreenRoot)
public:
    explicit TScreenRoot(TComponent* owner) : TComponent(owner) {}
    TWidget* Widget1 = nullptr;
    int counted = 0;
    void Count(TComponent*, int& n) { counted = ++n; }
    void Other(TComponent*) {}
};

class TDerivedRoot : public TScreenRoot {
    VALMO_COMPONENT_CLASS(TDerivedRoot)
public:
    using TScreenRoot::TScreenRoot;
    // Hides the inherited Count rather than overriding it, so which one runs depends on the method
    // entry found by name. Starting from n = 0, the inherited part makes it 1 and stores that in
    // counted, then 100 is added, giving 101.
    void Count(TComponent* sender, int& n) {
        TScreenRoot::Count(sender, n);
        n += 100;
    }
};

VALMO_DEFINE_CLASS(TScreenRoot, TComponent, [](ClassInfo& c) {
    c.Method<TScreenRoot>("Count", &TScreenRoot::Count);
    c.Method<TScreenRoot>("Other", &TScreenRoot::Other);
    c.Field<TScreenRoot>("Widget1", &TScreenRoot::Widget1);
})

VALMO_DEFINE_CLASS(TDerivedRoot, TScreenRoot,
                   [](ClassInfo& c) { c.Method<TDerivedRoot>("Count", &TDerivedRoot::Count); })

TEST(ComponentBinding, HandlersBindByNameAndTheDescendantsWin) {
    TDerivedRoot root(nullptr);
    auto* widget = new TWidget(&root);
    // Lookup ignores case and takes the descendant's entry before the inherited one.
    const MethodInfo* method = root.GetClassInfo().FindMethod("count");
    ASSERT_NE(method, nullptr);
    widget->SetEvent("OnCount", method->bind(root));
    int n = 0;
    widget->OnCount(widget, n);
    EXPECT_EQ(root.counted, 1);
    EXPECT_EQ(n, 101);
    const auto kept = widget->OnCount; // saved, cleared and put back
    // An empty value clears the handler.
    widget->SetEvent("OnCount", std::any());
    EXPECT_FALSE(widget->OnCount);
    widget->OnCount = kept;
    widget->OnCount(widget, n);
    // The second call starts from n = 101, so the inherited part stores 102.
    EXPECT_EQ(root.counted, 102);
    try {
        // Other takes no int&, so its handler type does not match the event and is refused instead
        // of being bound.
        widget->SetEvent("OnCount", root.GetClassInfo().FindMethod("Other")->bind(root));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TWidget.OnCount takes a handler of another kind");
    }
}

TEST(ComponentBinding, FieldsAreWiredFromOwnedComponents) {
    TScreenRoot root(nullptr);
    root.SetName("F_Root");
    try {
        // A registered field with no owned component of its name is an error, not a silent null.
        root.WireFields();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "F_Root has no member Widget1");
    }
    auto* widget = new TWidget(&root);
    widget->SetName("Widget1");
    root.WireFields();
    EXPECT_EQ(root.Widget1, widget);
}

TEST(ComponentBinding, SubComponentsAndCollectionsByName) {
    TWidget widget(nullptr);
    widget.ObjectProperty("Sub").SetProperty("Title", "inside");
    EXPECT_EQ(widget.Sub().Title, "inside");
    TCollection& items = widget.CollectionProperty("Items");
    items.Add().SetProperty("Title", "first");
    items.Add().SetProperty("Title", "second");
    EXPECT_EQ(widget.Items[1].Title, "second");
    EXPECT_EQ(widget.Items[1].Index(), 1);
    // Deleting closes the gap, so the second item moves to index 0.
    items.Delete(0);
    EXPECT_EQ(widget.Items[0].Title, "second");
    EXPECT_EQ(testsupport::ErrorOf<Exception>([&] { items.Items(3); }), "List index out of bounds (3)");
}

TEST(ComponentBinding, BeforeDestructionRunsWhenTheOwnerOrTheDeleterFrees) {
    // Declared outside the block because the widgets still write to it while they are being
    // destroyed.
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        auto* child = new TWidget(&owner);
        child->SetName("Child");
        child->log = &log;
        // Has no owner, so the smart pointer frees it. Being declared last it goes first, and
        // Alone is logged before the owner frees Child.
        ComponentPtr<TWidget> alone(new TWidget(nullptr));
        alone->SetName("Alone");
        alone->log = &log;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"before Alone", "before Child"}));
}

} // namespace
