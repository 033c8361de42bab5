// The small OK/Cancela dialog frame that the base's dialogs derive from, with Enter as Tab (memos keep
// their Enter).
#pragma once

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

namespace base {

class TFilter : public ui::TForm {
    VALMO_COMPONENT_CLASS(TFilter)
public:
    explicit TFilter(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    // Closes the dialog with the modal result OK; a descendant does its work first.
    void B_OKClick(rtl::TComponent* sender);
    // Closes the dialog (modal result Cancel).
    void B_CancelaClick(rtl::TComponent* sender);
};

} // namespace base
