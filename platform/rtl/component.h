// The component model: components with an owner that frees them, a name unique among the owner's
// components, a tag, and published properties reached by name through a table registered once per class.
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/variant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rtl {

class TComponent;

enum class PropertyKind {
    Value,      // a scalar read and written as a variant
    Strings,    // a string list held by the component (SQL, Lines, Items)
    Reference,  // another component, named in resources
};

struct PropertyInfo {
    std::string name;
    PropertyKind kind = PropertyKind::Value;
    std::function<Variant(const TComponent&)> get;
    std::function<void(TComponent&, const Variant&)> set;
    std::function<TStrings&(TComponent&)> strings;
    std::function<TComponent*(const TComponent&)> getReference;
    std::function<void(TComponent&, TComponent*)> setReference;
};

// What a class publishes; lookups walk up to the parent class.
class ClassInfo {
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;

    ClassInfo(std::string name, const ClassInfo* parent) : name_(std::move(name)), parent_(parent) {}
    const std::string& Name() const { return name_; }
    const ClassInfo* Parent() const { return parent_; }
    bool InheritsFrom(const ClassInfo& other) const;
    // Case-insensitive; null when neither the class nor a parent publishes the name.
    const PropertyInfo* FindProperty(std::string_view name) const;
    std::vector<const PropertyInfo*> Properties() const;

    void AddProperty(PropertyInfo info) { properties_.push_back(std::move(info)); }
    // A typed value property from a getter and setter of the component's class.
    template <typename C, typename G, typename S> void Value(std::string name, G getter, S setter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.get = [getter](const TComponent& c) { return Variant(getter(static_cast<const C&>(c))); };
        p.set = [setter](TComponent& c, const Variant& v) { setter(static_cast<C&>(c), v); };
        AddProperty(std::move(p));
    }
    template <typename C, typename G> void Strings(std::string name, G getter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = PropertyKind::Strings;
        p.strings = [getter](TComponent& c) -> TStrings& { return getter(static_cast<C&>(c)); };
        AddProperty(std::move(p));
    }
    template <typename C, typename G, typename S> void Reference(std::string name, G getter, S setter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = PropertyKind::Reference;
        p.getReference = [getter](const TComponent& c) { return getter(static_cast<const C&>(c)); };
        p.setReference = [setter](TComponent& c, TComponent* r) { setter(static_cast<C&>(c), r); };
        AddProperty(std::move(p));
    }

    // Classes that resources can create register a factory under their name.
    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    const Factory& GetFactory() const { return factory_; }

private:
    std::string name_;
    const ClassInfo* parent_;
    std::vector<PropertyInfo> properties_;
    Factory factory_;
};

// The registry of classes by name (case-insensitive); a class's entry lives as long as the module that
// defines it is loaded.
class ClassRegistry {
public:
    static void Register(const ClassInfo& info);
    static void Unregister(const ClassInfo& info);
    static const ClassInfo* Find(std::string_view name);
};

class ClassRegistration {
public:
    explicit ClassRegistration(const ClassInfo& info) : info_(info) { ClassRegistry::Register(info_); }
    ~ClassRegistration() { ClassRegistry::Unregister(info_); }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    const ClassInfo& info_;
};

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
    const PropertyInfo& Property(std::string_view name, PropertyKind kind) const;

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

// Declares a component class's class information; VALMO_DEFINE_CLASS in the source registers its properties.
#define VALMO_COMPONENT_CLASS(Class)                                                                       \
public:                                                                                                    \
    static const ::rtl::ClassInfo& StaticClassInfo();                                                      \
    const ::rtl::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }                   \
                                                                                                           \
private:

// Defines the class information once and registers it while the module is loaded; `publish` receives the
// ClassInfo to add properties to. Classes constructible from an owner get a factory for resources.
#define VALMO_DEFINE_CLASS(Class, Parent, publish)                                                         \
    const ::rtl::ClassInfo& Class::StaticClassInfo() {                                                    \
        static const ::rtl::ClassInfo& info = []() -> const ::rtl::ClassInfo& {                           \
            static ::rtl::ClassInfo ci(#Class, &Parent::StaticClassInfo());                                \
            publish(ci);                                                                                   \
            ci.SetFactory(::rtl::FactoryFor<Class>());                                                     \
            return ci;                                                                                     \
        }();                                                                                               \
        return info;                                                                                       \
    }                                                                                                      \
    static const ::rtl::ClassRegistration Class##_registration(Class::StaticClassInfo());

} // namespace rtl
