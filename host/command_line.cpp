// The host program's command line.
#include "host/command_line.h"

#include "platform/rtl/exceptions.h"

namespace host {

std::string Usage() {
    return "usage: valmo-host [--db FILE] [--answers FILE] [--settings FILE] JOB [ARGS...]\n"
           "jobs:\n"
           "  init [--force]  creates the database with the ERP schema and the demo data\n"
           "  demo            on a new database in a temporary folder, loads the plug-in, hands it the\n"
           "                  connection (DBSync), releases it (LibExit) and prints what it did\n";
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
