// The base screen with the Sair button, Esc to leave and Enter as Tab everywhere (memos included).
#pragma once

#include "base/forms/global_form.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"

namespace base {

class TF_Single_Form : public TF_Global_Form {
    VALMO_COMPONENT_CLASS(TF_Single_Form)
public:
    explicit TF_Single_Form(rtl::TComponent* owner) : TF_Global_Form(owner) {}

    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;

    // Lets the application handle its pending work, so that the screen repaints while a descendant builds.
    void FormCreate(rtl::TComponent* sender);
    // Nothing of their own; descendants call them first all the same.
    void FormDestroy(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    // Closes the form, through the frame's handler.
    void B_SairClick(rtl::TComponent* sender);
    // Clicks B_Sair, so that Esc runs whichever B_SairClick the screen binds.
    void Sair1Click(rtl::TComponent* sender);
};

} // namespace base
