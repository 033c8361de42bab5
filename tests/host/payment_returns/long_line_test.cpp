// A return line is not read past the layout's record and a CR LF when it holds more than blanks past the
// record: a file without line ends, or a device that never ends, is refused at once, its line given as "mais de
// N" characters; the lines within that bound, and a record followed by blanks, read as they always did.
#include "tests/host/payment_returns/return_of_remessa.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::PaidRemessa;
using hosttest::PrintedRows;
using hosttest::ProgramRun;
using hosttest::ReturnOfRemessa;
using hosttest::RunHost;

class LongLine : public hosttest::HostProgramOnDemo {
protected:
    ProgramRun Return(const std::string& bank, const std::string& path) const {
        return RunHost("--db " + file + " return " + bank + " " + path);
    }

    // The reading stopped at the 1-based line with the message of a line longer than the record.
    static void ExpectStopped(const ProgramRun& run, const std::string& path, size_t line, const std::string& length,
                              int width) {
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("[error] Arquivo de retorno \"" + path + "\", linha " + std::to_string(line) +
                                  ": a linha tem " + length + " caracteres e o registro deste layout tem " +
                                  std::to_string(width) +
                                  "; o arquivo é de outro layout, foi gravado em outra codificação (UTF-8) ou suas "
                                  "linhas não terminam em CR LF\n"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
    }
};

// A file of 4 MB without a line end (as `truncate -s` makes it) and /dev/zero, for each layout's width. Guards
// the line read whole before its length was tested (1 GB held for a file of 1 GB) and /dev/zero read without end.
TEST_F(LongLine, AFileWithoutLineEndsIsRefusedAtItsRecordAndACrLf) {
    struct Case {
        const char* bank;
        int width;
    };
    const Case cases[] = {{"cnab240", 240}, {"hsbc", 240}, {"bradesco", 500}, {"safra", 400}, {"unibanco", 500}};
    const std::string big = Write("big.ret", "");
    std::filesystem::resize_file(big, 4 << 20);
    for (const Case& c : cases) {
        for (const std::string& path : {big, std::string("/dev/zero")}) {
            SCOPED_TRACE(std::string(c.bank) + " " + path);
            const ProgramRun run = Return(c.bank, path);
            ExpectStopped(run, path, 1, "mais de " + std::to_string(c.width + 2), c.width);
            EXPECT_TRUE(PrintedRows(run.output).empty()) << run.output;
        }
    }
}

// The verdicts on a return's lines within the bound are as they were: records of exactly the layout's width read
// to the end, one followed by a megabyte of blanks reads as the record alone, one a character too long stops the
// reading with its length, and a line without end after good lines stops it there; the rows before it stay.
TEST_F(LongLine, LinesWithinTheBoundReadAsTheyDidAndALongLineLaterStopsTheReadingThere) {
    const std::vector<std::string> lines =
        hosttest::CrLfLines(ReturnOfRemessa("brasil", PaidRemessa(file, folder / "brasil", "brasil", 15)));
    ASSERT_GT(lines.size(), 6u);
    const size_t changed = 4; // a line among the details, with details before it
    ASSERT_EQ(lines[changed].size(), 240u);
    // The first `count` lines, the changed one as given, the last with `end`.
    const auto text = [&](size_t count, const std::string& changedLine, const char* end) {
        std::string joined;
        for (size_t i = 0; i < count; ++i)
            joined += (i == changed ? changedLine : lines[i]) + (i + 1 == count ? end : "\r\n");
        return joined;
    };
    const ProgramRun exact = Return("brasil", Write("exact.ret", text(lines.size(), lines[changed], "\r\n")));
    ASSERT_EQ(exact.status, 0) << exact.output;
    ASSERT_FALSE(PrintedRows(exact.output).empty()) << exact.output;
    EXPECT_NE(exact.output.find("process: enabled\n"), std::string::npos) << exact.output;
    // The rows of the lines before the changed one, read as a file that ends there with its trailers.
    std::string before = text(changed, "", "\r\n");
    for (size_t i = lines.size() - 2; i < lines.size(); ++i)
        before += lines[i] + "\r\n";
    const ProgramRun rowsBefore = Return("brasil", Write("before.ret", before));
    ASSERT_EQ(rowsBefore.status, 0) << rowsBefore.output;
    ASSERT_FALSE(PrintedRows(rowsBefore.output).empty()) << rowsBefore.output;

    struct Case {
        const char* name;
        std::string text;
        const char* length; // the length told when the reading stops at the changed line; none: read as `exact`
    };
    const Case cases[] = {
        {"blanks.ret", text(lines.size(), lines[changed] + std::string(1 << 20, ' '), "\r\n"), nullptr},
        {"one_over.ret", text(lines.size(), lines[changed] + "X", "\r\n"), "241"},
        {"long_later.ret", text(changed + 1, lines[changed] + std::string(3 << 20, '9'), ""), "mais de 242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.text);
        const ProgramRun run = Return("brasil", path);
        if (!c.length) {
            EXPECT_EQ(run.output, exact.output);
            continue;
        }
        ExpectStopped(run, path, changed + 1, c.length, 240);
        EXPECT_EQ(PrintedRows(run.output), PrintedRows(rowsBefore.output));
    }
}

} // namespace
