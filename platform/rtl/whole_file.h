// Reading and writing a file's bytes in one piece, with every short read or write and every error seen.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The file's bytes. Raises EInOutError with the errno when the file cannot be opened or read to its end; the
// message is `what` + " " + path + ": " + the reason.
std::string ReadWholeFile(const std::string& path, std::string_view what = "Cannot read the file");
// Writes all the bytes to the descriptor; false (errno set) when a write fails.
bool WriteAllBytes(int fd, std::string_view bytes);

} // namespace rtl
