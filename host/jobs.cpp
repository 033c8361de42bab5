// The jobs init and demo, and the dispatch of every job.
#include "host/jobs.h"

#include "host/boletos_job.h"
#include "host/database/packages.h"
#include "host/demo_data.h"
#include "host/duplicatas_job.h"
#include "host/init_leftovers.h"
#include "host/log_job.h"
#include "host/pay_job.h"
#include "host/plugin.h"
#include "host/remessa_folder.h"
#include "host/return_job.h"
#include "host/screen_job.h"
#include "host/temporary_folder.h"
#include "platform/print/handoff.h"
#include "platform/rtl/exceptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <unistd.h>

namespace host {

int InTransaction(db::TDatabase& database, const std::function<int()>& work) {
    database.StartTransaction();
    int status = 0;
    try {
        status = work();
    } catch (...) {
        database.Rollback();
        throw;
    }
    // A commit that fails (a full disk) has ended the transaction: its error is the one to report.
    database.Commit();
    return status;
}

namespace {

constexpr int kHostCompany = 1;

// The file must hold the ERP schema: VALMO.VALMO_SESSION is the first table the library reads.
void RequireErpDatabase(db::TDatabase& database, const std::string& file) {
    try {
        SessionRowCount(database);
    } catch (const rtl::Exception& e) {
        if (e.Message().find("ORA-00942") != std::string::npos)
            throw rtl::Exception("The database file " + file +
                                 " has no ERP schema; create it with valmo-host init (init --force replaces it)");
        throw rtl::Exception("The database file " + file + " cannot be read: " + e.Message());
    }
}

void OpenNamingTheFile(db::TDatabase& database, const std::string& file) {
    try {
        OpenHostDatabase(database, file);
    } catch (const rtl::Exception& e) {
        throw rtl::Exception("The database file " + file + " cannot be opened: " + e.Message());
    }
}

} // namespace

// A file without the ERP schema (an empty file, another program's database) is looked at read-only, so that
// it is left as it was; a read-only database stops the job before DBSync, which deletes the session rows.
void OpenErpDatabase(db::TDatabase& database, const std::string& file) {
    if (!std::filesystem::exists(file))
        throw rtl::Exception("The database file " + file + " does not exist; create it with init");
    const rtl::Exception readOnly("The database file " + file +
                                  " is read-only; every job writes to it (its start-up deletes the session rows)");
    if (access(file.c_str(), W_OK) != 0) throw readOnly;
    // The write-ahead log and its shared memory are files beside the database.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    if (access(folder.c_str(), W_OK) != 0)
        throw rtl::Exception("The database file " + file + " cannot be used: its folder " + folder.string() +
                             " may not be written, and the database keeps its write-ahead log beside it");
    // A journal left by a write that did not finish is rolled back by the read/write open, which a
    // read-only one cannot do; such a file was being written as a database.
    if (!std::filesystem::exists(file + "-journal")) {
        db::TDatabase probe(nullptr);
        probe.Params().SetValue("OPEN MODE", "READ ONLY");
        OpenNamingTheFile(probe, file);
        RequireErpDatabase(probe, file);
    }
    OpenNamingTheFile(database, file);
    if (database.Engine().ReadOnly()) throw readOnly;
    // The person works in the first company, as the ERP's log-in would have chosen it.
    database::SetCompany(database.Engine(), rtl::Variant(kHostCompany));
}

int ReleasingPlugin(const Plugin& plugin, const std::function<int()>& work) {
    int status = 0;
    try {
        status = work();
    } catch (...) {
        plugin.LibExit();
        throw;
    }
    plugin.LibExit();
    return status;
}

int WithDatabase(const JobContext& context, const std::function<int(db::TDatabase&)>& work) {
    db::TDatabase database(nullptr);
    OpenErpDatabase(database, context.line.database);
    const db::Connection& connection = database.Engine();
    const uint64_t busy = connection.BusyErrors();
    const uint64_t committed = connection.SharedCommits();
    const uint64_t handedOff = print::HandOffsMade();
    const uint64_t notRecorded = print::HandOffsNotRecorded();
    const auto leftUnrecorded = [&] { return print::HandOffsNotRecorded() != notRecorded; };
    try {
        const int status = work(database);
        // A screen shows its own errors and goes on: one whose printout went to the printer and could not be
        // recorded is told here.
        if (leftUnrecorded()) context.out << kWentToThePrinter << "\n";
        return status;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A printout that went to the printer and was not recorded stays printed, whatever stopped its recording.
        if (leftUnrecorded()) throw rtl::Exception(std::string(e.what()) + "\r" + kWentToThePrinter);
        // A job that met another session's lock says what of it was done: nothing, when it had handed nothing
        // off and committed nothing.
        if (connection.BusyErrors() == busy) throw;
        if (print::HandOffsMade() != handedOff || connection.SharedCommits() != committed) throw;
        throw rtl::Exception(std::string(e.what()) + "\rNothing of this job was done; run it again once the other "
                                                     "session has saved or left its work.");
    }
}

int WithPlugin(const JobContext& context, const std::function<int(const Plugin&, db::TDatabase&)>& work) {
    return WithDatabase(context, [&](db::TDatabase& database) {
        const Plugin plugin(context.pluginPath);
        return ReleasingPlugin(plugin, [&] {
            plugin.DBSync(database);
            return work(plugin, database);
        });
    });
}

namespace {

int Init(const JobContext& context) {
    bool force = false;
    for (const std::string& arg : context.line.args) {
        if (arg != "--force") throw rtl::Exception("init: unknown argument " + arg);
        force = true;
    }
    for (const std::string& removed : RemoveStoppedInitFiles(context.line.database))
        context.out << "removed " << removed << ", left by an init that was stopped\n";
    switch (CreateDemoDatabase(context.line.database, force)) {
    case DemoDatabase::Exists:
        context.out << "The database file " << context.line.database << " exists; use init --force to replace it\n";
        return 1;
    case DemoDatabase::OpenElsewhere:
        context.out << "The database file " << context.line.database
                    << " is open in another session; close it first.\n";
        return 1;
    case DemoDatabase::Created: break;
    }
    context.out << "database created: " << context.line.database << "\n";
    // The new database numbers its files from the start again: old files of those names would stop it.
    if (force) RemoveRemessaFiles(RemessaFolderBeside(context.line.database), context.out);
    context.out << "demo payments, one for each bank's writer:\n" << DemoPaymentLines();
    return 0;
}

// The demo's folder: the one named after --keep, which keeps its files, or a new temporary one.
std::filesystem::path DemoFolder(const std::vector<std::string>& args, std::optional<TemporaryFolder>& temporary) {
    if (args.empty()) return temporary.emplace("valmo-demo-").Path();
    if (args.size() != 2 || args[0] != "--keep")
        throw rtl::Exception("demo: the only option is --keep DIR (demo [--keep DIR])");
    const std::filesystem::path folder = args[1];
    std::filesystem::create_directories(folder);
    return folder;
}

int Demo(const JobContext& context) {
    std::optional<TemporaryFolder> temporary;
    const std::filesystem::path folder = DemoFolder(context.line.args, temporary);
    const std::string file = (folder / "valmo.db").string();
    if (CreateDemoDatabase(file, false) != DemoDatabase::Created)
        throw rtl::Exception("demo: the folder " + folder.string() + " already holds a valmo.db; name another folder");
    context.out << "database created: " << file << "\n";
    db::TDatabase database(nullptr);
    OpenHostDatabase(database, file);
    const std::vector<std::pair<std::string, std::string>> params = {
        {"SERVER NAME", file}, {"USER NAME", "VALMO"}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}};
    WriteSessionRows(database, params);
    context.out << "session rows written: " << params.size() << "\n";
    {
        const Plugin plugin(context.pluginPath);
        context.out << "plug-in loaded: " << plugin.Library().Path() << "\n";
        ReleasingPlugin(plugin, [&] {
            plugin.DBSync(database);
            context.out << "DBSync: the library took the connection; session rows left: " << SessionRowCount(database)
                        << "\n";
            SendDemoPayment(plugin, database, folder / "remessa", context.out);
            return 0;
        });
        context.out << "LibExit: the library objects were released\n";
    }
    context.out << "plug-in unloaded\n";
    if (temporary)
        context.out << "the temporary folder " << folder.string()
                    << " goes with its files as the demo ends (demo --keep DIR keeps them)\n";
    else
        context.out << "files kept in " << folder.string() << "\n";
    return 0;
}

} // namespace

int RunJob(const JobContext& context) {
    if (context.line.job == "init") return Init(context);
    if (context.line.job == "demo") return Demo(context);
    if (context.line.job == "return") return ReturnJob(context);
    if (context.line.job == "boletos") return BoletosJob(context);
    if (context.line.job == "duplicatas") return DuplicatasJob(context);
    if (context.line.job == "screen") return ScreenJob(context);
    if (context.line.job == "pay") return PayJob(context);
    if (context.line.job == "log") return LogJob(context);
    throw rtl::Exception("Unknown job " + context.line.job + " (valmo-host --help lists the jobs)");
}

} // namespace host
