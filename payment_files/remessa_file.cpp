// Writing the remessa file, and putting it in place.
#include "payment_files/remessa_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/rtl/whole_file.h"
#include "platform/rtl/words.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace payment_files {

namespace {

// Records are written in blocks of about this size.
constexpr size_t kBlock = 64 * 1024;

std::string Motivo(int error) { return std::strerror(error); }

} // namespace

RemessaFile::~RemessaFile() {
    if (fd_ != -1) close(fd_);
}

void RemessaFile::Assign(std::string path) { path_ = std::move(path); }

void RemessaFile::Fail(const std::string& what, int error) {
    throw rtl::EInOutError("Não foi possível " + what + " o arquivo " + path_ + ": " + Motivo(error), error);
}

void RemessaFile::Rewrite() {
    if (fd_ != -1) close(fd_);
    pending_.clear();
    records_ = 0;
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ == -1) Fail("criar", errno);
}

void RemessaFile::Flush() {
    if (!rtl::WriteAllBytes(fd_, pending_)) Fail("gravar", errno);
    pending_.clear();
}

void RemessaFile::WriteRecord(const std::string& record) {
    if (fd_ == -1) Fail("gravar", EBADF);
    pending_ += rtl::IsAscii(record) ? record : rtl::Utf8ToCp1252(record);
    pending_ += "\r\n";
    ++records_;
    if (pending_.size() >= kBlock) Flush();
}

void RemessaFile::Close() {
    if (fd_ == -1) return;
    Flush();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) Fail("fechar", errno);
}

std::string RemessaFile::Discard() noexcept {
    if (fd_ != -1) close(fd_);
    fd_ = -1;
    pending_.clear();
    if (std::remove(path_.c_str()) == 0 || errno == ENOENT) return {};
    return Motivo(errno);
}

void SincronizaNoDisco(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd == -1 || fsync(fd) != 0) {
        const int error = errno;
        if (fd != -1) close(fd);
        throw rtl::EInOutError("Não foi possível gravar no disco " + path + ": " + Motivo(error), error);
    }
    close(fd);
}

void Renomeia(const std::string& de, const std::string& para) {
    if (std::rename(de.c_str(), para.c_str()) == 0) return;
    const int error = errno;
    throw rtl::EInOutError("Não foi possível renomear o arquivo " + de + " para " + para + ": " + Motivo(error), error);
}

void SincronizaPasta(const std::string& caminho) {
    const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
    SincronizaNoDisco(pasta.empty() ? std::string(".") : pasta.string());
}

} // namespace payment_files
