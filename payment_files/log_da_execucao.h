// The log rows of one export, kept as GravaLogRemessa writes them: they stop the export at the log's test even
// when another session's writer emptied the table meanwhile, and are put back for the report.
#pragma once

#include "platform/db/query.h"

#include <string>

namespace payment_files {

// In a transaction of its own that first takes the write lock (or in the caller's, when one is active): runs
// `selectLog`, writes again each row of this export that the table no longer holds, then reopens `relatorio`,
// so that the report lists them beside every other row. A database error passes on, nothing of its own
// transaction written.
void RepoeLogDaExecucao(const std::string& selectLog, db::TQuery& relatorio);

} // namespace payment_files
