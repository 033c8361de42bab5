// Reading return files into decoded lines and cutting fields out of them.
#include "payment_returns/return_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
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

std::u32string Decode(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return std::u32string(bytes.begin(), bytes.end());
    const std::array<char32_t, 128>& high = HighBytes();
    std::u32string line(bytes.size(), U' ');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        line[i] = b < 0x80 ? b : high[b - 0x80];
        if (line[i] == 0 && b != 0) return rtl::ToChars(rtl::Cp1252ToUtf8(bytes));
    }
    return line;
}

} // namespace

std::vector<std::u32string> ReadReturnLines(const std::string& path) {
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
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw rtl::EInOutError("Erro ao ler o arquivo de retorno \"" + path + "\"", EIO);
    const std::string text = bytes.str();

    std::vector<std::u32string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(Decode(std::string_view(text).substr(start, end - start)));
        start = next;
    }
    return lines;
}

std::string FieldAt(const std::u32string& line, int start, int width) {
    const size_t from = static_cast<size_t>(start - 1);
    if (from >= line.size() || width <= 0) return std::string();
    std::u32string_view field = std::u32string_view(line).substr(from, static_cast<size_t>(width));
    // Blanks and control characters are the characters up to U+0020, as the run time trims them.
    while (!field.empty() && field.front() <= U' ') field.remove_prefix(1);
    while (!field.empty() && field.back() <= U' ') field.remove_suffix(1);
    if (std::any_of(field.begin(), field.end(), [](char32_t c) { return c >= 0x80; })) return rtl::FromChars(field);
    return std::string(field.begin(), field.end());
}

} // namespace payment_returns
