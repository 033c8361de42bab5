// The database server's clock, which SYSDATE reads. It is apart from the local clock (rtl::Now) because the
// system compares the two; tests fix it.
#pragma once

#include "platform/rtl/datetime.h"

#include <optional>

namespace db {

// The server's local date and time now, to the second.
rtl::TDateTime ServerNow();
// Fixes the server clock for the whole process; nullopt lets it run again.
void SetServerTime(std::optional<rtl::TDateTime> value);

} // namespace db
