// What the user-interface driver answers and shows for printing: the printer set-up and the preview of pages.
// The UI layer's driver implements it and installs itself; tests install their own scripted one.
#pragma once

#include "platform/print/page.h"

#include <string>

namespace print {

class PrintDriver {
public:
    virtual ~PrintDriver() = default;
    // The printer set-up dialog: true when the person confirms it.
    virtual bool PrinterSetup() = 0;
    // Shows a report's pages to the person (the host program writes them as a PDF file and says where).
    virtual void Preview(const PageSet& pages) = 0;
    // Tells the person of something left over that does not undo what was printed.
    virtual void Warn(const std::string& text) = 0;
};

// Installs the driver the printouts ask; not owned, null removes it.
void SetPrintDriver(PrintDriver* driver);
// The driver asked when none is installed (the user-interface layer's bridge); not owned.
void SetDefaultPrintDriver(PrintDriver* driver);
// The installed driver, else the default one; raises rtl::Exception when there is neither.
PrintDriver& CurrentPrintDriver();

} // namespace print
