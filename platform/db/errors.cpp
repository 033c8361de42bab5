// Raising database errors.
#include "platform/db/errors.h"

#include <cstdio>

namespace db {

std::string OracleText(int code, std::string_view text) {
    char number[16];
    std::snprintf(number, sizeof number, "ORA-%05d: ", code);
    return number + std::string(text);
}

void RaiseOracle(int code, std::string_view text) { throw EDBEngineError(OracleText(code, text), code); }

void DatabaseError(std::string_view text) { throw rtl::EDatabaseError(std::string(text)); }

} // namespace db
