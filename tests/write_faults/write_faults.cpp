// A shared object that the fault-injection tests preload (LD_PRELOAD) into the host program: it counts the
// write-like calls of the process it was loaded into and fails the N-th one, or ends the process there, or
// holds it there until the test lets it go on.
//
// Environment:
//   VALMO_FAULT_AT      N, the 1-based call that fails; 0 or unset only counts. Or "CALL TEXT": the first
//                       call of that name whose WHAT contains TEXT
//   VALMO_FAULT_MODE    ENOSPC, EIO or EOPNOTSUPP (the call returns -1 with that errno), KILL (SIGKILL before
//                       the call) or PAUSE (the call waits, then runs: see VALMO_FAULT_FIFO)
//   VALMO_FAULT_REPORT  a file to which "hit N CALL WHAT" is appended when the fault is hit, "paused CALL WHAT"
//                       when the call waits, and "calls COUNT" when the process exits (WHAT is the path,
//                       " (folder)" after a folder's)
//   VALMO_FAULT_FIFO    the FIFO that a paused call opens for reading: the call runs once the test has opened
//                       it for writing and written to it or closed it
//   VALMO_FAULT_NTH     with VALMO_FAULT_AT "pread TEXT" or "read TEXT": the N-th read (pread, or read) of a
//                       file whose path contains TEXT fails (1 by default); with "fcntl TEXT" and PAUSE: the
//                       process waits before its N-th request of a write lock whose WHAT ("PATH F_WRLCK START",
//                       START the locked range's first byte) contains TEXT, holding no lock the request asks for.
//                       Reads and lock requests are never counted with the write-like calls
// The first process that loads the object owns it (VALMO_FAULT_OWNER): the programs it starts (a printer
// command) inherit the environment and count nothing. Writes to the standard streams are not counted.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<long> calls{0};
long faultAt = 0;
// The call named instead of a number: views of the environment, which need no construction (Start runs
// before the object's globals are constructed).
std::string_view faultCall, faultText;
long faultNth = 1;                // of the named calls that are not counted
int faultErrno = 0;               // 0: end the process
bool pause = false;
pid_t owner = 0;
const char* report = nullptr;
const char* fifo = nullptr;

