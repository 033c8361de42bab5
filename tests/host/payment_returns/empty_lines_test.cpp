// Empty lines in a return cost the reading nothing each: a file whose first line is empty is refused at that line,
// without being read to its end, from a file or a pipe that never ends; empty lines after a header, among the
// details or at the end read as they always did.
#include "tests/host/fault_runs.h"
#include "tests/host/payment_returns/return_of_remessa.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using hosttest::PaidRemessa;
using hosttest::PrintedRows;
using hosttest::ProgramRun;
using hosttest::ReturnOfRemessa;
using hosttest::RunHost;

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// What the return job prints after its rows.
std::string AfterTheRows(const std::string& output) {
    return output.substr(std::min(output.size(), output.find("caption: ")));
}

const char* const kReaders[] = {"brasil", "cnab240", "bradescocnab240", "real", "itau",
                                "santander", "hsbc", "bradesco", "unibanco", "safra"};

class EmptyLines : public hosttest::HostProgramOnDemo {
protected:
    ProgramRun Return(const std::string& bank, const std::string& path) const {
        return RunHost("--db " + file + " return " + bank + " " + path);
    }

    static void ExpectRefusedAtTheFirstLine(const ProgramRun& run, const std::string& path) {
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("[error] O arquivo de retorno \"" + path +
                                  "\" não foi lido: sua primeira linha está vazia, e a de um arquivo do banco é o "
                                  "header do arquivo. Use o arquivo como o banco o enviou.\n"),
                  std::string::npos)
            << run.output;
        EXPECT_TRUE(PrintedRows(run.output).empty()) << run.output;
        EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
    }
};

// A FIFO that a thread fills with `first` and then with empty lines, `megabytes` of them, or until the reader
// closes it.
class EmptyLinesPipe {
public:
    EmptyLinesPipe(const std::string& path, int megabytes, const std::string& first = "") : path_(path) {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        ignored_ = std::signal(SIGPIPE, SIG_IGN);
        writer_ = std::thread([this, megabytes, first] {
            const int fd = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            const std::string lines(1 << 20, '\n');
            bool failed = fd < 0 || write(fd, first.data(), first.size()) != static_cast<ssize_t>(first.size());
            for (int megabyte = 0; megabyte < megabytes && !failed; ++megabyte)
                for (size_t at = 0; at < lines.size() && !failed;) {
                    const ssize_t n = write(fd, lines.data() + at, lines.size() - at);
                    failed = n < 0;
                    at += failed ? 0 : static_cast<size_t>(n);
                }
            closedByReader_ = failed && errno == EPIPE;
            if (fd >= 0) close(fd);
        });
    }
    // Waits for the writer; whether the reader closed the FIFO before all was written. A writer still waiting
    // for a reader that never came is let go on, to find the FIFO closed.
    bool ClosedByReader() {
        if (const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) close(fd);
        writer_.join();
        std::signal(SIGPIPE, ignored_);
        return closedByReader_;
    }

private:
    const std::string path_;
    std::thread writer_;
    bool closedByReader_ = false;
    void (*ignored_)(int) = nullptr;
};

// A megabyte of empty lines, whose second read fails, is refused by every reader with the message of its first
// line, not the read error: the rest was never read. A FIFO of empty lines is refused the same way, closed while
// its writer still writes. Guards the first line tested only once every line was counted (1 GB of empty lines
// held 10 GB), and a pipe of empty lines read without end.
TEST_F(EmptyLines, AFileWhoseFirstLineIsEmptyIsRefusedBeforeTheRestIsRead) {
    const std::string path = Write("empty.ret", std::string(1 << 20, '\n'));
    for (const char* bank : kReaders) {
        SCOPED_TRACE(bank);
        const ProgramRun run = hosttest::RunWithFaults(
            folder, {"--db", file, "return", bank, "empty.ret"},
            {"VALMO_FAULT_AT=pread empty.ret", "VALMO_FAULT_NTH=2", "VALMO_FAULT_MODE=EIO",
             "VALMO_FAULT_REPORT=/dev/null"});
        ExpectRefusedAtTheFirstLine(run, "empty.ret");
        ExpectRefusedAtTheFirstLine(Return(bank, path), path);
    }
    for (const char* bank : {"cnab240", "bradesco"}) {
        SCOPED_TRACE(std::string(bank) + " from a FIFO");
        const std::string fifo = (folder / "empty.fifo").string();
        EmptyLinesPipe pipe(fifo, 64);
        ExpectRefusedAtTheFirstLine(Return(bank, fifo), fifo);
        EXPECT_TRUE(pipe.ClosedByReader());
        std::filesystem::remove(fifo);
    }
}

