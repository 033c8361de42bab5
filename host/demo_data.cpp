// The demo database: companies, suppliers and the configuration row.
#include "host/demo_data.h"

#include "host/database/packages.h"
#include "host/database/schema.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"

#include <filesystem>

namespace host {

const std::vector<DemoCompany>& DemoCompanies() {
    static const std::vector<DemoCompany> companies = {
        {1, "VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA"},
        {2, "VALMO COMERCIO E DISTRIBUICAO LTDA"},
    };
    return companies;
}

const std::vector<DemoSupplier>& DemoSuppliers() {
    static const std::vector<DemoSupplier> suppliers = {
        {101, "METALURGICA PARANA LTDA", "11222333000181"},
        {102, "TRANSPORTES RIO GRANDE S/A", "60470151000135"},
        {103, "JOAO CARLOS DE SOUZA", "52998224725"},
        {104, "MARIA APARECIDA LIMA", "12345678909"},
    };
    return suppliers;
}

void OpenHostDatabase(db::TDatabase& database, const std::string& path) {
    host::database::InstallPackages();
    database.Params().SetValue("SERVER NAME", path);
    database.Params().SetValue("USER NAME", "VALMO");
    database.Open();
}

void FillDemoDatabase(db::TDatabase& database) {
    host::database::CreateSchema(database.Engine());
    db::TQuery company(nullptr);
    company.SetDatabase(&database);
    company.SQL().SetText("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:codigo, :razao)");
    for (const DemoCompany& c : DemoCompanies()) {
        company.ParamByName("codigo").SetAsInteger(c.code);
        company.ParamByName("razao").SetAsString(c.name);
        company.ExecSQL();
    }
    db::TQuery supplier(nullptr);
    supplier.SetDatabase(&database);
    supplier.SQL().SetText("INSERT INTO VALMO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC_CPF) "
                           "VALUES (:codigo, :razao, :documento)");
    for (const DemoSupplier& s : DemoSuppliers()) {
        supplier.ParamByName("codigo").SetAsInteger(s.code);
        supplier.ParamByName("razao").SetAsString(s.name);
        supplier.ParamByName("documento").SetAsString(s.cgcCpf);
        supplier.ExecSQL();
    }
    db::TQuery config(nullptr);
    config.SetDatabase(&database);
    config.SQL().SetText("INSERT INTO VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF, PLANO_CONTAS_UNIFICADO, "
                         "OBRIGATORIO_BANCO_PAGAR) VALUES (1, 0, 1)");
    config.ExecSQL();
}

void CreateDemoDatabase(const std::string& path, bool replace) {
    if (std::filesystem::exists(path)) {
        if (!replace) throw rtl::Exception("The database file " + path + " exists; use init --force to replace it");
        std::filesystem::remove(path);
    }
    db::TDatabase database(nullptr);
    OpenHostDatabase(database, path);
    database.StartTransaction();
    try {
        FillDemoDatabase(database);
        database.Commit();
    } catch (...) {
        database.Rollback();
        throw;
    }
}

} // namespace host
