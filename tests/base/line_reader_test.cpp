// Bank files as lines: ended by CR LF or LF, kept as their Windows-1252 bytes, counted and then given one by
// one from a file in chunks of any size, or from a pipe held whole.
#include "base/line_reader.h"
#include "platform/rtl/exceptions.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

namespace {

using namespace base;

// Each test its own file, as CTest runs them side by side, and each process its own, as another checkout's
// run may share the temporary folder.
std::string Temporary(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "-" + name; }

std::string WriteTemporary(const std::string& bytes, const std::string& name = "line_reader_test.txt") {
    const std::string path = Temporary(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The lines the reader has still to give.
std::vector<std::string> Given(LineReader& file) {
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = file.NextLine())
        lines.emplace_back(*line);
    return lines;
}

std::vector<std::string> Lines(const std::string& path, LineEnds ends) {
    LineReader file(path, "arquivo", ends);
    return Given(file);
}

// A FIFO at `name` that a thread writes the bytes to while a reader opens it; gone with its writer.
struct Pipe {
    Pipe(const std::string& name, const std::string& bytes) : path(Temporary(name)) {
        std::remove(path.c_str());
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        writer = std::thread([this, bytes] { std::ofstream(path, std::ios::binary) << bytes; });
    }
    ~Pipe() {
        writer.join();
        std::remove(path.c_str());
    }
    const std::string path;
    std::thread writer;
};

// The lines a pipe gives of the bytes.
std::vector<std::string> PipedLines(const std::string& bytes, LineEnds ends, std::optional<size_t> width = {}) {
    const Pipe pipe("line_reader_piped_test.fifo", bytes);
    LineReader file(pipe.path, "arquivo", ends, LineReader::kChunkSize, width);
    return Given(file);
}

TEST(LineReader, LinesEndByCrLfOrLfAndKeepTheirBytes) {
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
TEST(LineReader, OnlyCrLfEndsARecordOfARemessa) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"No\rme\r\nB", {"No\rme", "B"}},
        {"A\nB\r", {"A\nB\r"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Lines(WriteTemporary(bytes, "line_reader_remessa_test.txt"), LineEnds::CrLfOnly), expected) << bytes;
    std::remove(WriteTemporary("", "line_reader_remessa_test.txt").c_str());
}

// The count pass and the line pass cut the file alike whatever the chunk, and a pipe as a file: a CR LF split
// between two chunks ends its line, a CR that no LF follows stays in its line. Empty lines in a row, which the
// count keeps as their number (a pipe holds the first of them alone), are given one by one, LF and CR LF mixed;
// a line of a lone CR, or of a CR before a CR LF, is none of them. A rewind gives the same lines again.
TEST(LineReader, EveryChunkSizeGivesTheLinesItCounted) {
    struct Case {
        std::string bytes;
        LineEnds ends;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> sixEmpty(6, "");
    const Case cases[] = {
        {"AB\r\nCD\r\n", LineEnds::CrLfOrLf, {"AB", "CD"}},
        {"AB\nC\r", LineEnds::CrLfOrLf, {"AB", "C"}},
        {"A\r\r\nB\r", LineEnds::CrLfOnly, {"A\r", "B\r"}},
        {"\r\n\r\nABCDEFG", LineEnds::CrLfOnly, {"", "", "ABCDEFG"}},
        {"A\n\rB\r\n", LineEnds::CrLfOnly, {"A\n\rB"}},
        {"\n\n\n\n\n\n", LineEnds::CrLfOrLf, sixEmpty},
        {"\r\n\n\r\n\r\n\n\n", LineEnds::CrLfOrLf, sixEmpty},
        {"A\n\nB\n\n\n\nC", LineEnds::CrLfOrLf, {"A", "", "B", "", "", "", "C"}},
        {"A\r\n\r\n\r\nB\r\n\r\n", LineEnds::CrLfOrLf, {"A", "", "", "B", ""}},
        {"A\n\n\n\r", LineEnds::CrLfOrLf, {"A", "", "", ""}},
        {"A\n\n\r\r\n\n\n", LineEnds::CrLfOrLf, {"A", "", "\r", "", ""}},
        {"\r\n\r\n\n\r\n\r\nB\r\n", LineEnds::CrLfOnly, {"", "", "\n", "", "B"}},
        {"A\r\n\r\n\r\n\r\n", LineEnds::CrLfOnly, {"A", "", "", ""}},
    };
    for (const auto& [bytes, ends, lines] : cases) {
        for (const size_t chunkSize : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, LineReader::kChunkSize}) {
            LineReader file(WriteTemporary(bytes, "line_reader_chunk_test.txt"), "arquivo", ends, chunkSize);
            EXPECT_EQ(file.LineCount(), lines.size()) << bytes << " in chunks of " << chunkSize;
            EXPECT_EQ(Given(file), lines) << bytes << " in chunks of " << chunkSize;
            file.Rewind();
            EXPECT_EQ(Given(file), lines) << bytes << " in chunks of " << chunkSize << ", rewound";
        }
        const Pipe pipe("line_reader_chunk_test.fifo", bytes);
        LineReader piped(pipe.path, "arquivo", ends);
        EXPECT_EQ(piped.LineCount(), lines.size()) << bytes << " from a pipe";
        EXPECT_EQ(Given(piped), lines) << bytes << " from a pipe";
        piped.Rewind();
        EXPECT_EQ(Given(piped), lines) << bytes << " from a pipe, rewound";
    }
    std::remove(WriteTemporary("", "line_reader_chunk_test.txt").c_str());
}

// The first line's check gets the line as it is given, at once, whatever the chunk it ends in, from a file and
// from a pipe; a file without lines is not checked.
TEST(LineReader, TheFirstLineIsCheckedAsItIsGiven) {
    const std::string blanks(100, ' ');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ABCD\r\nEFGH\r\n", {"ABCD"}},
        {"\n\n\nEFGH", {""}},
        {"\r\nEFGH", {""}},
        {"AB\r", {"AB"}},
        {"ABCD" + blanks + "\r\nEFGH\r\n", {"ABCD  "}},
        {"ABCD" + blanks + "X\r\n", {"ABCD  "}},
        {"ABCDX\r\n", {"ABCDX"}},
        {"", {}},
    };
    for (const auto& [bytes, checked] : cases) {
        std::vector<std::string> seen;
        const LineReader::FirstLineCheck check = [&](std::string_view line) { seen.emplace_back(line); };
        for (const size_t chunkSize : {size_t{1}, size_t{3}, LineReader::kChunkSize}) {
            seen.clear();
            LineReader file(WriteTemporary(bytes, "line_reader_first_test.txt"), "arquivo", LineEnds::CrLfOrLf,
                            chunkSize, 4, check);
            EXPECT_EQ(seen, checked) << bytes << " in chunks of " << chunkSize;
            EXPECT_EQ(file.NextLine(), checked.empty() ? std::nullopt : std::optional<std::string_view>(checked[0]))
                << bytes << " in chunks of " << chunkSize;
        }
        if (bytes.empty()) continue; // a writer that writes nothing may be gone before the FIFO is read
        seen.clear();
        const Pipe pipe("line_reader_first_test.fifo", bytes);
        const LineReader piped(pipe.path, "arquivo", LineEnds::CrLfOrLf, LineReader::kChunkSize, 4, check);
        EXPECT_EQ(seen, checked) << bytes << " from a pipe";
    }
    std::remove(WriteTemporary("", "line_reader_first_test.txt").c_str());
}

// A check that refuses the first line ends the reading there: a pipe of 64 MB of empty lines is not read to its
// end, its writer stopped by the reader's close.
TEST(LineReader, AFirstLineRefusedEndsTheReadingBeforeTheRestIsRead) {
    const std::string path = Temporary("line_reader_refused_test.fifo");
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const auto ignored = std::signal(SIGPIPE, SIG_IGN);
    bool stopped = false;
    std::thread writer([&] {
        const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string lines(1 << 20, '\n');
        for (int megabyte = 0; fd >= 0 && megabyte < 64 && !stopped; ++megabyte)
            for (size_t at = 0; at < lines.size() && !stopped;) {
                const ssize_t n = write(fd, lines.data() + at, lines.size() - at);
                stopped = n < 0 && errno == EPIPE;
                at += n > 0 ? static_cast<size_t>(n) : 0;
            }
        if (fd >= 0) close(fd);
    });
    EXPECT_EQ(testsupport::ErrorOf<rtl::Exception>([&] {
                  const LineReader file(path, "arquivo de retorno", LineEnds::CrLfOrLf, LineReader::kChunkSize, 240,
                                        [](std::string_view line) {
                                            if (line.empty()) throw rtl::Exception("vazia");
                                        });
              }),
              "vazia");
    writer.join();
    std::signal(SIGPIPE, ignored);
    EXPECT_TRUE(stopped);
    std::remove(path.c_str());
}

// A file written again after its lines were counted, before they are given or before they are given again,
// is an error naming it rather than lines read wrong, also for a reader that stops before the end.
TEST(LineReader, AFileThatChangesAfterItsCountIsAnError) {
    struct Case {
        std::string before, after;
        size_t chunkSize, calls; // the lines asked for
    };
    const Case cases[] = {
        {"A\r\nB\r\nC\r\n", "A\r\nB\r\n", 2, 3},                      // a line fewer: the file ends first
        {"A\r\nB\r\n", "A\r\nB\r\nC\r\n", 2, 2},                      // a line more, after the last counted one
        {"A\r\nB\r\n", "A\r\nB\r\nC\r\n", LineReader::kChunkSize, 1}, // a line more, in the first chunk read
        {"A\nB\n", "AB\r\n", 2, 2},                                   // as many bytes, a line fewer
        {"AB\r\n", "A\nB\n", LineReader::kChunkSize, 1},              // as many bytes, a line more
        {"A\r\nB\r\n", "A\r\nBC\r\n", 2, 2},                          // as many lines, a byte more
        {"AB\r\nC\r\n", "A\r\nB\r\n", 2, 2},                          // as many lines, a byte fewer
        {"", "A", LineReader::kChunkSize, 1},                         // an empty file written
        {"A\r\nB\r\nC\r\n", "A##B\r\nC\r\n", LineReader::kChunkSize, 1}, // lines 1 and 2 joined, as many bytes
        {"A\r\nB\r\nC\r\n", "A\r\nB##C\r\n", 2, 2},                       // lines 2 and 3 joined, as many bytes
        {"AB\r\nCD\r\n", "A\r\nBCD\r\n", 3, 1}, // as many bytes and lines, the first line shorter
        {"A\r\nBCD\r\n", "AB\r\nCD\r\n", 3, 1}, // as many bytes and lines, the first line longer
        // Empty lines in a row, which the count keeps as their number and where the last one ends.
        {"A\n\n\n\nB\n", "A\n\nX\n\nB\n", 2, 2},                       // a character among them
        {"A\r\n\r\n\r\nB\r\n", "A\r\n\r\n\n\nB\r\n", LineReader::kChunkSize, 2}, // as many bytes, a line more
        {"A\n\n\n\nB\n", "A\n\n\r\nB\n", 3, 2},                       // as many bytes, a line fewer
        {"A\n\n\n\n", "A\n\n\n", 2, 2},                                 // the file ends among them
        {"A\n\n\n", "A\n\n\nB", 2, 3},                                   // a line written after them
    };
    const std::string path = Temporary("line_reader_changed_test.txt");
    for (const Case& c : cases)
        for (const bool rewound : {false, true}) {
            WriteTemporary(c.before, "line_reader_changed_test.txt");
            LineReader file(path, "arquivo de retorno", LineEnds::CrLfOrLf, c.chunkSize);
            if (rewound) Given(file);
            WriteTemporary(c.after, "line_reader_changed_test.txt");
            if (rewound) file.Rewind();
            EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] {
                          for (size_t call = 0; call < c.calls; ++call)
                              file.NextLine();
                      }),
                      "O arquivo de retorno \"" + path + "\" mudou durante a leitura")
                << c.before << " -> " << c.after << " in chunks of " << c.chunkSize << (rewound ? ", rewound" : "");
        }
    std::remove(path.c_str());
}

