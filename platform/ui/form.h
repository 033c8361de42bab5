// Forms: top-level windows shown modally or not, with their caption, key preview, active control, modal
// result, closing rules and life-cycle events; data modules, the non-visual roots.
#pragma once

#include "platform/ui/control.h"

namespace ui {

class TApplication;
class TMainMenu;

class TForm : public TWinControl {
    VALMO_COMPONENT_CLASS(TForm)
public:
    explicit TForm(rtl::TComponent* owner);
    ~TForm() override;
    // Fires OnDestroy; what its handler raises goes to the application's handler, and what that raises is
    // reported through the driver.
    void BeforeDestruction() override;

    // Forms are shown by Show and ShowModal, not by their Visible property.
    void SetVisible(bool visible) override;

    bool KeyPreview = false;
    TMainMenu* Menu = nullptr;
    int BorderStyle = 2; // bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
    int BorderIcons = 7; // biSystemMenu, biMinimize, biMaximize, biHelp as bits
    int Position = 0;    // poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                         // poMainFormCenter, poOwnerFormCenter
    int WindowState = 0; // wsNormal, wsMinimized, wsMaximized
    bool Scaled = true;

    TWinControl* ActiveControl() const { return active_; }
    // Moves the focus: the old control's OnExit, then the new one's OnEnter (while the form is shown;
    // before that the control only waits for the show). Their exceptions leave the call, and a failing
    // exit keeps the focus where it was. Null clears the focus.
    void SetActiveControl(TWinControl* control);
    // Focus to the next control in tab order (Tab, and Enter where forms make it a Tab).
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }
    // The form is the one the person works in (the top of the shown forms).
    bool Active() const;

    // Shows the form and runs its modal loop (the driver acts) until a modal result is set and the form
    // may close; returns that result. Raises Exception "Cannot make a visible window modal" when shown.
    TModalResult ShowModal();
    // Shows the form non-modally; it stays open after the call.
    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose with the default action caHide: hides, releases or, for caNone,
    // keeps the form. A modal form gets the modal result Cancel and closes at its loop. Exceptions of the
    // handlers leave the call.
    void Close();
    bool CloseQuery();
    // Frees the form once the current event is over (at the application's next ProcessMessages).
    void Release();

    // The application object the form belongs to.
    TApplication& Application() const;
    void SetApplication(TApplication* application) { application_ = application; }
    bool HasApplication() const { return application_ != nullptr; }

    // Fires OnCreate; what it raises goes to the application's handler and the form is created all the
    // same. Run by CreateForm once the resource is loaded.
    void DoCreate();
    // Forgets a control that is being freed.
    void ForgetControl(TControl* control);

    TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

private:
    friend class TScreen;
    void DoShow();
    void DoHide();
    // The modal loop's closing step: close query and OnClose, their exceptions to the handler.
    void CloseModal();
    void Activated();
    void Deactivated();
    // Fires a life-cycle handler; what it raises goes to the application's handler.
    void Fire(const TNotifyEvent& handler);

    TWinControl* active_ = nullptr;
    TWinControl* entered_ = nullptr; // the control that got OnEnter last and no OnExit since
    TWinControl* exiting_ = nullptr; // the control whose OnExit is running
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    TApplication* application_ = nullptr;
};

// A container of non-visual components (queries, data sources) with create and destroy events.
class TDataModule : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TDataModule)
public:
    explicit TDataModule(rtl::TComponent* owner);
    ~TDataModule() override;
    void BeforeDestruction() override;
    void DoCreate();
    TNotifyEvent OnCreate, OnDestroy;
    TApplication& Application() const;
    void SetApplication(TApplication* application) { application_ = application; }
    bool HasApplication() const { return application_ != nullptr; }

private:
    bool destroyed_ = false;
    TApplication* application_ = nullptr;
};

} // namespace ui
