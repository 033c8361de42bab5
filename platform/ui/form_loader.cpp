// Applying form resources to roots and their components.
#include "platform/ui/form_loader.h"

#include "platform/rtl/collection.h"
#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/form_resource.h"
#include "platform/ui/loading.h"
#include "platform/ui/screen.h"

#include <functional>
#include <memory>

namespace ui {

namespace {

// Builds the components of a screen from parsed resource texts and sets their properties. The
// trees of the root's class chain are applied base first, so a derived resource changes what its
// ancestors made. References to components are kept as Fixups until all trees are applied, because
// they may name a component made later. Finish then resolves them and wires the root's fields, and
// Loaded follows once the LoadingScope has ended. An rtl::Exception raised in a guarded step is
// raised anew with the form and component in its text.
struct Fixup {
    rtl::TComponent* target;
    const rtl::PropertyInfo* property;
    std::string name;
    std::string where;
};

class Loader {
public:
    explicit Loader(rtl::TComponent& root) : root_(root) {}

    void Apply(const ResourceObject& tree) {
        // The root is named before anything else, so later errors can show that name. Each tree of
        // a chain may name it again, and the last name stays.
        if (!tree.name.empty()) Guard("", [&] { root_.SetName(UniqueRootName(tree.name)); });
        ApplyObject(tree, root_, "");
    }

    void Finish() {
        for (const Fixup& f : fixups_) {
            rtl::TComponent* found = Lookup(f.name);
            if (!found) Fail(f.where, f.property->name + " refers to an unknown component " + f.name);
            Guard(f.where, [&] { f.property->setReference(*f.target, found); });
        }
        // Wiring waits until here because the published fields are filled from components that the
        // trees have just made.
        Guard("", [&] { root_.WireFields(); });
    }

    // Tells every component, once the loading state is over.
    void Loaded() {
        // The count is read anew each round, so a component added by another's Loaded is reached
        // too. The root comes last, when its components are ready.
        for (int i = 0; i < root_.ComponentCount(); ++i)
            root_.Components(i)->Loaded();
        root_.Loaded();
    }

private:
    // A second form of a class under one owner is named as the first with "_1", "_2" ... after it.
    std::string UniqueRootName(const std::string& name) const {
        const rtl::TComponent* owner = root_.Owner();
        std::string unique = name;
        // With "F" and "F_1" held by other components of the owner, the loop tries "F_1" and
        // settles on "F_2". A name the root itself already holds does not count as taken, so a
        // derived resource can repeat its base's name. Without an owner the name is used as it is.
        for (int n = 1; owner && owner->FindComponent(unique) && owner->FindComponent(unique) != &root_; ++n)
            unique = name + "_" + std::to_string(n);
        return unique;
    }

    // Falls back to the class name while the root has no name yet.
    std::string FormName() const { return root_.Name().empty() ? root_.ClassName() : root_.Name(); }

    [[noreturn]] void Fail(const std::string& component, const std::string& problem) const {
        throw rtl::Exception("Form " + FormName() + (component.empty() ? "" : ", component " + component) + ": " +
                             problem);
    }

    // Runs a step whose own error is named by form and component.
    void Guard(const std::string& component, const std::function<void()>& step) const {
        try {
            step();
        } catch (const rtl::Exception& e) {
            // Only rtl::Exception gets the form and component added; other exceptions pass through
            // unchanged.
            Fail(component, e.Message());
        }
    }

    rtl::TComponent* Lookup(const std::string& name) const {
        // A dotted name is looked up through the screen, beyond this root; a plain one means the
        // root itself or one of its components.
        if (name.find('.') != std::string::npos) return Screen().FindGlobalComponent(name);
        if (rtl::SameText(name, root_.Name())) return &root_;
        return root_.FindComponent(name);
    }

    void ApplyObject(const ResourceObject& node, rtl::TComponent& target, const std::string& where) {
        // An object's own properties are set before its children are made, in the order of the
        // resource. The child's name is passed down as the place to show in errors.
        for (const ResourceProperty& p : node.properties)
            SetProperty(target, p, where);
        for (const ResourceObject& child : node.children) {
            rtl::TComponent* component = child.inherited ? Inherited(child) : Create(child, target);
            ApplyObject(child, *component, child.name);
        }
    }

    rtl::TComponent* Inherited(const ResourceObject& child) {
        // Looked up in the root rather than in the enclosing object, since Create makes the root
        // the owner of each component, however deeply it is nested.
        rtl::TComponent* existing = root_.FindComponent(child.name);
        if (!existing) Fail(child.name, "no inherited component of that name");
        // The class names must match; a resource that names an ancestor of the existing
        // component's class is refused too.
        if (!rtl::SameText(existing->ClassName(), child.className))
            Fail(child.name, "the inherited component is a " + existing->ClassName() + ", not a " + child.className);
        return existing;
    }

