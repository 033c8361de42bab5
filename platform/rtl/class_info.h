// What a component class publishes (properties, event handlers it binds by name, component fields it
// wires by name) and the registry of classes by name that form resources create components from.
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/variant.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace rtl {

class TComponent;
class TCollection;

enum class PropertyKind {
    Value,      // a scalar read and written as a variant
    Strings,    // a string list held by the component (SQL, Lines, Items)
    Reference,  // another component, named in resources
    Event,      // an event handler, bound by name to a method of the resource's root
    Object,     // a sub-component the component owns for its life (Font, DataController)
    Collection, // a list of items the component owns (grid columns, summary items)
};

struct PropertyInfo {
    std::string name;
    PropertyKind kind = PropertyKind::Value;
    std::function<Variant(const TComponent&)> get;
    std::function<void(TComponent&, const Variant&)> set;
    // Turns a resource's identifier or set text ("clNavy", "[fsBold]") into the value `set` takes; empty
    // when the property takes only numbers, texts and True/False.
    std::function<Variant(std::string_view)> parse;
    std::function<TStrings&(TComponent&)> strings;
    std::function<TComponent*(const TComponent&)> getReference;
    std::function<void(TComponent&, TComponent*)> setReference;
    // Event: the handler is a std::function held in a std::any; an empty std::any clears it.
    const std::type_info* eventType = nullptr;
    std::function<std::any(const TComponent&)> getEvent;
    std::function<void(TComponent&, const std::any&)> setEvent;
    std::function<TComponent&(TComponent&)> object;
    std::function<TCollection&(TComponent&)> collection;
};

// A published method: binding it to an instance gives a handler for events of its type.
struct MethodInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::any(TComponent& self)> bind;
};

// A published component field, set from the owned component of the same name.
struct FieldInfo {
    std::string name;
    // False when the component is of another class.
    std::function<bool(TComponent& self, TComponent* component)> assign;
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
    // Case-insensitive; the most derived class's method of that name wins (a descendant's handler
    // replaces its parent's).
    const MethodInfo* FindMethod(std::string_view name) const;
    // Every published field of the class and its parents.
    std::vector<const FieldInfo*> Fields() const;

    void AddProperty(PropertyInfo info) { properties_.push_back(std::move(info)); }
    // A typed value property from a getter and setter of the component's class.
    template <typename C, typename G, typename S>
    void Value(std::string name, G getter, S setter, std::function<Variant(std::string_view)> parse = {}) {
        PropertyInfo p;
        p.name = std::move(name);
        p.get = [getter](const TComponent& c) { return Variant(getter(static_cast<const C&>(c))); };
        p.set = [setter](TComponent& c, const Variant& v) { setter(static_cast<C&>(c), v); };
        p.parse = std::move(parse);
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
    // An event property held in a std::function member of the class.
    template <typename C, typename H> void Event(std::string name, H C::*member) {
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = PropertyKind::Event;
        p.eventType = &typeid(H);
        p.getEvent = [member](const TComponent& c) { return std::any(static_cast<const C&>(c).*member); };
        p.setEvent = [member](TComponent& c, const std::any& h) {
            static_cast<C&>(c).*member = h.has_value() ? std::any_cast<const H&>(h) : H();
        };
        AddProperty(std::move(p));
    }
    template <typename C, typename G> void Object(std::string name, G getter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = PropertyKind::Object;
        p.object = [getter](TComponent& c) -> TComponent& { return getter(static_cast<C&>(c)); };
        AddProperty(std::move(p));
    }
    template <typename C, typename G> void Collection(std::string name, G getter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = PropertyKind::Collection;
        p.collection = [getter](TComponent& c) -> TCollection& { return getter(static_cast<C&>(c)); };
        AddProperty(std::move(p));
    }
    // A method of C (or of a parent B of C) that resources bind to events by name (those returning nothing)
    // and callers find by name.
    template <typename C, typename B, typename R, typename... Args>
    void Method(std::string name, R (B::*fn)(Args...)) {
        static_assert(std::is_base_of_v<B, C>);
        MethodInfo m;
        m.name = std::move(name);
        m.type = &typeid(std::function<R(Args...)>);
        m.bind = [fn](TComponent& self) {
            B* target = &static_cast<C&>(self);
            return std::any(std::function<R(Args...)>(
                [target, fn](Args... args) -> R { return (target->*fn)(std::forward<Args>(args)...); }));
        };
        methods_.push_back(std::move(m));
    }
    // A component field of C that the owned component of the same name fills once the resource is loaded.
    template <typename C, typename T> void Field(std::string name, T* C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.assign = [member](TComponent& self, TComponent* component) {
            T* typed = dynamic_cast<T*>(component);
            if (component && !typed) return false;
            static_cast<C&>(self).*member = typed;
            return true;
        };
        fields_.push_back(std::move(f));
    }

    // Classes that resources can create register a factory under their name.
    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    const Factory& GetFactory() const { return factory_; }

private:
    std::string name_;
    const ClassInfo* parent_;
    std::vector<PropertyInfo> properties_;
    std::vector<MethodInfo> methods_;
    std::vector<FieldInfo> fields_;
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

} // namespace rtl
