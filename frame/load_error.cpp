// The kept load error.
#include "frame/load_error.h"

namespace frame {

namespace {
// Keeps one exception in a slot built on first use, so another file's load-time initializer can
// fill it in any order.
std::exception_ptr& Kept() {
    static std::exception_ptr kept;
    return kept;
}
} // namespace

void KeepLoadError(std::exception_ptr error) {
    if (!Kept()) Kept() = std::move(error);
}

void RaiseLoadError() {
    if (!Kept()) return;
    std::exception_ptr error = std::move(Kept());
    Kept() = nullptr;
    std::rethrow_exception(error);
}

} // namespace frame
