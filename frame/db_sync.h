// The adoption of the host's open database connection by Database1.
#pragma once

#include "platform/db/handle.h"

namespace frame {

// Installs the error dialog as the exception handler, closes Database1 and its datasets, attaches the
// host's handle, reads (and deletes) the session rows as the new parameter list, and makes LANGUAGE the
// active translation language (1 when absent or not a number). A null handle, a dead one or one of
// another session is refused before any session row is read. The handle is borrowed, never closed.
void DBSync(db::HDBIDb handle);

} // namespace frame
