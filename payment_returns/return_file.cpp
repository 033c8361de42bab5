// Reading return files into decoded lines and cutting fields out of them.
#include "payment_returns/return_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace payment_returns {

namespace {

// The characters of the bytes 0x80 to 0xFF as the run time decodes them; 0 where a byte does not give
// exactly one character.
const std::array<char32_t, 128>& HighBytes() {
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> chars{};
        for (size_t i = 0; i < chars.size(); ++i) {
            const std::u32string c = rtl::ToChars(rtl::Cp1252ToUtf8(std::string(1, static_cast<char>(0x80 + i))));
            chars[i] = c.size() == 1 ? c[0] : 0;
        }
        return chars;
    }();
    return table;
}

// The line's characters into out; false when a byte gives no single character (the line then takes the
// general decoding).
bool DecodeBytes(std::string_view bytes, std::u32string& out) {
    const std::array<char32_t, 128>& high = HighBytes();
    out.resize(bytes.size());
    char32_t* to = out.data();
    size_t i = 0;
    // Runs of ASCII, the bulk of a bank's file, eight bytes at a time.
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080ull) break;
#pragma GCC unroll 8
        for (size_t k = 0; k < 8; ++k) to[i + k] = static_cast<unsigned char>(bytes[i + k]);
    }
    for (; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        to[i] = b < 0x80 ? b : high[b - 0x80];
        if (to[i] == 0 && b != 0) return false;
    }
    return true;
}

} // namespace

ReturnFile::ReturnFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (in && std::filesystem::is_directory(path)) {
        in.close();
        errno = EISDIR;
    }
    if (!in.is_open()) {
        const int code = errno;
        throw rtl::EInOutError("Não foi possível abrir o arquivo de retorno \"" + path + "\": " + std::strerror(code),
                               code);
    }
    // A file of known size is read in one piece; anything else (a pipe) through the stream buffer.
    const std::streamoff size = in.seekg(0, std::ios::end) ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0 && in.seekg(0)) {
        bytes_.resize(static_cast<size_t>(size));
        in.read(bytes_.data(), size);
        bytes_.resize(static_cast<size_t>(in.gcount()));
    } else {
        in.clear();
        std::ostringstream read;
        read << in.rdbuf();
        bytes_ = std::move(read).str();
    }
    if (in.bad()) throw rtl::EInOutError("Erro ao ler o arquivo de retorno \"" + path + "\"", EIO);

    size_t start = 0;
    while (start < bytes_.size()) {
        size_t end = bytes_.find('\n', start);
        const size_t next = end == std::string::npos ? bytes_.size() : end + 1;
        if (end == std::string::npos) end = bytes_.size();
        if (end > start && bytes_[end - 1] == '\r') --end;
        lines_.emplace_back(start, end - start);
        start = next;
    }
}

const std::u32string& ReturnFile::Line(size_t index) {
    const auto [start, length] = lines_.at(index);
    const std::string_view bytes = std::string_view(bytes_).substr(start, length);
    if (!DecodeBytes(bytes, decoded_)) decoded_ = rtl::ToChars(rtl::Cp1252ToUtf8(bytes));
    return decoded_;
}

std::vector<std::u32string> ReadReturnLines(const std::string& path) {
    ReturnFile file(path);
    std::vector<std::u32string> lines;
    lines.reserve(file.LineCount());
    for (size_t i = 0; i < file.LineCount(); ++i) lines.push_back(file.Line(i));
    return lines;
}

std::string FieldAt(const std::u32string& line, int start, int width) {
    const size_t from = static_cast<size_t>(start - 1);
    if (from >= line.size() || width <= 0) return std::string();
    std::u32string_view field = std::u32string_view(line).substr(from, static_cast<size_t>(width));
    // Blanks and control characters are the characters up to U+0020, as the run time trims them.
    while (!field.empty() && field.front() <= U' ') field.remove_prefix(1);
    while (!field.empty() && field.back() <= U' ') field.remove_suffix(1);
    std::string text(field.size(), '\0');
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] >= 0x80) return rtl::FromChars(field);
        text[i] = static_cast<char>(field[i]);
    }
    return text;
}

} // namespace payment_returns
