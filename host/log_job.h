// The host program's log job: the payment writers' inconsistency log VALMO_FIN.LOG_REMESSA_PAGFOR shown or
// emptied, as the ERP's people do it between two sendings.
#pragma once

#include "host/jobs.h"
#include "platform/db/database.h"

#include <ostream>

namespace host {

// The rows of VALMO_FIN.LOG_REMESSA_PAGFOR, whoever wrote them.
int PaymentLogRowCount(db::TDatabase& database);

// Tells the person that the log's rows stop the payment writers and how to see and empty them; nothing
// when the log is empty.
void ReportPaymentLog(db::TDatabase& database, std::ostream& out);

// The job `log [--clear]`: prints the log's rows and their count, or deletes them and says how many; 0.
int LogJob(const JobContext& context);

} // namespace host