    rtl::TComponent* Create(const ResourceObject& child, rtl::TComponent& parent) {
        const rtl::ClassInfo* info = rtl::ClassRegistry::Find(child.className);
        if (!info) Fail(child.name, "unknown class " + child.className);
        if (!info->GetFactory()) Fail(child.name, "class " + child.className + " cannot be made by a resource");
        rtl::TComponent* component = info->GetFactory()(&root_); // freed with the root, also on failure
        // Name and parent are set before ApplyObject goes on to the properties. The parent is the
        // enclosing object, while the owner stays the root.
        Guard(child.name, [&] { component->SetName(child.name); });
        Guard(child.name, [&] { component->SetParentComponent(&parent); });
        return component;
    }

    void SetProperty(rtl::TComponent& target, const ResourceProperty& p, const std::string& where) {
        // Some classes publish dotted names themselves (a report's Page.Orientation, an element's Frame.DrawTop).
        if (const rtl::PropertyInfo* whole = target.GetClassInfo().FindProperty(p.name)) {
            Guard(where, [&] { Set(target, *whole, p, where); });
            return;
        }
        rtl::TComponent* object = &target;
        std::string rest = p.name;
        // Walks a dotted name one part at a time. If Font is an object property, "Font.Name" moves
        // to that object and leaves "Name" to be set. If Lines holds texts, "Lines.Strings" stops
        // at once with "Lines", the list itself.
        for (size_t dot; (dot = rest.find('.')) != std::string::npos;) {
            const std::string head = rest.substr(0, dot);
            const rtl::PropertyInfo* info = object->GetClassInfo().FindProperty(head);
            if (info && info->kind == rtl::PropertyKind::Strings && rtl::SameText(rest.substr(dot + 1), "Strings")) {
                rest = head;
                break;
            }
            if (!info) Fail(where, Describe(*object) + " has no property " + head);
            if (info->kind != rtl::PropertyKind::Object)
                Fail(where, p.name + ": " + head + " has no properties of its own");
            object = &info->object(*object);
            rest = rest.substr(dot + 1);
        }
        // The last part is looked up in the class of the object the walk has reached, which need
        // not be the component's.
        const rtl::PropertyInfo* info = object->GetClassInfo().FindProperty(rest);
        if (!info) Fail(where, Describe(*object) + " has no property " + rest);
        Guard(where, [&] { Set(*object, *info, p, where); });
    }

    static std::string Describe(const rtl::TComponent& c) {
        return c.Name().empty() ? c.ClassName() : c.Name() + " (" + c.ClassName() + ")";
    }

    void Set(rtl::TComponent& object, const rtl::PropertyInfo& info, const ResourceProperty& p,
             const std::string& where) {
        const ResourceValue& v = p.value;
        using K = ResourceValue::Kind;
        switch (info.kind) {
        case rtl::PropertyKind::Value:
            return info.set(object, ValueOf(info, v));
        case rtl::PropertyKind::Strings: {
            rtl::TStrings& list = info.strings(object);
            // Emptied first, so a derived resource replaces the texts of its base instead of
            // adding to them.
            list.Clear();
            if (v.kind == K::String) return list.SetText(v.text);
            if (v.kind != K::List) throw rtl::Exception(info.name + " takes a list of texts");
            for (const ResourceValue& item : v.items)
                list.Add(item.kind == K::String ? item.text : TextOf(item));
            return;
        }
        case rtl::PropertyKind::Reference:
            if (v.kind != K::Identifier) throw rtl::Exception(info.name + " takes the name of a component");
            if (rtl::SameText(v.text, "nil")) return info.setReference(object, nullptr);
            // Fixups run in the order they were queued, so when a base and a derived resource both
            // name a component, the derived one is set last.
            fixups_.push_back({&object, &info, v.text, where});
            return;
        case rtl::PropertyKind::Event:
            return BindEvent(object, info, v);
        case rtl::PropertyKind::Collection: {
            if (v.kind != K::Collection) throw rtl::Exception(info.name + " takes a collection of items");
            rtl::TCollection& collection = info.collection(object);
            // As with texts, the items in the resource replace those already there.
            collection.Clear();
            for (const std::vector<ResourceProperty>& item : v.collection) {
                rtl::TCollectionItem& made = collection.Add();
                // Items take the same path as components, so dotted names, references and events
                // work in them too. Errors name the component that holds the collection.
                for (const ResourceProperty& ip : item)
                    SetProperty(made, ip, where);
            }
            return;
        }
        case rtl::PropertyKind::Object:
            throw rtl::Exception(info.name + " is set through its own properties (" + info.name + ".X)");
        }
    }

    void BindEvent(rtl::TComponent& object, const rtl::PropertyInfo& info, const ResourceValue& v) {
        if (v.kind != ResourceValue::Kind::Identifier) throw rtl::Exception(info.name + " takes the name of a handler");
        // The name nil stores an empty std::any in place of a handler.
        if (rtl::SameText(v.text, "nil")) return info.setEvent(object, std::any());
        // Handlers are methods published by the root's class, whichever component raises the
        // event.
        const rtl::MethodInfo* method = root_.GetClassInfo().FindMethod(v.text);
        if (!method) throw rtl::Exception(info.name + ": " + FormName() + " has no handler " + v.text);
        // Compared before binding: the handler's type must be exactly the event's, with no
        // conversion.
        if (*method->type != *info.eventType)
            throw rtl::Exception(info.name + ": the handler " + v.text + " does not fit the event");
        info.setEvent(object, method->bind(root_));
    }

