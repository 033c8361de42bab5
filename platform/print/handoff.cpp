// The printer hand-off: settings, the three ways to the printer, and temporary files for printer bytes and pages.
#include "platform/print/handoff.h"

#include "platform/print/page_pdf.h"
#include "platform/print/print_driver.h"
#include "platform/print/printer_folder.h"
#include "platform/print/spawn.h"
#include "platform/rtl/utf8_bytes.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace print {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = kPrinterCommandSetting;
constexpr const char* kDevice = kPrinterDeviceSetting;
constexpr const char* kFolder = kPrinterFolderSetting;
constexpr const char* kWait = kPrinterWaitSetting;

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

// A printer program or device copy still running at the bound, or ended by a signal, raised as the error that
// tells it; `said` is what the program wrote.
void RequireEnded(const std::string& what, const ProgramEnd& end, std::chrono::seconds wait,
                  const std::string& whereOutputGoes, const std::string& said) {
    if (end.running)
        throw EPrinterError(what + " had not ended after " + std::to_string(wait.count()) +
                            (wait.count() == 1 ? " second" : " seconds") + " (the setting " + kWait +
                            "); it was left to finish, so the printout may still come out" + whereOutputGoes);
    if (end.signalled)
        throw EPrinterError(what + " was ended by signal " + std::to_string(end.code) + " (" + strsignal(end.code) +
                            ")" + said);
}