// A file cut short after its count ends inside a line: the lines before the cut are given, the cut one never
// is, whatever the chunk; the error comes in its place.
TEST(LineReader, ALineCutShortIsNeverGiven) {
    const std::string path = Temporary("line_reader_cut_test.txt");
    for (const size_t chunkSize : {size_t{2}, size_t{5}, LineReader::kChunkSize})
        for (const char* cut : {"A\r\nBB", "A\r\nBBBB\r", "A\r\n"}) {
            WriteTemporary("A\r\nBBBB\r\nC\r\n", "line_reader_cut_test.txt");
            LineReader file(path, "arquivo de retorno", LineEnds::CrLfOrLf, chunkSize);
            WriteTemporary(cut, "line_reader_cut_test.txt");
            std::vector<std::string> given;
            EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] {
                          while (const std::optional<std::string_view> line = file.NextLine())
                              given.emplace_back(*line);
                      }),
                      "O arquivo de retorno \"" + path + "\" mudou durante a leitura")
                << cut << " in chunks of " << chunkSize;
            EXPECT_EQ(given, std::vector<std::string>{"A"}) << cut << " in chunks of " << chunkSize;
        }
    std::remove(path.c_str());
}

// Whether a file was saved in UTF-8 (every byte above 127 part of a valid sequence, at least one) and the first
// line that holds such a byte, whatever the chunk a sequence or a line end is split by.
TEST(LineReader, TellsAFileSavedInUtf8AndTheFirstLineWithAByteAbove127) {
    struct Case {
        std::string bytes;
        LineEnds ends;
        bool utf8;
        size_t line;
    };
    const Case cases[] = {
        {"A\r\nMETAL\xC3\x9A" "RGICA\r\n", LineEnds::CrLfOrLf, true, 2},
        {"A\r\nMETAL\xDA" "RGICA\r\n", LineEnds::CrLfOrLf, false, 2}, // Windows-1252: 0xDA and a letter
        {"ABC\r\nD", LineEnds::CrLfOrLf, false, 0},
        {"\xC3\x9A\r\nJo\xE3o\r\n", LineEnds::CrLfOrLf, false, 1}, // a sequence, then a byte of none
        {"A\n\n\xF0\x9F\x98\x80", LineEnds::CrLfOrLf, true, 3},       // four bytes, in a last line without its end
        {"A\rB\r\n\xEF\xBF\xBD\r\n", LineEnds::CrLfOnly, true, 2},
        {"A\xC3", LineEnds::CrLfOrLf, false, 1},            // a sequence cut by the end of the file
        {"\xC3\r\n\x9A", LineEnds::CrLfOrLf, false, 1},     // cut by a line end
        {"\xC0\x80", LineEnds::CrLfOrLf, false, 1},         // overlong
        {"\xE0\x9F\xBF", LineEnds::CrLfOrLf, false, 1},     // overlong
        {"\xED\xA0\x80", LineEnds::CrLfOrLf, false, 1},     // a surrogate
        {"\xF4\x90\x80\x80", LineEnds::CrLfOrLf, false, 1}, // past U+10FFFF
        {"\xF5\x80\x80\x80", LineEnds::CrLfOrLf, false, 1},
    };
    for (const Case& c : cases)
        for (const size_t chunkSize : {size_t{1}, size_t{2}, size_t{3}, LineReader::kChunkSize}) {
            const LineReader file(WriteTemporary(c.bytes, "line_reader_utf8_test.txt"), "arquivo", c.ends, chunkSize);
            EXPECT_EQ(file.InUtf8(), c.utf8) << c.bytes << " in chunks of " << chunkSize;
            EXPECT_EQ(file.FirstLineAbove127(), c.line) << c.bytes << " in chunks of " << chunkSize;
        }
    std::remove(WriteTemporary("", "line_reader_utf8_test.txt").c_str());
}

