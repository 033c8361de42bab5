// The host program's driver: messages go to a stream (standard error) as "[warning] text", "[error]
// text", "[information] text" or "[confirmation] text -> answer"; answers come from a list of
// "text substring = answer" lines, the first matching line winning. Without a match a box takes its
// default button (or, with a person at the console, the person's answer), an input box its default text
// (or the person's), a printer set-up is accepted (or the person accepts or declines it), a file dialog is
// cancelled (or the person gives the path); every answer is printed. Modal loops take the screen steps in
// order, each printed as "[step] line N: STEP", or, with a person at the console and no steps, the steps the
// person types. With no step left (or at the end of the person's input, at a step or at a question) the form
// is closed with Cancel (what is typed into its focused edit and not yet taken is forgotten), and from then on
// what that closing asks and no answer line matches is answered No (Cancel where there is no No; a printer
// set-up is declined), so nothing is saved, deleted or printed that no step or answer asked for; the question at
// which the input ended is answered so too. A close that the form refuses is tried again while it shows
// something new; what it showed is never answered twice: the job stops instead. A failed step stops the
// script: every later form is closed so. An answer line that answers 1000 questions with no screen step in
// between stops the job.
#pragma once

#include "platform/ui/driver.h"
#include "platform/ui/screen_script.h"

#include <deque>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The text with its line breaks (CR, LF or CR LF) as the console's; anything else, a backslash too, stays.
std::string ConsoleText(std::string_view text);

struct AnswerLine {
    std::string substring;
    std::string answer;
    int number = 0; // the line's number in the answers file
};

struct Answers {
    std::vector<AnswerLine> lines;
    std::vector<ScreenStep> steps;
};

class ConsoleDriver : public Driver {
public:
    ConsoleDriver(std::ostream& out, Answers answers, std::string previewFolder = ".");
    // Lines "text substring = answer" (split at the first " = ", or at the first "=" when there is no " = ")
    // and screen steps "> STEP"; blank lines and lines starting with '#' are skipped; a line without "=" or
    // without text before it, or a bad step, raises Exception naming its number.
    static Answers ParseAnswers(std::string_view text);
    // Reads and parses a UTF-8 answers file; one that cannot be opened or read to its end, or a folder, raises
    // EInOutError naming it and the reason.
    static Answers ReadAnswersFile(const std::string& path);

    // Where the steps' `show` prints the form (the driver's stream until set).
    void SetStateStream(std::ostream& state) { state_ = &state; }
    // A person answers the boxes and file dialogs without a matching answer line by typing at `in`, and
    // gives a modal form's steps there when the answers hold none.
    void AskPerson(std::istream& in) { person_ = &in; }
    // The failure of a screen step or of a looping answer ("Answers line N (...): reason"); empty when none
    // failed.
    const std::string& StepFailure() const { return failure_; }
    // The steps no modal loop took, one "Answers line N (STEP)" each.
    std::vector<std::string> UnusedSteps() const;
    // The previews that could not be saved, one message each.
    const std::vector<std::string>& UnwrittenPreviews() const { return unwritten_; }

    TModalResult MessageBox(const MessageRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::string> FileDialog(const FileRequest& request) override;
    bool PrintDialog(PrintRequest& request) override;
    // Saves the pages as PDF into the preview folder under the first free name "preview-N.pdf", never
    // replacing a file, and only once the document is whole; a preview that cannot be saved is printed as an
    // error naming it and the path.
    void Preview(const PreviewRequest& request) override;
    void ModalStep(TForm& form) override;
    // A modal form that the person works is printed as it opens: its title and its message, if it has one.
    void FormShown(TForm& form, bool modal) override;
    // Printed as an error; never raises.
    void Report(const std::string& text) override;

private:
    // The first line whose substring the text contains, counted as answering it; the line's 1000th answer
    // since the last screen step stops the job (raises).
    const AnswerLine* Answering(std::string_view text);
    // Records the failure and raises it; every later question raises it again.
    [[noreturn]] void Stop(std::string failure);
    // Raises the failure that stopped the job, if one did.
    void ThrowWhenStopped() const;
    // The answer of the host's closing to a box: No, else Cancel, else the box's default.
    static TModalResult ClosingAnswer(const MessageRequest& box);
    // The host's close of the form with Cancel; a close the form refused is tried again only while it shows
    // something new, and what it showed is not answered again (the job stops instead).
    void CloseForm(TForm& form);
    // Records a box or form that the host's closing answers; one that a refused close showed stops the job.
    void AnsweredByClosing(const std::string& text);
    void RunScriptStep(TForm& form);
    // Asks the person for a step and takes it; false at the end of the person's input.
    bool RunPersonStep(TForm& form);
    std::string PreviewPath(int number) const;
    // Writes the preview under a working name and gives it the next free preview name, which it returns;
    // raises EInOutError naming the path when it cannot.
    std::string SavePreview(const PreviewRequest& request);
    void Print(const std::string& tag, const std::string& text, const std::string& answer);
    // The person's line after a prompt; nothing at the end of the input.
    std::optional<std::string> AskLine(const std::string& prompt);
    // The button the person names (in any case, in English or Portuguese, S or N for Sim or Não) after
    // "[TAG] TEXT (buttons, Enter: fallback)"; an empty line keeps `fallback`, another word is told with the
    // answers the buttons take and asks again; nothing at the end of the input.
    std::optional<TModalResult> AskButton(const std::string& tag, const std::string& text, TMsgDlgButtons buttons,
                                          TModalResult fallback);
    // The person's input has ended: the host closes the forms from here on, as after a script's last step.
    void EndOfInput();

    std::ostream& out_;
    std::ostream* state_ = &out_;
    std::istream* person_ = nullptr;
    std::vector<AnswerLine> answers_;
    std::deque<ScreenStep> steps_;
    std::string failure_;
    bool stopped_ = false;
    bool closing_ = false; // the host closes the forms: no step is left, or the person's input has ended
    std::string closingNote_; // printed after the closing's answers
    std::map<int, int> answered_; // answers per line since the last screen step
    long lineAnswers_ = 0;                  // the questions answer lines answered
    std::vector<std::string> closingShown_; // the boxes and forms the closing answered, in order
    struct Closed {
        size_t shown;     // closingShown_'s size when the host closed the form
        long lineAnswers; // lineAnswers_ then
    };
    std::map<const TForm*, Closed> closedAt_; // a form the host closed, not shown since
    std::set<std::string> refusedClose_;      // what closes that a form refused showed
    int personLines_ = 0;
    std::string previewFolder_;
    int nextPreview_ = 1;
    std::vector<std::string> unwritten_;
};

} // namespace ui
