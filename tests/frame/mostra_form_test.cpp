// The launcher of the exported screens: the three-hour test between the server's clock and the local one,
// modal and not, and a screen export's creation through the library's application object.
#include "frame/library_objects.h"
#include "frame/mostra_form.h"
#include "platform/db/engine/server_clock.h"
#include "platform/rtl/datetime.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

// A screen that tells when it is freed.
class TF_TestLaunch : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_TestLaunch)
public:
    explicit TF_TestLaunch(rtl::TComponent* owner) : ui::TForm(owner) {}
    // The flag is written through a pointer, so it must outlive the screen; screens that no test
    // watches keep it null.
    ~TF_TestLaunch() override {
        if (freed) *freed = true;
    }
    bool* freed = nullptr;
};

VALMO_DEFINE_CLASS(TF_TestLaunch, ui::TForm, [](rtl::ClassInfo&) {})

// Database1 on a connection of the session "Default", with both clocks fixed.
class MostraFormTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the connection and the local time
    // declared below are ready here.
    MostraFormTest() {
        frame::DataModule().Database1->SetHandle(connection.get());
        rtl::SetFixedNow(local);
    }
    // Database1 belongs to the library and outlives the test, so it must let go of the connection
    // before that member is destroyed. Both clocks are released too, or later tests would run at
    // the fixed time.
    ~MostraFormTest() override {
        frame::DataModule().Database1->SetHandle(nullptr);
        db::SetServerTime(std::nullopt);
        rtl::SetFixedNow(std::nullopt);
    }

    // Launching shows the screen, so it is hidden again and the call under test starts from a
    // hidden one. The caller must see that the screen is freed, by a modal MostraForm or by hand.
    TF_TestLaunch& NewScreen() {
        TF_TestLaunch* screen = nullptr;
        frame::LaunchScreen(screen, false);
        screen->Hide();
        return *screen;
    }

    std::unique_ptr<db::Connection> connection = db::Connection::Open(":memory:", "VALMO", "Default");
    const rtl::TDateTime local = rtl::EncodeDate(2026, 12, 15) + rtl::EncodeTime(10, 0, 0);
};

// A date-time counts in days, so three hours are 3 / 24 = 0.125.
constexpr double kSecond = 1.0 / (24 * 60 * 60);
constexpr double kThreeHours = 3.0 / 24;

TEST_F(MostraFormTest, ModalShowsTheScreenWithinThreeHoursAndWarnsBeyondFreeingItBothWays) {
    struct Case {
        const char* name;
        double serverOffset;
        bool shown;
    };
    // The limit itself still counts as within: with the local clock at 10:00:00, a server at
    // 13:00:00 shows the screen and one at 13:00:01 brings the warning.
    const Case cases[] = {
        {"server three hours ahead", kThreeHours, true},
        {"server three hours behind", -kThreeHours, true},
        {"server three hours and one second ahead", kThreeHours + kSecond, false},
        {"server three hours and one second behind", -kThreeHours - kSecond, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::SetServerTime(local + c.serverOffset);
        TF_TestLaunch& screen = NewScreen();
        bool freed = false;
        screen.freed = &freed;
        // Created after NewScreen, so the launch's own showing is not in its list. The answer is
        // scripted before the call because a modal call returns only once it has been answered.
        ui::ScriptedDriver user;
        if (c.shown)
            user.CloseForm();
        else
            user.Answer(ui::mrOk, frame::kClockWarning);
        frame::MostraForm(screen, true);
        // The screen is gone by now, so only the flag may be read, not the reference.
        EXPECT_TRUE(freed);
        EXPECT_EQ(user.FormsShown(),
                  c.shown ? std::vector<std::string>{"F_TestLaunch (modal)"} : std::vector<std::string>{});
        EXPECT_EQ(user.MessageTexts(),
                  c.shown ? std::vector<std::string>{} : std::vector<std::string>{frame::kClockWarning});
        EXPECT_EQ(user.Problems(), "");
    }
}

TEST_F(MostraFormTest, NotModalShowsTheScreenWhateverTheClocksAndLeavesItOpen) {
    db::SetServerTime(local + kThreeHours + kSecond);
    ui::ScriptedDriver user;
    TF_TestLaunch* screen = nullptr;
    frame::LaunchScreen(screen, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Owner(), &frame::LibraryApplication());
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(user.FormsShown(), std::vector<std::string>{"F_TestLaunch"});
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{});
    // The owner is the library's application, which outlives the test, so the screen left open is
    // freed here.
    rtl::ComponentDeleter{}(screen);
}

TEST_F(MostraFormTest, AFailingServerQueryLeavesBeforeAnythingIsShownModalOrNot) {
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "not modal");
        TF_TestLaunch& screen = NewScreen();
        bool freed = false;
        screen.freed = &freed;
        // Without the handle Database1 has to connect by its own parameters, and the next line
        // leaves it no database file to open, so the clock query fails.
        frame::DataModule().Database1->SetHandle(nullptr);
        frame::DataModule().Database1->Params().SetValue("SERVER NAME", "");
        ui::ScriptedDriver user;
        try {
            frame::MostraForm(screen, modal);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "Data_Base: the parameter SERVER NAME names no database file");
        }
        // Unlike the warning, the error leaves the screen to its caller in both modes, so the test
        // frees it and then puts the handle back for the next round.
        EXPECT_FALSE(freed);
        EXPECT_FALSE(screen.Visible());
        EXPECT_EQ(user.FormsShown(), std::vector<std::string>{});
        rtl::ComponentDeleter{}(&screen);
        frame::DataModule().Database1->SetHandle(connection.get());
    }
}

} // namespace
