// Raising database errors.
#include "platform/db/errors.h"

#include <algorithm>
#include <cstdio>

namespace db {

// Builds the "ORA-" text and throws the exceptions that carry it, with RaiseOracle putting the
// number in both the message and the code.
std::string OracleText(int code, std::string_view text) {
    char number[16];
    std::snprintf(number, sizeof number, "ORA-%05d: ", code);
    return number + std::string(text);
}

void RaiseOracle(int code, std::string_view text) { throw EDBEngineError(OracleText(code, text), code); }

bool RaisedByTheDatabasesRules(std::string_view text) {
    // Five digits put the colon at position 9: "ORA-20001: x" passes, "ORA-00942: x" does not.
    if (text.size() < 10 || !text.starts_with("ORA-20") || text[9] != ':') return false;
    return std::all_of(text.begin() + 6, text.begin() + 9, [](char c) { return c >= '0' && c <= '9'; });
}

void DatabaseError(std::string_view text) { throw rtl::EDatabaseError(std::string(text)); }

} // namespace db
