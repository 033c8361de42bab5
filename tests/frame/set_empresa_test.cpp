// SetEmpresa sets the current company of the session behind "Data_Base", whatever connection it carries.
#include "frame/library_objects.h"
#include "platform/db/engine/connection.h"
#include "platform/db/engine/packages.h"

#include <gtest/gtest.h>

namespace {

struct Company {
    rtl::Variant code;
};

// The session's company package, as the ERP database keeps it per session.
void RegisterCompanyPackage() {
    db::RegisterPackageFunction({"VALMO.PKG_VALMO.SET_EMPRESA", 1, 1, {},
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     c.SessionState<Company>().code = a[0];
                                     return rtl::Variant::Null();
                                 }});
}

TEST(SetEmpresaTest, SetsTheCompanyOfTheSessionThatDataBaseCarries) {
    RegisterCompanyPackage();
    auto connection = db::Connection::Open(":memory:", "VALMO", "Default");
    frame::DataModule().Database1->SetHandle(connection.get());
    frame::DataModule().SetEmpresa(7);
    frame::DataModule().Database1->SetHandle(nullptr);
    const rtl::Variant& company = connection->SessionState<Company>().code;
    ASSERT_FALSE(company.IsNull());
    EXPECT_DOUBLE_EQ(company.AsDouble(), 7.0);
}

} // namespace
