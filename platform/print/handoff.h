// The printer hand-off: printer text files and page sets reach the printer without a shell and without
// waiting for it, through the command, device or folder that the library's settings name.
//
// Settings (rtl::Settings, the file named by VALMO_SETTINGS); at most one of them may be given:
//   VALMO_PRINTER_COMMAND  a program and its arguments, blank-separated ("..." keeps blanks, "" is a quote);
//                          run directly with the file's path as its last argument, never through a shell
//   VALMO_PRINTER_DEVICE   a device (or any file) the file's bytes are copied to by a child process
//   VALMO_PRINTER_FOLDER   a folder the file is copied into under a name not yet taken there, written under a
//                          hidden name first so that a spooler watching the folder never sees it cut
// None given: the command "lp" (the system's print spooler).
#pragma once

#include "platform/print/page.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"

#include <string>
#include <vector>

namespace print {

inline constexpr const char* kPrinterCommandSetting = "VALMO_PRINTER_COMMAND";
inline constexpr const char* kPrinterDeviceSetting = "VALMO_PRINTER_DEVICE";
inline constexpr const char* kPrinterFolderSetting = "VALMO_PRINTER_FOLDER";
inline constexpr const char* kDefaultPrinterCommand = "lp";

// A hand-off that cannot start (no such program or device, a folder that cannot be written, bad settings).
class EPrinterError : public rtl::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EPrinterError"; }
};

struct PrinterSetting {
    enum class Kind { Command, Device, Folder };
    Kind kind = Kind::Command;
    std::vector<std::string> command = {kDefaultPrinterCommand};
    std::string target; // the device or the folder

    // Raises EPrinterError naming the settings when more than one is given or a command is empty.
    static PrinterSetting FromSettings(const rtl::Settings& settings);
    static PrinterSetting FromEnvironment() { return FromSettings(rtl::Settings::FromEnvironment()); }
};

// Hands the file to the printer and returns once the hand-off has started; the file stays where it is.
// Raises EPrinterError saying what could not start.
void HandOffFile(const std::string& path, const PrinterSetting& setting = PrinterSetting::FromEnvironment());
// Hands printer bytes over through a temporary file (extension such as ".txt").
void HandOffBytes(const std::string& bytes, const std::string& extension,
                  const PrinterSetting& setting = PrinterSetting::FromEnvironment());
// Hands the pages over as a PDF document; a set without pages hands nothing.
void HandOffPages(const PageSet& pages, const PrinterSetting& setting = PrinterSetting::FromEnvironment());

} // namespace print
