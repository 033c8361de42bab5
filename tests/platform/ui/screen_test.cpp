// A screen made from its resources and driven by the scripted user, modal and not.
#include "test_screens.h"

#include "platform/rtl/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/exceptions_handled.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/user_actions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace {

using namespace uitest;

// An application object with a handler that keeps what reaches it.
struct Fixture : ::testing::Test {
    // Members are destroyed in reverse order: user, then handled, then application. Code that runs
    // while application goes away can therefore use neither the driver nor handled.
    ui::TApplication application;
    std::vector<std::string> handled;
    ui::ScriptedDriver user;
    Fixture() {
        // The lambda captures the fixture and keeps only the message text, in order of arrival.
        // Tests that need another behaviour replace or clear this handler before they act.
        application.OnException = [this](rtl::TComponent*, const rtl::Exception& e) { handled.push_back(e.Message()); };
    }
    // The form gets application as its owner, so a test holds a reference and does not delete it.
    // InitRoot loads the resource and runs the create handler, which is why log already has its
    // first entry on return.
    TF_TestEntry& NewEntry() {
        auto* form = new TF_TestEntry(&application);
        ui::InitRoot(*form, application);
        return *form;
    }
};

using Screen = Fixture;

TEST_F(Screen, ResourceBuildsTheComponentsWithInheritedOnes) {
    TF_TestEntry& form = NewEntry();
    EXPECT_EQ(form.Name(), "F_TestEntry");
    EXPECT_EQ(form.Caption(), "Cadastro de Teste");
    EXPECT_TRUE(form.KeyPreview);
    // An ASSERT, because the lines below dereference the pointer. It starts as null and is filled
    // through the field that the frame's class definition registers under this name.
    ASSERT_NE(form.B_Sair, nullptr);
    EXPECT_EQ(form.B_Sair->Caption(), "&Sair");
    EXPECT_EQ(form.B_Sair->Font().Color, ui::clNavy);
    EXPECT_EQ(form.B_Sair->Font().Style, ui::fsBold);
    EXPECT_EQ(form.Member<ui::TPanel>("Panel_ToolBar").Color, ui::clWhite);
    EXPECT_EQ(form.Member<ui::TButton>("B_Grava").Parent(), &form.Member<ui::TPanel>("Panel_ToolBar"));
    EXPECT_EQ(form.Memo1->Lines().Count(), 2);
    EXPECT_EQ(form.Memo1->Text(), "primeira\r\nsegunda");
    // Loading runs the create handler once, after the caption was read from the resource, since
    // the entry contains it. Nothing is logged for showing, as the form is still hidden.
    EXPECT_EQ(form.log, (std::vector<std::string>{"create Cadastro de Teste"}));
}

TEST_F(Screen, CreatedFormsBelongToTheirOwnersApplication) {
    TF_TestEntry& owned = ui::CreateForm<TF_TestEntry>(application);
    EXPECT_EQ(&owned.Application(), &application);
    EXPECT_EQ(owned.Owner(), &application);
    // A form can be the owner too: the nested form then takes over its owner's application instead
    // of the global one.
    TF_TestEntry& nested = ui::CreateForm<TF_TestEntry>(owned);
    EXPECT_EQ(&nested.Application(), &application);
    // Without an owner the form comes back in an owning pointer and uses the global application,
    // so the fixture's handler does not apply to it.
    rtl::ComponentPtr<TF_TestEntry> alone = ui::CreateForm<TF_TestEntry>();
    EXPECT_EQ(&alone->Application(), &ui::Application());
    EXPECT_EQ(alone->log, (std::vector<std::string>{"create Cadastro de Teste"}));
}

