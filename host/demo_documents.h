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

// Inserts a title for each boleto layout whose collecting bank no other demo title has (the Banco do Brasil's
// are the credit screens' titles, Credinosp's the first duplicata's), so that each layout has titles to
// print after the others.
void FillDemoBoletoTitles(db::TDatabase& database);

// The host's title dataset of the boleto printouts: one row per title of the company :empresa not yet
// printed (SITUACAO null), in title order, with every column the five layouts read; :primeiro is the
// first bank number and :cnpj the issuer's CNPJ. `ofTheBank` keeps only the titles of the collecting bank
// :banco, as the ERP prints each bank's boletos on its own form.
std::string BoletoTitlesSql(bool ofTheBank = false);

// The collecting banks of the demo's boleto titles, one a layout: the Banco do Brasil's, Bradesco's, the
// Credinosp cooperative's (through Bancoob), Real's and the Pirokan firm's (Sicredi).
inline constexpr int kDemoBoletoBancoDoBrasil = 1, kDemoBoletoBradesco = 237, kDemoBoletoCredinosp = 756,
                     kDemoBoletoReal = 356, kDemoBoletoPirokan = 748;

} // namespace host
