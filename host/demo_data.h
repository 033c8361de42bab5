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

// The demo suppliers (code, name, CNPJ of 14 or CPF of 11 digits with valid check digits).
struct DemoSupplier {
    int code;
    const char* name;
    const char* cgcCpf;
};
const std::vector<DemoSupplier>& DemoSuppliers();

// Creates the schema on the open database and inserts the demo data.
void FillDemoDatabase(db::TDatabase& database);

// Creates the database file with schema and demo data. A file that exists is refused with Exception
// naming it unless `replace`, which deletes it first.
void CreateDemoDatabase(const std::string& path, bool replace);

// A database component on the file (the host's own connection, in the session "Default"), open.
void OpenHostDatabase(db::TDatabase& database, const std::string& path);

} // namespace host
