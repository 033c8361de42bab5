// The server clock.
#include "platform/db/engine/server_clock.h"

#include "platform/db/engine/oracle_date.h"

#include <ctime>
#include <mutex>

namespace db {

namespace {

// Gives the fixed time when one is set, otherwise the system's local time in whole seconds; setter
// and reader both hold the mutex, since the fixed value is shared by the process's threads.
std::mutex clockMutex;
std::optional<rtl::TDateTime> fixedTime;

} // namespace

rtl::TDateTime ServerNow() {
    {
        std::lock_guard lock(clockMutex);
        if (fixedTime) return *fixedTime;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return rtl::EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           rtl::EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

void SetServerTime(std::optional<rtl::TDateTime> value) {
    std::lock_guard lock(clockMutex);
    // Passed through ToSeconds as it is stored, so ServerNow returns it as it stands.
    fixedTime = value ? std::optional<rtl::TDateTime>(ToSeconds(*value)) : std::nullopt;
}

} // namespace db
