// The message of an expected error, so that a test asserts what a person would read and not only that
// something of the right class was raised.
#pragma once

#include "platform/rtl/exceptions.h"

#include <string>

namespace testsupport {

// The message of the E that running f raises; "no error" when it raises nothing. An exception of another
// class leaves the call, failing the test that expected an E.
template <typename E = rtl::Exception, typename F> std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return "no error";
}

} // namespace testsupport
