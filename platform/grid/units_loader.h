// The grid components' units loader of a module: initialised when the module starts using grids and
// finalised before it unloads. A module that unloads with its finalisation still pending reports "Need
// call dxFinalize before free library!" through the driver (nothing may be raised while it unloads).
#pragma once

#include <functional>
#include <vector>

namespace grid {

class TdxUnitsLoader {
public:
    ~TdxUnitsLoader();
    // Runs the initialisations and keeps their finalisations.
    void Initialize();
    // Runs the kept finalisations, last first, and empties the list; a second call does nothing.
    void Finalize();
    bool Pending() const { return !finalizations_.empty(); }

private:
    std::vector<std::function<void()>> finalizations_;
};

// The calling module's own loader: hidden visibility gives each shared object its own.
__attribute__((visibility("hidden"))) inline TdxUnitsLoader& UnitsLoader() {
    static TdxUnitsLoader loader;
    return loader;
}

} // namespace grid
