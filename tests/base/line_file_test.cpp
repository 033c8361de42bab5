// Bank files as lines: ended by CR LF or LF, kept as their Windows-1252 bytes, read whole from a file or a pipe.
#include "base/line_file.h"
#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <thread>

namespace {

using namespace base;

// Each test its own file: CTest runs them side by side.
std::string WriteTemporary(const std::string& bytes, const std::string& name = "line_file_test.txt") {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> Lines(const std::string& path, LineEnds ends) {
    const LineFile file(path, "arquivo", ends);
    std::vector<std::string> lines;
    for (size_t i = 0; i < file.LineCount(); ++i)
        lines.emplace_back(file.Line(i));
    return lines;
}

TEST(LineFile, LinesEndByCrLfOrLfAndKeepTheirBytes) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\r\n\r\nB\n", {"A", "", "B"}},
        {"Jo\xe3o \x80\r\n", {"Jo\xe3o \x80"}},
        {"", {}},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Lines(WriteTemporary(bytes), LineEnds::CrLfOrLf), expected) << bytes;
    std::remove(WriteTemporary("").c_str());
}

// A remessa read back by its check: only CR LF ends a record, a lone CR or LF stays inside it.
TEST(LineFile, OnlyCrLfEndsARecordOfARemessa) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"No\rme\r\nB", {"No\rme", "B"}},
        {"A\nB\r", {"A\nB\r"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Lines(WriteTemporary(bytes, "line_file_remessa_test.txt"), LineEnds::CrLfOnly), expected) << bytes;
    std::remove(WriteTemporary("", "line_file_remessa_test.txt").c_str());
}

TEST(LineFile, APipeIsReadToItsEnd) {
    const std::string path = testing::TempDir() + "line_file_test.fifo";
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&path] { std::ofstream(path, std::ios::binary) << "A\r\nJo\xe3o\nC"; });
    const LineFile file(path, "arquivo de retorno");
    writer.join();
    std::remove(path.c_str());
    ASSERT_EQ(file.LineCount(), 3u);
    EXPECT_EQ(file.Line(0), "A");
    EXPECT_EQ(file.Line(1), "Jo\xe3o");
    EXPECT_EQ(file.Line(2), "C");
}

TEST(LineFile, MissingFileOrFolderIsAnInputOutputErrorNamingIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/remessa.rem", "No such file or directory"},
        {testing::TempDir(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            const LineFile file(path, "arquivo de remessa");
            ADD_FAILURE() << path << " was read";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "Não foi possível abrir o arquivo de remessa \"" + path + "\": " + reason);
        }
    }
}

} // namespace
