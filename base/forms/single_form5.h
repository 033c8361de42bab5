// The second base screen with the Sair button, Esc to leave and Enter as Tab, memos keeping their Enter.
#pragma once

#include "base/forms/global_form5.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"

namespace base {

class TF_Single_Form5 : public TF_Global_Form5 {
    VALMO_COMPONENT_CLASS(TF_Single_Form5)
public:
    explicit TF_Single_Form5(rtl::TComponent* owner) : TF_Global_Form5(owner) {}

    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // Lets the application handle its pending work, so that the screen repaints while a descendant builds.
    void FormCreate(rtl::TComponent* sender);
    // Nothing of their own; descendants call them first all the same.
    void FormDestroy(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    // Closes the form.
    void B_SairClick(rtl::TComponent* sender);
    // Clicks B_Sair, so that Esc runs whichever B_SairClick the screen binds.
    void Sair1Click(rtl::TComponent* sender);
};

} // namespace base