// The bytes below 128 are passed over several at a time: a byte above 127 at any place of those runs, a
// sequence split where a run or a chunk ends, and a run that ends the file give the same verdict.
TEST(LineReader, TellsAFileSavedInUtf8WhereverItsBytesAbove127Stand) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"\xC3\x9A", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xDA" "R", false},                                   // Windows-1252
        {"\xC3", false},                                       // cut by a run or by the end of the file
        {"\xE0\x9F\xBF", false},                               // overlong
        {"\xC3\x9A" + std::string(40, '0') + "\xDA", false}, // a sequence, a run, then a byte of none
    };
    for (const Case& c : cases)
        for (size_t before = 0; before <= 65; ++before)
            for (const size_t after : {0, 1, 31, 32, 33})
                for (const size_t chunkSize : {size_t{3}, size_t{32}, size_t{40}, LineReader::kChunkSize}) {
                    const std::string bytes = "A\r\n" + std::string(before, 'x') + c.bytes + std::string(after, 'y');
                    const LineReader file(WriteTemporary(bytes, "line_reader_utf8_runs_test.txt"), "arquivo",
                                          LineEnds::CrLfOrLf, chunkSize);
                    EXPECT_EQ(file.InUtf8(), c.utf8) << bytes << " in chunks of " << chunkSize;
                    EXPECT_EQ(file.FirstLineAbove127(), 2u) << bytes << " in chunks of " << chunkSize;
                }
    std::remove(WriteTemporary("", "line_reader_utf8_runs_test.txt").c_str());
}

