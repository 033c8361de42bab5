// The Bradesco Pagfor 500 writer: the remessa file of one payment in Bradesco's Pagfor layout of 500
// columns, one detail record per item, titles and transfers alike.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoBradescoPagfor(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
