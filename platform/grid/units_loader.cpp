// The grid units loader.
#include "platform/grid/units_loader.h"

#include "platform/grid/localizer.h"
#include "platform/ui/driver.h"

namespace grid {

TdxUnitsLoader::~TdxUnitsLoader() {
    if (Pending()) ui::CurrentDriver().Report("Need call dxFinalize before free library!");
}

void TdxUnitsLoader::Initialize() {
    // The grid texts go back to their defaults when the module is done with grids.
    finalizations_.push_back([] { ResetGridTexts(); });
}

void TdxUnitsLoader::Finalize() {
    while (!finalizations_.empty()) {
        std::function<void()> last = std::move(finalizations_.back());
        finalizations_.pop_back();
        last();
    }
}

} // namespace grid
