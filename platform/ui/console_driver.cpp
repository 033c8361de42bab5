// The console driver of the host program.
#include "platform/ui/console_driver.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui {

namespace {

constexpr TMsgDlgButtons kButtons[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll};

int ButtonCount(TMsgDlgButtons buttons) {
    int n = 0;
    for (TMsgDlgButtons b : kButtons)
        if (buttons & b) ++n;
    return n;
}

bool Offers(TMsgDlgButtons buttons, TModalResult result) {
    for (TMsgDlgButtons b : kButtons)
        if ((buttons & b) && ButtonResult(b) == result) return true;
    return false;
}

} // namespace

std::string ConsoleText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            out += '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

ConsoleDriver::ConsoleDriver(std::ostream& out, Answers answers, std::string previewFolder)
    : out_(out), answers_(std::move(answers.lines)), steps_(answers.steps.begin(), answers.steps.end()),
      previewFolder_(std::move(previewFolder)) {}

Answers ConsoleDriver::ParseAnswers(std::string_view text) {
    Answers out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = rtl::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (trimmed[0] == '>') {
            out.steps.push_back(ParseScreenStep(number, std::string_view(trimmed).substr(1)));
            continue;
        }
        const size_t equals = line.rfind('=');
        if (equals == std::string::npos)
            throw rtl::Exception("Answers line " + std::to_string(number) + " has no \"=\": " + trimmed);
        // An empty text would be found in every question.
        std::string substring = rtl::Trim(line.substr(0, equals));
        if (substring.empty())
            throw rtl::Exception("Answers line " + std::to_string(number) + " has no question text before \"=\": " +
                                 trimmed);
        out.lines.push_back({std::move(substring), rtl::Trim(line.substr(equals + 1)), number});
    }
    return out;
}

