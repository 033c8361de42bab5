// The host program's jobs. Each returns the exit status: 0 when it did what it exists for, 1 when it was
// refused or did not; errors raise.
#pragma once

#include "host/command_line.h"
#include "host/plugin.h"
#include "platform/db/database.h"

#include <functional>
#include <ostream>
#include <string>

namespace host {

struct JobContext {
    const CommandLine& line;
    std::string pluginPath;
    std::ostream& out;
};

// Runs the job of the command line; an unknown job raises Exception naming it.
int RunJob(const JobContext& context);

// Opens the ERP database file as the host's connection in the first company; a file that is missing, is not
// a database, lacks the ERP schema or is read-only raises Exception naming it.
void OpenErpDatabase(db::TDatabase& database, const std::string& file);

// Runs the work inside a transaction of the host's connection: committed when it returns, rolled back
// when it raises. Outside one each statement commits as it runs.
int InTransaction(db::TDatabase& database, const std::function<int()>& work);

// Runs the work on the loaded plug-in; LibExit follows whether it returns or raises.
int ReleasingPlugin(const Plugin& plugin, const std::function<int()>& work);

// What a job adds after a printout it had handed off could not be recorded.
inline constexpr const char* kWentToThePrinter = "It went to the printer: running the job again prints it again.";

// Opens the command line's database (a file that is missing, is not a database or lacks the ERP schema
// raises Exception naming it) and runs the work. A job that handed a printout off and could not record it
// says that it went to the printer (after its error, or when it ends, as a screen that showed the error to
// the person does). When the work met another session's lock, an error of a job that had handed nothing off
// and committed nothing says that nothing of it was done.
int WithDatabase(const JobContext& context, const std::function<int(db::TDatabase&)>& work);

// WithDatabase, then loads the plug-in, hands it the connection (DBSync) and runs the work; once
// the plug-in is loaded, LibExit follows on every path.
int WithPlugin(const JobContext& context, const std::function<int(const Plugin&, db::TDatabase&)>& work);

} // namespace host
