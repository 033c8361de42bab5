// The printer hand-off: settings, the three ways to the printer, and temporary files for printer bytes and pages.
#include "platform/print/handoff.h"

#include "platform/print/page_pdf.h"
#include "platform/print/printer_folder.h"
#include "platform/print/spawn.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace print {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = kPrinterCommandSetting;
constexpr const char* kDevice = kPrinterDeviceSetting;
constexpr const char* kFolder = kPrinterFolderSetting;

// Blank-separated words; "..." keeps blanks and "" inside it is one quote.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size()) break;
        std::string word;
        bool quoted = false;
        for (; i < text.size() && (quoted || text[i] != ' '); ++i) {
            if (text[i] != '"') {
                word += text[i];
            } else if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                word += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string Reason() { return std::strerror(errno); }

void ToDevice(const std::string& path, const std::string& device) {
    // Opened here so that a missing or busy device is reported; the copy runs in a child process.
    const int fd = open(device.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd == -1) throw EPrinterError("The printer device " + device + " cannot be opened: " + Reason());
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    try {
        SpawnDetached({"cat"}, path, fd);
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
}

// A new file in the temporary folder holding the bytes; the path is returned.
std::string TemporaryFile(const std::string& extension) {
    std::string pattern = (fs::temp_directory_path() / ("valmo-print-XXXXXX" + extension)).string();
    const int fd = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd == -1) throw EPrinterError("No temporary file for printing can be made: " + Reason());
    close(fd);
    return pattern;
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw EPrinterError("The temporary file " + path + " cannot be written: " + Reason());
}

// Hands a temporary file over; it is removed once nothing needs it any more (a command reads it later).
void HandOffTemporary(const std::string& path, const PrinterSetting& setting) {
    try {
        HandOffFile(path, setting);
    } catch (...) {
        fs::remove(path);
        throw;
    }
    if (setting.kind != PrinterSetting::Kind::Command) fs::remove(path);
}

} // namespace

PrinterSetting PrinterSetting::FromSettings(const rtl::Settings& settings) {
    const int given = settings.Has(kCommand) + settings.Has(kDevice) + settings.Has(kFolder);
    if (given > 1)
        throw EPrinterError(std::string("Only one of the settings ") + kCommand + ", " + kDevice + " and " + kFolder +
                            " may be given");
    PrinterSetting s;
    if (settings.Has(kCommand)) {
        s.command = Words(settings.Value(kCommand));
        if (s.command.empty()) throw EPrinterError(std::string("The setting ") + kCommand + " names no program");
    } else if (settings.Has(kDevice)) {
        s.kind = Kind::Device;
        s.target = settings.Value(kDevice);
    } else if (settings.Has(kFolder)) {
        s.kind = Kind::Folder;
        s.target = settings.Value(kFolder);
    }
    if (s.kind != Kind::Command && s.target.empty())
        throw EPrinterError(std::string("The setting ") + (s.kind == Kind::Device ? kDevice : kFolder) + " is empty");
    return s;
}

void HandOffFile(const std::string& path, const PrinterSetting& setting) {
    switch (setting.kind) {
    case PrinterSetting::Kind::Command: {
        std::vector<std::string> argv = setting.command;
        argv.push_back(path);
        try {
            SpawnDetached(argv);
        } catch (const EPrinterError& e) {
            // Nobody chose the default: say how to choose a hand-off that works.
            if (setting.command != PrinterSetting().command) throw;
            throw EPrinterError(e.Message() + "; the settings " + kCommand + ", " + kDevice + " or " + kFolder +
                                " choose the printer hand-off");
        }
        break;
    }
    case PrinterSetting::Kind::Device:
        ToDevice(path, setting.target);
        break;
    case PrinterSetting::Kind::Folder:
        CopyIntoPrinterFolder(path, setting.target);
        break;
    }
}

void HandOffBytes(const std::string& bytes, const std::string& extension, const PrinterSetting& setting) {
    const std::string path = TemporaryFile(extension);
    try {
        WriteAll(path, bytes);
    } catch (...) {
        fs::remove(path);
        throw;
    }
    HandOffTemporary(path, setting);
}

void HandOffPages(const PageSet& pages, const PrinterSetting& setting) {
    if (pages.pages.empty()) return;
    const std::string path = TemporaryFile(".pdf");
    try {
        WritePdf(pages, path);
    } catch (...) {
        fs::remove(path);
        throw;
    }
    HandOffTemporary(path, setting);
}

} // namespace print
