// The host program's log job.
#include "host/log_job.h"

#include "host/dataset_text.h"
#include "host/jobs.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"

namespace host {

namespace {

// Lists, empties and counts the rows of one table, which each statement here names through this
// constant. LogJob checks its arguments, opens the database through WithDatabase and passes the
// connection to PrintLog or ClearLog. ReportPaymentLog instead works on a connection its caller
// already holds, and takes its number from PaymentLogRowCount.
constexpr const char* kLogTable = "VALMO_FIN.LOG_REMESSA_PAGFOR";

void PrintLog(db::TDatabase& database, std::ostream& out) {
    db::TQuery rows(nullptr);
    rows.SetDatabase(&database);
    rows.SQL().SetText(std::string("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO FROM ") + kLogTable);
    rows.Open();
    PrintRows(rows, out);
    out << "rows: " << rows.RecordCount() << "\n";
}

// The DELETE has no condition, so it takes rows of every origin, and no transaction is opened
// here.
void ClearLog(db::TDatabase& database, std::ostream& out) {
    db::TQuery remove(nullptr);
    remove.SetDatabase(&database);
    remove.SQL().SetText(std::string("DELETE FROM ") + kLogTable);
    remove.ExecSQL();
    out << "rows deleted from " << kLogTable << ": " << remove.RowsAffected() << "\n";
}

} // namespace

int PaymentLogRowCount(db::TDatabase& database) {
    db::TQuery count(nullptr);
    count.SetDatabase(&database);
    count.SQL().SetText(std::string("SELECT COUNT(*) FROM ") + kLogTable);
    count.Open();
    // COUNT(*) without grouping gives one row even for an empty table, so the field is read
    // without an IsEmpty check.
    return count.Fields()[0].AsInteger();
}

void ReportPaymentLog(db::TDatabase& database, std::ostream& out) {
    const int rows = PaymentLogRowCount(database);
    if (rows == 0) return;
    out << "the payment log " << kLogTable << " holds " << rows << (rows == 1 ? " row" : " rows")
        << ", which stop the payment writers until it is emptied: valmo-host log lists them, "
           "valmo-host log --clear empties them\n";
}

int LogJob(const JobContext& context) {
    const std::vector<std::string>& args = context.line.args;
    // "--clear" counts only as the sole argument: "log --clear x" leaves this false and raises
    // below, before the database is opened.
    const bool clear = args.size() == 1 && args[0] == "--clear";
    if (!args.empty() && !clear) throw rtl::Exception("log: the only argument is --clear (log [--clear])");
    return WithDatabase(context, [&](db::TDatabase& database) {
        if (clear) ClearLog(database, context.out);
        else PrintLog(database, context.out);
        return 0;
    });
}

} // namespace host
