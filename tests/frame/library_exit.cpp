// The test binary links the library and so is its host: like every host, it calls LibExit before the
// library unloads, so the grid components' unload report stays for a host that forgot it.
#include "frame/exports.h"
#include "platform/ui/driver.h"

namespace {

struct LibExitAtProcessEnd {
    ~LibExitAtProcessEnd() {
        try {
            LibExit();
        } catch (const std::exception& e) {
            ui::CurrentDriver().Report(std::string("LibExit failed: ") + e.what());
        }
    }
};

const LibExitAtProcessEnd libExitAtProcessEnd;

} // namespace
