// The printer hand-off: printer text files and page sets reach the printer without a shell, through the
// command, device or folder that the library's settings name. A command or a device copy is waited for until
// it ends (a spooler ends once it has queued the job), for a bounded time, never for the printer itself.
//
// Settings (rtl::Settings, the file named by VALMO_SETTINGS); at most one of them may be given:
//   VALMO_PRINTER_COMMAND  a program and its arguments, blank-separated ("..." keeps blanks, "" is a quote);
//                          run directly with the file's path as its last argument, never through a shell; its
//                          standard output and error go to a log of its own in the temporary folder, never to
//                          this process's, and what it wrote is told as readable text when it fails
//   VALMO_PRINTER_DEVICE   a device (or any file) the file's bytes are copied to by a child process of this
//                          one, which runs no program
//   VALMO_PRINTER_FOLDER   a folder the file is copied into under a name not yet taken there, written under a
//                          hidden name first so that a spooler watching the folder never sees it cut
// None given: the command "lp" (the system's print spooler).
//   VALMO_PRINTER_TIMEOUT  the seconds a command or a device copy is waited for (default 60)
#pragma once

#include "platform/print/page.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace print {

inline constexpr const char* kPrinterCommandSetting = "VALMO_PRINTER_COMMAND";
inline constexpr const char* kPrinterDeviceSetting = "VALMO_PRINTER_DEVICE";
inline constexpr const char* kPrinterFolderSetting = "VALMO_PRINTER_FOLDER";
inline constexpr const char* kPrinterWaitSetting = "VALMO_PRINTER_TIMEOUT";
inline constexpr const char* kDefaultPrinterCommand = "lp";
inline constexpr int kDefaultPrinterWait = 60;
inline constexpr int kMaxPrinterWait = 86400;

// A failed hand-off: it cannot start (no such program or device, a folder that cannot be written, bad
// settings), or the command or device copy ended with a failure or was still running when the wait ended.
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
    std::chrono::seconds wait{kDefaultPrinterWait}; // for a command or a device copy to end

    // Raises EPrinterError naming the settings when more than one is given, a command is empty or the wait is
    // not a whole number of seconds in range.
    static PrinterSetting FromSettings(const rtl::Settings& settings);
    static PrinterSetting FromEnvironment() { return FromSettings(rtl::Settings::FromEnvironment()); }
};

// Hands the file to the printer: a command or a device copy has ended with success, a folder holds the whole
// copy. The file stays where it is. Raises EPrinterError saying what failed (with what a failed command wrote,
// as readable text; its log, with the bytes as written, is kept and named when they differ); a command or
// copy still running at the bound is left to finish, and the message names the command's log.
void HandOffFile(const std::string& path, const PrinterSetting& setting = PrinterSetting::FromEnvironment());
// Hands printer bytes over through a temporary file (extension such as ".txt"), removed once the printer is
// done with it; one that cannot be removed is named to the person as a warning, and the hand-off stands.
void HandOffBytes(const std::string& bytes, const std::string& extension,
                  const PrinterSetting& setting = PrinterSetting::FromEnvironment());
// Hands the pages over as a PDF document; a set without pages hands nothing.
void HandOffPages(const PageSet& pages, const PrinterSetting& setting = PrinterSetting::FromEnvironment());

// The hand-offs of this process that succeeded so far, so that a caller can tell whether anything went to
// the printer while its work ran.
uint64_t HandOffsMade();
// Told by the code that records a printout once it was handed off, when that recording failed (its error names
// what was not recorded); counted, so that a caller can tell whether a printout went to the printer unrecorded.
void HandOffNotRecorded();
uint64_t HandOffsNotRecorded();

} // namespace print
