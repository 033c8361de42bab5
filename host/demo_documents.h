// The demo data of the printed documents (receivable titles for boletos and duplicatas, invoices, bank
// accounts with cheque movements) and the host's query of titles to print as boletos.
#pragma once

#include "platform/db/database.h"

#include <string>

namespace host {

// The company whose CNPJ the boletos print as the issuer's.
inline constexpr const char* kDemoIssuerCnpj = "60701190000104";

// Inserts the customers, titles with their notes, invoices with their duplicatas' links, banks with their
// cheque forms, agencies, accounts, bank movements with the titles their cheques pay, and sets the cooperative
// code of the configuration row, the company's city and the suppliers' addresses (the demo companies and
// suppliers are inserted before).
void FillDemoDocuments(db::TDatabase& database);

// The host's title dataset of the boleto printouts: one row per title of the company :empresa not yet
// printed (SITUACAO null), in title order, with every column the five layouts read; :primeiro is the
// first bank number and :cnpj the issuer's CNPJ.
std::string BoletoTitlesSql();

} // namespace host