template <typename F> F Real(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

void Report(const std::string& line) {
    if (!report) return;
    static const auto realOpen = Real<int (*)(const char*, int, ...)>("open");
    static const auto realWrite = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = realOpen(report, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd == -1) return;
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = realWrite(fd, text.data(), text.size());
    close(fd);
}

__attribute__((constructor)) void Start() {
    const char* ownerText = std::getenv("VALMO_FAULT_OWNER");
    if (ownerText && std::atol(ownerText) != getpid()) return;
    owner = getpid();
    setenv("VALMO_FAULT_OWNER", std::to_string(owner).c_str(), 1);
    const std::string_view at = std::getenv("VALMO_FAULT_AT") ? std::getenv("VALMO_FAULT_AT") : "";
    const size_t blank = at.find(' ');
    if (blank == std::string_view::npos) {
        faultAt = std::atol(at.data());
    } else {
        faultCall = at.substr(0, blank);
        faultText = at.substr(blank + 1);
    }
    if (const char* nth = std::getenv("VALMO_FAULT_NTH")) faultNth = std::atol(nth);
    const char* mode = std::getenv("VALMO_FAULT_MODE");
    const std::string m = mode ? mode : "";
    faultErrno = m == "ENOSPC" ? ENOSPC : m == "EIO" ? EIO : m == "EOPNOTSUPP" ? EOPNOTSUPP : 0;
    pause = m == "PAUSE";
    report = std::getenv("VALMO_FAULT_REPORT");
    fifo = std::getenv("VALMO_FAULT_FIFO");
}

__attribute__((destructor)) void Stop() {
    if (owner == getpid()) Report("calls " + std::to_string(calls.load()));
}

// Whether the call is the one of VALMO_FAULT_AT: by its number, or the first that matches its name and text.
bool Chosen(long n, const char* call, const std::string& what) {
    if (faultCall.empty()) return n == faultAt;
    static bool met = false;
    if (met || faultCall != call || what.find(faultText) == std::string::npos) return false;
    met = true;
    return true;
}

// Waits until the test has opened the FIFO for writing and written to it or closed it.
void Hold(const char* call, const std::string& what) {
    Report(std::string("paused ") + call + " " + what);
    static const auto realOpen = Real<int (*)(const char*, int, ...)>("open");
    const int fd = fifo ? realOpen(fifo, O_RDONLY | O_CLOEXEC) : -1;
    if (fd == -1) return;
    char byte;
    [[maybe_unused]] const ssize_t got = read(fd, &byte, 1);
    close(fd);
}

// True when this call is the one that fails (errno set); a call that ends the process does not return; a
// paused call runs once the test lets it.
bool Fails(const char* call, const std::string& what) {
    if (owner == 0 || owner != getpid()) return false;
    const long n = ++calls;
    if (!Chosen(n, call, what)) return false;
    if (pause) {
        Hold(call, what);
        return false;
    }
    Report("hit " + std::to_string(n) + " " + call + " " + what);
    if (faultErrno == 0) raise(SIGKILL);
    errno = faultErrno;
    return true;
}

// True for the VALMO_FAULT_NTH call of the name whose WHAT contains the text of VALMO_FAULT_AT (a call that is
// not counted with the write-like calls).
bool NthNamed(const char* call, const std::string& what) {
    if (owner == 0 || owner != getpid() || faultCall != call || what.find(faultText) == std::string::npos)
        return false;
    static std::atomic<long> matched{0};
    return ++matched == faultNth;
}

// True when this read (pread or read) is the one named to fail (errno set).
bool ReadFails(const char* call, const std::string& what) {
    if (!NthNamed(call, what)) return false;
    Report("hit " + std::to_string(faultNth) + " " + call + " " + what);
    errno = faultErrno;
    return true;
}

// The file behind the descriptor, and whether it is a folder (a folder's sync).
std::string Fd(int fd) {
    char path[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    struct stat info {};
    const bool folder = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    return (n > 0 ? std::string(path, static_cast<size_t>(n)) : "fd " + std::to_string(fd)) + (folder ? " (folder)" : "");
}

bool Counted(int fd) { return fd > STDERR_FILENO; }

// Holds a request of a write lock when it is the one named, before it is made.
void HoldAtNamedWriteLock(int fd, int command, const void* argument) {
    const bool locks = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
    if (!pause || !locks || static_cast<const struct flock*>(argument)->l_type != F_WRLCK) return;
    const std::string what =
        Fd(fd) + " F_WRLCK " + std::to_string(static_cast<const struct flock*>(argument)->l_start);
    if (NthNamed("fcntl", what)) Hold("fcntl", what);
}

bool Writes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }

bool Writes(const char* mode) { return mode && std::strpbrk(mode, "wa+") != nullptr; }

mode_t ModeArgument(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

#define VALMO_FAULT_OPEN(name)                                                                                 \
    extern "C" int name(const char* path, int flags, ...) {                                                    \
        va_list args;                                                                                          \
        va_start(args, flags);                                                                                 \
        const mode_t mode = ModeArgument(flags, args);                                                         \
        va_end(args);                                                                                          \
        if (Writes(flags) && Fails(#name, path)) return -1;                                                    \
        static const auto real = Real<int (*)(const char*, int, ...)>(#name);                                  \
        return real(path, flags, mode);                                                                        \
    }
VALMO_FAULT_OPEN(open)
VALMO_FAULT_OPEN(open64)

#define VALMO_FAULT_OPENAT(name)                                                                               \
    extern "C" int name(int dir, const char* path, int flags, ...) {                                           \
        va_list args;                                                                                          \
        va_start(args, flags);                                                                                 \
        const mode_t mode = ModeArgument(flags, args);                                                         \
        va_end(args);                                                                                          \
        if (Writes(flags) && Fails(#name, path)) return -1;                                                    \
        static const auto real = Real<int (*)(int, const char*, int, ...)>(#name);                             \
        return real(dir, path, flags, mode);                                                                   \
    }
VALMO_FAULT_OPENAT(openat)
VALMO_FAULT_OPENAT(openat64)

#define VALMO_FAULT_CREAT(name)                                                                                \
    extern "C" int name(const char* path, mode_t mode) {                                                       \
        if (Fails(#name, path)) return -1;                                                                     \
        static const auto real = Real<int (*)(const char*, mode_t)>(#name);                                    \
        return real(path, mode);                                                                               \
    }
VALMO_FAULT_CREAT(creat)
VALMO_FAULT_CREAT(creat64)

#define VALMO_FAULT_FOPEN(name)                                                                                \
    extern "C" FILE* name(const char* path, const char* mode) {                                                \
        if (Writes(mode) && Fails(#name, path)) return nullptr;                                                \
        static const auto real = Real<FILE* (*)(const char*, const char*)>(#name);                             \
        return real(path, mode);                                                                               \
    }
VALMO_FAULT_FOPEN(fopen)
VALMO_FAULT_FOPEN(fopen64)

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (Counted(fd) && Fails("write", Fd(fd))) return -1;
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, buffer, size);
}

extern "C" ssize_t writev(int fd, const iovec* vector, int count) {
    if (Counted(fd) && Fails("writev", Fd(fd))) return -1;
    static const auto real = Real<ssize_t (*)(int, const iovec*, int)>("writev");
    return real(fd, vector, count);
}

#define VALMO_FAULT_PREAD(name)                                                                                \
    extern "C" ssize_t name(int fd, void* buffer, size_t size, off_t offset) {                                 \
        if (Counted(fd) && faultCall == "pread" && ReadFails("pread", Fd(fd))) return -1;                      \
        static const auto real = Real<ssize_t (*)(int, void*, size_t, off_t)>(#name);                          \
        return real(fd, buffer, size, offset);                                                                 \
    }
VALMO_FAULT_PREAD(pread)
VALMO_FAULT_PREAD(pread64)

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    if (Counted(fd) && faultCall == "read" && ReadFails("read", Fd(fd))) return -1;
    static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
    return real(fd, buffer, size);
}

// A request of a lock on a range of the file, and the other commands, passed on.
#define VALMO_FAULT_FCNTL(name)                                                                                \
    extern "C" int name(int fd, int command, ...) {                                                            \
        va_list args;                                                                                          \
        va_start(args, command);                                                                               \
        void* argument = va_arg(args, void*);                                                                  \
        va_end(args);                                                                                          \
        HoldAtNamedWriteLock(fd, command, argument);                                                           \
        static const auto real = Real<int (*)(int, int, ...)>(#name);                                          \
        return real(fd, command, argument);                                                                    \
    }
VALMO_FAULT_FCNTL(fcntl)
VALMO_FAULT_FCNTL(fcntl64)

#define VALMO_FAULT_PWRITE(name)                                                                               \
    extern "C" ssize_t name(int fd, const void* buffer, size_t size, off_t offset) {                           \
        if (Counted(fd) && Fails(#name, Fd(fd))) return -1;                                                    \
        static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>(#name);                    \
        return real(fd, buffer, size, offset);                                                                 \
    }
VALMO_FAULT_PWRITE(pwrite)
VALMO_FAULT_PWRITE(pwrite64)

#define VALMO_FAULT_PWRITEV(name)                                                                              \
    extern "C" ssize_t name(int fd, const iovec* vector, int count, off_t offset) {                            \
        if (Counted(fd) && Fails(#name, Fd(fd))) return -1;                                                    \
        static const auto real = Real<ssize_t (*)(int, const iovec*, int, off_t)>(#name);                      \
        return real(fd, vector, count, offset);                                                                \
    }
VALMO_FAULT_PWRITEV(pwritev)
VALMO_FAULT_PWRITEV(pwritev64)

#define VALMO_FAULT_FTRUNCATE(name)                                                                            \
    extern "C" int name(int fd, off_t length) noexcept {                                                       \
        if (Fails(#name, Fd(fd))) return -1;                                                                   \
        static const auto real = Real<int (*)(int, off_t)>(#name);                                             \
        return real(fd, length);                                                                               \
    }
VALMO_FAULT_FTRUNCATE(ftruncate)
VALMO_FAULT_FTRUNCATE(ftruncate64)

#define VALMO_FAULT_SYNC(name)                                                                                 \
    extern "C" int name(int fd) {                                                                              \
        if (Fails(#name, Fd(fd))) return -1;                                                                   \
        static const auto real = Real<int (*)(int)>(#name);                                                    \
        return real(fd);                                                                                       \
    }
VALMO_FAULT_SYNC(fsync)
VALMO_FAULT_SYNC(fdatasync)

extern "C" int rename(const char* from, const char* to) noexcept {
    if (Fails("rename", std::string(from) + " " + to)) return -1;
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    if (Fails("renameat", std::string(from) + " " + to)) return -1;
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDir, from, toDir, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
    if (Fails("renameat2", std::string(from) + " " + to)) return -1;
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (Fails("link", std::string(from) + " " + to)) return -1;
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept {
    if (Fails("linkat", std::string(from) + " " + to)) return -1;
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromDir, from, toDir, to, flags);
}

#define VALMO_FAULT_PATH(name)                                                                                 \
    extern "C" int name(const char* path) noexcept {                                                           \
        if (Fails(#name, path)) return -1;                                                                     \
        static const auto real = Real<int (*)(const char*)>(#name);                                            \
        return real(path);                                                                                     \
    }
VALMO_FAULT_PATH(unlink)
VALMO_FAULT_PATH(remove)

extern "C" int unlinkat(int dir, const char* path, int flags) noexcept {
    if (Fails("unlinkat", path)) return -1;
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

extern "C" ssize_t sendfile(int out, int in, off_t* offset, size_t count) noexcept {
    if (Counted(out) && Fails("sendfile", Fd(out))) return -1;
    static const auto real = Real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return real(out, in, offset, count);
}

extern "C" ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count,
                                   unsigned flags) {
    if (Counted(out) && Fails("copy_file_range", Fd(out))) return -1;
    static const auto real = Real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return real(in, inOffset, out, outOffset, count, flags);
}
