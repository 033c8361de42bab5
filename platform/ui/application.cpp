// The application object, where events' exceptions go and deferred work waits.
#include "platform/ui/application.h"
#include "platform/ui/exceptions_handled.h"

#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <atomic>

namespace ui {

namespace {

std::atomic<uint64_t> exceptionsHandled{0};

// An error that the database's own rules raise (ORA-20000 to ORA-20999, as RAISE_APPLICATION_ERROR does)
// refuses the action as a message box would, and is not counted.
bool RaisedByTheDatabasesRules(const std::string& text) {
    if (text.size() < 10 || text.compare(0, 6, "ORA-20") != 0 || text[9] != ':') return false;
    return std::all_of(text.begin() + 6, text.begin() + 9, [](char c) { return c >= '0' && c <= '9'; });
}

// A value that is no number or date (a person's typing) is refused as the database's rules refuse; the other
// errors stopped an action, and so does a refusal met after part of the action was done.
bool Refusal(const std::exception& e) {
    if (const auto* error = dynamic_cast<const rtl::Exception*>(&e); error && error->PartDone()) return false;
    return dynamic_cast<const rtl::EConvertError*>(&e) != nullptr || RaisedByTheDatabasesRules(e.what());
}

void Count(const std::exception& e) {
    if (!Refusal(e)) ++exceptionsHandled;
}

} // namespace

uint64_t ExceptionsHandled() { return exceptionsHandled.load(); }

TApplication::TApplication() : rtl::TComponent(nullptr) {}

TApplication::~TApplication() {
    // Owned forms go first, while this object is still whole.
    while (ComponentCount() > 0)
        rtl::ComponentDeleter()(Components(ComponentCount() - 1));
}

uintptr_t TApplication::Handle() {
    static uintptr_t next = 0x10000;
    if (!handle_) handle_ = next++;
    return handle_;
}

void TApplication::HandleException(rtl::TComponent* sender, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const rtl::EAbort&) {
        return;
    } catch (const rtl::Exception& e) {
        Count(e);
        if (OnException)
            OnException(sender, e);
        else
            ShowException(e);
    } catch (const std::exception& e) {
        Count(e);
        const rtl::Exception wrapped(e.what());
        if (OnException)
            OnException(sender, wrapped);
        else
            ShowException(wrapped);
    }
}

void TApplication::ShowException(const rtl::Exception& e) {
    MessageRequest box;
    box.type = TMsgDlgType::mtError;
    box.caption = Title;
    box.text = e.Message();
    box.buttons = mbOK;
    box.defaultResult = mrOk;
    ShowMessageBox(box);
}

void TApplication::Post(rtl::TComponent* target, std::function<void()> work) {
    if (target) FreeNotification(target);
    queue_.push_back({target, std::move(work)});
}

void TApplication::ProcessMessages() {
    size_t budget = queue_.size();
    while (budget-- > 0 && !queue_.empty()) {
        Deferred next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        try {
            next.work();
        } catch (...) {
            HandleException(next.target, std::current_exception());
        }
    }
}

void TApplication::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation == rtl::TOperation::opRemove)
        std::erase_if(queue_, [component](const Deferred& d) { return d.target == component; });
}

TApplication* FindApplication(const rtl::TComponent* component) {
    for (const rtl::TComponent* c = component; c; c = c->Owner()) {
        if (auto* form = dynamic_cast<const TForm*>(c); form && form->HasApplication()) return &form->Application();
        if (auto* module = dynamic_cast<const TDataModule*>(c); module && module->HasApplication())
            return &module->Application();
        if (auto* application = dynamic_cast<const TApplication*>(c)) return const_cast<TApplication*>(application);
    }
    return nullptr;
}

TApplication& ApplicationOf(const rtl::TComponent* component) {
    TApplication* found = FindApplication(component);
    return found ? *found : Application();
}

void RunUserAction(rtl::TComponent* sender, const std::function<void()>& action) {
    TApplication& application = ApplicationOf(sender);
    try {
        action();
    } catch (...) {
        application.HandleException(sender, std::current_exception());
    }
    application.ProcessMessages();
}

VALMO_DEFINE_CLASS(TApplication, rtl::TComponent, [](rtl::ClassInfo&) {})

} // namespace ui
