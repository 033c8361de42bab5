// A dataset printed as text by the host program's jobs.
#pragma once

#include "platform/db/dataset.h"

#include <ostream>

namespace host {

// The dataset's rows from its first as tab-separated lines under a header of field names (dates dd/mm/yyyy,
// numbers with "." and no thousands separator, Null as an empty field); it ends on its first row. A closed
// dataset prints nothing.
void PrintRows(db::TDataSet& rows, std::ostream& out);

} // namespace host
