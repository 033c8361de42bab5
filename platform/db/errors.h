// Database errors: the Oracle-style text that people and the system's code read ("ORA-00942: table or
// view does not exist"), with the engine's own message kept beside it.
#pragma once

#include "platform/rtl/exceptions.h"

#include <string>
#include <string_view>

namespace db {

// ORA-00054: another session holds the database past the busy timeout.
inline constexpr int kResourceBusy = 54;

// The error of a cached update whose statement changed no row, or more than one.
inline constexpr const char* kUpdateFailed = "Update failed";

// Said inside the text of a failed read of the database file: the failed statement changed nothing.
inline constexpr const char* kNothingChanged = "; nothing was changed";

class EDBEngineError : public rtl::EDatabaseError {
public:
    explicit EDBEngineError(std::string message, int oracleCode = 0, std::string engineMessage = {})
        : EDatabaseError(std::move(message)), oracleCode_(oracleCode), engineMessage_(std::move(engineMessage)) {}
    // The ORA- number, 0 when the error has none.
    int OracleCode() const noexcept { return oracleCode_; }
    // SQLite's message when the error came from the engine, else empty.
    const std::string& EngineMessage() const noexcept { return engineMessage_; }
    const char* ClassName() const noexcept override { return "EDBEngineError"; }

private:
    int oracleCode_;
    std::string engineMessage_;
};

// "ORA-00942: table or view does not exist" from 942 and the text.
std::string OracleText(int code, std::string_view text);
[[noreturn]] void RaiseOracle(int code, std::string_view text);
// A failure of the layer itself (not of a statement): EDatabaseError with the text.
[[noreturn]] void DatabaseError(std::string_view text);

} // namespace db
