// Dialogs and services, each answered by the driver.
#include "platform/ui/dialogs.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/publish.h"

namespace ui {

namespace {

// Turns each dialog call into a request structure, hands it to the current driver and copies the
// answer back. Message boxes all pass through ShowMessageBox, and InputBox is built on InputQuery.
// The dialog components keep their settings in public members, which Execute changes only when the
// driver accepts. The clipboard text is held by the driver, not here.
const char* Caption(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return "Warning";
    case TMsgDlgType::mtError:
        return "Error";
    case TMsgDlgType::mtInformation:
        return "Information";
    case TMsgDlgType::mtConfirmation:
        return "Confirm";
    case TMsgDlgType::mtCustom:
        break;
    }
    return "";
}

} // namespace

TModalResult ShowMessageBox(const MessageRequest& box) { return CurrentDriver().MessageBox(box); }

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
    MessageRequest box;
    box.type = type;
    box.caption = Caption(type);
    box.text = text;
    box.buttons = buttons;
    // The first match wins, in the order OK, Yes, Retry: mbYesNoCancel has no OK bit and gives
    // mrYes, while mbRetry with mbCancel gives mrRetry. Other sets give mrCancel.
    box.defaultResult = (buttons & mbOK) ? mrOk : (buttons & mbYes) ? mrYes : (buttons & mbRetry) ? mrRetry : mrCancel;
    return ShowMessageBox(box);
}

void ShowMessage(std::string_view text) {
    // The request's own defaults supply the information kind, the OK button and its result; the
    // caption stays empty, unlike in MessageDlg.
    MessageRequest box;
    box.text = text;
    ShowMessageBox(box);
}

std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText) {
    std::string value(defaultText);
    // The result can be ignored because a cancelled query leaves value at the default text.
    InputQuery(caption, prompt, value);
    return value;
}

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
    const std::optional<std::string> answer =
        CurrentDriver().InputBox({std::string(caption), std::string(prompt), value});
    // Only a missing answer means cancelled. An empty string is an accepted answer and replaces
    // value.
    if (!answer) return false;
    value = *answer;
    return true;
}

void ShowPreview(const PreviewRequest& request) { CurrentDriver().Preview(request); }

// Since the text belongs to the current driver, installing another driver also changes what the
// clipboard holds.
std::string TClipboard::AsText() const { return CurrentDriver().Clipboard; }

void TClipboard::SetAsText(std::string text) { CurrentDriver().Clipboard = std::move(text); }

// TClipboard has no state of its own, so every copy works on the same text.
TClipboard Clipboard() { return {}; }

bool TOpenDialog::Execute() {
    // Saving() is virtual and is all that sets a save dialog apart; TSaveDialog shares the rest of
    // this method.
    FileRequest request{Saving(), Title, Filter, InitialDir, FileName};
    const std::optional<std::string> chosen = CurrentDriver().FileDialog(request);
    // Cancelling keeps the FileName set before the call.
    if (!chosen) return false;
    // The search for a dot starts after the last slash, so dots in directory names do not count:
    // "/a.b/report" with DefaultExt "txt" becomes "/a.b/report.txt". Without a slash, rfind gives
    // npos, and npos + 1 wraps to 0, the start of the name.
    FileName = *chosen;
    // A name picked without an extension gets the dialog's default one.
    if (!DefaultExt.empty() && FileName.find('.', FileName.rfind('/') + 1) == std::string::npos)
        FileName += "." + DefaultExt;
    return true;
}

bool TPrintDialog::Execute() {
    PrintRequest request;
    request.copies = Copies;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    // The driver works on a copy, so numbers it changed before declining never reach the dialog.
    if (!CurrentDriver().PrintDialog(request)) return false;
    Copies = request.copies;
    FromPage = request.fromPage;
    ToPage = request.toPage;
    return true;
}

bool TPrinterSetupDialog::Execute() {
    PrintRequest request;
    // The kind lets the driver tell this from a print dialog, as both arrive through the same
    // call. Only the acceptance is returned; the request's numbers are dropped.
    request.kind = PrintRequest::Kind::PrinterSetup;
    return CurrentDriver().PrintDialog(request);
}

VALMO_DEFINE_CLASS(TOpenDialog, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "FileName", &TOpenDialog::FileName);
    rtl::PublishMember(c, "Filter", &TOpenDialog::Filter);
    rtl::PublishMember(c, "InitialDir", &TOpenDialog::InitialDir);
    rtl::PublishMember(c, "Title", &TOpenDialog::Title);
    rtl::PublishMember(c, "DefaultExt", &TOpenDialog::DefaultExt);
})

VALMO_DEFINE_CLASS(TSaveDialog, TOpenDialog, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TPrintDialog, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Copies", &TPrintDialog::Copies);
    rtl::PublishMember(c, "FromPage", &TPrintDialog::FromPage);
    rtl::PublishMember(c, "ToPage", &TPrintDialog::ToPage);
    rtl::PublishMember(c, "MinPage", &TPrintDialog::MinPage);
    rtl::PublishMember(c, "MaxPage", &TPrintDialog::MaxPage);
    // Options is a plain integer, published with its element names so that it can be read as a
    // set.
    c.Value<TPrintDialog>(
        "Options", [](const TPrintDialog& d) { return d.Options; },
        [](TPrintDialog& d, const rtl::Variant& v) { d.Options = v.AsInteger(); },
        rtl::EnumNames{"TPrintDialogOptions",
                       {"poPrintToFile", "poPageNums", "poSelection", "poWarning", "poHelp", "poDisablePrintToFile"}}
            .SetParser());
})

VALMO_DEFINE_CLASS(TPrinterSetupDialog, rtl::TComponent, [](rtl::ClassInfo&) {})

} // namespace ui
