// Loading a shared object and finding its exported procedures, as the host loads the plug-in.
#pragma once

#include <string>

namespace rtl {

class DynamicLibrary {
public:
    // Raises EInOutError with the loader's message when the file cannot be loaded.
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Null when the library has no such export.
    void* FindSymbol(const std::string& name) const;
    // Raises Exception naming the library and the export when it is missing.
    void* Symbol(const std::string& name) const;
    template <typename F> F Procedure(const std::string& name) const { return reinterpret_cast<F>(Symbol(name)); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    void* handle_;
};

} // namespace rtl
