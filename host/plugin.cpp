// The host's use of the plug-in.
#include "host/plugin.h"

#include "frame/exports.h"
#include "platform/db/query.h"

namespace host {

// Hands the host's connection over in two forms: its parameters as rows of a session table, and
// its handle as the second argument of DBSync. Plugin looks its two procedures up by name at each
// call, in the library its constructor loaded.
void WriteSessionRows(db::TDatabase& database, const std::vector<std::pair<std::string, std::string>>& params) {
    db::TQuery insert(nullptr);
    insert.SetDatabase(&database);
    insert.SQL().SetText("INSERT INTO VALMO.VALMO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, :value, :position)");
    int position = 0;
    for (const auto& [name, value] : params) {
        insert.ParamByName("name").SetAsString("*BDE*" + name);
        insert.ParamByName("value").SetAsString(value);
        // Incremented before use, so positions start at 1: two parameters get 1 and 2.
        insert.ParamByName("position").SetAsInteger(++position);
        insert.ExecSQL();
    }
}

int SessionRowCount(db::TDatabase& database) {
    db::TQuery count(nullptr);
    count.SetDatabase(&database);
    count.SQL().SetText("SELECT COUNT(*) FROM VALMO.VALMO_SESSION");
    count.Open();
    return count.Fields()[0].AsInteger();
}

Plugin::Plugin(const std::string& path) : library_(path) {}

void Plugin::DBSync(db::TDatabase& database) const {
    library_.Procedure<frame::DBSyncProc>("DBSync")(nullptr, database.Handle(), nullptr);
}

void Plugin::LibExit() const { library_.Procedure<frame::LibExitProc>("LibExit")(); }

} // namespace host