TEST(LineReader, APipeIsReadToItsEnd) {
    const Pipe pipe("line_reader_test.fifo", "A\r\nJo\xe3o\nC");
    LineReader file(pipe.path, "arquivo de retorno");
    ASSERT_EQ(file.LineCount(), 3u);
    EXPECT_FALSE(file.InUtf8());
    EXPECT_EQ(file.FirstLineAbove127(), 2u);
    EXPECT_EQ(file.NextLine(), "A");
    EXPECT_EQ(file.NextLine(), "Jo\xe3o");
    EXPECT_EQ(file.NextLine(), "C");
}

// A pipe cannot be read twice: held whole, it is given again from there.
TEST(LineReader, APipeIsGivenAgainAfterARewind) {
    const Pipe pipe("line_reader_rewind_test.fifo", "A\r\nB\nC\r");
    LineReader file(pipe.path, "arquivo de remessa", LineEnds::CrLfOnly);
    const std::vector<std::string> lines = {"A", "B\nC\r"};
    EXPECT_EQ(Given(file), lines);
    file.Rewind();
    EXPECT_EQ(Given(file), lines);
}

// With a record width of 4 a line is held to 6 bytes (the record and a CR LF): blanks past them are passed over,
// and a line with more than blanks past the width that runs longer is cut there, the last line counted, so that
// the rest of the file is never read. Lines within the 6 bytes are given whole, whatever they hold.
TEST(LineReader, ALineIsHeldToTheRecordWidthAndACrLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        std::optional<size_t> cut; // the cut line has more characters than this
    };
    const std::string blanks(100, ' ');
    const Case cases[] = {
        {"ABCD\r\nEFGH\n", {"ABCD", "EFGH"}, std::nullopt},
        {"ABCDX\r\nEFGH\r\n", {"ABCDX", "EFGH"}, std::nullopt},
        {"ABCDXY\r\n", {"ABCDXY"}, std::nullopt},
        {"ABCD" + blanks + "\r\nEFGH\r\n", {"ABCD  ", "EFGH"}, std::nullopt},
        {"ABCD" + blanks + "\r", {"ABCD  "}, std::nullopt},
        {"ABCDXYZ\r\nEFGH\r\n", {"ABCDXY"}, 6},
        {"ABCDXY\r\r\n", {"ABCDXY"}, 6},
        {"ABCD" + blanks + "X\r\nEFGH\r\n", {"ABCD  "}, 104},
        {"EF\nABCD" + std::string(1000, '\0'), {"EF", std::string("ABCD\0\0", 6)}, 6},
    };
    for (const auto& [bytes, lines, cut] : cases)
        for (const size_t chunkSize : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{7}, LineReader::kChunkSize}) {
            LineReader file(WriteTemporary(bytes, "line_reader_width_test.txt"), "arquivo", LineEnds::CrLfOrLf,
                            chunkSize, 4);
            EXPECT_EQ(file.LineCount(), lines.size()) << bytes << " in chunks of " << chunkSize;
            EXPECT_EQ(file.CutLength(), cut) << bytes << " in chunks of " << chunkSize;
            EXPECT_EQ(Given(file), lines) << bytes << " in chunks of " << chunkSize;
            file.Rewind();
            EXPECT_EQ(Given(file), lines) << bytes << " in chunks of " << chunkSize << ", rewound";
        }
    std::remove(WriteTemporary("", "line_reader_width_test.txt").c_str());
}

