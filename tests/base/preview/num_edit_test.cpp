// The numeric edit on a shown form: its key filter as a table of cases, the display with and without the
// focus, and the range check that keeps the focus.
#include "base/preview/num_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

class NumEdit : public testing::Test {
protected:
    NumEdit() {
        edit = new base::TNumEdit(form.get());
        edit->SetName("NumEdit1");
        edit->SetParent(form.get());
        other = new ui::TEdit(form.get());
        other->SetName("Outro");
        other->SetParent(form.get());
    }

    rtl::ComponentPtr<ui::TForm> form = ui::CreateForm<ui::TForm>();
    base::TNumEdit* edit = nullptr;
    ui::TEdit* other = nullptr;
    ui::ScriptedDriver user;
};

TEST_F(NumEdit, KeyFilter) {
    const struct {
        int decimals;
        const char* text;
        int selStart, selLength;
        const char* typed;
        const char* result;
        int caret;
        int beeps;
    } cases[] = {
        {2, "0,00", 0, 4, "1.5", "1,5", 3, 0},   // full stop and comma are the decimal separator
        {2, "12,50", 1, 0, ",", "12,50", 3, 0},  // a second separator moves the caret after the first
        {0, "12", 2, 0, ",", "12", 2, 1},        // no decimals: no separator
        {2, "1234", 1, 0, ".", "1,23", 2, 0},    // what follows the caret is cut to the decimals
        {2, "12,50", 2, 0, "-", "-12,50", 3, 0}, // the minus toggles the sign where the caret is
        {2, "-12,50", 3, 0, "-", "12,50", 2, 0},  {2, "0,00", 1, 0, "-", "0,00", 1, 0}, // zero stays unsigned
        {2, "0,00", 0, 4, "-", "-", 1, 0},        // all selected: the minus replaces it
        {2, "-12,50", 0, 0, "5", "-12,50", 0, 1}, // nothing before the minus
        {2, "12,50", 3, 0, "7", "12,75", 4, 0},   // full decimals: the new digit keeps their number
        {2, "12,50", 5, 0, "7", "12,50", 5, 1},   // and none goes after them
        {2, "12,50", 5, 0, "\b", "12,5", 4, 0},   // Backspace there still works
        {2, "12,50", 4, 0, "\b", "12,0", 3, 0},   // and takes one character only
        {2, "12", 2, 0, "a", "12", 2, 1},         // letters are refused
        {2, "12", 2, 0, "3", "123", 3, 0},
    };
    for (const auto& c : cases) {
        int beepsBefore = 0;
        edit->Decimals = c.decimals;
        user.Do([&](ui::TForm&) {
                edit->SetText(c.text);
                edit->SetSelection(c.selStart, c.selLength);
                beepsBefore = user.Beeps();
            })
            .Type("NumEdit1", c.typed)
            .Do([&](ui::TForm&) {
                EXPECT_EQ(edit->Text(), c.result) << c.text << " + " << c.typed;
                EXPECT_EQ(edit->SelStart(), c.caret) << c.text << " + " << c.typed;
                EXPECT_EQ(user.Beeps() - beepsBefore, c.beeps) << c.text << " + " << c.typed;
            })
            .CloseForm();
        form->ShowModal();
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(NumEdit, ValueAndDisplay) {
    edit->SetValue(1234567.5);
    EXPECT_EQ(edit->Text(), "1234567,50");
    EXPECT_EQ(edit->DisplayText(), "1.234.567,50");
    edit->ShowSeparator = false;
    EXPECT_EQ(edit->DisplayText(), "1234567,50");
    edit->ShowSeparator = true;
    user.Do([&](ui::TForm&) {
            EXPECT_EQ(edit->DisplayText(), "1234567,50");
            EXPECT_EQ(edit->SelLength(), 10);
        })
        .Type("NumEdit1", "1.5")
        .CloseForm();
    form->ShowModal();
    EXPECT_DOUBLE_EQ(edit->Value(), 1.5);
    const std::pair<const char*, double> texts[] = {{"-1.234,5", -1234.5}, {" 12 ", 12}, {"", 0}, {"3,2,1", 3.21}};
    for (const auto& [text, value] : texts) {
        edit->SetText(text);
        EXPECT_DOUBLE_EQ(edit->Value(), value) << text;
    }
}

TEST_F(NumEdit, LeavingOutOfRangeKeepsTheFocus) {
    edit->MinValue = 1;
    edit->MaxValue = 10;
    int outOfRange = 0, exits = 0;
    edit->OnExit = [&](rtl::TComponent*) { ++exits; };
    edit->OnOutOfRange = [&](rtl::TComponent* sender) {
        EXPECT_EQ(sender, edit);
        ++outOfRange;
    };
    user.Type("NumEdit1", "11").Focus("Outro").Do([&](ui::TForm& f) {
        EXPECT_EQ(f.ActiveControl(), edit);
        EXPECT_EQ(outOfRange, 1);
        EXPECT_EQ(exits, 0);
        EXPECT_EQ(edit->SelText(), "11");
        // Without a handler, the beep.
        edit->OnOutOfRange = nullptr;
    });
    user.Focus("Outro").Do([&](ui::TForm& f) {
        EXPECT_EQ(f.ActiveControl(), edit);
        EXPECT_EQ(user.Beeps(), 1);
    });
    user.Type("NumEdit1", "7").Focus("Outro").Do([&](ui::TForm& f) {
        EXPECT_EQ(f.ActiveControl(), other);
        EXPECT_EQ(exits, 1);
    });
    user.CloseForm();
    form->ShowModal();
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
