// Writing the remessa file, and putting it in place.
#include "payment_files/remessa_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_placing.h"
#include "platform/rtl/text.h"
#include "platform/rtl/whole_file.h"
#include "platform/rtl/words.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace payment_files {

namespace {

// Records are written in blocks of about this size.
constexpr size_t kBlock = 64 * 1024;

std::string Motivo(int error) { return std::strerror(error); }

[[noreturn]] void FalhaAoRenomear(const std::string& de, const std::string& para, int error) {
    throw rtl::EInOutError("Não foi possível renomear o arquivo " + de + " para " + para + ": " + Motivo(error), error);
}

// A bare name has no parent path, and an empty string cannot be opened as a folder: "A.REM" gives
// ".", "/x/A.REM" gives "/x".
std::string PastaDe(const std::string& path) {
    const std::filesystem::path pasta = std::filesystem::path(path).parent_path();
    return pasta.empty() ? std::string(".") : pasta.string();
}

} // namespace

// Pending records are dropped here, not written: a writer must call Close to keep them or Discard
// to delete the file.
RemessaFile::~RemessaFile() {
    if (fd_ != -1) close(fd_);
    Release();
}

void RemessaFile::Assign(std::string path) { path_ = std::move(path); }

void RemessaFile::Fail(const std::string& what, int error) {
    throw rtl::EInOutError("Não foi possível " + what + " o arquivo " + path_ + ": " + Motivo(error), error);
}

void RemessaFile::CreateLocked() {
    if (fd_ != -1) close(fd_);
    fd_ = -1;
    // With the old lock gone first, a failed creation leaves `lock_` at -1, and Discard then
    // leaves alone the file that already has the name.
    Release();
    pending_.clear();
    records_ = 0;
    // A file without a name, locked before the name is given to it: no other run ever sees it unlocked.
    const int fd = open(PastaDe(path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // These errors mean that the kernel or the file system does not support O_TMPFILE; any other
    // one is a real failure.
    if (fd == -1 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        CreateNamed();
        return;
    }
    if (fd == -1) Fail("criar", errno);
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    // linkat never replaces an existing name, so of two runs choosing the same path one gets
    // EEXIST. After a failure, closing the descriptor is enough, as the file has no name to
    // remove.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        close(fd);
        Fail("criar", error);
    }
    Own(fd);
}

void RemessaFile::CreateNamed() {
    // Created and locked under a name of its own, then linked under the path, which fails when it exists.
    std::string vizinho;
    const int fd = rtl::CreateWorkingFile(PastaDe(path_), std::filesystem::path(path_).filename().string(), vizinho,
                                          0666);
    if (fd == -1) Fail("criar", errno);
    const bool nomeado = flock(fd, LOCK_EX | LOCK_NB) == 0 && link(vizinho.c_str(), path_.c_str()) == 0;
    const int error = errno;
    // Removed on success too: the file then lives on under `path_` alone, and its lock, held by
    // the open file and not by a name, is unaffected.
    unlink(vizinho.c_str());
    if (!nomeado) {
        close(fd);
        Fail("criar", error);
    }
    Own(fd);
}

void RemessaFile::Own(int fd) {
    // A duplicated descriptor shares the flock of the original. Close can therefore close `fd_`
    // while `lock_` keeps the file locked through the check and the rename, until Release.
    lock_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock_ != -1) {
        fd_ = fd;
        return;
    }
    const int error = errno;
    // The file already has its final path here, so it is unlinked before the close gives up the
    // lock; otherwise an empty file would keep the name taken.
    unlink(path_.c_str());
    close(fd);
    Fail("criar", error);
}

void RemessaFile::Flush() {
    if (!rtl::WriteAllBytes(fd_, pending_)) Fail("gravar", errno);
    pending_.clear();
}

void RemessaFile::WriteRecord(const std::string& record) {
    if (fd_ == -1) Fail("gravar", EBADF);
    // ASCII has the same bytes in both encodings and needs no conversion. If the conversion
    // raises, the record is neither appended nor counted.
    pending_ += rtl::IsAscii(record) ? record : rtl::Utf8ToCp1252(record);
    pending_ += "\r\n";
    ++records_;
    // Tested after a whole record is added: with 500-character ASCII records, 502 bytes each with
    // CR LF, the first write comes at the 131st (65,762 bytes against 65,536).
    if (pending_.size() >= kBlock) Flush();
}

void RemessaFile::Close() {
    if (fd_ == -1) return;
    // If this raises, `fd_` is still open, and Discard can close and delete the file.
    Flush();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) Fail("fechar", errno);
}

std::string RemessaFile::Discard() noexcept {
    if (fd_ != -1) close(fd_);
    fd_ = -1;
    pending_.clear();
    // A file this run did not create is another's.
    if (lock_ == -1) return {};
    // Deleted while still locked, so no other run can take it for an abandoned file in between; a
    // file already gone counts as deleted.
    const std::string motivo = std::remove(path_.c_str()) == 0 || errno == ENOENT ? std::string() : Motivo(errno);
    Release();
    return motivo;
}

void RemessaFile::Release() noexcept {
    if (lock_ != -1) close(lock_);
    lock_ = -1;
}

// The lock taken for the test ends with the close, so the answer holds only for that moment;
// RemoveLargado tests again under its own lock.
Ocupacao OcupacaoDe(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) return errno == ENOENT ? Ocupacao::Ausente : Ocupacao::EmGravacao;
    const bool livre = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return livre ? Ocupacao::Largado : Ocupacao::EmGravacao;
}

bool EntradaExiste(const std::string& path) {
    struct stat entrada{};
    if (lstat(path.c_str(), &entrada) == 0) return true;
    if (errno == ENOENT) return false;
    const int error = errno;
    throw rtl::EInOutError("Não foi possível consultar o arquivo " + path + ": " + Motivo(error), error);
}

void RemoveLargado(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) return;
    // Under its lock the name must still name the file locked: another run may have replaced it meanwhile.
    struct stat aberto{};
    struct stat nomeado{};
    const bool largado = flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &aberto) == 0 &&
                         stat(path.c_str(), &nomeado) == 0 && aberto.st_dev == nomeado.st_dev &&
                         aberto.st_ino == nomeado.st_ino;
    // The unlink happens before the close releases the lock. A file that is locked or was replaced
    // gives 0 and is left without an error.
    const int error = largado && unlink(path.c_str()) != 0 ? errno : 0;
    close(fd);
    if (error != 0)
        throw rtl::EInOutError("Não foi possível remover o arquivo " + path +
                                   ", deixado por uma gravação interrompida: " + Motivo(error),
                               error);
}

void SincronizaNoDisco(const std::string& path) {
    // fsync acts on the file, not on the descriptor that wrote it, so a new read-only one serves
    // after Close, and it also works for a folder.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd == -1 || fsync(fd) != 0) {
        const int error = errno;
        if (fd != -1) close(fd);
        throw rtl::EInOutError("Não foi possível gravar no disco " + path + ": " + Motivo(error), error);
    }
    close(fd);
}

void Renomeia(const std::string& de, const std::string& para) {
    if (std::rename(de.c_str(), para.c_str()) != 0) FalhaAoRenomear(de, para, errno);
}

void RenomeiaSemSubstituir(const std::string& de, const std::string& para) {
    if (!rtl::RenameWithoutReplacing(de, para)) FalhaAoRenomear(de, para, errno);
}

void SincronizaPasta(const std::string& caminho) { SincronizaNoDisco(PastaDe(caminho)); }

} // namespace payment_files
