// The remessa file name: "PG" + today's day and month + the day's file number in the folder as stored, and
// the two rules for a name that exists (ask once; ask until the name is free).
#include "payment_files/remessa_pipeline.h"
#include "tests/payment_files/remessa_form.h"

#include "platform/db/database.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using payment_files::NomeRemessa;
using payment_files::RegraNome;

// Runs MontaNomeRemessa with a fixed clock, queries answered from DUAL and a temporary folder, so
// that the names depend only on the number and the files each test creates.
class FileNames : public testing::Test {
protected:
    FileNames() {
        // The fixed time is global to the process; the destructor lifts it, or later tests would
        // go on living on this day.
        rtl::SetFixedNow(rtl::EncodeDate(2026, 12, 13) + rtl::EncodeTime(8, 0, 0));
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Params().SetValue("USER NAME", "VALMO");
        database.Open();
        // The payment date differs from the fixed day on purpose: a name built from it would begin
        // with PG1612 instead of PG1312.
        Bind("Q_Pagamento", "SELECT TO_DATE('16/12/2026', 'DD/MM/YYYY') DATA_PAGAMENTO FROM DUAL").Open();
        Bind("Q_Parametro", "SELECT :pasta DIRETORIO_ARQUIVO_REMESSA FROM DUAL");
        // Gives a row only once DATA has a value. The fixture sets just numero and leaves the
        // query closed, so the code under test has to supply the date and open it.
        Bind("Q_Remessa", "SELECT :numero REMESSA FROM DUAL WHERE :DATA IS NOT NULL");
        // Must follow the binding of Q_Parametro, whose SQL text declares the parameter that
        // Folder fills.
        Folder(dir.string() + "/");
    }
    ~FileNames() override {
        rtl::SetFixedNow(std::nullopt);
        std::filesystem::remove_all(dir);
    }

    db::TQuery& Bind(const char* name, const char* sql) {
        auto& query = form.Member<db::TQuery>(name);
        query.SetDatabase(&database);
        query.SQL().SetText(sql);
        return query;
    }
    void Folder(const std::string& folder) {
        auto& parametro = form.Member<db::TQuery>("Q_Parametro");
        // The query is closed first so that opening it again runs it with the new folder.
        parametro.Close();
        parametro.ParamByName("pasta").SetAsString(folder);
        parametro.Open();
    }
    // "PG" and the fixed day's day and month, as the names begin.
    static std::string DayPrefix() { return "PG" + rtl::FormatDateTime("ddmm", rtl::Now()); }
    NomeRemessa Name(int remessa, RegraNome regra = RegraNome::PerguntaAteLivre) {
        form.Member<db::TQuery>("Q_Remessa").ParamByName("numero").SetAsInteger(remessa);
        payment_files::PaymentForms forms(form, form);
        return payment_files::MontaNomeRemessa(forms, ".REM", regra);
    }
    // The temporary stream closes at the end of its statement, so the file exists on return. The
    // full path is returned, as the questions quote it.
    std::string Existing(const std::string& name) {
        std::ofstream(dir / name) << "x";
        return (dir / name).string();
    }

    // mkdtemp replaces the XXXXXX in place and therefore needs a writable buffer.
    const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-names-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    ui::ScriptedDriver user;
    db::TDatabase database{nullptr};
    checktest::TF_Remessa form{nullptr};
};

TEST_F(FileNames, TodayAndTheDaysNumberInTheFolderAsStored) {
    const std::string folder = dir.string() + "/";
    EXPECT_EQ(Name(4).caminho, folder + DayPrefix() + "04.REM");
    EXPECT_EQ(Name(4).nomePuro, DayPrefix() + "04");
    // Two digits are a minimum: 4 becomes 04, while 100 keeps its three digits and gives
    // PG1312100.REM.
    EXPECT_EQ(Name(100).caminho, folder + DayPrefix() + "100.REM");
    // A folder stored without its final separator glues the name to it.
    Folder(dir.string() + "/REM");
    EXPECT_EQ(Name(4).caminho, folder + "REM" + DayPrefix() + "04.REM");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FileNames, AskOnceTakesTheChosenNameWithoutASecondTest) {
    const std::string existing = Existing(DayPrefix() + "04.REM");
    const std::string other = Existing("OUTRO.REM");
    // The chosen file exists too, but only one question is scripted, so a second test of the name
    // would show up in Problems.
    user.Expect("O arquivo " + existing + " já existe no diretório! Por favor, digite outro nome!").PickFile(other);
    const NomeRemessa name = Name(4, RegraNome::PerguntaUmaVez);
    EXPECT_EQ(name.caminho, other);
    EXPECT_EQ(name.nomePuro, "OUTRO");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FileNames, AskUntilFreeTestsTheChosenNameAgain) {
    const std::string existing = Existing(DayPrefix() + "04.REM");
    const std::string other = Existing("OUTRO.REM");
    user.Expect("O arquivo " + existing + " já existe").PickFile(other);
    // LIVRE.REM is never created, so the loop ends with this answer.
    user.Expect("O arquivo " + other + " já existe").PickFile((dir / "LIVRE.REM").string());
    EXPECT_EQ(Name(4).nomePuro, "LIVRE");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(FileNames, ACancelledDialogEndsWithTheSilentAbortByEitherRule) {
    Existing(DayPrefix() + "04.REM");
    // No file is written between the rounds, so both rules meet the same existing name.
    for (RegraNome regra : {RegraNome::PerguntaUmaVez, RegraNome::PerguntaAteLivre}) {
        user.Expect("já existe no diretório!").CancelFile();
        EXPECT_THROW(Name(4, regra), rtl::EAbort);
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
