// The host program's driver: messages go to a stream (standard error) as "[warning] text", "[error]
// text", "[information] text" or "[confirmation] text -> answer"; answers come from a list of
// "text substring = answer" lines, the first matching line winning. Without a match a box takes its
// default button, an input box its default text, a printer set-up is accepted, a file dialog is
// cancelled and a modal form is closed with Cancel; every answer is printed.
#pragma once

#include "platform/ui/driver.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct AnswerLine {
    std::string substring;
    std::string answer;
};

class ConsoleDriver : public Driver {
public:
    ConsoleDriver(std::ostream& out, std::vector<AnswerLine> answers, std::string previewFolder = ".");
    // Lines "text substring = answer" (split at the last " = " or "="); blank lines and lines starting
    // with '#' are skipped; a line without "=" raises Exception naming its number.
    static std::vector<AnswerLine> ParseAnswers(std::string_view text);
    // Reads and parses a UTF-8 answers file; one that cannot be read raises EInOutError naming it.
    static std::vector<AnswerLine> ReadAnswersFile(const std::string& path);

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

    std::ostream& out_;
    std::vector<AnswerLine> answers_;
    std::string previewFolder_;
    int previews_ = 0;
};

} // namespace ui
