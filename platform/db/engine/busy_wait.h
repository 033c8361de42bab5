// How long a statement waits for another session's write before the database is reported busy.
#pragma once

namespace db {

inline constexpr int kBusyTimeoutMilliseconds = 5000;

} // namespace db
