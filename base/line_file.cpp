// Reading bank files into lines.
#include "base/line_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace base {

LineFile::LineFile(const std::string& path, const std::string& description) {
    std::ifstream in(path, std::ios::binary);
    if (in && std::filesystem::is_directory(path)) {
        in.close();
        errno = EISDIR;
    }
    if (!in.is_open()) {
        const int code = errno;
        throw rtl::EInOutError("Não foi possível abrir o " + description + " \"" + path + "\": " + std::strerror(code),
                               code);
    }
    // A file of known size is read in one piece, into storage nothing fills first; anything else (a pipe)
    // through the stream buffer.
    const std::streamoff size = in.seekg(0, std::ios::end) ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0 && in.seekg(0)) {
        bytes_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size));
        in.read(bytes_.get(), size);
        size_ = static_cast<size_t>(in.gcount());
    } else {
        in.clear();
        std::ostringstream read;
        read << in.rdbuf();
        const std::string text = std::move(read).str();
        bytes_ = std::make_unique_for_overwrite<char[]>(text.size());
        std::memcpy(bytes_.get(), text.data(), text.size());
        size_ = text.size();
    }
    if (in.bad()) throw rtl::EInOutError("Erro ao ler o " + description + " \"" + path + "\"", EIO);

    const std::string_view bytes(bytes_.get(), size_);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        if (end > start && bytes[end - 1] == '\r') --end;
        lines_.emplace_back(start, end - start);
        start = next;
    }
}

std::string_view LineFile::Line(size_t index) const {
    const auto [start, length] = lines_.at(index);
    return std::string_view(bytes_.get() + start, length);
}

std::vector<std::u32string> DecodedLines(const std::string& path, const std::string& description) {
    const LineFile file(path, description);
    std::vector<std::u32string> lines;
    lines.reserve(file.LineCount());
    for (size_t i = 0; i < file.LineCount(); ++i)
        lines.push_back(rtl::ToChars(rtl::Cp1252ToUtf8(file.Line(i))));
    return lines;
}

} // namespace base
