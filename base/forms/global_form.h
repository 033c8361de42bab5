// The white tool-bar frame of the base screens and its close handler, for descendants to build on.
#pragma once

#include "platform/ui/containers.h"
#include "platform/ui/form.h"

namespace base {

class TF_Global_Form : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Global_Form)
public:
    explicit TF_Global_Form(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    // Closes the form.
    void B_SairClick(rtl::TComponent* sender);
};

} // namespace base