TEST_F(Screen, ModalFormTypedIntoAndClosedWithOk) {
    TF_TestEntry& form = NewEntry();
    // The steps are queued before ShowModal and used up by its modal loop, so their order must
    // match what the screen does. The "\r" after abc moves the focus on instead of being typed,
    // and the answer has to follow the click that opens the question.
    user.Type("Edit1", "abc\r").Type("Edit2", "def").Click("B_Grava").Answer(ui::mrYes, "Deseja gravar").Click("B_OK");
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(user.Problems(), "");
    // B_GravaClick joins both texts unchanged, so the capitals come from Edit2 itself: abc and def
    // give abc/DEF.
    EXPECT_EQ(form.saved, "abc/DEF");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(user.FormsShown(), (std::vector<std::string>{"F_TestEntry (modal)"}));
    EXPECT_EQ(user.MessageTexts(), (std::vector<std::string>{"Deseja gravar o registro?"}));
}

TEST_F(Screen, EnterMovesToTheNextControlInTabOrder) {
    TF_TestEntry& form = NewEntry();
    form.Show();
    EXPECT_EQ(form.ActiveControl(), form.Edit1);
    // Each stroke starts from the control the previous one reached, so the rows depend on their
    // order: Edit1 to Edit2, Memo1, B_OK and round to Edit1 again.
    const std::pair<uint16_t, ui::TWinControl*> strokes[] = {{ui::VK_RETURN, form.Edit2},
                                                             {ui::VK_RETURN, form.Memo1},
                                                             {ui::VK_RETURN, form.B_OK},
                                                             {ui::VK_RETURN, form.Edit1}};
    for (const auto& [key, expected] : strokes) {
        ui::user::PressKey(form, key);
        EXPECT_EQ(form.ActiveControl(), expected) << expected->Name();
    }
    // Shift+Tab goes backwards from Edit1, the first control, and wraps to B_OK, the last one.
    ui::user::PressKey(form, ui::VK_TAB, ui::ssShift);
    EXPECT_EQ(form.ActiveControl(), form.B_OK);
    // Nothing was typed, so the logged text after "with" is empty.
    EXPECT_EQ(form.log.back(), "exit Edit1 with ");
    form.Hide();
}

