// The jobs init and demo, and the dispatch of every job.
#include "host/jobs.h"

#include "host/boletos_job.h"
#include "host/database/packages.h"
#include "host/demo_data.h"
#include "host/duplicatas_job.h"
#include "host/pay_job.h"
#include "host/plugin.h"
#include "host/return_job.h"
#include "host/screen_job.h"
#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace host {

int InTransaction(db::TDatabase& database, const std::function<int()>& work) {
    database.StartTransaction();
    try {
        const int status = work();
        database.Commit();
        return status;
    } catch (...) {
        database.Rollback();
        throw;
    }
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

void OpenErpDatabase(db::TDatabase& database, const std::string& file) {
    if (!std::filesystem::exists(file))
        throw rtl::Exception("The database file " + file + " does not exist; create it with init");
    try {
        OpenHostDatabase(database, file);
    } catch (const rtl::Exception& e) {
        throw rtl::Exception("The database file " + file + " cannot be opened: " + e.Message());
    }
    RequireErpDatabase(database, file);
    // The person works in the first company, as the ERP's log-in would have chosen it.
    database::SetCompany(database.Engine(), rtl::Variant(kHostCompany));
}

} // namespace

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

int WithPlugin(const JobContext& context, const std::function<int(const Plugin&, db::TDatabase&)>& work) {
    db::TDatabase database(nullptr);
    OpenErpDatabase(database, context.line.database);
    return InTransaction(database, [&] {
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
    if (!force && std::filesystem::exists(context.line.database)) {
        context.out << "The database file " << context.line.database << " exists; use init --force to replace it\n";
        return 1;
    }
    CreateDemoDatabase(context.line.database, force);
    context.out << "database created: " << context.line.database << "\n";
    return 0;
}

// A temporary folder, removed with everything in it when it goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-demo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw rtl::EInOutError("Cannot create a temporary folder in " + pattern, errno);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

int Demo(const JobContext& context) {
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "valmo.db").string();
    CreateDemoDatabase(file, false);
    context.out << "database created: " << file << "\n";
    db::TDatabase database(nullptr);
    OpenHostDatabase(database, file);
    return InTransaction(database, [&] {
        const std::vector<std::pair<std::string, std::string>> params = {
            {"SERVER NAME", file}, {"USER NAME", "VALMO"}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}};
        WriteSessionRows(database, params);
        context.out << "session rows written: " << params.size() << "\n";
        {
            const Plugin plugin(context.pluginPath);
            context.out << "plug-in loaded: " << plugin.Library().Path() << "\n";
            ReleasingPlugin(plugin, [&] {
                plugin.DBSync(database);
                context.out << "DBSync: the library took the connection; session rows left: "
                            << SessionRowCount(database) << "\n";
                SendDemoPayment(plugin, database, folder.Path() / "remessa", context.out);
                return 0;
            });
            context.out << "LibExit: the library objects were released\n";
        }
        context.out << "plug-in unloaded\n";
        return 0;
    });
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
    throw rtl::Exception("Unknown job " + context.line.job + " (valmo-host --help lists the jobs)");
}

} // namespace host
