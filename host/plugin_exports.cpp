// The plug-in's exported procedures, from the dynamic symbol table of its ELF file.
#include "host/plugin_exports.h"

#include "host/named_entries.h"
#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>

namespace host {

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rtl::EInOutError("Cannot read the plug-in " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename T> T At(const std::string& bytes, size_t offset, const std::string& path) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        throw rtl::EInOutError("The plug-in " + path + " is not a complete ELF file");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

} // namespace

std::vector<std::string> ExportSuffixes(const std::string& libraryPath, std::string_view prefix) {
    const std::string bytes = FileBytes(libraryPath);
    const auto header = At<Elf64_Ehdr>(bytes, 0, libraryPath);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw rtl::EInOutError("The plug-in " + libraryPath + " is not a 64-bit ELF shared object");
    std::vector<std::string> suffixes;
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const auto section = At<Elf64_Shdr>(bytes, header.e_shoff + i * header.e_shentsize, libraryPath);
        if (section.sh_type != SHT_DYNSYM) continue;
        const auto names = At<Elf64_Shdr>(bytes, header.e_shoff + section.sh_link * header.e_shentsize, libraryPath);
        for (size_t s = 0; s < section.sh_size / sizeof(Elf64_Sym); ++s) {
            const auto symbol = At<Elf64_Sym>(bytes, section.sh_offset + s * sizeof(Elf64_Sym), libraryPath);
            if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(symbol.st_info) != STT_FUNC ||
                symbol.st_name >= names.sh_size)
                continue;
            const size_t start = names.sh_offset + symbol.st_name;
            const std::string_view name(bytes.data() + start, strnlen(bytes.data() + start, bytes.size() - start));
            if (name.starts_with(prefix) && name.size() > prefix.size())
                suffixes.emplace_back(name.substr(prefix.size()));
        }
    }
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

std::string BankExport(const std::string& libraryPath, std::string_view prefix, const std::string& bank,
                       const std::string& job) {
    const std::vector<std::string> banks = ExportSuffixes(libraryPath, prefix);
    if (std::find(banks.begin(), banks.end(), bank) != banks.end()) return std::string(prefix) + bank;
    RaiseUnknownName(job, "bank", bank, banks);
}

} // namespace host