// The file's bytes are written to the device by a child process, waited for as a printer program is.
void ToDevice(const std::string& path, const std::string& device, std::chrono::seconds wait) {
    const int input = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (input == -1) throw EPrinterError("The file " + path + " cannot be read for printing: " + Reason());
    // Opened without waiting so that a missing or busy device is reported at once.
    const int fd = open(device.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd == -1) {
        const std::string reason = Reason();
        close(input);
        throw EPrinterError("The printer device " + device + " cannot be opened: " + reason);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ProgramEnd end;
    try {
        end = CopyWithin(input, fd, wait);
    } catch (...) {
        close(input);
        close(fd);
        throw;
    }
    close(input);
    close(fd);
    const std::string what = "The copy to the printer device " + device;
    RequireEnded(what, end, wait, "", "");
    if (end.code != 0) throw EPrinterError(what + " failed: " + std::strerror(end.code));
}

// A new file in the temporary folder, open for writing (closed on exec); its path goes to `path`.
int CreateTemporary(const std::string& stem, const std::string& extension, std::string& path) {
    path = (fs::temp_directory_path() / (stem + "-XXXXXX" + extension)).string();
    const int fd = mkostemps(path.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (fd == -1) throw EPrinterError("No temporary file for printing can be made: " + Reason());
    return fd;
}

// A new empty file in the temporary folder; the path is returned.
std::string TemporaryFile(const std::string& extension) {
    std::string path;
    close(CreateTemporary("valmo-print", extension, path));
    return path;
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw EPrinterError("The temporary file " + path + " cannot be written: " + Reason());
}

// A temporary file whose hand-off failed: nobody will read it.
void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A temporary file the printer is done with; one that stays is named to the person, the hand-off stands.
void RemoveAfterHandOff(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error)
        CurrentPrintDriver().Warn("The printer's temporary file " + path + " could not be removed (" +
                                  error.message() + "); it may be deleted by hand");
}

// What a printer program writes to its standard output and error: a log of its own, so that the program
// holds none of this process's descriptors (a caller reading them is never kept waiting for it). A log that
// is not kept goes with the object.
class ProgramLog {
public:
    ProgramLog() : fd_(CreateTemporary("valmo-printer", ".log", path_)) {}
    ~ProgramLog() {
        close(fd_);
        if (!keep_) RemoveQuietly(path_);
    }
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    void Keep() { keep_ = true; }
    // What the program wrote, as ": TEXT" for its error (nothing when it wrote nothing): readable text without
    // the blanks and line ends around it, its last part when it is long. When that is not what it wrote, the
    // log is kept with the bytes as written, and named.
    std::string Said() {
        std::ifstream in(path_, std::ios::binary);
        std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t first = written.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        written = written.substr(first, written.find_last_not_of(" \t\r\n") - first + 1);
        constexpr size_t kMostShown = 2000;
        std::string shown = written;
        if (shown.size() > kMostShown) {
            size_t from = shown.size() - kMostShown;
            // A character cut at the start is left out whole.
            for (int k = 0; k < 3 && (static_cast<unsigned char>(shown[from]) & 0xC0) == 0x80; ++k)
                ++from;
            shown = "..." + shown.substr(from);
        }
        shown = rtl::ReadableText(shown);
        if (shown == written) return ": " + shown;
        Keep();
        return ": " + shown + "\n(its output, byte for byte, is kept in " + path_ + ")";
    }

private:
    std::string path_;
    int fd_;
    bool keep_ = false;
};

// A program that succeeded leaves no log: a log is kept only where the error names it.
void RequireSucceeded(const std::string& program, const ProgramEnd& end, std::chrono::seconds wait,
                      ProgramLog& log) {
    if (!end.running && !end.signalled && end.code == 0) return;
    const std::string what = "The printer program " + program;
    if (end.running) log.Keep(); // the program may still write to it
    const std::string said = end.running ? std::string() : log.Said();
    RequireEnded(what, end, wait, "; its output goes to " + log.Path(), said);
    throw EPrinterError(what + " ended with exit status " + std::to_string(end.code) + said);
}

// Runs the command on the file and waits for its end; a temporary file is removed once the program is done
// with it, also when the program outlives the wait.
void ToCommand(const std::string& path, const PrinterSetting& setting, bool temporary) {
    std::vector<std::string> argv = setting.command;
    argv.push_back(path);
    ProgramEnd end;
    std::optional<ProgramLog> log;
    try {
        log.emplace();
        end = RunWithin(argv, setting.wait, log->Fd(), temporary ? path : std::string());
    } catch (const EPrinterError& e) {
        if (temporary) RemoveQuietly(path);
        // Nobody chose the default: say how to choose a hand-off that works.
        if (setting.command != PrinterSetting().command) throw;
        throw EPrinterError(e.Message() + "; the settings " + kCommand + ", " + kDevice + " or " + kFolder +
                            " choose the printer hand-off");
    }
    if (temporary && !end.running) RemoveAfterHandOff(path);
    RequireSucceeded(setting.command[0], end, setting.wait, *log);
}

std::atomic<uint64_t> handOffsMade{0};
std::atomic<uint64_t> handOffsNotRecorded{0};

void HandOffTemporary(const std::string& path, const PrinterSetting& setting) {
    if (setting.kind == PrinterSetting::Kind::Command) {
        ToCommand(path, setting, true);
        ++handOffsMade;
        return;
    }
    try {
        HandOffFile(path, setting);
    } catch (...) {
        RemoveQuietly(path);
        throw;
    }
    RemoveAfterHandOff(path);
}

std::chrono::seconds WaitFrom(const rtl::Settings& settings) {
    if (!settings.Has(kWait)) return PrinterSetting().wait;
    const std::string text = settings.Value(kWait);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 1 || seconds > kMaxPrinterWait)
        throw EPrinterError(std::string("The setting ") + kWait + " must be a whole number of seconds from 1 to " +
                            std::to_string(kMaxPrinterWait) + ", not \"" + text + "\"");
    return std::chrono::seconds(seconds);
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
    s.wait = WaitFrom(settings);
    return s;
}

void HandOffFile(const std::string& path, const PrinterSetting& setting) {
    switch (setting.kind) {
    case PrinterSetting::Kind::Command:
        ToCommand(path, setting, false);
        break;
    case PrinterSetting::Kind::Device:
        ToDevice(path, setting.target, setting.wait);
        break;
    case PrinterSetting::Kind::Folder:
        CopyIntoPrinterFolder(path, setting.target);
        break;
    }
    ++handOffsMade;
}

void HandOffBytes(const std::string& bytes, const std::string& extension, const PrinterSetting& setting) {
    const std::string path = TemporaryFile(extension);
    try {
        WriteAll(path, bytes);
    } catch (...) {
        RemoveQuietly(path);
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
        RemoveQuietly(path);
        throw;
    }
    HandOffTemporary(path, setting);
}

uint64_t HandOffsMade() { return handOffsMade.load(); }

void HandOffNotRecorded() { ++handOffsNotRecorded; }

uint64_t HandOffsNotRecorded() { return handOffsNotRecorded.load(); }

} // namespace print
