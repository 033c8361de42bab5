// The registry of embedded form resources.
#include "platform/ui/form_registry.h"

#include "platform/rtl/text.h"
#include "platform/ui/form_resource.h"

#include <algorithm>
#include <mutex>

namespace ui {

namespace {

// Keeps one process-wide list of embedded form texts and finds an entry by resource name or by the
// class of its root object. A FormResourceRegistration adds its own entry when constructed and
// takes it out when destroyed, so lookups see whatever is registered at that moment. One mutex
// guards the list, but the pointers handed out are used after it is released, so they hold only
// while the registration lives.
struct Registry {
    std::mutex mutex;
    std::vector<const FormResourceEntry*> entries;
};

Registry& State() {
    static Registry* registry = new Registry; // outlives every module's static destructors
    return *registry;
}

} // namespace

void FormResources::Register(const FormResourceEntry* entry) {
    std::lock_guard lock(State().mutex);
    State().entries.push_back(entry);
}

void FormResources::Unregister(const FormResourceEntry* entry) {
    std::lock_guard lock(State().mutex);
    std::erase(State().entries, entry);
}

std::vector<std::string> FormResources::Names() {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (const FormResourceEntry* e : State().entries)
        out.push_back(e->name);
    return out;
}

const FormResourceEntry* FormResources::ForClass(std::string_view className) {
    std::lock_guard lock(State().mutex);
    // Backwards, so the latest registration wins; the class is read anew from the head of each
    // text.
    for (auto e = State().entries.rbegin(); e != State().entries.rend(); ++e)
        if (rtl::SameText(ResourceRootClass((*e)->text), className)) return *e;
    return nullptr;
}

const FormResourceEntry* FormResources::Find(std::string_view name) {
    std::lock_guard lock(State().mutex);
    for (auto e = State().entries.rbegin(); e != State().entries.rend(); ++e)
        if (rtl::SameText((*e)->name, name)) return *e;
    return nullptr;
}

// The name is copied but the text is only a view, so the data must outlive this object.
FormResourceRegistration::FormResourceRegistration(const char* name, const unsigned char* data, size_t size)
    : entry_{name, std::string_view(reinterpret_cast<const char*>(data), size)} {
    FormResources::Register(&entry_);
}

FormResourceRegistration::~FormResourceRegistration() { FormResources::Unregister(&entry_); }

} // namespace ui
