// Forms and data modules: showing, the modal loop, closing, focus and life-cycle events.
#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/driver.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/menus.h"
#include "platform/ui/publish.h"
#include "platform/ui/screen.h"

namespace ui {

namespace {

// Runs a life-cycle handler of a root; its exception goes to the application's handler.
void FireRoutedEvent(const TNotifyEvent& handler, rtl::TComponent* sender, TApplication& application) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (...) {
        application.HandleException(sender, std::current_exception());
    }
}

// OnDestroy: nothing may leave a destructor, so what the handler chain raises is reported.
void FireDestroy(const TNotifyEvent& handler, rtl::TComponent* sender, TApplication& application) {
    try {
        FireRoutedEvent(handler, sender, application);
    } catch (const std::exception& e) {
        CurrentDriver().Report(e.what());
    } catch (...) {
        CurrentDriver().Report("Unknown error while freeing " + sender->Name());
    }
}

} // namespace

TForm::TForm(rtl::TComponent* owner) : TWinControl(owner) {
    // Uses the base setter, because TForm::SetVisible(false) goes to Hide, which returns at once
    // for a form not yet shown and would leave the flag as it was.
    TControl::SetVisible(false);
    Screen().AddForm(this);
}

TForm::~TForm() {
    // Takes the form off the screen's shown forms without going through Hide, so neither OnHide
    // nor the driver's FormHidden runs from the destructor.
    if (shown_) {
        shown_ = false;
        Screen().Hidden(this);
    }
    Screen().RemoveForm(this);
    // Frees the owned components while the form's members still exist; in a base destructor they
    // would already be gone.
    DestroyComponents();
}

void TForm::BeforeDestruction() {
    if (destroyed_) return;
    // Set before the handler runs, so a second or nested call returns above and OnDestroy fires at
    // most once.
    destroyed_ = true;
    FireDestroy(OnDestroy, this, Application());
}

void TForm::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

bool TForm::Active() const { return Screen().ActiveForm() == this; }

TApplication& TForm::Application() const { return application_ ? *application_ : ApplicationOf(Owner()); }

void TForm::Fire(const TNotifyEvent& handler) { FireRoutedEvent(handler, this, Application()); }

void TForm::DoCreate() { Fire(OnCreate); }

void TForm::ForgetControl(TControl* control) {
    if (active_ == control) active_ = nullptr;
    if (entered_ == control) entered_ = nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
    // Only remembered here: Activated enters the control once the form is shown and on top.
    if (!Active() || !shown_) {
        active_ = control;
        return;
    }
    if (control == entered_ && control == active_) return;
    TWinControl* old = entered_;
    // An exit handler may move the focus itself; its own exit does not run again then.
    if (old && old != exiting_) {
        // Marks the control while its OnExit runs. Say the focus goes from A to B and A's handler
        // calls SetActiveControl(C): the nested call finds A marked, skips its exit and enters C.
        // Back here entered_ is C, not A, so the outer call returns and B is not entered.
        exiting_ = old;
        try {
            old->DoExit();
        } catch (...) {
            exiting_ = nullptr;
            throw;
        }
        exiting_ = nullptr;
        if (entered_ != old) return; // the exit handler moved the focus itself
    }
    // Both fields change before DoEnter, so a nested call from OnEnter already sees this control
    // as the one to exit.
    active_ = control;
    entered_ = control;
    if (control) control->DoEnter();
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) SetActiveControl(next);
}

void TForm::Show() {
    // A form already shown is only reported to the screen again; OnShow does not fire a second
    // time.
    if (shown_) {
        Screen().Shown(this);
        return;
    }
    // The base setter is needed, since TForm::SetVisible(true) would call Show again without end.
    TControl::SetVisible(true);
    shown_ = true;
    Fire(OnShow);
    CurrentDriver().FormShown(*this, modal_);
    // The OnShow handler or the driver may have hidden the form meanwhile, and then it must not be
    // listed as shown.
    if (shown_) Screen().Shown(this);
}

