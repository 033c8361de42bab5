// The form resources built into the modules: each embedded file registers its text under its name while
// its module is loaded (the build generates the registrations from the *.form files beside the sources).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct FormResourceEntry {
    std::string name;
    std::string_view text;
};

class FormResources {
public:
    static void Register(const FormResourceEntry* entry);
    static void Unregister(const FormResourceEntry* entry);
    // Names of every registered resource, in registration order.
    static std::vector<std::string> Names();
    // The resource whose root object is of that class (case-insensitive); the last registered wins;
    // null when none.
    static const FormResourceEntry* ForClass(std::string_view className);
    static const FormResourceEntry* Find(std::string_view name);
};

class FormResourceRegistration {
public:
    FormResourceRegistration(const char* name, const unsigned char* data, size_t size);
    ~FormResourceRegistration();
    FormResourceRegistration(const FormResourceRegistration&) = delete;
    FormResourceRegistration& operator=(const FormResourceRegistration&) = delete;

private:
    FormResourceEntry entry_;
};

} // namespace ui
