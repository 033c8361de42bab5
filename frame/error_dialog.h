// The error dialog: the library's application object's exception handler once DBSync has installed it.
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/ui/form.h"

namespace frame {

class TF_Erro : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Erro)
public:
    // Named in code: the library's own form resources register only after its load has created it.
    explicit TF_Erro(rtl::TComponent* owner) : ui::TForm(owner) { SetName("F_Erro"); }
    // Shows the exception's text in an error box (the silent abort never reaches it: the application
    // object drops it first).
    void Translate(rtl::TComponent* sender, const rtl::Exception& e);
};

} // namespace frame