void TForm::Hide() {
    if (!shown_) return;
    // Cleared first, so that a Hide called from the OnHide handler returns at once.
    shown_ = false;
    entered_ = nullptr; // shown again, the active control is entered again
    TControl::SetVisible(false);
    Screen().Hidden(this);
    Fire(OnHide);
    CurrentDriver().FormHidden(*this);
}

void TForm::Activated() {
    Fire(OnActivate);
    // The OnActivate handler may have hidden the form or brought another one to the top; then no
    // control is entered.
    if (!shown_ || !Active()) return;
    // Without a remembered control, or with one that cannot take the focus now, the tab order
    // supplies the first choice.
    if (!active_ || !active_->CanFocus()) active_ = FindNextControl(nullptr, true, true);
    if (active_ && entered_ != active_) {
        entered_ = active_;
        TWinControl* entering = active_;
        // Unlike in SetActiveControl, an exception of OnEnter goes to the application's handler,
        // with the control as sender.
        FireRoutedEvent([entering](rtl::TComponent*) { entering->DoEnter(); }, entering, Application());
    }
}

void TForm::Deactivated() { Fire(OnDeactivate); }

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    // Only the result is set here. ShowModal's loop picks it up and runs CloseModal, so the close
    // query and OnClose are asked there, not twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case TCloseAction::caHide:
        Hide();
        break;
    case TCloseAction::caFree:
        Release();
        break;
    case TCloseAction::caMinimize:
        WindowState = 1;
        break;
    case TCloseAction::caNone:
        break;
    }
}

void TForm::CloseModal() {
    try {
        // Starts as caNone, so a refused close query ends the same way as an OnClose handler that
        // answers caNone.
        TCloseAction action = TCloseAction::caNone;
        if (CloseQuery()) {
            action = TCloseAction::caHide;
            if (OnClose) OnClose(this, action);
        }
        // Putting the result back to mrNone keeps the modal loop running. With any other action
        // the result stands and the loop ends; hiding is left to EndModal.
        if (action == TCloseAction::caNone)
            modalResult_ = mrNone;
        else if (action == TCloseAction::caFree)
            Release();
    } catch (...) {
        // A handler that fails counts as a refusal: the form stays open and the loop goes on.
        modalResult_ = mrNone;
        Application().HandleException(this, std::current_exception());
    }
}

TModalResult TForm::ShowModal() {
    if (shown_ || modal_) throw rtl::Exception("Cannot make a visible window modal");
    modal_ = true;
    modalResult_ = mrNone;
    // Ends the modal state on each way out of ShowModal, exceptions included. Hide does nothing if
    // the form is hidden already.
    struct EndModal {
        TForm& form;
        ~EndModal() {
            form.modal_ = false;
            try {
                form.Hide();
            } catch (const std::exception& e) {
                CurrentDriver().Report(e.what());
            }
        }
    } end{*this};
    // Runs after EndModal is in place, so an exception from showing also resets modal_, and after
    // modal_ is set, because Show passes it to the driver.
    Show();
    TApplication& application = Application();
    for (;;) {
        application.ProcessMessages();
        // When the application terminates or something hides the form, the loop ends without the
        // close query or OnClose, and a missing result becomes mrCancel.
        if (application.Terminated() || !shown_) {
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            break;
        }
        // If a handler sets mrOk and the close query refuses, CloseModal leaves mrNone and another
        // round starts; if it agrees, mrOk is returned.
        if (modalResult_ != mrNone) {
            CloseModal();
            if (modalResult_ != mrNone) break;
            continue;
        }
        CurrentDriver().ModalStep(*this);
    }
    // The result is copied before EndModal hides the form, so an OnHide handler that sets another
    // one does not change what the caller gets.
    return modalResult_;
}