// A pipe, which holds a line only to the record width and a CR LF, gives the lines a file gives: a line one or
// two over its exact length, one longer the bytes held, its blanks past them left out whatever its line end.
TEST(LineReader, APipeGivesTheLinesAFileGivesPastTheRecordWidth) {
    const std::string blanks(100, ' ');
    const std::string cases[] = {
        "ABCD\r\nEFGH\n",
        "ABCDX\r\nEF",
        "ABCD  \r\nEF  \n",
        "ABCD   \nEF   \r\n",
        "ABCD  \r\r\n",
        "ABCD" + blanks + "\r\nEFGH\r\n",
        "ABCD" + blanks + "\nEFGH" + blanks,
        "ABCD" + blanks + "\r\n\n\n" + blanks + "\r\n",
        "ABCDXY" + blanks + "\r\nEF",
        "ABCDXYZ\r\nEFGH\r\n",
        "ABCD" + blanks + "X\r\nEFGH\r\n",
    };
    for (const std::string& bytes : cases) {
        LineReader file(WriteTemporary(bytes, "line_reader_piped_width_test.txt"), "arquivo", LineEnds::CrLfOrLf,
                        LineReader::kChunkSize, 4);
        EXPECT_EQ(PipedLines(bytes, LineEnds::CrLfOrLf, 4), Given(file)) << bytes;
    }
    std::remove(WriteTemporary("", "line_reader_piped_width_test.txt").c_str());
}

