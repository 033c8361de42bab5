// Components, their ownership and their published properties.
#include "platform/rtl/component.h"

#include "platform/rtl/text.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace rtl {

namespace {

// Runs the component model: class tables say what can be reached by name, a process-wide registry
// maps class names to those tables, and components form a tree of ownership. Access by name goes
// through Property, which searches from the most derived class upward, checks the kind and returns
// the entry whose accessor the caller then runs on the instance. On destruction a component first
// tells its free-notification partners, then frees what it owns, then leaves its owner. The mutex
// guards only the map of classes; component trees and ClassInfo contents are changed without a
// lock.
struct RegistryState {
    std::mutex mutex;
    std::map<std::string, const ClassInfo*> classes;  // by upper-case name
};

RegistryState& Registry() {
    static RegistryState* state = new RegistryState;  // outlives every module's static destructors
    return *state;
}

std::string Key(std::string_view name) { return AnsiUpperCase(name); }

} // namespace

// Classes are compared by the address of their ClassInfo, so each class needs a single instance of
// it. A class counts as inheriting from itself.
bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

// The nearest class wins, which lets a descendant republish a parent's property. The result points
// into that class's vector, so a later AddProperty on it can leave the pointer dangling.
const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const PropertyInfo& p : c->properties_)
            if (SameText(p.name, name)) return &p;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const MethodInfo& m : c->methods_)
            if (SameText(m.name, name)) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::Fields() const {
    std::vector<const FieldInfo*> out;
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const FieldInfo& f : c->fields_) out.push_back(&f);
    return out;
}

// A property is kept only if a lookup by its name leads back to the same entry. When a class and
// its parent both publish "Caption", the parent's entry is dropped, so the list agrees with
// FindProperty.
std::vector<const PropertyInfo*> ClassInfo::Properties() const {
    std::vector<const PropertyInfo*> out;
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const PropertyInfo& p : c->properties_)
            if (FindProperty(p.name) == &p) out.push_back(&p);
    return out;
}

void ClassRegistry::Register(const ClassInfo& info) {
    RegistryState& r = Registry();
    std::lock_guard lock(r.mutex);
    // A second class registered under the same name, in whatever case, replaces the first.
    r.classes[Key(info.Name())] = &info;
}

void ClassRegistry::Unregister(const ClassInfo& info) {
    RegistryState& r = Registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.classes.find(Key(info.Name()));
    // The entry is erased only while it still points to this info; if another class has since
    // taken the name, its registration stays.
    if (found != r.classes.end() && found->second == &info) r.classes.erase(found);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    RegistryState& r = Registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.classes.find(Key(name));
    return found == r.classes.end() ? nullptr : found->second;
}

// The root of the parent chain, built on the first call. It sets no factory and does not enter
// itself in the registry.
const ClassInfo& TComponent::StaticClassInfo() {
    static const ClassInfo info = [] {
        ClassInfo ci("TComponent", nullptr);
        ci.Value<TComponent>("Name", [](const TComponent& c) { return c.Name(); },
                             [](TComponent& c, const Variant& v) { c.SetName(v.AsString()); });
        ci.Value<TComponent>("Tag", [](const TComponent& c) { return c.Tag; },
                             [](TComponent& c, const Variant& v) { c.Tag = v.AsInteger(); });
        return ci;
    }();
    return info;
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    // Walks a copy, because RemoveFreeNotification erases from this component's own list while the
    // loop runs.
    for (TComponent* other : std::vector<TComponent*>(freeNotifies_)) {
        other->Notification(this, TOperation::opRemove);
        other->RemoveFreeNotification(this);
    }
    // Owned components go while this one is still in its owner's list. By now the derived parts
    // are destroyed, so the opRemove calls this causes on this component reach only the empty base
    // Notification.
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    // The list is read afresh each round, since freeing one component may remove others from it
    // too.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        last->destroying_ = true;
        // Has to come before delete: once the destructors reach TComponent, a virtual call no
        // longer gets to the derived override.
        last->BeforeDestruction();
        delete last;  // removes itself from components_
    }
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() {}

void TComponent::BeforeDestruction() {}

void ComponentDeleter::operator()(TComponent* component) const {
    if (!component) return;
    component->BeforeDestruction();
    delete component;
}

