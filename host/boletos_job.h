// The host program's job `boletos LAYOUT [--pdf FILE]`: the demo company's unprinted titles of the layout's
// collecting bank printed as its boletos through the plug-in, shown as text pages and written as a PDF.
#pragma once

#include "host/jobs.h"

namespace host {

// The layouts by the job's name for them: banco_do_brasil, bradesco, credinosp, real, pirokan.
// Shows and writes as the PDF the pages this run printed, and counts the titles it numbered itself. 0 when it
// printed and numbered some; 1, with no PDF, when there was none to print or it numbered none (a declined
// set-up, titles another session printed meanwhile); an unknown layout or a failed hand-off raises.
int BoletosJob(const JobContext& context);
// The layouts' names.
std::vector<std::string> BoletoLayoutNames();

} // namespace host
