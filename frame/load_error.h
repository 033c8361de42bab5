// The error of the library's load, which a shared object's load cannot raise: it is kept and raised by
// the first export that the host calls.
#pragma once

#include <exception>

namespace frame {

// Keeps the first error of the load (later ones are dropped: the first is what a person needs to act).
void KeepLoadError(std::exception_ptr error);
// Raises the kept error once, then forgets it; nothing when none is kept.
void RaiseLoadError();

} // namespace frame
