// The driver that tests script: it answers message boxes, input boxes, file and print dialogs in the
// order written, acts on modal forms (click, type, keys, close) when their loops wait, and keeps what was
// shown. It installs itself for its lifetime. Whatever the script did not foresee (a box it expected
// otherwise, a modal loop with no action left, steps never used) is answered by default, closed with
// Cancel and listed by Problems().
//
//     ui::ScriptedDriver user;
//     user.Type("Edit1", "123\r").Click("B_OK");      // acts in the next modal loop
//     user.Answer(ui::mrYes, "Deseja excluir");        // the next box must hold that text
//     form.ShowModal();
//     EXPECT_EQ(user.Problems(), "");
#pragma once

#include "platform/ui/driver.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class ScriptedDriver : public Driver {
public:
    ScriptedDriver();
    ~ScriptedDriver() override;

    // Answers, taken by the questions in the order they come.
    ScriptedDriver& Answer(TModalResult result, std::string expectedText = {});
    // The next box must hold the text; it takes its default button.
    ScriptedDriver& Expect(std::string expectedText);
    ScriptedDriver& Input(std::string text);
    ScriptedDriver& CancelInput();
    ScriptedDriver& PickFile(std::string path);
    ScriptedDriver& CancelFile();
    ScriptedDriver& AcceptPrint(bool accept = true);

    // Actions, taken by modal loops in order. A name is a component of the modal form, or
    // "Form.Component" for another form.
    ScriptedDriver& Click(std::string name);
    ScriptedDriver& DoubleClick(std::string name);
    ScriptedDriver& Type(std::string name, std::string text);
    ScriptedDriver& Key(uint16_t key, TShiftState shift = 0);
    ScriptedDriver& Focus(std::string name);
    ScriptedDriver& Select(std::string name, int index);
    // Closes the modal form: with mrCancel through its close box, with another result as a button with
    // that modal result does.
    ScriptedDriver& CloseForm(TModalResult result = mrCancel);
    // Any test code, run with the modal form.
    ScriptedDriver& Do(std::function<void(TForm&)> action);

    struct ShownMessage {
        TMsgDlgType type;
        std::string text;
        TModalResult answer;
    };
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // The texts of the boxes shown, in order.
    std::vector<std::string> MessageTexts() const;
    // Names of the forms shown, in order, with " (modal)" after modal ones.
    const std::vector<std::string>& FormsShown() const { return forms_; }
    const std::vector<PreviewRequest>& Previews() const { return previews_; }
    const std::vector<TCursor>& Cursors() const { return cursors_; }
    // How often the beep sounded.
    int Beeps() const { return beeps_; }
    // What went otherwise than scripted, one line each; empty when the script ran as written.
    std::string Problems() const;
    bool Finished() const { return steps_.empty(); }

    TModalResult MessageBox(const MessageRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::string> FileDialog(const FileRequest& request) override;
    bool PrintDialog(PrintRequest& request) override;
    void Preview(const PreviewRequest& request) override;
    void ModalStep(TForm& form) override;
    void FormShown(TForm& form, bool modal) override;
    void CursorChanged(TCursor cursor) override;
    void Report(const std::string& text) override;
    void Beep() override { ++beeps_; }

private:
    enum class Kind { Message, Input, File, Print, Action };
    struct Step {
        Kind kind = Kind::Message;
        std::string description;
        std::string expectedText;
        TModalResult result = mrNone;    // Message; mrNone: the box's default
        std::optional<std::string> text; // Input, File
        bool accept = true;              // Print
        std::function<void(TForm&)> action;
    };
    static Step NewStep(Kind kind, std::string description, std::string expectedText = {},
                        TModalResult result = mrNone);
    ScriptedDriver& Add(Step step);
    // The next step when it is of that kind; else records the problem and gives nothing.
    std::optional<Step> Take(Kind kind, const std::string& question);
    ScriptedDriver& Act(std::string description, std::function<void(TForm&)> action);

    std::deque<Step> steps_;
    std::vector<ShownMessage> messages_;
    std::vector<std::string> forms_;
    std::vector<PreviewRequest> previews_;
    std::vector<TCursor> cursors_;
    std::vector<std::string> problems_;
    int beeps_ = 0;
    DriverScope scope_{*this};
};

} // namespace ui
