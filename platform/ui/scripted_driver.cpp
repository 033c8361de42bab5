// The scripted user of the tests.
#include "platform/ui/scripted_driver.h"

#include "platform/ui/form.h"
#include "platform/ui/screen_steps.h"
#include "platform/ui/user_actions.h"

namespace ui {

// Keeps a queue of scripted steps and plays the user's part from it. The scripting methods append
// steps at the back and return the driver for chaining. The Driver overrides take from the front
// when a box, dialog or modal loop needs an answer. Take links the two: it hands out the front
// step only if its kind fits the question, and otherwise notes a problem while the caller falls
// back to a default. Because there is one queue for all kinds, steps must be written in the exact
// order the questions will come.
ScriptedDriver::Step ScriptedDriver::NewStep(Kind kind, std::string description, std::string expectedText,
                                             TModalResult result) {
    Step step;
    step.kind = kind;
    step.description = std::move(description);
    step.expectedText = std::move(expectedText);
    step.result = result;
    return step;
}

ScriptedDriver::ScriptedDriver() = default;

ScriptedDriver::~ScriptedDriver() = default;

ScriptedDriver& ScriptedDriver::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDriver& ScriptedDriver::Answer(TModalResult result, std::string expectedText) {
    return Add(NewStep(Kind::Message, "answer " + ModalResultName(result) + " to \"" + expectedText + "\"",
                       expectedText, result));
}

// mrNone marks the step as having no answer of its own, so MessageBox checks the text and keeps
// the box's default result.
ScriptedDriver& ScriptedDriver::Expect(std::string expectedText) {
    return Add(NewStep(Kind::Message, "expect \"" + expectedText + "\"", expectedText, mrNone));
}

ScriptedDriver& ScriptedDriver::Input(std::string text) {
    // The description is built from the text before the text is moved into the step; the other
    // order would describe an emptied string.
    Step step = NewStep(Kind::Input, "type \"" + text + "\" in an input box");
    step.text = std::move(text);
    return Add(std::move(step));
}

// The step's text stays unset, which InputBox hands back as a cancel; Input with an empty text
// still gives a value.
ScriptedDriver& ScriptedDriver::CancelInput() { return Add(NewStep(Kind::Input, "cancel an input box")); }

ScriptedDriver& ScriptedDriver::PickFile(std::string path) {
    Step step = NewStep(Kind::File, "pick the file " + path);
    step.text = std::move(path);
    return Add(std::move(step));
}

ScriptedDriver& ScriptedDriver::CancelFile() { return Add(NewStep(Kind::File, "cancel a file dialog")); }

ScriptedDriver& ScriptedDriver::AcceptPrint(bool accept) {
    Step step = NewStep(Kind::Print, accept ? "accept a print dialog" : "decline a print dialog");
    step.accept = accept;
    return Add(std::move(step));
}

// The action is only stored here and runs when a modal loop reaches it. Actions therefore capture
// names and texts by value, and a wrong component name shows up only then.
ScriptedDriver& ScriptedDriver::Act(std::string description, std::function<void(TForm&)> action) {
    Step step = NewStep(Kind::Action, std::move(description));
    step.action = std::move(action);
    return Add(std::move(step));
}

ScriptedDriver& ScriptedDriver::Click(std::string name) {
    return Act("click " + name, [name](TForm& form) { steps::Click(form, name); });
}

ScriptedDriver& ScriptedDriver::DoubleClick(std::string name) {
    return Act("double-click " + name, [name](TForm& form) { steps::DoubleClick(form, name); });
}

ScriptedDriver& ScriptedDriver::Type(std::string name, std::string text) {
    return Act("type \"" + text + "\" into " + name, [name, text](TForm& form) { steps::Type(form, name, text); });
}

ScriptedDriver& ScriptedDriver::Key(uint16_t key, TShiftState shift) {
    return Act("press " + ShortCutToText(ShortCut(key, shift)),
               [key, shift](TForm& form) { steps::Key(form, key, shift); });
}

ScriptedDriver& ScriptedDriver::Focus(std::string name) {
    return Act("focus " + name, [name](TForm& form) { steps::Focus(form, name); });
}

ScriptedDriver& ScriptedDriver::Select(std::string name, int index) {
    return Act("select item " + std::to_string(index) + " of " + name,
               [name, index](TForm& form) { steps::Select(form, name, index); });
}

ScriptedDriver& ScriptedDriver::CloseForm(TModalResult result) {
    return Act("close the form with " + ModalResultName(result), [result](TForm& form) {
        // Cancel goes through the user's close action on the form, while another result is set on
        // the form directly.
        if (result == mrCancel)
            user::Close(form);
        else
            form.SetModalResult(result);
    });
}

ScriptedDriver& ScriptedDriver::Do(std::function<void(TForm&)> action) {
    return Act("run test code", std::move(action));
}

std::vector<std::string> ScriptedDriver::MessageTexts() const {
    std::vector<std::string> out;
    for (const ShownMessage& m : messages_)
        out.push_back(m.text);
    return out;
}

// Steps still queued count as problems, so ask only after the scripted forms have closed. Asking
// clears nothing.
std::string ScriptedDriver::Problems() const {
    std::string out;
    for (const std::string& p : problems_)
        out += p + "\n";
    for (const Step& s : steps_)
        out += "unused step: " + s.description + "\n";
    return out;
}

// A step of the wrong kind stays at the front. With a click and then an answer queued, a message
// box that comes first gets its default result and a noted problem, and the click still waits for
// the next modal loop.
std::optional<ScriptedDriver::Step> ScriptedDriver::Take(Kind kind, const std::string& question) {
    if (steps_.empty() || steps_.front().kind != kind) {
        problems_.push_back(
            question + " came while the script " +
            (steps_.empty() ? std::string("had nothing left") : "expected: " + steps_.front().description));
        return std::nullopt;
    }
    // The step leaves the queue before the caller uses it, so an action that opens another modal
    // form lets that form's loop take the following step.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

TModalResult ScriptedDriver::MessageBox(const MessageRequest& box) {
    const std::string question = MsgDlgTypeName(box.type) + " box \"" + box.text + "\"";
    TModalResult answer = box.defaultResult;
    if (std::optional<Step> step = Take(Kind::Message, question)) {
        // Any part of the box's text may match, in the same letter case. On a mismatch the step is
        // used up all the same and the box gets its default.
        if (box.text.find(step->expectedText) == std::string::npos)
            problems_.push_back(question + " came where the script expected \"" + step->expectedText + "\"");
        else if (step->result != mrNone)
            answer = step->result;
    }
    messages_.push_back({box.type, box.text, answer});
    return answer;
}

std::optional<std::string> ScriptedDriver::InputBox(const InputRequest& request) {
    std::optional<Step> step = Take(Kind::Input, "input box \"" + request.caption + "\"");
    if (!step) return std::nullopt;
    return step->text;
}

std::optional<std::string> ScriptedDriver::FileDialog(const FileRequest& request) {
    std::optional<Step> step =
        Take(Kind::File, std::string(request.save ? "save" : "open") + " dialog \"" + request.title + "\"");
    if (!step) return std::nullopt;
    return step->text;
}

bool ScriptedDriver::PrintDialog(PrintRequest& request) {
    std::optional<Step> step =
        Take(Kind::Print, request.kind == PrintRequest::Kind::Print ? "print dialog" : "printer set-up");
    // Without a fitting step the dialog counts as accepted, unlike the input and file dialogs,
    // which count as cancelled.
    return step ? step->accept : true;
}

void ScriptedDriver::Preview(const PreviewRequest& request) { previews_.push_back(request); }

// Each call runs one action. With none to run, the form gets mrCancel, so that a script that is
// too short does not leave the loop waiting.
void ScriptedDriver::ModalStep(TForm& form) {
    std::optional<Step> step = Take(Kind::Action, "the modal loop of " + form.Name());
    if (!step) {
        form.SetModalResult(mrCancel);
        return;
    }
    step->action(form); // what the action raises leaves the modal loop
}

void ScriptedDriver::FormShown(TForm& form, bool modal) { forms_.push_back(form.Name() + (modal ? " (modal)" : "")); }

void ScriptedDriver::CursorChanged(TCursor cursor) { cursors_.push_back(cursor); }

// A report uses up no step. It is kept as an error box answered with OK and also as a problem, so
// a test that expects no problems fails on it.
void ScriptedDriver::Report(const std::string& text) {
    messages_.push_back({TMsgDlgType::mtError, text, mrOk});
    problems_.push_back("reported: " + text);
}

} // namespace ui
