// The console driver of the host program.
#include "platform/ui/console_driver.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_placing.h"
#include "platform/rtl/text.h"
#include "platform/rtl/whole_file.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace ui {

namespace {

// Button lists and counts run over this table, so a prompt names its choices in this order,
// whatever the order of the flags, and a flag that is not in it is neither counted nor offered.
constexpr TMsgDlgButtons kButtons[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll};

int ButtonCount(TMsgDlgButtons buttons) {
    int n = 0;
    for (TMsgDlgButtons b : kButtons)
        if (buttons & b) ++n;
    return n;
}

// Every chosen answer to a box is checked here before it is used, so a box never returns a button
// that the answers line or the person named but the box does not have.
bool Offers(TMsgDlgButtons buttons, TModalResult result) {
    for (TMsgDlgButtons b : kButtons)
        if ((buttons & b) && ButtonResult(b) == result) return true;
    return false;
}

// Without a screen step in between, this many answers of one line can only be a loop.
constexpr int kMostAnswersPerStep = 1000;

// Printed after an answer that the host's closing gave, after the last step or at the end of the person's input.
constexpr const char* kClosingNote = " (the host closes the form after the last step; no step asked for it)";
constexpr const char* kEndOfInputNote = " (the end of the input; nothing more is asked)";

std::string LineText(const AnswerLine& line) { return line.substring + " = " + line.answer; }

// A person's answer to a box: a button's name in English or Portuguese, in any case, or S or N for Sim or Não.
TModalResult AnsweredResult(const std::string& word) {
    // The single letters are tried before the names. Only typed words come through here; an
    // answers line for a box goes straight to ModalResultFromName.
    if (rtl::SameText(word, "S")) return mrYes;
    if (rtl::SameText(word, "N")) return mrNo;
    return ModalResultFromName(word);
}

// The words that answer with the result, as the person is told them: "Yes (Sim, S)".
std::string AnswerNames(TModalResult result) {
    const std::string names = ModalResultName(result);
    const std::string portuguese = ModalResultPortugueseName(result);
    // A button whose two names are the same is told once, without brackets, unless it is Yes or
    // No, which still add their letter.
    std::string others = portuguese != names ? portuguese : "";
    if (result == mrYes || result == mrNo)
        others += std::string(others.empty() ? "" : ", ") + (result == mrYes ? "S" : "N");
    return others.empty() ? names : names + " (" + others + ")";
}

} // namespace

std::string ConsoleText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // The CR of a CR LF pair is dropped and the LF is copied on the next turn, while a
            // lone CR becomes an LF: "a\r\nb\rc" gives three lines, with no blank one between
            // them.
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            out += '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

// The steps are copied into a deque because the modal loops take them from the front, one by one;
// the answer lines stay as they are for the driver's whole life.
ConsoleDriver::ConsoleDriver(std::ostream& out, Answers answers, std::string previewFolder)
    : out_(out), answers_(std::move(answers.lines)), steps_(answers.steps.begin(), answers.steps.end()),
      previewFolder_(std::move(previewFolder)) {}

Answers ConsoleDriver::ParseAnswers(std::string_view text) {
    Answers out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines and comments are counted too, so that the number in a message is the line's
        // place in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = rtl::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (trimmed[0] == '>') {
            out.steps.push_back(ParseScreenStep(number, std::string_view(trimmed).substr(1)));
            continue;
        }
        // The answer may hold "=" (a path, a formula), the question text rarely " = ".
        size_t equals = line.find(" = ");
        // The width is the length of the separator found, so the answer starts right after it.
        // "Path = a=b" splits at 4 with width 3 into "Path" and "a=b"; "x=y=z" has no " = " and
        // splits at 1 with width 1 into "x" and "y=z".
        size_t width = 3;
        if (equals == std::string::npos) equals = line.find('='), width = 1;
        if (equals == std::string::npos)
            throw rtl::Exception("Answers line " + std::to_string(number) + " has no \"=\": " + trimmed);
        // An empty text would be found in every question.
        std::string substring = rtl::Trim(line.substr(0, equals));
        if (substring.empty())
            throw rtl::Exception("Answers line " + std::to_string(number) + " has no question text before \"=\": " +
                                 trimmed);
        // File order is kept because Answering takes the first match: a line with a more specific
        // text must stand above a general one that would match the same question.
        out.lines.push_back({std::move(substring), rtl::Trim(line.substr(equals + width)), number});
    }
    return out;
}