    static std::string TextOf(const ResourceValue& v) {
        switch (v.kind) {
        case ResourceValue::Kind::Integer:
            return std::to_string(v.integer);
        case ResourceValue::Kind::Float:
            // std::to_string writes six decimals, so 1.5 in a list of texts becomes "1.500000".
            return std::to_string(v.number);
        default:
            return v.text;
        }
    }

    static rtl::Variant ValueOf(const rtl::PropertyInfo& info, const ResourceValue& v) {
        using K = ResourceValue::Kind;
        switch (v.kind) {
        case K::Integer:
            // A number that fits 32 bits becomes an int; a larger one, such as 3000000000, keeps
            // the wider type.
            return v.integer >= INT32_MIN && v.integer <= INT32_MAX ? rtl::Variant(static_cast<int>(v.integer))
                                                                    : rtl::Variant(v.integer);
        case K::Float:
            return rtl::Variant(v.number);
        case K::String:
            return rtl::Variant(v.text);
        case K::Identifier:
        case K::Set:
            // The property's own parser goes first. True and False are understood here only for a
            // property without one.
            if (info.parse) return info.parse(v.text);
            if (rtl::SameText(v.text, "True")) return rtl::Variant(true);
            if (rtl::SameText(v.text, "False")) return rtl::Variant(false);
            throw rtl::Exception(info.name + " takes no value " + v.text);
        case K::List:
        case K::Collection:
            break;
        }
        throw rtl::Exception(info.name + " takes a single value");
    }

    rtl::TComponent& root_;
    std::vector<Fixup> fixups_;
};

// The parsed resources that make up the root's class, base first.
std::vector<ResourceObject> ResourcesOf(const rtl::ClassInfo& info) {
    std::vector<ResourceObject> chain;
    // Climbs from the class to its ancestors and puts each resource in front, so the base ends up
    // first. Classes without a resource are passed over, and a resource that is not inherited ends
    // the climb. If C's is inherited and B's is not, the chain is B, C, and B's ancestors are not
    // looked at.
    for (const rtl::ClassInfo* c = &info; c; c = c->Parent()) {
        const FormResourceEntry* entry = FormResources::ForClass(c->Name());
        if (!entry) continue;
        chain.insert(chain.begin(), ParseFormResource(entry->text, entry->name));
        if (!chain.front().inherited) break;
    }
    return chain;
}

} // namespace

bool LoadFormResources(rtl::TComponent& root) {
    // All texts are parsed before the root is touched, so a syntax error leaves it unchanged.
    const std::vector<ResourceObject> chain = ResourcesOf(root.GetClassInfo());
    if (chain.empty()) return false;
    // One loader serves the whole chain, so its references are resolved only after the most
    // derived resource is applied.
    Loader loader(root);
    {
        LoadingScope loading;
        for (const ResourceObject& tree : chain)
            loader.Apply(tree);
        loader.Finish();
    }
    loader.Loaded();
    return true;
}

void ApplyFormResource(rtl::TComponent& root, std::string_view text, std::string_view resourceName) {
    const ResourceObject tree = ParseFormResource(text, resourceName);
    Loader loader(root);
    {
        LoadingScope loading;
        loader.Apply(tree);
        loader.Finish();
    }
    loader.Loaded();
}

void InitRoot(rtl::TComponent& root, TApplication& application) {
    // Set before loading, so that anything asking the root for its application meanwhile gets this
    // one and not the owner's.
    if (auto* form = dynamic_cast<TForm*>(&root)) form->SetApplication(&application);
    if (auto* module = dynamic_cast<TDataModule*>(&root)) module->SetApplication(&application);
    // Finish has already wired the fields when there were resources, so this covers only a root
    // without them.
    if (!LoadFormResources(root)) root.WireFields();
    // OnCreate comes last, when components, references and fields are in place for its handler.
    if (auto* form = dynamic_cast<TForm*>(&root)) form->DoCreate();
    if (auto* module = dynamic_cast<TDataModule*>(&root)) module->DoCreate();
}

void LoadEveryFormResource() {
    for (const std::string& name : FormResources::Names()) {
        const FormResourceEntry* entry = FormResources::Find(name);
        const std::string className = ResourceRootClass(entry->text);
        const rtl::ClassInfo* info = rtl::ClassRegistry::Find(className);
        if (!info || !info->GetFactory())
            throw rtl::Exception("Form resource " + name + ": its root class " + className + " is not registered");
        // Made without an owner and held for one round only, so each root is freed before the next
        // resource is tried.
        std::unique_ptr<rtl::TComponent> root(info->GetFactory()(nullptr));
        try {
            // Called directly instead of through InitRoot, so OnCreate does not fire. It works
            // from the root's class, so the ancestors' resources are applied as well.
            LoadFormResources(*root);
        } catch (const rtl::Exception& e) {
            throw rtl::Exception("Form resource " + name + ": " + e.Message());
        }
    }
}

} // namespace ui
