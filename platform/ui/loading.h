// Whether a form resource is being applied: controls fire no change or click events while it is.
#pragma once

namespace ui {

bool LoadingResource();

class LoadingScope {
public:
    LoadingScope();
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

} // namespace ui
