// The host program's return job: a bank's return file read through the plug-in's reader onto the host's
// return screen, and that screen printed as text.
#pragma once

#include "host/jobs.h"
#include "host/plugin.h"
#include "host/return_form/processar_retorno.h"

#include <ostream>
#include <string>

namespace host {

// Q_Retorno from its first row as tab-separated lines under a header of field names (dates dd/mm/yyyy,
// numbers with "." and no thousands separator, Null as an empty field), then "caption: " Label8's
// caption, "mode: " ModoRetorno and "process: enabled" or "process: disabled"; the rows end on the first.
void PrintReturnForm(TF_Processar_Retorno& form, std::ostream& out);

// Reads FILE through the plug-in's ex_processar_retorno_BANK on a new return screen bound to the database
// and prints the screen. The plug-in must hold the connection (DBSync). A missing export raises Exception
// naming it; what the reader raises (the silent abort of a refusal included) leaves the call.
void ReadReturnFile(const Plugin& plugin, db::TDatabase& database, const std::string& bank, const std::string& file,
                    std::ostream& out);

// The job `return BANK FILE` on the command line's database: 0 when the reader ran to its end.
int ReturnJob(const JobContext& context);

} // namespace host