// A paid return with empty lines after its header, among its details (LF and CR LF) and at its end gives the rows
// of the return without them; in the readers whose row ID counts every line read (Pagfor and Safra), each row's ID
// passes over the empty lines before it. A header followed by a million empty lines from a file, or 4 MB of them
// from a FIFO, reads as the header alone.
TEST_F(EmptyLines, EmptyLinesAfterTheHeaderReadAsTheyDid) {
    struct Case {
        const char* bank;
        int payment;
        bool idsCountLines;
    };
    const Case cases[] = {{"brasil", 15, false}, {"cnab240", 21, false}, {"bradescocnab240", 20, false},
                          {"real", 18, false},   {"itau", 17, false},    {"santander", 19, false},
                          {"hsbc", 16, false},   {"bradesco", 11, true}, {"safra", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::vector<std::string> lines =
            hosttest::CrLfLines(ReturnOfRemessa(c.bank, PaidRemessa(file, folder / c.bank, c.bank, c.payment)));
        ASSERT_GT(lines.size(), 4u);
        // The empty lines that come before each line of the return, and after its last.
        const std::map<size_t, std::string> before = {
            {1, std::string(1000, '\n')}, {3, Repeated("\r\n", 1000)}, {4, "\n"}};
        std::string plain, spaced;
        std::map<int, int> emptyBefore; // by the line's 0-based index
        int empties = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (const auto found = before.find(i); found != before.end()) {
                spaced += found->second;
                empties += static_cast<int>(found->second.size() / (found->second[0] == '\r' ? 2 : 1));
            }
            emptyBefore[static_cast<int>(i)] = empties;
            plain += lines[i] + "\r\n";
            spaced += lines[i] + "\r\n";
        }
        spaced += Repeated("\r\n\n", 500);
        const ProgramRun alone = Return(c.bank, Write("plain.ret", plain));
        ASSERT_EQ(alone.status, 0) << alone.output;
        ASSERT_FALSE(PrintedRows(alone.output).empty()) << alone.output;
        const ProgramRun run = Return(c.bank, Write("spaced.ret", spaced));
        EXPECT_EQ(run.status, 0) << run.output;
        auto expected = PrintedRows(alone.output);
        if (c.idsCountLines)
            for (auto& row : expected) // the row of line ID, the header being line 0
                row["ID"] = std::to_string(std::stoi(row.at("ID")) + emptyBefore.at(std::stoi(row.at("ID"))));
        else
            EXPECT_EQ(run.output, alone.output);
        EXPECT_EQ(PrintedRows(run.output), expected) << run.output;
        EXPECT_EQ(AfterTheRows(run.output), AfterTheRows(alone.output));

        const ProgramRun header = Return(c.bank, Write("header.ret", lines[0] + "\r\n"));
        EXPECT_EQ(Return(c.bank, Write("header_empty.ret", lines[0] + "\r\n" + std::string(1 << 20, '\n'))).output,
                  header.output);
        const std::string fifo = (folder / "header.fifo").string();
        EmptyLinesPipe pipe(fifo, 4, lines[0] + "\r\n");
        EXPECT_EQ(Return(c.bank, fifo).output, header.output);
        EXPECT_FALSE(pipe.ClosedByReader());
        std::filesystem::remove(fifo);
    }
}

} // namespace