void TComponent::WireFields() {
    // Fields of the parent classes are wired too. The first one that fails throws, leaving the
    // fields before it already set.
    for (const FieldInfo* f : GetClassInfo().Fields()) {
        TComponent* found = FindComponent(f->name);
        if (!found) MissingMember(f->name, false);
        if (!f->assign(*this, found)) MissingMember(f->name, true);
    }
}

void TComponent::SetName(std::string name) {
    if (name == name_) return;
    // Uniqueness is checked only against siblings and only for non-empty names, so a component
    // without an owner takes any name and several siblings may be unnamed.
    if (owner_ && !name.empty()) {
        TComponent* sibling = owner_->FindComponent(name);
        // The search ignores case, so changing "Edit1" to "EDIT1" finds the component itself; that
        // must not count as a clash.
        if (sibling && sibling != this) throw Exception("A component named " + name + " already exists");
    }
    name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return components_[index];
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Unnamed components hold an empty name, so without this test an empty search would return the
    // first of them.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::MissingMember(std::string_view name, bool wrongClass) const {
    const std::string who = name_.empty() ? ClassName() : name_;
    throw Exception(who + (wrongClass ? " has a member " + std::string(name) + " of another class"
                                      : " has no member " + std::string(name)));
}

void TComponent::InsertComponent(TComponent* component) {
    // A component has at most one owner, so it leaves the old one first, which is told opRemove
    // before the new one is told opInsert.
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    const auto found = std::find(components_.begin(), components_.end(), component);
    // Does nothing for a component that is not owned here, leaving its real owner untouched.
    if (found == components_.end()) return;
    // Sent before the unlinking, so a handler still finds the component in the list with its owner
    // set.
    Notification(component, TOperation::opRemove);
    components_.erase(found);
    component->owner_ = nullptr;
}

// The link is recorded on both sides, so whichever component is freed first tells the other and
// clears itself from the other's list. Repeated requests add nothing; null and the component
// itself are ignored.
void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    std::erase(freeNotifies_, component);
    std::erase(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

const PropertyInfo& TComponent::Property(std::string_view name, PropertyKind kind) const {
    const PropertyInfo* p = GetClassInfo().FindProperty(name);
    const std::string who = name_.empty() ? ClassName() : name_;
    if (!p) throw Exception(who + " (" + ClassName() + ") has no property " + std::string(name));
    // Each kind fills only its own accessors. Without this check a caller would invoke an empty
    // std::function and get std::bad_function_call instead of an error naming the property.
    if (p->kind != kind) throw Exception(who + "." + std::string(name) + " is not a property of that kind");
    return *p;
}

Variant TComponent::GetProperty(std::string_view name) const { return Property(name, PropertyKind::Value).get(*this); }

void TComponent::SetProperty(std::string_view name, const Variant& value) {
    Property(name, PropertyKind::Value).set(*this, value);
}

TStrings& TComponent::StringsProperty(std::string_view name) {
    return Property(name, PropertyKind::Strings).strings(*this);
}

TComponent* TComponent::GetReference(std::string_view name) const {
    return Property(name, PropertyKind::Reference).getReference(*this);
}

void TComponent::SetReference(std::string_view name, TComponent* value) {
    Property(name, PropertyKind::Reference).setReference(*this, value);
}

std::any TComponent::GetEvent(std::string_view name) const { return Property(name, PropertyKind::Event).getEvent(*this); }

void TComponent::SetEvent(std::string_view name, const std::any& handler) {
    const PropertyInfo& p = Property(name, PropertyKind::Event);
    // The held type must be exactly the event's std::function type: a bare lambda in the std::any
    // is refused even if its signature fits. An empty std::any skips the check and clears the
    // handler.
    if (handler.has_value() && handler.type() != *p.eventType) {
        const std::string who = name_.empty() ? ClassName() : name_;
        throw Exception(who + "." + p.name + " takes a handler of another kind");
    }
    p.setEvent(*this, handler);
}

TComponent& TComponent::ObjectProperty(std::string_view name) { return Property(name, PropertyKind::Object).object(*this); }

TCollection& TComponent::CollectionProperty(std::string_view name) {
    return Property(name, PropertyKind::Collection).collection(*this);
}

} // namespace rtl
