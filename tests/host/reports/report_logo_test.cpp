// The report bases' logo: read from the current company's row once per report, however often it prints,
// not read for a disabled image, and left empty when it cannot be read.
#include "base/reports/relatorio_default.h"
#include "base/reports/relatorio_default5.h"
#include "platform/ui/form_loader.h"
#include "tests/host/database/host_database_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string Fixture(const std::string& path) {
    std::ifstream in(std::string(VALMO_TEST_DATA) + "/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A report base made from its resource, seen through what the logo step uses.
struct Base {
    const char* name;
    std::function<rtl::ComponentPtr<report::TQuickRep>(report::TQRImage*&)> make;
};

template <typename R> Base BaseOf(const char* name) {
    return {name, [](report::TQRImage*& image) {
                auto rep = ui::CreateForm<R>();
                image = rep->QRImage1;
                return rtl::ComponentPtr<report::TQuickRep>(std::move(rep));
            }};
}

const Base kBases[] = {BaseOf<base::TF_Relatorio_Default>("TF_Relatorio_Default"),
                       BaseOf<base::TF_Relatorio_Default5>("TF_Relatorio_Default5")};

class ReportLogo : public hosttest::ErpDatabase {
protected:
    ReportLogo() {
        dataBase.SetDatabaseName("Data_Base");
        dataBase.SetHandle(database.Handle());
        Exec("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa')");
        host::database::SetCompany(Session(), rtl::Variant(1));
    }

    void SetLogo(const std::optional<std::string>& bytes) {
        auto q = Query("UPDATE VALMO_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1");
        if (bytes)
            q->ParamByName("L").SetAsBlob(*bytes);
        else
            q->ParamByName("L").Clear();
        q->ExecSQL();
    }

    const std::string logo = Fixture("platform/print/fixtures/logo.png");
    db::TDatabase dataBase{nullptr};
};

TEST_F(ReportLogo, ReadOncePerReportHoweverOftenItPrints) {
    for (const Base& b : kBases) {
        SetLogo(logo);
        report::TQRImage* image = nullptr;
        const auto rep = b.make(image);
        rep->Prepare();
        EXPECT_EQ(image->Picture(), logo) << b.name;
        // A second and third print do not read the row again: the image keeps what the first one read.
        SetLogo(std::nullopt);
        rep->Prepare();
        rep->Prepare();
        EXPECT_EQ(image->Picture(), logo) << b.name;
        EXPECT_EQ(image->Tag, 1) << b.name;
        // A new report reads the row as it is now.
        report::TQRImage* fresh = nullptr;
        const auto other = b.make(fresh);
        other->Prepare();
        EXPECT_EQ(fresh->Picture(), "") << b.name;
    }
}

TEST_F(ReportLogo, ADisabledImageIsNotLoadedAndABadLogoLeavesItEmpty) {
    for (const Base& b : kBases) {
        SetLogo(logo);
        report::TQRImage* image = nullptr;
        const auto disabled = b.make(image);
        image->Enabled = false;
        disabled->Prepare();
        EXPECT_EQ(image->Picture(), "") << b.name;
        EXPECT_EQ(image->Tag, 0) << b.name;

        SetLogo("not a picture");
        const auto bad = b.make(image);
        bad->Prepare();
        EXPECT_EQ(image->Picture(), "") << b.name;
        EXPECT_EQ(bad->PageCount(), 1) << b.name;
    }
}

} // namespace
