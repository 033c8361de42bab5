// Exception classes shared by the host, the library and the platform layers.
#pragma once

#include <exception>
#include <string>

namespace rtl {

// Base of every error the system raises; carries the text a person reads.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }
    // Name of the class, kept for technical information in error reports.
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // Set by the code that met the error after part of its action was committed or handed off, and whose message
    // says so: the error stopped that action, whatever its kind.
    void SetPartDone() noexcept { partDone_ = true; }
    bool PartDone() const noexcept { return partDone_; }

private:
    std::string message_;
    bool partDone_ = false;
};

#define VALMO_EXCEPTION_CLASS(Name, Base)                                        \
    class Name : public Base {                                                   \
    public:                                                                      \
        using Base::Base;                                                        \
        const char* ClassName() const noexcept override { return #Name; }        \
    }

// The silent abort: ends a refused action; handlers drop it without showing it.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EAbort"; }
};

VALMO_EXCEPTION_CLASS(EDatabaseError, Exception);
VALMO_EXCEPTION_CLASS(EConvertError, Exception);

// Input/output failure with the operating system's error code (0 when none applies).
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int errorCode = 0)
        : Exception(std::move(message)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }
    const char* ClassName() const noexcept override { return "EInOutError"; }

private:
    int errorCode_;
};

// Raises the silent abort.
[[noreturn]] void Abort();

} // namespace rtl