void TForm::Release() {
    Application().Post(this, [this] {
        // Checked when the posted call runs, not when it is posted, because ShowModal still uses
        // the form's members until its loop ends.
        if (modal_)
            Release(); // freed once its modal loop is over
        else
            rtl::ComponentDeleter()(this);
    });
}

TDataModule::TDataModule(rtl::TComponent* owner) : rtl::TComponent(owner) { Screen().AddDataModule(this); }

TDataModule::~TDataModule() {
    Screen().RemoveDataModule(this);
    DestroyComponents();
}

void TDataModule::BeforeDestruction() {
    if (destroyed_) return;
    destroyed_ = true;
    FireDestroy(OnDestroy, this, Application());
}

void TDataModule::DoCreate() { FireRoutedEvent(OnCreate, this, Application()); }

TApplication& TDataModule::Application() const { return application_ ? *application_ : ApplicationOf(Owner()); }

VALMO_DEFINE_CLASS(TForm, TWinControl, [](rtl::ClassInfo& c) {
    PublishBool<TForm>(c, "KeyPreview", &TForm::KeyPreview);
    c.Reference<TForm>(
        "ActiveControl", [](const TForm& f) -> rtl::TComponent* { return f.ActiveControl(); },
        [](TForm& f, rtl::TComponent* r) { f.SetActiveControl(AsReference<TWinControl>(f, r, "ActiveControl")); });
    c.Reference<TForm>(
        "Menu", [](const TForm& f) -> rtl::TComponent* { return f.Menu; },
        [](TForm& f, rtl::TComponent* r) { f.Menu = AsReference<TMainMenu>(f, r, "Menu"); });
    // The position in the list is the stored number: "bsSizeable" is the third name and gives 2,
    // the default.
    c.Value<TForm>(
        "BorderStyle", [](const TForm& f) { return f.BorderStyle; },
        [](TForm& f, const rtl::Variant& v) { f.BorderStyle = v.AsInteger(); },
        EnumNames{"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}.Parser());
    // A set is stored as bits: the default 7 is 1 + 2 + 4, the first three names without biHelp.
    c.Value<TForm>(
        "BorderIcons", [](const TForm& f) { return f.BorderIcons; },
        [](TForm& f, const rtl::Variant& v) { f.BorderIcons = v.AsInteger(); },
        EnumNames{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}.SetParser());
    c.Value<TForm>(
        "Position", [](const TForm& f) { return f.Position; },
        [](TForm& f, const rtl::Variant& v) { f.Position = v.AsInteger(); },
        EnumNames{"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                  "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}
            .Parser());
    c.Value<TForm>(
        "WindowState", [](const TForm& f) { return f.WindowState; },
        [](TForm& f, const rtl::Variant& v) { f.WindowState = v.AsInteger(); },
        EnumNames{"wsNormal", "wsMinimized", "wsMaximized"}.Parser());
    PublishBool<TForm>(c, "Scaled", &TForm::Scaled);
    // ClientWidth and ClientHeight are published on Width and Height themselves, with no allowance
    // for a border.
    PublishInt<TForm>(c, "ClientWidth", &TForm::Width);
    PublishInt<TForm>(c, "ClientHeight", &TForm::Height);
    c.Event<TForm>("OnCreate", &TForm::OnCreate);
    c.Event<TForm>("OnDestroy", &TForm::OnDestroy);
    c.Event<TForm>("OnShow", &TForm::OnShow);
    c.Event<TForm>("OnHide", &TForm::OnHide);
    c.Event<TForm>("OnActivate", &TForm::OnActivate);
    c.Event<TForm>("OnDeactivate", &TForm::OnDeactivate);
    c.Event<TForm>("OnClose", &TForm::OnClose);
    c.Event<TForm>("OnCloseQuery", &TForm::OnCloseQuery);
})

VALMO_DEFINE_CLASS(TDataModule, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Event<TDataModule>("OnCreate", &TDataModule::OnCreate);
    c.Event<TDataModule>("OnDestroy", &TDataModule::OnDestroy);
})

} // namespace ui
