// The host program's job `boletos LAYOUT [--pdf FILE]`: the demo company's unprinted titles of the layout's
// collecting bank printed as its boletos through the plug-in, shown as text pages and written as a PDF.
#pragma once

#include "host/jobs.h"

namespace host {

// The layouts by the job's name for them: banco_do_brasil, bradesco, credinosp, real, pirokan.
// 0 when the titles were printed and numbered; 1 when there was none to print or nothing was recorded
// (a declined set-up); an unknown layout or a failed hand-off raises.
int BoletosJob(const JobContext& context);
// The layouts' names.
std::vector<std::string> BoletoLayoutNames();

} // namespace host
