// The lookup dialogs of which the library keeps one global instance each, and the multi-select lookup
// for report filters; their behaviour comes with the lookup screens.
#pragma once

#include "platform/ui/form.h"

namespace base {

class TF_PesquisaGlobal : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal)
public:
    explicit TF_PesquisaGlobal(rtl::TComponent* owner) : ui::TForm(owner) {}
};

class TF_PesquisaGlobal2 : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal2)
public:
    explicit TF_PesquisaGlobal2(rtl::TComponent* owner) : ui::TForm(owner) {}
};

class TF_PesquisaGlobal5 : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal5)
public:
    explicit TF_PesquisaGlobal5(rtl::TComponent* owner) : ui::TForm(owner) {}
};

class TF_PesquisaGlobal5Report : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_PesquisaGlobal5Report)
public:
    explicit TF_PesquisaGlobal5Report(rtl::TComponent* owner) : ui::TForm(owner) {}
};

} // namespace base
