// Standard controls as a person and as code use them.
#include "platform/rtl/format.h"
#include "platform/ui/actions.h"
#include "platform/ui/application.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/user_actions.h"

#include <gtest/gtest.h>

namespace {

// A shown form that its controls are put on.
struct Controls : ::testing::Test {
    // Declared before the form, so it is built first and still exists while the form is destroyed.
    ui::ScriptedDriver user;
    ui::TForm form{nullptr};
    std::vector<std::string> log;
    Controls() { form.SetName("F_Controls"); }
    // This body runs before any member is destroyed. Handlers fired by hiding can still push into
    // log, which is declared after the form and so is destroyed before it.
    ~Controls() override { form.Hide(); }
    // The form is passed to the constructor whatever the parent is; parent only decides where the
    // control sits, and null means directly on the form.
    template <typename T> T& Add(const char* name, ui::TWinControl* parent = nullptr) {
        auto* control = new T(&form);
        control->SetName(name);
        control->SetParent(parent ? parent : &form);
        return *control;
    }
    // The handler keeps its own copy of the text but only a pointer to the fixture, so it must not
    // run after the fixture is gone.
    ui::TNotifyEvent Logger(std::string what) {
        return [this, what](rtl::TComponent*) { log.push_back(what); };
    }
};

TEST_F(Controls, EditsTakeTypingByTheirRules) {
    auto& plain = Add<ui::TEdit>("Edit1");
    auto& upper = Add<ui::TEdit>("Edit2");
    upper.CharCase = 1;
    upper.MaxLength = 3;
    auto& readOnly = Add<ui::TEdit>("Edit3");
    readOnly.ReadOnly = true;
    readOnly.SetText("fixo");
    auto& mask = Add<ui::TMaskEdit>("Mask1");
    mask.EditMask = "00/00/0000;1;_";
    auto& spin = Add<ui::TSpinEdit>("Spin1");
    auto& memo = Add<ui::TMemo>("Memo1");
    int changes = 0;
    plain.OnChange = [&changes](rtl::TComponent*) { ++changes; };
    form.Show();
    // Each row is a control, the keys typed and the text expected. The backspace in "abc\bd" takes
    // the c away. The limit of 3 counts characters, not bytes, so "ação" stops at "AÇÃ". The mask
    // drops the letter and puts the slashes in itself, the spin edit drops the x, and Enter in the
    // memo becomes a CR LF pair.
    const std::tuple<ui::TWinControl*, const char*, const char*> cases[] = {
        {&plain, "abc\bd", "abd"},          {&upper, "ação", "AÇÃ"}, {&readOnly, "x", "fixo"},
        {&mask, "1a2032024", "12/03/2024"}, {&spin, "1x2", "12"},    {&memo, "um\rdois", "um\r\ndois"},
    };
    for (const auto& [control, typed, shown] : cases) {
        ui::user::Type(*control, typed);
        EXPECT_EQ(control->Text(), shown) << control->Name();
    }
    // One change for each key sent to the plain edit: a, b, c, backspace and d. The check stands
    // before "novo" is typed, which would raise the count.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(spin.Value(), 12);
    EXPECT_EQ(memo.Lines().Count(), 2);
    ui::user::Type(plain, "novo"); // the focus selects the old text, which typing replaces
    EXPECT_EQ(plain.Text(), "novo");
}

TEST_F(Controls, DateEditHoldsADateOrNothing) {
    auto& date = Add<ui::TDateTimeEdit>("Date1");
    EXPECT_TRUE(date.Empty());
    try {
        // Reading an empty date has to raise. If it returned, FAIL would end the test here.
        date.Date();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "The date edit Date1 is empty");
    }
    date.SetText("15/12/2026");
    EXPECT_EQ(rtl::DateToStr(date.Date()), "15/12/2026");
}

