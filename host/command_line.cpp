// The host program's command line.
#include "host/command_line.h"

#include "platform/rtl/exceptions.h"

namespace host {

std::string Usage() {
    return "usage: valmo-host [--db FILE] [--answers FILE] [--settings FILE] JOB [ARGS...]\n"
           "jobs:\n"
           "  init [--force]  creates the database with the ERP schema and the demo data\n"
           "  demo            on a new database in a temporary folder, writes a payment file, reads a\n"
           "                  bank's return file for it and prints what it wrote and read\n"
           "  pay BANK PAYMENT [--dir DIR]\n"
           "                  writes the remessa file of PAYMENT through ex_gera_pagamento_eletronico_BANK\n"
           "  return BANK FILE\n"
           "                  reads FILE through ex_processar_retorno_BANK and prints the rows read\n"
           "  boletos LAYOUT [--pdf FILE]\n"
           "                  prints the boletos of the demo titles in LAYOUT as text pages and a PDF\n"
           "  screen NAME     opens a screen of the library\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    size_t i = 0;
    for (; i < words.size() && line.job.empty(); ++i) {
        const std::string& word = words[i];
        if (word == "--help") {
            line.help = true;
            return line;
        }
        if (word == "--db" || word == "--answers" || word == "--settings") {
            if (i + 1 >= words.size()) throw rtl::Exception("The option " + word + " needs a file name");
            std::string& target = word == "--db" ? line.database : word == "--answers" ? line.answers : line.settings;
            target = words[++i];
        } else if (word.starts_with("--")) {
            throw rtl::Exception("Unknown option " + word);
        } else {
            line.job = word;
        }
    }
    if (line.job.empty()) throw rtl::Exception("No job named (valmo-host --help lists the jobs)");
    line.args.assign(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
    return line;
}

} // namespace host
