// Database1's connection of its own (a query before DBSync): the after-connect step enables the role with
// the configured password, sets the national settings and the company DEFAULT COMPANY.
#include "plugin_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace hosttest {

namespace {

class AfterConnectTest : public PluginTest {
protected:
    AfterConnectTest() {
        WriteSettings("ABCDEFGHIJKLMNOPQRSTUVWXYZ123");
        setenv("VALMO_SETTINGS", settings.c_str(), 1);
        Load();
    }
    ~AfterConnectTest() override {
        unsetenv("VALMO_SETTINGS");
        std::filesystem::remove_all(folder);
    }
    void WriteSettings(const std::string& rolePassword) {
        std::ofstream(settings) << "SERVER NAME=" << (folder / "own.db").string() << "\n"
                                << "VALMO_ROLE_PASSWORD=" << rolePassword << "\n";
    }

    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-after-connect-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string settings = (folder / "valmo.settings").string();
};

TEST_F(AfterConnectTest, SetsTheCompanyOfDefaultCompanyOrOneWhenItIsNoNumber) {
    struct Case {
        const char* value;
        int company;
    };
    for (const Case& c : {Case{"ABC", 1}, Case{"2", 2}, Case{"", 1}}) {
        SCOPED_TRACE(c.value);
        db::TDatabase& own = Database1();
        own.Params().SetValue("DEFAULT COMPANY", c.value);
        own.Open();
        EXPECT_EQ(host::database::State(own.Engine()).company.AsInteger(), c.company);
        own.Close();
    }
}

// Guards the safe form: the password goes into the statement's text, so a setting that is not plain
// letters and digits is refused and the connection fails.
TEST_F(AfterConnectTest, ARolePasswordThatIsNotPlainLettersAndDigitsFailsTheConnection) {
    WriteSettings("X IDENTIFIED BY Y");
    db::TDatabase& own = Database1();
    try {
        own.Open();
        ADD_FAILURE() << "no error";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "The setting VALMO_ROLE_PASSWORD must hold the role's password, letters and digits only");
    }
    EXPECT_FALSE(own.Connected());
}

} // namespace

} // namespace hosttest
