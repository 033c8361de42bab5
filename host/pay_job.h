// The host program's pay job: one payment's remessa file written through the plug-in's payment writer on the
// host's sending screen and a new confirmation screen.
#pragma once

#include "host/jobs.h"
#include "host/plugin.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace host {

// Writes the remessa file of the payment (its SEQUENCIAL_PAGAMENTO) through ex_gera_pagamento_eletronico_BANK;
// `folder`, when not empty, replaces the account's remessa folder (a separator is added when it has none).
// The plug-in must hold the connection (DBSync). Gives the file's path when the payment is marked as sent
// afterwards, nothing when it is not; a missing export or payment raises Exception naming it, and what the
// writer raises (the silent abort of a refusal included) leaves the call.
std::optional<std::string> SendPayment(const Plugin& plugin, db::TDatabase& database, const std::string& bank,
                                       double payment, std::string folder);

// The demo's road: the demo payment of every modality written as a generic CNAB 240 file into the folder
// (created), its path and its records printed; then the bank's return of it read back through the plug-in's
// reader and the return screen printed.
void SendDemoPayment(const Plugin& plugin, db::TDatabase& database, const std::filesystem::path& folder,
                     std::ostream& out);

// The job `pay BANK PAYMENT [--dir DIR]` on the command line's database: 0 when the payment is marked as
// sent afterwards, 1 when it is not.
int PayJob(const JobContext& context);

} // namespace host