TEST_F(Controls, CheckBoxesAndRadioButtonsClickWhenChecked) {
    auto& check = Add<ui::TCheckBox>("CheckBox1");
    auto& group = Add<ui::TGroupBox>("GroupBox1");
    auto& a = Add<ui::TRadioButton>("RadioA", &group);
    auto& b = Add<ui::TRadioButton>("RadioB", &group);
    check.OnClick = Logger("check");
    b.OnClick = Logger("b");
    form.Show();
    check.SetChecked(true); // code fires OnClick too
    // The box is already checked, so this click clears it and logs "check" a second time.
    ui::user::Click(check);
    EXPECT_FALSE(check.Checked());
    // RadioA has no handler, so checking it leaves the log alone. It is checked first so that the
    // click on RadioB, in the same group box, has something to clear.
    a.SetChecked(true);
    ui::user::Click(b);
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
    EXPECT_EQ(log, (std::vector<std::string>{"check", "check", "b"}));
}

TEST_F(Controls, ListsPickItemsAndKeepTheirOrder) {
    auto& combo = Add<ui::TComboBox>("ComboBox1");
    combo.Items().SetCommaText("Contendo,Iniciado,Finalizado");
    auto& list = Add<ui::TListBox>("ListBox1");
    // Sorting is on before the items arrive, so VALOR, DATA, CONTA are held as CONTA, DATA, VALOR,
    // and index 0 is CONTA below.
    list.SetSorted(true);
    for (const char* item : {"VALOR", "DATA", "CONTA"})
        list.Items().Add(item);
    auto& radio = Add<ui::TRadioGroup>("RadioGroup1");
    // The quotes keep the space inside the first item; the list has two items.
    radio.Items().SetCommaText("\"Não Impressos\",Impressos");
    radio.SetItemIndex(0);
    combo.OnChange = Logger("change");
    combo.OnSelect = Logger("select");
    radio.OnClick = Logger("radio");
    combo.SetItemIndex(2); // code: no events
    EXPECT_EQ(combo.Text(), "Finalizado");
    form.Show();
    // A person's choice fires OnChange and then OnSelect, unlike the SetItemIndex call above, made
    // with the same handlers in place.
    ui::user::Select(combo, 1);
    ui::user::Select(radio, 1);
    ui::user::Select(list, 0);
    EXPECT_EQ(combo.Text(), "Iniciado");
    EXPECT_EQ(radio.ItemIndex(), 1);
    EXPECT_EQ(list.Items()[0], "CONTA");
    EXPECT_TRUE(list.Selected(0));
    EXPECT_EQ(log, (std::vector<std::string>{"change", "select", "radio"}));
    try {
        // The combo has three items, so 5 is past the end. The message carries the control's name
        // and the index asked for.
        combo.SetItemIndex(5);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "ComboBox1: item index out of range (5)");
    }
}

TEST_F(Controls, PageControlShowsOnlyItsActivePage) {
    auto& pages = Add<ui::TPageControl>("PageControl1");
    auto* first = new ui::TTabSheet(&form);
    first->SetPageControl(&pages);
    auto* second = new ui::TTabSheet(&form);
    second->SetPageControl(&pages);
    auto& edit = Add<ui::TEdit>("Edit1", second);
    bool allow = false;
    // The handler reads allow through a reference, so setting the variable later changes its
    // answer without assigning a new handler.
    pages.OnChanging = [&allow](rtl::TComponent*, bool& a) { a = allow; };
    pages.OnChange = Logger("change");
    form.Show();
    EXPECT_EQ(pages.ActivePage(), first);
    EXPECT_FALSE(edit.Showing());
    // Refused by OnChanging: the page index stays 0 and OnChange does not run, which is why the
    // log ends with a single "change".
    ui::user::Select(pages, 1);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    allow = true;
    ui::user::Select(pages, 1);
    EXPECT_EQ(pages.ActivePage(), second);
    EXPECT_TRUE(edit.CanFocus());
    EXPECT_EQ(log, (std::vector<std::string>{"change"}));
}

