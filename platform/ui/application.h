// The application object: its window handle, the exception handler that events' exceptions go to, the
// queue of deferred work (Release) that ProcessMessages runs, and Terminate. Each module (the host, the
// library) has its own through Application().
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TApplication : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TApplication)
public:
    TApplication();
    ~TApplication() override;

    // The window handle, made on the first request.
    uintptr_t Handle();
    bool HandleAllocated() const { return handle_ != 0; }

    std::string Title;
    TExceptionEvent OnException;

    // Where an event's exception goes: the silent abort is dropped; any other goes to OnException, or,
    // with no handler installed, to ShowException. What the handler raises leaves the call.
    void HandleException(rtl::TComponent* sender, std::exception_ptr error);
    // The standard message box: an error box with the exception's text.
    void ShowException(const rtl::Exception& e);

    // Runs the deferred work queued so far (and what it queues in turn); not scripted input.
    void ProcessMessages();
    // Queues work for the next ProcessMessages; dropped when `target` is freed first.
    void Post(rtl::TComponent* target, std::function<void()> work);

    // Asks modal loops to end (their forms return Cancel).
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    struct Deferred {
        rtl::TComponent* target;
        std::function<void()> work;
    };
    uintptr_t handle_ = 0;
    bool terminated_ = false;
    std::vector<Deferred> queue_;
};

// The calling module's own application object: hidden visibility gives each shared object its own.
__attribute__((visibility("hidden"))) inline TApplication& Application() {
    static TApplication application;
    return application;
}

// The application a component belongs to: its form's or data module's, else the first TApplication among
// its owners; null when there is none.
TApplication* FindApplication(const rtl::TComponent* component);
// The same, falling back on the platform's own application object.
TApplication& ApplicationOf(const rtl::TComponent* component);

// Runs what a person's action started (a click, a key, a close): what its handlers raise goes to the
// application's exception handler (the silent abort is dropped); what that handler raises leaves the
// call. Deferred work runs afterwards.
void RunUserAction(rtl::TComponent* sender, const std::function<void()>& action);

} // namespace ui
