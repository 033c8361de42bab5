// A writer's remessa file made into its bank's return, as the bank sends it back with every detail paid, and the
// demo payment of a writer paid through the host program and read back through its bank's reader.
#pragma once

#include "tests/host/host_program_run.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

// The lines of a file, without their CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < text.size(); at = end + 2) {
        end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

// The return of the remessa of the writer `bank`: a return header (CNAB 240: "2" at 143, HSBC's flag 0 at 181;
// Pagfor: no remessa mark at 106, file kind 0 at 68; Safra: "2" at 2) and every detail paid (CNAB 240: IR1 "00";
// Pagfor: "BW"); the other lines as the writer wrote them.
inline std::string ReturnOfRemessa(const std::string& bank, const std::string& remessa) {
    std::string retorno;
    bool first = true;
    for (std::string line : CrLfLines(remessa)) {
        if (bank == "bradesco") {
            if (first) {
                line[67] = '0';
                line[105] = '1';
            } else {
                line.replace(278, 10, "BW        ");
            }
        } else if (bank == "safra") {
            if (first) line[1] = '2';
        } else if (line.size() >= 240) {
            if (line[7] == '0') {
                line[142] = '2';
                if (bank == "hsbc") line[180] = '0';
            } else if (line[7] == '3') {
                line.replace(230, 10, "00        ");
            }
        }
        first = false;
        retorno += line + "\r\n";
    }
    return retorno;
}

// The remessa that `pay BANK PAYMENT` writes into `out`, read by the path the job prints last (the folder may
// hold other payments' files); empty, with a test failure, when the job fails.
inline std::string PaidRemessa(const std::string& database, const std::filesystem::path& out, const std::string& bank,
                               int payment) {
    std::filesystem::create_directories(out);
    const ProgramRun pay =
        RunHost("--db " + database + " pay " + bank + " " + std::to_string(payment) + " --dir " + out.string());
    EXPECT_EQ(pay.status, 0) << pay.output;
    const size_t end = pay.output.find_last_not_of('\n');
    const size_t start = end == std::string::npos ? 0 : pay.output.rfind('\n', end) + 1;
    const std::filesystem::path written = pay.output.substr(start, end == std::string::npos ? 0 : end - start + 1);
    EXPECT_EQ(written.parent_path(), out) << pay.output;
    const std::string remessa = FileText(written.string());
    EXPECT_FALSE(remessa.empty()) << bank << ": " << pay.output;
    return remessa;
}

// Q_Retorno's rows as the return job prints them, each row's columns by name.
inline std::vector<std::map<std::string, std::string>> PrintedRows(const std::string& output) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line) && line.find('\t') != std::string::npos;) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');)
            cells.push_back(cell);
        if (line.back() == '\t') cells.emplace_back();
        lines.push_back(cells);
    }
    std::vector<std::map<std::string, std::string>> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (size_t c = 0; c < lines[0].size() && c < lines[i].size(); ++c)
            row[lines[0][c]] = lines[i][c];
    }
    return rows;
}

// The named columns of each printed row, joined by "|".
inline std::vector<std::string> Columns(const std::string& output, const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (const auto& row : PrintedRows(output)) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : "|") + row.at(name);
        rows.push_back(text);
    }
    return rows;
}

} // namespace hosttest
