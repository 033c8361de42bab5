// The installed print driver, one per process.
#include "platform/print/print_driver.h"

#include "platform/rtl/exceptions.h"

namespace print {

namespace {

// Two non-owning, process-wide slots back every lookup: the installed driver wins and the fallback
// answers otherwise, so passing null to SetPrintDriver brings the fallback back into use.
PrintDriver* installed = nullptr;
PrintDriver* fallback = nullptr;

} // namespace

void SetPrintDriver(PrintDriver* driver) { installed = driver; }
void SetDefaultPrintDriver(PrintDriver* driver) { fallback = driver; }

PrintDriver& CurrentPrintDriver() {
    if (installed) return *installed;
    if (fallback) return *fallback;
    throw rtl::Exception("No user-interface driver is installed to answer the printer set-up or show a preview");
}

} // namespace print