TEST_F(Controls, TabOrderSkipsWhatCannotTakeTheFocus) {
    Add<ui::TEdit>("A");
    auto& b = Add<ui::TEdit>("B");
    auto& c = Add<ui::TEdit>("C");
    auto& panel = Add<ui::TPanel>("Panel1");
    Add<ui::TEdit>("Inner", &panel);
    // C moves to the front, giving C, A, B, Panel1. With B disabled, the stops left are C, A and
    // the edit inside the panel.
    c.SetTabOrder(0);
    b.SetEnabled(false);
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &c);
    std::vector<std::string> order;
    // Three stops and four presses, so the last press shows the order wrapping: from C to A,
    // Inner, C and A again.
    for (int i = 0; i < 4; ++i) {
        ui::user::PressKey(form, ui::VK_TAB);
        order.push_back(form.ActiveControl()->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Inner", "C", "A"}));
}

TEST_F(Controls, ActionsAndMenuShortcuts) {
    auto* action = new ui::TAction(&form);
    action->SetCaption("&Executar");
    action->OnExecute = Logger("execute");
    auto& button = Add<ui::TButton>("Button1");
    // The button takes its caption and enabled state from the action, and a click on it runs
    // OnExecute, though the button has no OnClick of its own.
    button.SetAction(action);
    auto* menu = new ui::TPopupMenu(&form);
    auto* item = new ui::TMenuItem(&form);
    item->ShortCut = ui::TextToShortCut("F9");
    item->OnClick = Logger("F9");
    item->SetParentComponent(menu);
    form.SetPopupMenu(menu);
    form.Show();
    EXPECT_EQ(button.Caption(), "&Executar");
    ui::user::Click(button);
    action->SetEnabled(false);
    EXPECT_FALSE(button.Enabled());
    ui::user::PressKey(form, ui::VK_F(9));
    // The shortcut is pressed once with the item enabled and once disabled; only the first press
    // reaches the log.
    item->Enabled = false;
    ui::user::PressKey(form, ui::VK_F(9));
    EXPECT_EQ(log, (std::vector<std::string>{"execute", "F9"}));
    EXPECT_EQ(ui::ShortCutToText(ui::TextToShortCut("ctrl+del")), "Ctrl+Del");
}

TEST_F(Controls, DialogsAndServicesAskTheDriver) {
    // The answers are queued before anything asks. The two input answers are used in order: "150"
    // goes to InputQuery and the cancel to InputBox, which then returns its default "9".
    user.Input("150").CancelInput().PickFile("/tmp/retorno.ret").AcceptPrint(false);
    std::string value = "0";
    EXPECT_TRUE(ui::InputQuery("Valor igual a", "", value));
    EXPECT_EQ(value, "150");
    EXPECT_EQ(ui::InputBox("Valor Final", "", "9"), "9");
    ui::TOpenDialog open(nullptr);
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/retorno.ret");
    ui::TPrintDialog print(nullptr);
    EXPECT_FALSE(print.Execute());
    ui::Clipboard().SetAsText("copiado");
    EXPECT_EQ(ui::Clipboard().AsText(), "copiado");
    // The exception leaves the block while the wait cursor is set. Unwinding destroys the guard,
    // so the recorded cursors end with crDefault.
    try {
        ui::WaitCursor wait;
        throw rtl::Exception("falha");
    } catch (const rtl::Exception&) {
    }
    EXPECT_EQ(user.Cursors(), (std::vector<ui::TCursor>{ui::TCursor::crSQLWait, ui::TCursor::crDefault}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Controls, ApplicationHandleIsMadeOnRequest) {
    ui::TApplication application;
    // No handle exists until Handle() is first called; later calls return the same one.
    EXPECT_FALSE(application.HandleAllocated());
    const uintptr_t handle = application.Handle();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(application.Handle(), handle);
    application.Terminate();
    EXPECT_TRUE(application.Terminated());
}

} // namespace