// A pipe or a device is read only up to the line it cuts, which ends a device that never ends; its blanks past
// the bytes held are not given.
TEST(LineReader, ADeviceOrAPipeIsReadUpToTheLineItCuts) {
    LineReader zeros("/dev/zero", "arquivo de retorno", LineEnds::CrLfOrLf, LineReader::kChunkSize, 240);
    EXPECT_EQ(zeros.LineCount(), 1u);
    EXPECT_EQ(zeros.CutLength(), 242u);
    EXPECT_EQ(Given(zeros), std::vector<std::string>{std::string(242, '\0')});

    const Pipe pipe("line_reader_width_test.fifo", "ABCD" + std::string(50, ' ') + "\nABCD" + std::string(50, 'X'));
    LineReader file(pipe.path, "arquivo de retorno", LineEnds::CrLfOrLf, LineReader::kChunkSize, 4);
    EXPECT_EQ(file.CutLength(), 6u);
    EXPECT_EQ(Given(file), (std::vector<std::string>{"ABCD  ", "ABCDXX"}));
}

// The blanks passed over are read again with the line: a character written among them, or a line end, since the
// count is a change of the file.
TEST(LineReader, ALineWhoseBlanksPassedOverChangedIsAnError) {
    for (const char written : {'X', '\n'}) {
        const std::string path =
            WriteTemporary("ABCD" + std::string(100, ' ') + "\r\nEFGH\r\n", "line_reader_width_change_test.txt");
        LineReader file(path, "arquivo de retorno", LineEnds::CrLfOrLf, 16, 4);
        std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).seekp(60).put(written);
        EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] { file.NextLine(); }),
                  "O arquivo de retorno \"" + path + "\" mudou durante a leitura")
            << written;
        std::remove(path.c_str());
    }
}

TEST(LineReader, MissingFileOrFolderIsAnInputOutputErrorNamingIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/remessa.rem", "No such file or directory"},
        {testing::TempDir(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            const LineReader file(path, "arquivo de remessa");
            ADD_FAILURE() << path << " was read";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "Não foi possível abrir o arquivo de remessa \"" + path + "\": " + reason);
        }
    }
}

} // namespace