Answers ConsoleDriver::ReadAnswersFile(const std::string& path) {
    // A folder gets its own reason here; a path that does not exist is no folder and goes on to
    // ReadWholeFile.
    if (std::filesystem::is_directory(path))
        throw rtl::EInOutError("Cannot read the answers file " + path + ": it is a folder", EISDIR);
    return ParseAnswers(rtl::ReadWholeFile(path, "Cannot read the answers file"));
}

// Keeps two counts. answered_ is per line and cleared at each screen step, to catch a loop;
// lineAnswers_ only grows, so that CloseForm can tell whether an answers line took part since its
// last close. The pointer returned leads into answers_, which does not change after construction.
const AnswerLine* ConsoleDriver::Answering(std::string_view text) {
    for (const AnswerLine& line : answers_) {
        if (text.find(line.substring) == std::string_view::npos) continue;
        ++lineAnswers_;
        // The line's 999th answer still goes through; the 1000th match raises instead of
        // returning.
        if (++answered_[line.number] >= kMostAnswersPerStep)
            Stop("Answers line " + std::to_string(line.number) + " (" + LineText(line) + "): it answered " +
                 std::to_string(kMostAnswersPerStep) +
                 " questions with no screen step in between, so its answer leaves the question standing; the job "
                 "stops");
        return &line;
    }
    return nullptr;
}

// The failure is stored before it is raised, because an event's exception may end in a handler
// that swallows it; the next question then raises it again through ThrowWhenStopped. A failed
// script step sets failure_ alone, which closes the later forms but lets their questions be
// answered.
void ConsoleDriver::Stop(std::string failure) {
    failure_ = std::move(failure);
    stopped_ = true;
    throw rtl::Exception(failure_);
}

void ConsoleDriver::ThrowWhenStopped() const {
    if (stopped_) throw rtl::Exception(failure_);
}

// A Yes/No/Cancel box gets No, an OK/Cancel box gets Cancel, and a box with neither No nor Cancel
// gets its default.
TModalResult ConsoleDriver::ClosingAnswer(const MessageRequest& box) {
    if (Offers(box.buttons, mrNo)) return mrNo;
    if (Offers(box.buttons, mrCancel)) return mrCancel;
    return box.defaultResult;
}

// An empty answer prints no arrow. The flush puts the line on the stream before whatever the
// program does next.
void ConsoleDriver::Print(const std::string& tag, const std::string& text, const std::string& answer) {
    out_ << "[" << tag << "] " << ConsoleText(text);
    if (!answer.empty()) out_ << " -> " << answer;
    out_ << "\n";
    out_.flush();
}

