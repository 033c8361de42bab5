// The library's exported procedures with C linkage, as the host finds them by name. An argument "by
// reference" is a pointer to the host's variable holding the object. No export catches an exception: what
// a body raises (the silent abort included) reaches the host unchanged, and the first export called raises
// the error of the library's load when there was one.
#pragma once

#include "platform/db/handle.h"

// What each subsystem's export file declares its procedures with.
#define VALMO_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
// Adopts the host's open connection (first and third arguments ignored).
void DBSync(void* ignored, db::HDBIDb handle, void* ignoredToo);
// Releases the library-wide objects; a second call frees nothing more.
void LibExit();
}

namespace frame {
using DBSyncProc = void (*)(void*, db::HDBIDb, void*);
using LibExitProc = void (*)();
// A screen export: first argument ignored, the second says whether the screen is shown modally.
using ScreenProc = void (*)(void*, bool);
} // namespace frame
