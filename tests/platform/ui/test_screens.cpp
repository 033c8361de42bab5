// The test screens' behaviour; their components are in test_frame.form and test_entry.form.
#include "test_screens.h"

#include "platform/ui/dialogs.h"

namespace uitest {

// The handlers of both test screens write to log, change the form or raise an exception, so a test
// can tell which of them ran and in what order. The class definitions at the end tie names to
// methods and component fields, which is how the form resources reach them. The entry's exit
// handler calls the frame's after logging, and Sair1Click goes through the button so that the
// handler bound there decides.
void TF_TestFrame::B_SairClick(rtl::TComponent*) {
    log.push_back("frame exit");
    Close();
}

void TF_TestFrame::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

void TF_TestFrame::FormKeyPress(rtl::TComponent*, char32_t& key) {
    if (key != U'\r') return;
    // Clearing the key swallows the Return, so the control with the focus does not handle it as
    // well; Memo1 would otherwise get a line break.
    key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_TestEntry::FormCreate(rtl::TComponent*) { log.push_back("create " + Caption()); }

void TF_TestEntry::FormShow(rtl::TComponent*) { log.push_back("show"); }

void TF_TestEntry::B_SairClick(rtl::TComponent* sender) {
    log.push_back("entry exit");
    TF_TestFrame::B_SairClick(sender);
}

void TF_TestEntry::B_GravaClick(rtl::TComponent*) {
    // Any answer but yes leaves saved as it was.
    if (ui::MessageDlg("Deseja gravar o registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes)
        saved = Edit1->Text() + "/" + Edit2->Text();
}

void TF_TestEntry::B_FalhaClick(rtl::TComponent*) { throw rtl::Exception("Falha ao gravar"); }

void TF_TestEntry::B_AbortaClick(rtl::TComponent*) { rtl::Abort(); }

void TF_TestEntry::Edit1Exit(rtl::TComponent*) { log.push_back("exit Edit1 with " + Edit1->Text()); }

VALMO_DEFINE_CLASS(TF_TestFrame, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_TestFrame>("B_SairClick", &TF_TestFrame::B_SairClick);
    c.Method<TF_TestFrame>("Sair1Click", &TF_TestFrame::Sair1Click);
    c.Method<TF_TestFrame>("FormKeyPress", &TF_TestFrame::FormKeyPress);
    c.Field<TF_TestFrame>("B_Sair", &TF_TestFrame::B_Sair);
})

VALMO_DEFINE_CLASS(TF_TestEntry, TF_TestFrame, [](rtl::ClassInfo& c) {
    c.Method<TF_TestEntry>("FormCreate", &TF_TestEntry::FormCreate);
    c.Method<TF_TestEntry>("FormShow", &TF_TestEntry::FormShow);
    // The frame registers the same name. On an entry screen the name must lead here, or "entry
    // exit" would be missing from the log.
    c.Method<TF_TestEntry>("B_SairClick", &TF_TestEntry::B_SairClick);
    c.Method<TF_TestEntry>("B_GravaClick", &TF_TestEntry::B_GravaClick);
    c.Method<TF_TestEntry>("B_FalhaClick", &TF_TestEntry::B_FalhaClick);
    c.Method<TF_TestEntry>("B_AbortaClick", &TF_TestEntry::B_AbortaClick);
    c.Method<TF_TestEntry>("Edit1Exit", &TF_TestEntry::Edit1Exit);
    c.Field<TF_TestEntry>("Edit1", &TF_TestEntry::Edit1);
    c.Field<TF_TestEntry>("Edit2", &TF_TestEntry::Edit2);
    c.Field<TF_TestEntry>("Memo1", &TF_TestEntry::Memo1);
    c.Field<TF_TestEntry>("B_OK", &TF_TestEntry::B_OK);
})

} // namespace uitest