// Needs person_ to be set, which the callers check. An empty line comes back as an empty string,
// which they take as Enter; only the end of the input gives nothing.
std::optional<std::string> ConsoleDriver::AskLine(const std::string& prompt) {
    out_ << prompt;
    out_.flush();
    std::string line;
    if (!std::getline(*person_, line)) {
        // Ends the prompt's line, so that the next message starts on one of its own.
        out_ << "\n";
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<TModalResult> ConsoleDriver::AskButton(const std::string& tag, const std::string& text,
                                                    TMsgDlgButtons buttons, TModalResult fallback) {
    std::string choices, answers;
    for (TMsgDlgButtons b : kButtons) {
        if (!(buttons & b)) continue;
        const TModalResult result = ButtonResult(b);
        choices += (choices.empty() ? "" : "/") + ModalResultName(result);
        answers += (answers.empty() ? "" : ", ") + AnswerNames(result);
    }
    const std::string prompt =
        "[" + tag + "] " + ConsoleText(text) + " (" + choices + ", Enter: " + ModalResultName(fallback) + ") ";
    // The loop has no condition: it ends only by returning the end of the input, the fallback for
    // a blank line or a button that the box offers. Any other word prints an error and repeats the
    // same prompt.
    for (std::optional<std::string> typed = AskLine(prompt);; typed = AskLine(prompt)) {
        if (!typed) return std::nullopt;
        if (rtl::Trim(*typed).empty()) return fallback;
        const TModalResult chosen = AnsweredResult(rtl::Trim(*typed));
        if (Offers(buttons, chosen)) return chosen;
        Print("error",
              "\"" + rtl::Trim(*typed) + "\" is no answer to this question; it takes " + answers + ", or Enter for " +
                  ModalResultName(fallback),
              "");
    }
}

// Only sets the state; the form itself is closed at a later ModalStep. Script steps still queued
// are taken first, since ModalStep looks at steps_ before it closes a form.
void ConsoleDriver::EndOfInput() {
    closing_ = true;
    closingNote_ = kEndOfInputNote;
}

// The first source that applies decides: an answers line, then the host's closing, then the
// person, then the default. A person is asked only where there is more than one button; a plain
// message is printed and goes on.
TModalResult ConsoleDriver::MessageBox(const MessageRequest& box) {
    ThrowWhenStopped();
    TModalResult result = box.defaultResult;
    const bool asks = box.type == TMsgDlgType::mtConfirmation || ButtonCount(box.buttons) > 1;
    std::string note;
    if (const AnswerLine* line = Answering(box.text)) {
        const TModalResult chosen = ModalResultFromName(line->answer);
        // A matching line that names a button the box lacks leaves the default, and neither the
        // closing nor the person is consulted after it.
        if (Offers(box.buttons, chosen)) result = chosen;
    } else if (closing_) {
        // Must come before the answer is given: it raises if a refused close already showed this
        // box.
        AnsweredByClosing(box.text);
        result = ClosingAnswer(box);
        if (asks) note = closingNote_;
    } else if (person_ && ButtonCount(box.buttons) > 1) {
        if (const std::optional<TModalResult> chosen =
                AskButton(MsgDlgTypeName(box.type), box.text, box.buttons, result)) {
            result = *chosen;
        } else {
            EndOfInput();
            result = ClosingAnswer(box);
            note = closingNote_;
        }
    }
    Print(MsgDlgTypeName(box.type), box.text, asks ? ModalResultName(result) + note : std::string());
    return result;
}

std::optional<std::string> ConsoleDriver::InputBox(const InputRequest& request) {
    ThrowWhenStopped();
    // An answers line is matched against the joined text, so caption "Export" with prompt "Copies"
    // is found by "Export", "Copies" or "Export: Copies".
    const std::string text = request.prompt.empty() ? request.caption : request.caption + ": " + request.prompt;
    const AnswerLine* line = Answering(text);
    std::string value = line ? line->answer : request.value;
    std::string note;
    if (!line && person_ && !closing_) {
        const std::optional<std::string> typed =
            AskLine("[input] " + ConsoleText(text) + " (Enter: \"" + value + "\") ");
        if (!typed) {
            EndOfInput();
            note = closingNote_;
        } else if (!typed->empty()) {
            value = *typed;
        }
    }
    Print("input", text, "\"" + value + "\"" + note);
    return value;
}

std::optional<std::string> ConsoleDriver::FileDialog(const FileRequest& request) {
    ThrowWhenStopped();
    // An untitled dialog is matched by "Save" or "Open", so an answers line can still reach it.
    const std::string text = !request.title.empty() ? request.title : request.save ? "Save" : "Open";
    const AnswerLine* line = Answering(text);
    // A button's name or nothing is no file name: a line meant for a box must not name the file.
    if (line && (line->answer.empty() || ModalResultFromName(line->answer) != mrNone))
        throw rtl::Exception("Answers line " + std::to_string(line->number) + " answers the file dialog \"" + text +
                             "\" with \"" + line->answer + "\", which is not a file path");
    // An empty path means Cancel. It stays empty when no line matches and there is no person, the
    // host is closing, or the person gives a blank line.
    std::optional<std::string> path;
    std::string note;
    if (line) {
        path = line->answer;
    } else if (person_ && !closing_) {
        const std::optional<std::string> typed = AskLine("[file] " + ConsoleText(text) + " (a path, Enter: Cancel) ");
        if (!typed) {
            EndOfInput();
            note = closingNote_;
        } else if (!rtl::Trim(*typed).empty()) {
            path = rtl::Trim(*typed);
        }
    }
    Print("file", text, (path ? *path : "Cancel") + note);
    return path;
}

bool ConsoleDriver::PrintDialog(PrintRequest& request) {
    ThrowWhenStopped();
    const std::string text = !request.title.empty()                      ? request.title
                             : request.kind == PrintRequest::Kind::Print ? "Print"
                                                                         : "Printer set-up";
    const AnswerLine* line = Answering(text);
    // Without a matching line, a person or a closing, the dialog is accepted.
    TModalResult chosen = line ? ModalResultFromName(line->answer) : mrOk;
    std::string note;
    if (!line && closing_) {
        chosen = mrCancel;
        note = closingNote_;
    } else if (!line && person_) {
        if (const std::optional<TModalResult> typed = AskButton("printer", text, mbOKCancel, mrOk)) {
            chosen = *typed;
        } else {
            EndOfInput();
            chosen = mrCancel;
            note = closingNote_;
        }
    }
    // Only No and Cancel decline; every other result counts as OK.
    const bool accepted = chosen != mrNo && chosen != mrCancel;
    Print("printer", text, (accepted ? "OK" : "Cancel") + note);
    return accepted;
}

std::string ConsoleDriver::PreviewPath(int number) const {
    // Both "out" and "out/" give "out/preview-3.pdf" for number 3.
    const bool separated = !previewFolder_.empty() && previewFolder_.back() == '/';
    return previewFolder_ + (separated ? "" : "/") + "preview-" + std::to_string(number) + ".pdf";
}

std::string ConsoleDriver::SavePreview(const PreviewRequest& request) {
    std::string working;
    // The working file is made in the preview folder itself, so that giving it the final name is a
    // rename within one folder and a half-written PDF never bears a preview name.
    const int fd = rtl::CreateWorkingFile(previewFolder_, "preview.pdf", working);
    if (fd == -1)
        throw rtl::EInOutError("Cannot write the PDF file " + PreviewPath(nextPreview_) + ": " + std::strerror(errno),
                               errno);
    ::close(fd);
    try {
        if (request.savePdf) request.savePdf(working);
    } catch (...) {
        // The working file is removed whatever savePdf raised, and the exception goes on to
        // Preview.
        std::remove(working.c_str());
        throw;
    }
    // nextPreview_ lives on between calls, so names found taken are not tried again. With
    // preview-1.pdf and preview-2.pdf present, the first save tries 1 and 2, gets 3 and leaves the
    // counter at 4.
    for (;; ++nextPreview_) {
        const std::string path = PreviewPath(nextPreview_);
        // No earlier preview, nor one of another job at the same time, is replaced.
        if (rtl::RenameWithoutReplacing(working, path)) {
            ++nextPreview_;
            return path;
        }
        if (errno != EEXIST) {
            // Saved first, because std::remove may change errno before the message is built.
            const int error = errno;
            std::remove(working.c_str());
            throw rtl::EInOutError("Cannot write the PDF file " + path + ": " + std::strerror(error), error);
        }
    }
}

void ConsoleDriver::Preview(const PreviewRequest& request) {
    // A preview that fails must not break off the program's own work, so the exception ends here;
    // the message is kept in unwritten_ for UnwrittenPreviews.
    try {
        const std::string path = SavePreview(request);
        Print("preview", request.title, path);
    } catch (const std::exception& e) {
        unwritten_.push_back("The preview \"" + request.title + "\" was not saved, so the report was not written: " +
                             e.what());
        Print("error", unwritten_.back(), "");
    }
}

void ConsoleDriver::Report(const std::string& text) { Print("error", text, ""); }

// The form's title, then the text of each memo it holds: a dialog that shows a message (the error
// dialog) reads as that message on the console.
static std::string FormText(const TForm& form) {
    // The parts are joined with CR, which ConsoleText turns into line breaks and at which
    // AnsweredByClosing cuts its message down to the title.
    std::string text = form.Caption().empty() ? form.Name() : form.Caption();
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* memo = dynamic_cast<const TMemo*>(form.Components(i)); memo && !memo->Text().empty())
            text += "\r" + memo->Text();
    return text;
}

void ConsoleDriver::FormShown(TForm& form, bool modal) {
    closedAt_.erase(&form); // shown again, so it closed
    // The conditions are those under which ModalStep asks the person, so a form that a script
    // works or the host closes is not announced here.
    if (modal && person_ && steps_.empty() && failure_.empty() && !closing_) Print("form", FormText(form), "");
}

// Takes one step per call. When the person's input ends, RunPersonStep returns false with steps_
// empty, so the same call goes on to close the form. After a failure every form is closed, even
// with steps left.
void ConsoleDriver::ModalStep(TForm& form) {
    ThrowWhenStopped();
    if (steps_.empty() && failure_.empty() && !closing_ && person_ && RunPersonStep(form)) return;
    if (steps_.empty() || !failure_.empty())
        CloseForm(form);
    else
        RunScriptStep(form);
}

void ConsoleDriver::CloseForm(TForm& form) {
    // Keeps the first reason: after the end of the person's input the note goes on saying so.
    if (!closing_) closingNote_ = kClosingNote;
    closing_ = true;
    const std::string text = FormText(form);
    // The form is still open after the host closed it: what that close showed is not answered again, and a close
    // refused with nothing new is not tried again. A close that an answers line refused is left to that line's
    // bound.
    const auto tried = closedAt_.find(&form);
    if (tried != closedAt_.end() && tried->second.lineAnswers == lineAnswers_) {
        // The set ignores repeats, so an unchanged size means the refused close showed nothing
        // new. Example: the first close records the form (shown = 1) and its box "Save?" is
        // answered No. The second call adds "Save?" (size 0 to 1) and tries again; if that close
        // shows nothing the third call stops the job, and if it asks "Save?" again
        // AnsweredByClosing stops it.
        const size_t known = refusedClose_.size();
        refusedClose_.insert(closingShown_.begin() + static_cast<std::ptrdiff_t>(tried->second.shown),
                             closingShown_.end());
        if (refusedClose_.size() == known)
            Stop("The form " + form.Name() + " stayed open after the host closed it, showing nothing new: the job "
                 "stops");
    }
    AnsweredByClosing(text);
    Print("form", text, "Cancel");
    // Taken after the form's own text was recorded, so that only what the close itself shows
    // counts as shown by it.
    closedAt_[&form] = {closingShown_.size(), lineAnswers_};
    // A close takes what is still typed into the focused edit, and a value that is no number or date would refuse
    // every close: the host's close forgets it, as Esc does.
    if (TWinControl* focused = form.ActiveControl()) focused->DropTyping();
    form.SetModalResult(mrCancel);
}

void ConsoleDriver::AnsweredByClosing(const std::string& text) {
    if (refusedClose_.contains(text))
        Stop("A form stayed open after the host closed it, and closing it again would answer \"" +
             ConsoleText(text.substr(0, text.find('\r'))) + "\" a second time: the job stops");
    closingShown_.push_back(text);
}

void ConsoleDriver::RunScriptStep(TForm& form) {
    // The step leaves the queue before its action runs: the action may open another modal form,
    // whose ModalStep must find the next step at the front and not this one again.
    const ScreenStep step = std::move(steps_.front());
    steps_.pop_front();
    answered_.clear();
    out_ << "[step] line " << step.line << ": " << step.text << "\n";
    out_.flush();
    try {
        step.action(form, *state_);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& e) {
        // Stop has already recorded its own reason; wrapping it here would overwrite that.
        if (stopped_) throw;
        failure_ = "Answers line " + std::to_string(step.line) + " (" + step.text + "): " + e.Message();
        throw rtl::Exception(failure_);
    }
}

// Returns true for a blank line, a comment or a failed step too: the input goes on, and the person
// is asked again at the next ModalStep.
bool ConsoleDriver::RunPersonStep(TForm& form) {
    const std::optional<std::string> typed = AskLine("[step] " + form.Name() + "> ");
    if (!typed) return false;
    ++personLines_;
    std::string text = rtl::Trim(*typed);
    // The leading ">" of the answers file is accepted but not needed.
    if (text.starts_with('>')) text = rtl::Trim(text.substr(1));
    if (text.empty() || text[0] == '#') return true;
    answered_.clear();
    // A step the person mistyped, or one that cannot be taken, is told and the person asked again.
    try {
        ParseScreenStep(personLines_, text).action(form, *state_);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& e) {
        // A mistyped step is only told, but a stopped job must leave the modal loop.
        if (stopped_) throw;
        Print("error", e.Message(), "");
    }
    return true;
}

// Steps are removed from the queue as they are taken, so what remains was never started, for
// instance the steps after a failed one.
std::vector<std::string> ConsoleDriver::UnusedSteps() const {
    std::vector<std::string> out;
    for (const ScreenStep& step : steps_)
        out.push_back("Answers line " + std::to_string(step.line) + " (" + step.text + ")");
    return out;
}

} // namespace ui