TEST_F(Screen, ExceptionOfAClickGoesToTheHandlerAndTheSilentAbortIsDropped) {
    TF_TestEntry& form = NewEntry();
    // Neither click ends the modal loop: the first exception is handed to OnException, the second
    // is dropped, and the loop goes on to the CloseForm step, whose result ShowModal returns.
    user.Click("B_Falha").Click("B_Aborta").CloseForm(ui::mrCancel);
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(handled, (std::vector<std::string>{"Falha ao gravar"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Screen, WithoutAHandlerTheStandardBoxShowsTheError) {
    TF_TestEntry& form = NewEntry();
    application.OnException = nullptr;
    // Expect takes the error box opened by the first click. The aborted click opens no box and so
    // has no step of its own; a box there would also break the count of one below.
    user.Click("B_Falha").Expect("Falha ao gravar").Click("B_Aborta").Click("B_OK");
    form.ShowModal();
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].type, ui::TMsgDlgType::mtError);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Screen, CodeCallingAHandlerDirectlyGetsItsException) {
    TF_TestEntry& form = NewEntry();
    try {
        // Click on the control itself bypasses ui::user::Click and the modal loop, so the
        // exception passes straight to the caller and OnException is not involved.
        form.Member<ui::TButton>("B_Falha").Click();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Falha ao gravar");
    }
    EXPECT_TRUE(handled.empty());
}

// A screen job ends with 2 when an error stopped an action; what a person answers as a refusal is not counted:
// the silent abort, the database rules' errors and a value that is no number.
TEST_F(Screen, OnlyErrorsThatStoppedAnActionAreCounted) {
    // The rows differ by error type and by text. ORA-20001 lies in the range Oracle reserves for
    // errors raised by application code, while ORA-00054 comes from the server itself. The last
    // row is a plain std::runtime_error whose text only resembles such a code.
    const struct {
        std::exception_ptr error;
        uint64_t counted;
    } cases[] = {
        {std::make_exception_ptr(rtl::EAbort("")), 0},
        {std::make_exception_ptr(rtl::Exception("ORA-20001: Identificação 7 do recebimento 9 não encontrada.")), 0},
        {std::make_exception_ptr(rtl::EConvertError("'abc' is not a valid floating point value")), 0},
        {std::make_exception_ptr(rtl::EInOutError("database or disk is full")), 1},
        {std::make_exception_ptr(rtl::Exception("ORA-00054: resource busy")), 1},
        {std::make_exception_ptr(std::runtime_error("ORA-2000x")), 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The counter keeps running from call to call, so each row looks at the difference rather
        // than at the total.
        const uint64_t before = ui::ExceptionsHandled();
        application.HandleException(nullptr, cases[i].error);
        EXPECT_EQ(ui::ExceptionsHandled() - before, cases[i].counted) << "case " << i;
    }
    // Being counted and being reported are separate: of six errors only the EAbort misses the
    // handler, while the two refusals reach it and still count 0.
    EXPECT_EQ(handled.size(), 5u);
}

// A refusal met after part of the action was done (its error says so) stopped the action: it is counted.
TEST_F(Screen, ARefusalMetAfterPartOfTheActionWasDoneIsCounted) {
    // The generic by-value parameter keeps the concrete type, so an EConvertError is stored as
    // such in the exception_ptr and not cut down to its base class.
    const auto partDone = [](auto error) {
        error.SetPartDone();
        return std::make_exception_ptr(error);
    };
    // The same kinds of error count 0 in the test above; with the part-done mark each counts 1.
    const std::exception_ptr errors[] = {
        partDone(rtl::Exception("ORA-20001: Lançamento bloqueado pela regra R7.\rOs cheques foram enviados.")),
        partDone(rtl::EConvertError("'abc' is not a valid floating point value")),
    };
    for (const std::exception_ptr& error : errors) {
        const uint64_t before = ui::ExceptionsHandled();
        application.HandleException(nullptr, error);
        EXPECT_EQ(ui::ExceptionsHandled() - before, 1u) << handled.size();
    }
    EXPECT_EQ(handled.size(), 2u);
}

TEST_F(Screen, HandlerThatRaisesItselfLeavesTheAction) {
    TF_TestEntry& form = NewEntry();
    // This replaces the fixture's handler. What it throws leaves ui::user::Click and arrives in
    // the catch below; the prefix appears once there, so the new exception is not passed to the
    // handler again.
    application.OnException = [](rtl::TComponent*, const rtl::Exception& e) {
        throw rtl::Exception("handler: " + e.Message());
    };
    form.Show();
    try {
        ui::user::Click(form.Member<ui::TButton>("B_Falha"));
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "handler: Falha ao gravar");
    }
    form.Hide();
}

TEST_F(Screen, EscRunsTheDescendantsExitHandlerThroughTheMenu) {
    TF_TestEntry& form = NewEntry();
    // Escape leads to Sair1Click, which clicks B_Sair. That button is bound to the entry's
    // handler, which logs first and then calls the frame's handler to log and close.
    user.Key(ui::VK_ESCAPE);
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    // The inherited handler runs last, so its entry is at the end and the descendant's stands just
    // before it.
    EXPECT_EQ(form.log.back(), "frame exit");
    EXPECT_EQ(form.log[form.log.size() - 2], "entry exit");
}

TEST_F(Screen, NonModalFormStaysOpenAndClosingItEndsOnlyThatForm) {
    TF_TestEntry& first = NewEntry();
    TF_TestEntry& second = NewEntry();
    first.Show();
    second.Show();
    EXPECT_TRUE(second.Active());
    ui::user::Click(*second.B_Sair);
    EXPECT_FALSE(second.Visible());
    EXPECT_TRUE(first.Visible());
    // Closing the active form hands activation back to the one that stayed open.
    EXPECT_TRUE(first.Active());
    // Both forms come from the same resource and share an owner, so the second one received a
    // numbered name when it was created.
    EXPECT_EQ(second.Name(), "F_TestEntry_1");
    EXPECT_EQ(user.FormsShown(), (std::vector<std::string>{"F_TestEntry", "F_TestEntry_1"}));
    first.Hide();
}

TEST_F(Screen, ReleaseFreesTheFormAtTheNextMessages) {
    TF_TestEntry& form = NewEntry();
    bool destroyed = false;
    form.OnDestroy = [&destroyed](rtl::TComponent*) { destroyed = true; };
    // With caFree, Close only marks the form for release. It is destroyed in the later
    // ProcessMessages call, so handlers still running on the form can return first.
    form.OnClose = [](rtl::TComponent*, ui::TCloseAction& action) { action = ui::TCloseAction::caFree; };
    const int before = application.ComponentCount();
    form.Show();
    form.Close();
    EXPECT_FALSE(destroyed);
    application.ProcessMessages();
    // From here on form is a dangling reference; only the local flag and the application may still
    // be used.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(application.ComponentCount(), before - 1);
}

TEST_F(Screen, CloseQueryCanKeepTheFormOpen) {
    TF_TestEntry& form = NewEntry();
    int asked = 0;
    // The first request makes asked 1, and 1 > 1 refuses; the second makes it 2 and lets the form
    // close. Two CloseForm steps are therefore needed.
    form.OnCloseQuery = [&asked](rtl::TComponent*, bool& canClose) { canClose = ++asked > 1; };
    user.CloseForm().CloseForm();
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Screen, CreateHandlerExceptionGoesToTheHandlerAndTheFormIsMade) {
    auto* form = new ui::TForm(&application);
    // The handler has to be set before InitRoot, which is the call that fires it.
    form->OnCreate = [](rtl::TComponent*) { throw rtl::Exception("no create"); };
    ui::InitRoot(*form, application);
    EXPECT_EQ(handled, (std::vector<std::string>{"no create"}));
    // The exception was reported but did not undo the creation: the form still belongs to the
    // application.
    EXPECT_EQ(form->Owner(), &application);
}

TEST_F(Screen, ClosingAModalFormOverAnotherActivatesTheOneBelowAgain) {
    TF_TestEntry& below = NewEntry();
    TF_TestEntry& above = NewEntry();
    int activations = 0;
    below.OnActivate = [&activations](rtl::TComponent*) { ++activations; };
    below.Member<ui::TButton>("B_Grava").OnClick = [&above](rtl::TComponent*) { above.ShowModal(); };
    // One script serves two nested modal loops. B_Grava opens the upper form from within the lower
    // one's loop, the first B_OK closes the upper form and the second closes the lower one.
    user.Click("B_Grava").Click("B_OK").Click("B_OK");
    EXPECT_EQ(below.ShowModal(), ui::mrOk);
    // One activation when the lower form is shown, and one more when the upper form closes.
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(user.FormsShown(), (std::vector<std::string>{"F_TestEntry (modal)", "F_TestEntry_1 (modal)"}));
    EXPECT_EQ(user.Problems(), "");
    try {
        // ShowModal left the form hidden, so it is shown normally first to make the second
        // ShowModal meet a visible window.
        below.Show();
        below.ShowModal();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot make a visible window modal");
    }
    below.Hide();
}

TEST_F(Screen, ModalLoopWithNothingScriptedIsClosedAndReported) {
    TF_TestEntry& form = NewEntry();
    // With no step left the driver ends the loop itself with mrCancel, so a script that is too
    // short does not hang. The gap shows up only in Problems(), which is why other tests compare
    // that with an empty string.
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(user.Problems(), "the modal loop of F_TestEntry came while the script had nothing left\n");
}

TEST_F(Screen, ActingOnWhatAPersonCannotReachIsRefused) {
    TF_TestEntry& form = NewEntry();
    form.Show();
    form.B_OK->SetEnabled(false);
    // The actions run in the loop below and not while the table is built, so Edit2 is hidden only
    // when its own row comes up.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ui::user::Click(*form.B_OK); }, "Cannot click B_OK: it is disabled"},
        {[&] {
             form.Edit2->SetVisible(false);
             ui::user::Type(*form.Edit2, "x");
         },
         "Cannot focus Edit2: it is not visible"},
    };
    for (const auto& [act, message] : cases) {
        try {
            act();
            FAIL() << message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // The rows above need a shown form. Hiding it now lets the last check meet the form's own
    // state, although Edit1 itself is enabled.
    form.Hide();
    try {
        ui::user::Click(*form.Edit1);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot click Edit1: its form is not shown");
    }
}

} // namespace
