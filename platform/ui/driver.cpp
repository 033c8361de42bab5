// The installed driver and the names of message kinds and buttons.
#include "platform/ui/driver.h"

#include "platform/ui/console_driver.h"

#include <iostream>

namespace ui {

namespace {

// Keeps the one pointer to the installed driver, which DriverScope swaps and CurrentDriver reads,
// falling back to a console driver when it is null. The other functions map message kinds and
// buttons, or pass a report or beep to a driver.
Driver*& Installed() {
    static Driver* driver = nullptr;
    return driver;
}

} // namespace

std::string MsgDlgTypeName(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return "warning";
    case TMsgDlgType::mtError:
        return "error";
    case TMsgDlgType::mtInformation:
        return "information";
    case TMsgDlgType::mtConfirmation:
        return "confirmation";
    case TMsgDlgType::mtCustom:
        break;
    }
    return "message";
}

TModalResult ButtonResult(TMsgDlgButtons button) {
    // Expects a single button; a combination such as mbYesNo matches no case and gives mrNone.
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    default:
        return mrNone;
    }
}

void Driver::Report(const std::string& text) {
    MessageRequest box;
    box.type = TMsgDlgType::mtError;
    box.text = text;
    // Asks this driver, which need not be the installed one.
    MessageBox(box);
}

void MessageBeep() { CurrentDriver().Beep(); }

Driver& CurrentDriver() {
    if (Driver* driver = Installed()) return *driver;
    static ConsoleDriver* fallback = new ConsoleDriver(std::cerr, {}); // lives as long as the process
    return *fallback;
}

// Keeps only the address, so the driver must outlive the scope.
DriverScope::DriverScope(Driver& driver) : previous_(Installed()) { Installed() = &driver; }

// Nested scopes must end in reverse order, or an older driver is put back too early.
DriverScope::~DriverScope() { Installed() = previous_; }

} // namespace ui
