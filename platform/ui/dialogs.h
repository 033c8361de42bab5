// Message boxes, input boxes, the file, print and printer set-up dialogs, report previews and the
// clipboard; each asks the user-interface driver.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/driver.h"

#include <string>
#include <string_view>

namespace ui {

// A box of that kind and those buttons; returns the button pressed. The default button is OK when
// offered, else Yes, else Retry.
TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);
// An information box with an OK button.
void ShowMessage(std::string_view text);
TModalResult ShowMessageBox(const MessageRequest& box);

// The text entered, or the default text when cancelled.
std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText);
// Shows `value` as the default; true and the new text on OK, false and `value` unchanged on Cancel.
bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value);

// Hands laid-out pages to the driver (the report layer's preview).
void ShowPreview(const PreviewRequest& request);

// The clipboard of the process.
class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(std::string text);
};
TClipboard Clipboard();

class TOpenDialog : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TOpenDialog)
public:
    using rtl::TComponent::TComponent;
    std::string FileName, Filter, InitialDir, Title, DefaultExt;
    // Asks the driver; true and FileName set when a file was picked, with "." + DefaultExt added to a name
    // picked without "." in its file name.
    bool Execute();

protected:
    virtual bool Saving() const { return false; }
};

class TSaveDialog : public TOpenDialog {
    VALMO_COMPONENT_CLASS(TSaveDialog)
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool Saving() const override { return true; }
};

class TPrintDialog : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TPrintDialog)
public:
    using rtl::TComponent::TComponent;
    int Copies = 1, FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    int Options = 0; // poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile
    // Asks the driver; true when accepted, with the copies and pages chosen.
    bool Execute();
};

class TPrinterSetupDialog : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TPrinterSetupDialog)
public:
    using rtl::TComponent::TComponent;
    // Asks the driver; true when the set-up was accepted.
    bool Execute();
};

} // namespace ui
