// The host program's driver: messages go to a stream (standard error) as "[warning] text", "[error]
// text", "[information] text" or "[confirmation] text -> answer"; answers come from a list of
// "text substring = answer" lines, the first matching line winning. Without a match a box takes its
// default button (or, with a person at the console, the person's answer), an input box its default text
// (or the person's), a printer set-up is accepted, a file dialog is cancelled; every answer is printed.
// Modal loops take the screen steps in order, each printed as "[step] line N: STEP"; with none left the
// form is closed with Cancel. A failed step stops the script: every later form is closed with Cancel.
#pragma once

#include "platform/ui/driver.h"
#include "platform/ui/screen_script.h"

#include <deque>
#include <istream>

#include <ostream>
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
    // Lines "text substring = answer" (split at the last " = " or "=") and screen steps "> STEP"; blank
    // lines and lines starting with '#' are skipped; a line without "=" or without text before it, or a bad
    // step, raises Exception naming its number.
    static Answers ParseAnswers(std::string_view text);
    // Reads and parses a UTF-8 answers file; one that cannot be read, or a folder, raises EInOutError naming it.
    static Answers ReadAnswersFile(const std::string& path);

    // Where the steps' `show` prints the form (the driver's stream until set).
    void SetStateStream(std::ostream& state) { state_ = &state; }
    // A person answers the boxes without a matching answer line by typing at `in`.
    void AskPerson(std::istream& in) { person_ = &in; }
    // The failure of a screen step ("Answers line N (STEP): reason"); empty when none failed.
    const std::string& StepFailure() const { return failure_; }
    // The steps no modal loop took, one "Answers line N (STEP)" each.
    std::vector<std::string> UnusedSteps() const;

    TModalResult MessageBox(const MessageRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::string> FileDialog(const FileRequest& request) override;
    bool PrintDialog(PrintRequest& request) override;
    // Saves the pages as PDF into the preview folder, one numbered file per preview.
    void Preview(const PreviewRequest& request) override;
    void ModalStep(TForm& form) override;

private:
    // The answer of the first line whose substring the text contains.
    const AnswerLine* Find(std::string_view text) const;
    void Print(const std::string& tag, const std::string& text, const std::string& answer);
    // The person's line after a prompt; nothing at the end of the input.
    std::optional<std::string> AskLine(const std::string& prompt);
    // The button the person names (in any case); an empty line or the end of the input keeps `fallback`,
    // another word asks again.
    TModalResult AskButton(const MessageRequest& box, TModalResult fallback);

    std::ostream& out_;
    std::ostream* state_ = &out_;
    std::istream* person_ = nullptr;
    std::vector<AnswerLine> answers_;
    std::deque<ScreenStep> steps_;
    std::string failure_;
    std::string previewFolder_;
    int previews_ = 0;
};

} // namespace ui
