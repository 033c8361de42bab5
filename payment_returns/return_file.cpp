// Reading return files into decoded lines and cutting fields out of them.
#include "payment_returns/return_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace payment_returns {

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
        lines.push_back(rtl::ToChars(rtl::Cp1252ToUtf8(std::string_view(text).substr(start, end - start))));
        start = next;
    }
    return lines;
}

std::string FieldAt(const std::u32string& line, int start, int width) {
    const size_t from = static_cast<size_t>(start - 1);
    if (from >= line.size() || width <= 0) return std::string();
    return rtl::Trim(rtl::FromChars(std::u32string_view(line).substr(from, static_cast<size_t>(width))));
}

} // namespace payment_returns
