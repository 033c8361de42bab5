// The user-interface driver: whatever answers for the person in front of the screen. Every message box,
// input box, file, print and printer set-up dialog, report preview and modal loop asks it. Tests install
// a ScriptedDriver; the host program a ConsoleDriver; with none installed a ConsoleDriver without answers
// answers.
#pragma once

#include "platform/ui/types.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

class TForm;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// "warning", "error", "information", "confirmation", "message".
std::string MsgDlgTypeName(TMsgDlgType type);

using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
                         mbAll = 128;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo, mbYesNoCancel = mbYes | mbNo | mbCancel, mbOKCancel = mbOK | mbCancel;
// The modal result a button gives.
TModalResult ButtonResult(TMsgDlgButtons button);

struct MessageRequest {
    TMsgDlgType type = TMsgDlgType::mtInformation;
    std::string caption;
    std::string text;
    TMsgDlgButtons buttons = mbOK;
    TModalResult defaultResult = mrOk; // the box's default button
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string value; // the default text
};

struct FileRequest {
    bool save = false;
    std::string title;
    std::string filter;
    std::string initialDir;
    std::string fileName;
};

// A print dialog or a printer set-up: the driver accepts or declines it and may change the numbers.
struct PrintRequest {
    enum class Kind { Print, PrinterSetup } kind = Kind::Print;
    std::string title;
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
};

// A preview of laid-out pages: the driver reads them as text or has them saved as PDF. For the report
// layer: it fills one of these and calls ShowPreview (dialogs.h).
struct PreviewRequest {
    std::string title;
    int pageCount = 0;
    std::function<std::string(int page)> pageText;           // page 1..pageCount as plain text
    std::function<void(const std::string& pdfPath)> savePdf; // all pages into one PDF file
};

class Driver {
public:
    virtual ~Driver() = default;
    // The button the person presses.
    virtual TModalResult MessageBox(const MessageRequest& box) = 0;
    // The text entered; nothing when cancelled.
    virtual std::optional<std::string> InputBox(const InputRequest& request) = 0;
    // The chosen path; nothing when cancelled.
    virtual std::optional<std::string> FileDialog(const FileRequest& request) = 0;
    // True when accepted; the driver may change the request's numbers.
    virtual bool PrintDialog(PrintRequest& request) = 0;
    virtual void Preview(const PreviewRequest& request) = 0;
    // One step of the modal loop of `form`: act on it or close it; each call must move towards the form's
    // closing.
    virtual void ModalStep(TForm& form) = 0;
    // Told when a form shows or hides and when the screen's cursor changes.
    virtual void FormShown(TForm&, bool /*modal*/) {}
    virtual void FormHidden(TForm&) {}
    virtual void CursorChanged(TCursor) {}
    // What cannot be raised (in a destructor, while a module unloads) is reported here as an error.
    virtual void Report(const std::string& text);
    // The system's default beep (a refused key).
    virtual void Beep() {}

    // The clipboard's text.
    std::string Clipboard;
};

// The installed driver, or the default console driver.
Driver& CurrentDriver();

// Sounds the system's default beep through the installed driver.
void MessageBeep();

// Installs a driver for its lifetime, putting back the one before it afterwards.
class DriverScope {
public:
    explicit DriverScope(Driver& driver);
    ~DriverScope();
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;

private:
    Driver* previous_;
};

} // namespace ui
