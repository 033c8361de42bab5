// The ERP database file of the host program: created with the schema and a small set of demo data.
#pragma once

#include "platform/db/database.h"

#include <string>
#include <vector>

namespace host {

// The demo companies (code, name).
struct DemoCompany {
    int code;
    const char* name;
};
const std::vector<DemoCompany>& DemoCompanies();

// The demo suppliers (code, name, CNPJ of 14 or CPF of 11 digits with valid check digits); one with a CPF
// is a person ("F"), the others companies ("J").
struct DemoSupplier {
    int code;
    const char* name;
    const char* cgcCpf;
};
const std::vector<DemoSupplier>& DemoSuppliers();

// The demo paying accounts (key, company, bank code), each with its remessa parameters: the two of the main
// demo and those of DemoBankPayments().
struct DemoAccount {
    int key;
    int company;
    int bank;
    const char* description;
};
const std::vector<DemoAccount>& DemoAccounts();

// The demo electronic payments: one holding an item of every form of payment that the generic CNAB 240
// file carries, one with a single transfer on another bank and one without items.
inline constexpr int kDemoPagamentoTodasModalidades = 1;
inline constexpr int kDemoPagamentoTransferencia = 2;
inline constexpr int kDemoPagamentoVazio = 3;

// The demo payment of each bank's writer, a line "  pay BANK PAYMENT  ACCOUNT" each, the generic CNAB 240
// ones first.
std::string DemoPaymentLines();

// The bank's return of a generic CNAB 240 remessa file, as the demo's bank answers it: every line kept, the
// file header marked as a return's, the segments A, J, N and O confirmed as paid (occurrence 00), segment A with the payment date and amount it
// asked for. Raises rtl::EInOutError naming a file that cannot be read or written.
void WriteDemoReturn(const std::string& remessa, const std::string& retorno);

// Creates the schema on the open database and inserts the demo data.
void FillDemoDatabase(db::TDatabase& database);

enum class DemoDatabase { Created, Exists, OpenElsewhere };

// Creates the database file with schema and demo data. A file that exists, at the start or when the new
// database takes its name, is left as it is (Exists) unless `replace`, which replaces it unless another
// session has it open (OpenElsewhere: it is left as it is). Errors raise Exception saying that the database
// was not created.
DemoDatabase CreateDemoDatabase(const std::string& path, bool replace);

// A database component on the file (the host's own connection, in the session "Default"), open, with the
// ERP's national settings (VALMO.SET_NLS_PARAMETERS) on its session.
void OpenHostDatabase(db::TDatabase& database, const std::string& path);

} // namespace host
