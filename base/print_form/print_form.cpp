// The report dialog base; its components are in print_form.form.
#include "base/print_form/print_form.h"

#include "base/database_routines.h"
#include "base/forms/enter_as_tab.h"
#include "platform/ui/application.h"

namespace base {

// Puts a guard in front of the preview and print buttons, so that a second click cannot start a
// report while one is running. FormCreate saves the handlers found on the buttons and replaces
// them with lambdas that go through Guarda, which holds one flag for both buttons. It must run
// once per form: a second run would save the guard itself as the handler, and each click would
// then end in the abort.
void TF_Print_Form::FormCreate(rtl::TComponent*) {
    Application().ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](rtl::TComponent* sender) { Guarda(EventoVisualizaFilho, sender); };
    B_Imprime->OnClick = [this](rtl::TComponent* sender) { Guarda(EventoImprimeFilho, sender); };
    BotaoClicado = false;
}

void TF_Print_Form::Guarda(const ui::TNotifyEvent& handler, rtl::TComponent* sender) {
    // Done before the handler runs, so that the control being edited goes through its exit
    // handling before the report reads the options.
    SetActiveControl(nullptr);
    // Raised before Reset exists, so the refused click does not clear the flag of the handler
    // still running.
    if (BotaoClicado) rtl::Abort();
    BotaoClicado = true;
    // The destructor clears the flag on a normal return and on an exception alike; otherwise a
    // failed report would leave both buttons dead.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{BotaoClicado};
    if (handler) handler(sender);
}

void TF_Print_Form::FormShow(rtl::TComponent*) {
    // Both buttons depend on the same right, looked up under the form's own name.
    B_Imprime->SetEnabled(TemPermissao("print", Name()));
    B_Visualiza->SetEnabled(TemPermissao("print", Name()));
}

void TF_Print_Form::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::MovesOn); }

void TF_Print_Form::B_VisualizaClick(rtl::TComponent*) {}

void TF_Print_Form::B_ImprimeClick(rtl::TComponent*) {}

void TF_Print_Form::B_SairClick(rtl::TComponent*) { Close(); }

void TF_Print_Form::B_ConfiguraClick(rtl::TComponent*) { PrintDialog1->Execute(); }

VALMO_DEFINE_CLASS(TF_Print_Form, ui::TForm, [](rtl::ClassInfo& c) {
    using F = TF_Print_Form;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormKeyPress", &F::FormKeyPress);
    c.Method<F>("B_VisualizaClick", &F::B_VisualizaClick);
    c.Method<F>("B_ImprimeClick", &F::B_ImprimeClick);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    c.Method<F>("B_ConfiguraClick", &F::B_ConfiguraClick);
    c.Field<F>("PrintDialog1", &F::PrintDialog1);
    c.Field<F>("PopupMenu1", &F::PopupMenu1);
    c.Field<F>("Visualiza1", &F::Visualiza1);
    c.Field<F>("Imprime1", &F::Imprime1);
    c.Field<F>("N1", &F::N1);
    c.Field<F>("Sair1", &F::Sair1);
    c.Field<F>("Panel_ToolBar", &F::Panel_ToolBar);
    c.Field<F>("Panel_TopToolBar", &F::Panel_TopToolBar);
    c.Field<F>("ToolBar1", &F::ToolBar1);
    c.Field<F>("B_Visualiza", &F::B_Visualiza);
    c.Field<F>("B_Imprime", &F::B_Imprime);
    c.Field<F>("ToolButton7", &F::ToolButton7);
    c.Field<F>("B_Sair", &F::B_Sair);
    c.Field<F>("Bevel_Panel", &F::Bevel_Panel);
})

} // namespace base
