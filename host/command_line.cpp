// The host program's command line.
#include "host/command_line.h"

#include "frame/data_module_library.h"
#include "host/boletos_job.h"
#include "host/demo_data.h"
#include "host/duplicatas_job.h"
#include "host/plugin_exports.h"
#include "host/screen_job.h"
#include "platform/print/handoff.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/console_driver.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"

namespace host {

namespace {

// Turns the program's words into a CommandLine and builds the help text. The parser reads options
// up to the first word that is not one, takes that word as the job and passes the rest on
// untouched, so a job's own options are not checked here. The help text is put together at each
// call from the jobs' name lists, the plug-in's exports and the settings' constants, so its lists
// follow those sources. When reading the exports raises a library exception, its message stands in
// for the bank list.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The banks of the plug-in's exports with that prefix, or why they cannot be read.
std::string Banks(const std::string& pluginPath, std::string_view prefix) {
    // Only rtl::Exception is turned into text, which lets the rest of the help print without a
    // readable plug-in; an exception of another type leaves Usage.
    try {
        return Joined(ExportSuffixes(pluginPath, prefix));
    } catch (const rtl::Exception& e) {
        // Returned where the names would go, so the parentheses mark it as a message and not a
        // bank.
        return "(" + e.Message() + ")";
    }
}

// The lines moved right under the jobs' descriptions.
std::string Indented(const std::string& lines) {
    std::string out;
    size_t start = 0;
    // Each pass copies one line with its newline: for "a\nb\n", end is 1 and "a\n" is copied, then
    // start is 2, end is 3 and "b\n" is copied; the search from 4 finds nothing and the loop ends.
    // Text after the last newline is dropped, so the input must end with one.
    for (size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
        out += "                " + lines.substr(start, end - start + 1);
    return out;
}

} // namespace

std::string Usage(const std::string& pluginPath) {
    // One expression, evaluated from left to right: neighbouring literals merge at compile time,
    // and the first + joins a literal to the std::string from Banks, which makes every later + a
    // string concatenation. A new piece has to keep a std::string on one side of its +. The
    // plug-in's exports are read twice, once for each prefix, so one list can hold names while the
    // other holds an error.
    return "usage: valmo-host [--db FILE] [--answers FILE] [--settings FILE] JOB [ARGS...]\n"
           "  --db FILE        the ERP database (default: valmo.db in the current folder)\n"
           "  --answers FILE   answers to the library's questions and screen steps (see below)\n"
           "  --settings FILE  the library's settings file (default: the file VALMO_SETTINGS names)\n"
           "jobs:\n"
           "  init [--force]  creates the database with the ERP schema and the demo data, and the folder\n"
           "                  remessa/ beside it for the demo accounts' remessa files; --force replaces the\n"
           "                  database and removes the PG*.REM and PG*.TXT files of remessa/\n"
           "  demo [--keep DIR]\n"
           "                  on a new database in a temporary folder (or in DIR, which keeps the files),\n"
           "                  writes a payment file, reads a bank's return file for it and prints what it\n"
           "                  wrote and read\n"
           "  pay BANK PAYMENT [--dir DIR]\n"
           "                  writes the remessa file of PAYMENT (its SEQUENCIAL_PAGAMENTO) through\n"
           "                  ex_gera_pagamento_eletronico_BANK into DIR or the account's remessa folder\n"
           "                  BANK: " +
           Banks(pluginPath, kPaymentWriterPrefix) +
           "\n"
           "                  the demo payment of each bank's writer:\n" +
           Indented(DemoPaymentLines()) +
           "                  a payment already sent is written again only when its question is answered\n"
           "                  Yes (\"write it again? = Yes\")\n"
           "  log [--clear]   lists the payment log VALMO_FIN.LOG_REMESSA_PAGFOR, whose rows stop the payment\n"
           "                  writers; --clear empties it\n"
           "  return BANK FILE\n"
           "                  reads FILE through ex_processar_retorno_BANK and prints the rows read; a\n"
           "                  return file to read: demo --keep DIR leaves DIR/remessa/retorno.ret, the\n"
           "                  bank's return (cnab240) of the payment file the demo wrote\n"
           "                  BANK: " +
           Banks(pluginPath, kReturnReaderPrefix) +
           "\n"
           "  boletos LAYOUT [--pdf FILE]\n"
           "                  prints the boletos of the demo titles in LAYOUT as text pages and a PDF\n"
           "                  LAYOUT: " +
           Joined(BoletoLayoutNames()) +
           "\n"
           "  duplicatas LAYOUT\n"
           "                  prints the demo duplicatas not yet printed through the layout's export\n"
           "                  (kellomarsh: the printer file Dup.txt; brolvaten: the print component)\n"
           "                  LAYOUT: " +
           Joined(DuplicataLayoutNames()) +
           "\n"
           "  screen NAME     opens a screen of the library and works it through the answers file's steps\n"
           "                  (on a terminal without --answers, through the steps you type)\n"
           "                  NAME: " +
           Joined(ScreenNames()) +
           "\n"
           "settings (NAME=VALUE lines of the settings file; any other line but a blank one or a comment is\n"
           "refused):\n"
           "  " +
           print::kPrinterCommandSetting +
           "  the printer hand-off's program and its arguments (default: " + print::kDefaultPrinterCommand +
           "); what it writes goes to a log of its own in the temporary folder\n"
           "  " +
           print::kPrinterDeviceSetting +
           "   a device the printer files are copied to (default: none)\n"
           "  " +
           print::kPrinterFolderSetting +
           "   a folder the printer files are copied into (default: none)\n"
           "                         (at most one of the three)\n"
           "  " +
           print::kPrinterWaitSetting + "  the seconds the printer program is waited for (default: " +
           std::to_string(print::kDefaultPrinterWait) +
           ")\n"
           "  " +
           frame::kRolePasswordSetting +
           "    the password of the role VALMO_USER (default: none)\n"
           "  " +
           frame::kServerNameSetting + ", " + frame::kUserNameSetting + ", " + frame::kPasswordSetting +
           "\n"
           "                         the library's own connection, used when no host hands one over\n"
           "                         (default: none)\n"
           "  " +
           std::string(route_monitoring::kHostSetting) +
           "  the route monitoring service's host[:port] (default: " + std::string(route_monitoring::kPlaceholderHost) +
           ")\n"
           "  " +
           std::string(minor::kTraceabilityHostSetting) + "  the meat traceability service's host[:port] (default: " +
           std::string(minor::kTraceabilityPlaceholderHost) +
           ")\n"
           "  " +
           std::string(minor::kFreightPaymentHostSetting) + "  the freight payment service's host[:port] (default: " +
           std::string(minor::kFreightPaymentPlaceholderHost) +
           ")\n"
           "exit status: 0 the job ran to its end and did what it exists for (pay: the payment is marked\n"
           "             as sent and its file is under its final name); 1 the library refused it or it did\n"
           "             not (a message, the silent abort, a failed file check); 2 an error\n"
           "             (a screen job ends 2 when an error stopped one of its actions, a refusal by the\n"
           "             database's rules met after part of the action was saved or printed included; a\n"
           "             refusal shown and answered, or a value typed that is no number or date, ends 0)\n"
           "answers file (UTF-8 lines; blank lines and lines starting with # are skipped):\n" +
           ui::ScreenScriptHelp();
}

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    size_t i = 0;
    // Setting the job ends the loop, but ++i still runs first, which leaves i just past the job.
    // With the words --db a.db init --force, i goes from 0 to 1 for the file name, to 2 for init
    // and to 3, so args becomes --force alone. An empty word leaves the job empty and the scan
    // goes on.
    for (; i < words.size() && line.job.empty(); ++i) {
        const std::string& word = words[i];
        // Returns at once with no job set, so the caller has to test help before job. Words after
        // it are not looked at, while a bad option before it has already raised. After the job,
        // --help is just one of the job's arguments.
        if (word == "--help") {
            line.help = true;
            return line;
        }
        if (word == "--db" || word == "--answers" || word == "--settings") {
            // Guards the read of words[++i] below. Only the presence of a word is checked: one
            // that itself starts with -- is taken as the file name.
            if (i + 1 >= words.size()) throw rtl::Exception("The option " + word + " needs a file name");
            // A reference to the member the option fills, so the assignment writes into line
            // itself; an option given twice keeps its last value.
            std::string& target = word == "--db" ? line.database : word == "--answers" ? line.answers : line.settings;
            target = words[++i];
        } else if (word.starts_with("--")) {
            // Reached only before the job is named; a job's own option, such as --force of init,
            // has to follow the job.
            throw rtl::Exception("Unknown option " + word);
        } else {
            line.job = word;
        }
    }
    // Reached when the words run out without a job, with no words at all or with options alone.
    if (line.job.empty()) throw rtl::Exception("No job named (valmo-host --help lists the jobs)");
    // i is at most words.size(), so the range is valid, and empty when the job is the last word.
    // The cast gives the signed type that iterator arithmetic uses.
    line.args.assign(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
    return line;
}

} // namespace host
