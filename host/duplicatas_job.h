// The host program's job `duplicatas LAYOUT`: the demo duplicatas not yet printed, selected on the host's
// invoice screen and printed through a duplicata export, as the printer file "Dup.txt" in the current
// folder (kellomarsh) or on the screen's print component (brolvaten).
#pragma once

#include "host/jobs.h"

#include <string>
#include <vector>

namespace host {

// kellomarsh selects the invoices that carry a duplicata still to print (VALMO.CLAUSULA_IN key 0), their
// first one current; brolvaten selects those duplicatas' titles (key 2). Prints the file's path when it
// went to the printer, or the last duplicata's page, and how many duplicatas this job marked printed. 0 when
// it marked some; 1 when there was none to print or it marked none (a declined set-up, duplicatas another
// session printed meanwhile); an unknown layout or a failed hand-off raises.
int DuplicatasJob(const JobContext& context);

std::vector<std::string> DuplicataLayoutNames();

} // namespace host
