// The export table's life-cycle entries.
#include "frame/exports.h"

#include "frame/db_sync.h"
#include "frame/library_objects.h"
#include "frame/load_error.h"

// Each entry raises a kept load error first, so its own work runs only when none is left.
VALMO_EXPORT void DBSync(void*, db::HDBIDb handle, void*) {
    frame::RaiseLoadError();
    frame::DBSync(handle);
}

VALMO_EXPORT void LibExit() {
    frame::RaiseLoadError();
    frame::LibExit();
}
