// Two test screens described by resources: a frame (exit button, Esc, Enter as Tab) and an entry screen
// derived from it.
#pragma once

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <string>
#include <vector>

namespace uitest {

// Declares a base form and a form derived from it whose handlers leave traces for the tests.
// Component pointers are null until the resource is loaded, and the handlers of both classes share
// one log.
class TF_TestFrame : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_TestFrame)
public:
    explicit TF_TestFrame(rtl::TComponent* owner) : ui::TForm(owner) {}
    ui::TSpeedButton* B_Sair = nullptr;
    std::vector<std::string> log;

    void B_SairClick(rtl::TComponent* sender);
    void Sair1Click(rtl::TComponent* sender);
    // The key is a reference so that the handler can clear it.
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
};

class TF_TestEntry : public TF_TestFrame {
    VALMO_COMPONENT_CLASS(TF_TestEntry)
public:
    explicit TF_TestEntry(rtl::TComponent* owner) : TF_TestFrame(owner) {}
    ui::TEdit* Edit1 = nullptr;
    ui::TEdit* Edit2 = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TButton* B_OK = nullptr;
    // Stays empty until a save is confirmed, then holds both edit texts joined by a slash.
    std::string saved;

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    // This hides the frame's method and does not override it; the choice is made through the
    // registered name.
    void B_SairClick(rtl::TComponent* sender);
    void B_GravaClick(rtl::TComponent* sender);
    void B_FalhaClick(rtl::TComponent* sender);
    void B_AbortaClick(rtl::TComponent* sender);
    void Edit1Exit(rtl::TComponent* sender);
};

} // namespace uitest
