// Shared-object loading through the system loader.
#include "platform/rtl/dynamic_library.h"

#include "platform/rtl/exceptions.h"

#include <dlfcn.h>

namespace rtl {

// Opens a shared object on construction, resolving its references at once, and closes it on
// destruction, so a pointer from FindSymbol or Symbol is good only while this object lives.
DynamicLibrary::DynamicLibrary(const std::string& path) : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW)) {
    if (!handle_) {
        // dlerror clears its message when read, so it is called once.
        const char* error = dlerror();
        throw EInOutError("Could not load " + path + ": " + (error ? error : "unknown error"));
    }
}

DynamicLibrary::~DynamicLibrary() { dlclose(handle_); }

void* DynamicLibrary::FindSymbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

void* DynamicLibrary::Symbol(const std::string& name) const {
    void* symbol = FindSymbol(name);
    if (!symbol) throw Exception("The library " + path_ + " has no export " + name);
    return symbol;
}

} // namespace rtl
