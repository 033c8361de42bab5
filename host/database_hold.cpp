// The lock probe and the look at other processes' open files behind init --force.
#include "host/database_hold.h"

#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

namespace fs = std::filesystem;

// The engine's lock bytes (its pending, reserved and shared bytes), past the first gigabyte of the file.
constexpr off_t kLockBytesStart = 0x40000000;
constexpr off_t kLockBytesLength = 512;

bool IsNumber(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// Whether a process other than this one has a descriptor open on the file.
bool OpenInAnotherProcess(dev_t device, ino_t inode) {
    const std::string self = std::to_string(getpid());
    std::error_code error;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
        const std::string pid = process.path().filename().string();
        if (!IsNumber(pid) || pid == self) continue;
        std::error_code unreadable; // another user's process, or one that has ended
        for (const fs::directory_entry& descriptor : fs::directory_iterator(process.path() / "fd", unreadable)) {
            struct stat target {};
            if (stat(descriptor.path().c_str(), &target) == 0 && target.st_dev == device && target.st_ino == inode)
                return true;
        }
    }
    return false;
}

} // namespace

DatabaseHold::DatabaseHold(const std::string& file) {
    fd_ = open(file.c_str(), O_RDWR | O_CLOEXEC);
    struct stat identity {};
    if (fd_ == -1 || fstat(fd_, &identity) != 0) {
        const int error = errno;
        if (fd_ != -1) close(fd_);
        throw rtl::EInOutError("Cannot open the database file " + file + ": " + std::strerror(error), error);
    }
    device_ = identity.st_dev;
    inode_ = identity.st_ino;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockBytesStart;
    lock.l_len = kLockBytesLength;
    locked_ = fcntl(fd_, F_SETLK, &lock) == 0;
}

DatabaseHold::~DatabaseHold() {
    if (fd_ != -1) close(fd_);
}

bool DatabaseHold::Sole() const { return locked_ && !OpenInAnotherProcess(device_, inode_); }

} // namespace host
