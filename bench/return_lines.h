// Lines of return files for the benchmarks: blank lines with texts at their positions, and a CNAB 240
// segment A detail that carries an item key.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace bench {

// A line of `width` blanks with the texts put at their 1-based positions.
inline std::string Line(int width, std::initializer_list<std::pair<int, std::string>> texts) {
    std::string line(static_cast<size_t>(width), ' ');
    for (const auto& [start, text] : texts)
        line.replace(static_cast<size_t>(start - 1), text.size(), text);
    return line;
}

inline std::string Digits(int width, int key) {
    std::string text = std::to_string(key);
    return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

inline std::string Cnab240Detail(int key) {
    return Line(240, {{1, "00100013"},
                      {14, "A"},
                      {21, "34101234500000001234560FORNECEDOR"},
                      {74, Digits(20, key)},
                      {94, "10012026"},
                      {155, "12012026000000000012345"},
                      {231, "00"}});
}

} // namespace bench
