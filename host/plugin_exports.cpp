// The plug-in's exported procedures, from the dynamic symbol table of its ELF file: only the file's header,
// its section headers and the dynamic symbol and string tables are read, not the whole library.
#include "host/plugin_exports.h"

#include "host/named_entries.h"
#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// The library's file, open for reading parts of it.
class ElfFile {
public:
    explicit ElfFile(const std::string& path) : path_(path), fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (fd_ < 0 || fstat(fd_, &status) != 0) {
            // Saved before close, which may change errno. The close is needed here because a
            // constructor that raises never reaches the destructor.
            const int error = errno;
            if (fd_ >= 0) close(fd_);
            throw rtl::EInOutError("Cannot read the plug-in " + path + ": " + std::strerror(error), error);
        }
        size_ = static_cast<uint64_t>(status.st_size);
    }
    ~ElfFile() { close(fd_); }
    // A copy would close the same descriptor a second time.
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    // `size` bytes from `offset`; a file that ends before them raises EInOutError.
    std::string Bytes(uint64_t offset, uint64_t size) const {
        // Compared by subtraction because offset + size could overflow. With a 100-byte file,
        // offset 90 and size 20, the 10 bytes left are too few and it raises.
        if (offset > size_ || size_ - offset < size)
            throw rtl::EInOutError("The plug-in " + path_ + " is not a complete ELF file");
        std::string bytes(size, '\0');
        uint64_t done = 0;
        while (done < size) {
            // pread may give fewer bytes than asked, so the loop goes on from `done`; 0 means the
            // file ended earlier than fstat said.
            const ssize_t n = pread(fd_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw rtl::EInOutError("Cannot read the plug-in " + path_ + ": " + std::strerror(errno), errno);
            if (n == 0) throw rtl::EInOutError("The plug-in " + path_ + " is not a complete ELF file");
            done += static_cast<uint64_t>(n);
        }
        return bytes;
    }

    // Copied out with memcpy, so the bytes need no alignment for T; T must be trivially copyable.
    template <typename T> T At(uint64_t offset) const {
        const std::string bytes = Bytes(offset, sizeof(T));
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    std::string path_;
    int fd_;
    uint64_t size_ = 0;
};

} // namespace

// Walks the section headers to the dynamic symbol table and keeps what follows the prefix in each
// matching function name. A file without section headers gives an empty list.
std::vector<std::string> ExportSuffixes(const std::string& libraryPath, std::string_view prefix) {
    const ElfFile file(libraryPath);
    const auto header = file.At<Elf64_Ehdr>(0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw rtl::EInOutError("The plug-in " + libraryPath + " is not a 64-bit ELF shared object");
    std::vector<std::string> suffixes;
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const auto section = file.At<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize);
        if (section.sh_type != SHT_DYNSYM) continue;
        // A symbol table's sh_link is the index of the section holding its names.
        const auto names = file.At<Elf64_Shdr>(header.e_shoff + section.sh_link * header.e_shentsize);
        const std::string symbols = file.Bytes(section.sh_offset, section.sh_size);
        const std::string strings = file.Bytes(names.sh_offset, names.sh_size);
        for (size_t s = 0; s < symbols.size() / sizeof(Elf64_Sym); ++s) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, symbols.data() + s * sizeof(Elf64_Sym), sizeof(Elf64_Sym));
            // Undefined symbols are imports, not exports. The st_name test also keeps the
            // subtraction below from wrapping.
            if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(symbol.st_info) != STT_FUNC ||
                symbol.st_name >= strings.size())
                continue;
            const char* start = strings.data() + symbol.st_name;
            // Bounded by the table's end, in case the last name has no terminator.
            const std::string_view name(start, strnlen(start, strings.size() - symbol.st_name));
            // The bare prefix is skipped, as its suffix would be empty; prefix "ex_" turns
            // "ex_abc" into "abc".
            if (name.starts_with(prefix) && name.size() > prefix.size())
                suffixes.emplace_back(name.substr(prefix.size()));
        }
    }
    // Sorted because BankExport shows this list in its error.
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

// The bank must match a suffix exactly, case included. RaiseUnknownName does not return, so no
// value is needed after it.
std::string BankExport(const std::string& libraryPath, std::string_view prefix, const std::string& bank,
                       const std::string& job) {
    const std::vector<std::string> banks = ExportSuffixes(libraryPath, prefix);
    if (std::find(banks.begin(), banks.end(), bank) != banks.end()) return std::string(prefix) + bank;
    RaiseUnknownName(job, "bank", bank, banks);
}

} // namespace host
