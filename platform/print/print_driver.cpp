// The installed print driver, one per process.
#include "platform/print/print_driver.h"

#include "platform/rtl/exceptions.h"

namespace print {

namespace {

PrintDriver* installed = nullptr;

} // namespace

void SetPrintDriver(PrintDriver* driver) { installed = driver; }

PrintDriver& CurrentPrintDriver() {
    if (!installed)
        throw rtl::Exception("No user-interface driver is installed to answer the printer set-up or show a preview");
    return *installed;
}

} // namespace print
