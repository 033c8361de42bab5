// The component model: components with an owner that frees them, a name unique among the owner's
// components, a tag, and published properties reached by name through a table registered once per class.
#pragma once

#include "platform/rtl/class_info.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rtl {

enum class TOperation { opInsert, opRemove };

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const ClassInfo& StaticClassInfo();
    virtual const ClassInfo& GetClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return GetClassInfo().Name(); }

    const std::string& Name() const { return name_; }
    // Raises Exception "A component named X already exists" when a sibling has the name.
    void SetName(std::string name);
    int Tag = 0;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    // Case-insensitive; null when absent.
    TComponent* FindComponent(std::string_view name) const;
    // The owned component of that name and class; raises Exception naming this component and the member.
    template <typename T> T& Member(std::string_view name) const {
        TComponent* found = FindComponent(name);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) MissingMember(name, found != nullptr);
        return *typed;
    }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Asks to be told when another component (not owned by this one) is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Published properties by name; an unknown name raises Exception naming the component and property.
    Variant GetProperty(std::string_view name) const;
    void SetProperty(std::string_view name, const Variant& value);
    TStrings& StringsProperty(std::string_view name);
    TComponent* GetReference(std::string_view name) const;
    void SetReference(std::string_view name, TComponent* value);
    std::any GetEvent(std::string_view name) const;
    // Sets the handler (a std::function of the event's type in a std::any; empty clears); another type
    // raises Exception naming the component and the event.
    void SetEvent(std::string_view name, const std::any& handler);
    TComponent& ObjectProperty(std::string_view name);
    TCollection& CollectionProperty(std::string_view name);
    const PropertyInfo& Property(std::string_view name, PropertyKind kind) const;

    // Fills the published component fields from the owned components of the same names; a missing one
    // raises Exception as Member does.
    void WireFields();

    // The component that a resource nests this one in (a control's parent, a menu item's menu); the
    // default ignores it.
    virtual void SetParentComponent(TComponent* parent);
    // Told once a resource has set every property of the root it belongs to.
    virtual void Loaded();
    // Runs before the destructors, when the owner frees its components or ComponentDeleter frees this
    // one: the last moment at which the most derived class still exists. Must not throw.
    virtual void BeforeDestruction();

    // Set while the owner is freeing its components.
    bool Destroying() const { return destroying_; }

protected:
    // Told when a component this one knows of is inserted or freed; override to drop references.
    virtual void Notification(TComponent* component, TOperation operation);
    // Frees the owned components, last created first.
    void DestroyComponents();

private:
    [[noreturn]] void MissingMember(std::string_view name, bool wrongClass) const;

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    bool destroying_ = false;
};

// A factory for classes constructible from an owner alone; none for the others.
template <typename C> ClassInfo::Factory FactoryFor() {
    if constexpr (std::is_constructible_v<C, TComponent*>)
        return [](TComponent* owner) -> TComponent* { return new C(owner); };
    else
        return {};
}

// Frees a component the way its owner would (BeforeDestruction first), for std::unique_ptr.
struct ComponentDeleter {
    void operator()(TComponent* component) const;
};
template <typename T> using ComponentPtr = std::unique_ptr<T, ComponentDeleter>;

// Declares a component class's class information; VALMO_DEFINE_CLASS in the source registers its properties.
#define VALMO_COMPONENT_CLASS(Class)                                                                       \
public:                                                                                                    \
    static const ::rtl::ClassInfo& StaticClassInfo();                                                      \
    const ::rtl::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }                   \
                                                                                                           \
private:

// Defines the class information once and registers it while the module is loaded; `publish` receives the
// ClassInfo to add properties to (it may hold unparenthesised commas). Classes constructible from an owner get a factory for resources.
#define VALMO_DEFINE_CLASS(Class, Parent, ...)                                                         \
    const ::rtl::ClassInfo& Class::StaticClassInfo() {                                                    \
        static const ::rtl::ClassInfo& info = []() -> const ::rtl::ClassInfo& {                           \
            static ::rtl::ClassInfo ci(#Class, &Parent::StaticClassInfo());                                \
            (__VA_ARGS__)(ci);                                                                                   \
            ci.SetFactory(::rtl::FactoryFor<Class>());                                                     \
            return ci;                                                                                     \
        }();                                                                                               \
        return info;                                                                                       \
    }                                                                                                      \
    static const ::rtl::ClassRegistration Class##_registration(Class::StaticClassInfo());

} // namespace rtl
