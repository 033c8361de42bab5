// What the library does when it is loaded: the grid components' initializations, the library-wide
// objects and the short date format. An error cannot leave a load: it is kept for the first export.
#include "frame/library_objects.h"
#include "frame/load_error.h"
#include "platform/grid/units_loader.h"

namespace frame {

namespace {

struct LibraryLoad {
    LibraryLoad() {
        try {
            grid::UnitsLoader().Initialize();
            CreateLibraryObjects();
            LibraryFormatSettings().ShortDateFormat = "dd/mm/yyyy";
        } catch (...) {
            KeepLoadError(std::current_exception());
        }
    }
};

const LibraryLoad load;

} // namespace

} // namespace frame