Answers ConsoleDriver::ReadAnswersFile(const std::string& path) {
    if (std::filesystem::is_directory(path))
        throw rtl::EInOutError("Cannot read the answers file " + path + ": it is a folder", EISDIR);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rtl::EInOutError("Cannot read the answers file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAnswers(text.str());
}

const AnswerLine* ConsoleDriver::Find(std::string_view text) const {
    for (const AnswerLine& line : answers_)
        if (text.find(line.substring) != std::string_view::npos) return &line;
    return nullptr;
}

void ConsoleDriver::Print(const std::string& tag, const std::string& text, const std::string& answer) {
    out_ << "[" << tag << "] " << ConsoleText(text);
    if (!answer.empty()) out_ << " -> " << answer;
    out_ << "\n";
    out_.flush();
}

std::optional<std::string> ConsoleDriver::AskLine(const std::string& prompt) {
    out_ << prompt;
    out_.flush();
    std::string line;
    if (!std::getline(*person_, line)) {
        out_ << "\n";
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

TModalResult ConsoleDriver::AskButton(const MessageRequest& box, TModalResult fallback) {
    std::string choices;
    for (TMsgDlgButtons b : kButtons)
        if (box.buttons & b) choices += (choices.empty() ? "" : "/") + ModalResultName(ButtonResult(b));
    const std::string prompt = "[" + MsgDlgTypeName(box.type) + "] " + ConsoleText(box.text) + " (" + choices +
                               ", Enter: " + ModalResultName(fallback) + ") ";
    for (std::optional<std::string> typed = AskLine(prompt); typed && !rtl::Trim(*typed).empty();
         typed = AskLine(prompt)) {
        const std::string word = rtl::Trim(*typed);
        for (TMsgDlgButtons b : kButtons)
            if ((box.buttons & b) && rtl::SameText(ModalResultName(ButtonResult(b)), word)) return ButtonResult(b);
    }
    return fallback;
}

TModalResult ConsoleDriver::MessageBox(const MessageRequest& box) {
    TModalResult result = box.defaultResult;
    const AnswerLine* line = Find(box.text);
    if (line) {
        const TModalResult chosen = ModalResultFromName(line->answer);
        if (Offers(box.buttons, chosen)) result = chosen;
    } else if (person_ && ButtonCount(box.buttons) > 1) {
        result = AskButton(box, result);
    }
    const bool asks = box.type == TMsgDlgType::mtConfirmation || ButtonCount(box.buttons) > 1;
    Print(MsgDlgTypeName(box.type), box.text, asks ? ModalResultName(result) : std::string());
    return result;
}

std::optional<std::string> ConsoleDriver::InputBox(const InputRequest& request) {
    const std::string text = request.prompt.empty() ? request.caption : request.caption + ": " + request.prompt;
    const AnswerLine* line = Find(text);
    std::string value = line ? line->answer : request.value;
    if (!line && person_)
        if (std::optional<std::string> typed = AskLine("[input] " + ConsoleText(text) + " (Enter: \"" + value + "\") ");
            typed && !typed->empty())
            value = *typed;
    Print("input", text, "\"" + value + "\"");
    return value;
}

std::optional<std::string> ConsoleDriver::FileDialog(const FileRequest& request) {
    const std::string text = !request.title.empty() ? request.title : request.save ? "Save" : "Open";
    const AnswerLine* line = Find(text);
    // A button's name or nothing is no file name: a line meant for a box must not name the file.
    if (line && (line->answer.empty() || ModalResultFromName(line->answer) != mrNone))
        throw rtl::Exception("Answers line " + std::to_string(line->number) + " answers the file dialog \"" + text +
                             "\" with \"" + line->answer + "\", which is not a file path");
    Print("file", text, line ? line->answer : "Cancel");
    if (!line) return std::nullopt;
    return line->answer;
}

bool ConsoleDriver::PrintDialog(PrintRequest& request) {
    const std::string text = !request.title.empty()                      ? request.title
                             : request.kind == PrintRequest::Kind::Print ? "Print"
                                                                         : "Printer set-up";
    bool accepted = true;
    if (const AnswerLine* line = Find(text)) {
        const TModalResult chosen = ModalResultFromName(line->answer);
        accepted = chosen != mrNo && chosen != mrCancel;
    }
    Print("printer", text, accepted ? "OK" : "Cancel");
    return accepted;
}

void ConsoleDriver::Preview(const PreviewRequest& request) {
    const bool separated = !previewFolder_.empty() && previewFolder_.back() == '/';
    const std::string path =
        previewFolder_ + (separated ? "" : "/") + "preview-" + std::to_string(++previews_) + ".pdf";
    if (request.savePdf) request.savePdf(path);
    Print("preview", request.title, path);
}

// The form's title, then the text of each memo it holds: a dialog that shows a message (the error
// dialog) reads as that message on the console.
static std::string FormText(const TForm& form) {
    std::string text = form.Caption().empty() ? form.Name() : form.Caption();
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* memo = dynamic_cast<const TMemo*>(form.Components(i)); memo && !memo->Text().empty())
            text += "\r" + memo->Text();
    return text;
}

void ConsoleDriver::ModalStep(TForm& form) {
    if (steps_.empty() || !failure_.empty()) {
        Print("form", FormText(form), "Cancel");
        form.SetModalResult(mrCancel);
        return;
    }
    const ScreenStep step = std::move(steps_.front());
    steps_.pop_front();
    out_ << "[step] line " << step.line << ": " << step.text << "\n";
    out_.flush();
    try {
        step.action(form, *state_);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& e) {
        failure_ = "Answers line " + std::to_string(step.line) + " (" + step.text + "): " + e.Message();
        throw rtl::Exception(failure_);
    }
}

std::vector<std::string> ConsoleDriver::UnusedSteps() const {
    std::vector<std::string> out;
    for (const ScreenStep& step : steps_)
        out.push_back("Answers line " + std::to_string(step.line) + " (" + step.text + ")");
    return out;
}

} // namespace ui
