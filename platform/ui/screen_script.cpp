// The screen steps' verbs.
#include "platform/ui/screen_script.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "platform/ui/screen_steps.h"
#include "platform/ui/user_actions.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// A text written in double quotes stands for what is between them ("" is no text).
std::string Unquoted(const std::string& text) {
    // The length test keeps a lone quote, which is both first and last character, as it is. Only
    // the outer pair goes: quotes further in stay in the text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The first word of the text, and the text after it and its blanks.
std::pair<std::string, std::string> FirstWord(std::string_view text) {
    const std::string trimmed = rtl::Trim(text);
    const size_t blank = trimmed.find(' ');
    if (blank == std::string::npos) return {trimmed, {}};
    // Trimming the remainder lets several blanks separate two words: "DBGrid1   2 4" gives
    // "DBGrid1" and "2 4".
    return {trimmed.substr(0, blank), rtl::Trim(trimmed.substr(blank + 1))};
}

// Checks only that the word is a number, since no grid is at hand while parsing; whether the grid
// has that row is checked when the step runs. The step's name serves the message alone.
int RowNumber(const std::string& word, const std::string& step) {
    int row = 0;
    if (!rtl::TryStrToInt(word, row)) throw rtl::Exception("the row " + word + " of " + step + " is not a number");
    return row;
}

// One entry of the verb table, which serves both the parser and the two help texts. make runs
// while the line is parsed and raises on bad words; the action it returns runs later, on the form
// then open.
struct Verb {
    const char* name;
    const char* arguments; // as the help shows them
    const char* example;   // a step as a person writes it
    // Broken at its blanks and wrapped by ScreenScriptHelp, so it needs no line breaks of its own.
    const char* what;
    // Makes the action from the words after the verb (the last argument takes the rest of the line).
    std::function<std::function<void(TForm&, std::ostream&)>(const std::string& rest)> make;
};

using Action = std::function<void(TForm&, std::ostream&)>;

// The control's name and the rest; a step without a name raises.
std::pair<std::string, std::string> Named(const std::string& rest, const char* verb) {
    // With nothing after the verb FirstWord returns two empty strings, so the empty name is what
    // tells that the argument is missing.
    auto [name, tail] = FirstWord(rest);
    if (name.empty()) throw rtl::Exception(std::string(verb) + " needs a component name");
    return {name, tail};
}

// Shared by tick and untick, which differ in the wanted state. The action hands over that state
// rather than a click, so repeating a step does not flip the box back.
Action Ticking(const std::string& rest, const char* verb, bool ticked) {
    const std::string name = Named(rest, verb).first;
    return [name, ticked](TForm& form, std::ostream&) { steps::Tick(form, name, ticked); };
}

// Declared ahead because the help entry in Verbs calls it while its definition reads Verbs. The
// call sits inside the action, so it happens after the table is built and does not re-enter the
// static's initialization.
std::string StepExamples();

// The actions take the words they need by init-capture: clang 14 cannot capture a structured binding.
const std::vector<Verb>& Verbs() {
    // Built on the first call and kept for the rest of the run, so the references handed out stay
    // valid. The order here is the order of both help texts.
    static const std::vector<Verb> verbs = {
        {"set", "CONTROL TEXT", "set AdrockSpinEdit1 756",
         "types TEXT into the control, replacing its text; TEXT in double quotes is what is between them, so "
         "set CONTROL \"\" clears the control",
         [](const std::string& rest) -> Action {
             // Quotes are taken off here and not in Named, so they count only around the text. A
             // missing text and "" both arrive as an empty string, which SetText turns into
             // clearing the control.
             auto [name, tail] = Named(rest, "set");
             return [name = name, text = Unquoted(tail)](TForm& form, std::ostream&) { steps::SetText(form, name, text); };
         }},
        {"tick", "CHECKBOX", "tick CheckBox1", "ticks the box (nothing when it is ticked)",
         [](const std::string& rest) { return Ticking(rest, "tick", true); }},
        {"untick", "CHECKBOX", "untick CheckBox2", "unticks the box (nothing when it is not ticked)",
         [](const std::string& rest) { return Ticking(rest, "untick", false); }},
        {"choose", "CONTROL ITEM", "choose AdrockRadioGroup1 Impressos", "picks a combo box's, list's or radio group's item or a tab, by its text",
         [](const std::string& rest) -> Action {
             // The item is the whole rest of the line, so it may hold blanks, and quotes written
             // around it would count as part of its text.
             auto [name, item] = Named(rest, "choose");
             return [name = name, item = item](TForm& form, std::ostream&) { steps::Choose(form, name, item); };
         }},
        {"rows", "GRID N [N ...]", "rows DBGrid1 2 4", "selects grid rows (1 is the first) in that order; the last is current",
         [](const std::string& rest) -> Action {
             auto [name, tail] = Named(rest, "rows");
             std::vector<int> rows;
             // Each round takes one word and leaves the remainder in more: "2 4" gives 2 with "4"
             // left, then 4 with nothing left, and the empty word after that ends the loop.
             for (auto [word, more] = FirstWord(tail); !word.empty(); std::tie(word, more) = FirstWord(more))
                 rows.push_back(RowNumber(word, "rows"));
             if (rows.empty()) throw rtl::Exception("rows needs the grid's row numbers");
             return [name = name, rows](TForm& form, std::ostream&) { steps::ChooseRows(form, name, rows); };
         }},
        {"cell", "GRID N COLUMN TEXT", "cell DBGrid1 1 Valor 10,00", "types TEXT into row N's cell of COLUMN (its title or field)",
         [](const std::string& rest) -> Action {
             auto [name, tail] = Named(rest, "cell");
             // The words are taken from left to right: "1 Valor 10,00" gives row 1, column Valor
             // and the text 10,00. The column ends at the first blank, so one whose title holds
             // blanks has to be named by its field.
             auto [rowWord, afterRow] = FirstWord(tail);
             const int row = RowNumber(rowWord, "cell");
             auto [column, text] = FirstWord(afterRow);
             if (column.empty()) throw rtl::Exception("cell needs a column");
             return [name = name, row, column = column, text = text](TForm& form, std::ostream&) { steps::TypeInCell(form, name, row, column, text); };
         }},
        {"double-click", "CONTROL | GRID N", "double-click DBGrid1 2", "double-clicks the control, or the grid's row N",
         [](const std::string& rest) -> Action {
             auto [name, tail] = Named(rest, "double-click");
             // Only a missing second argument means the control itself; anything else after the
             // name must be a row number.
             if (tail.empty()) return [name = name](TForm& form, std::ostream&) { steps::DoubleClick(form, name); };
             const int row = RowNumber(tail, "double-click");
             return [name = name, row](TForm& form, std::ostream&) { steps::DoubleClickRow(form, name, row); };
         }},
        {"title", "GRID COLUMN", "title DBGrid1 Valor", "clicks the title of the grid's column (its title or field)",
         [](const std::string& rest) -> Action {
             // Unlike in cell, the column is the last argument and takes the rest of the line, so
             // a title with blanks can be written in full.
             auto [name, column] = Named(rest, "title");
             return [name = name, column = column](TForm& form, std::ostream&) { steps::ClickTitle(form, name, column); };
         }},
        {"press", "[CONTROL] KEY", "press AdrockSpinEdit1 Tab",
         "presses KEY (Enter, Esc, Tab, F1-F12, Insert, Del, Up, Ctrl+Enter, Ctrl+Del, "
         "Ctrl+S ...) on the control, or on the focused one",
         [](const std::string& rest) -> Action {
             // A single word is the key and goes to the focused control; with two, the first names
             // the control. "press Tab" leaves tail empty, while "press AdrockSpinEdit1 Tab" puts
             // Tab there.
             auto [first, tail] = FirstWord(rest);
             const std::string keyText = tail.empty() ? first : tail;
             const TShortCut shortcut = TextToShortCut(keyText);
             // A shortcut holds the modifier flags and the key code in one number; clearing the
             // three flags leaves the key.
             const auto key = static_cast<uint16_t>(shortcut & ~(scShift | scCtrl | scAlt));
             // The key steps take ss flags, not the sc flags of a shortcut, so each is translated:
             // Ctrl+S passes ssCtrl beside the key.
             const TShiftState shift = ((shortcut & scShift) ? ssShift : 0) | ((shortcut & scCtrl) ? ssCtrl : 0) |
                                       ((shortcut & scAlt) ? ssAlt : 0);
             if (tail.empty()) return [key, shift](TForm& form, std::ostream&) { steps::Key(form, key, shift); };
             return [name = first, key, shift](TForm& form, std::ostream&) { steps::KeyOn(form, name, key, shift); };
         }},
        {"click", "NAME", "click b_executa", "clicks a button, another control or a menu item",
         [](const std::string& rest) -> Action {
             auto [name, tail] = Named(rest, "click");
             return [name = name](TForm& form, std::ostream&) { steps::Click(form, name); };
         }},
        {"show", "", "show",
         "prints the form: its caption, each visible control with the label a person sees beside it and its "
         "value, a button with its caption (or its hint), the focused control marked, a list box's items, each "
         "grid's rows in aligned columns under a header",
         [](const std::string&) -> Action {
             // Flushed so that the form's state is out before the next step runs.
             return [](TForm& form, std::ostream& out) { out << steps::FormState(form) << std::flush; };
         }},
        {"close", "", "close", "closes the form with its close box",
         [](const std::string&) -> Action { return [](TForm& form, std::ostream&) { user::Close(form); }; }},
        {"help", "", "help", "lists the steps, with an example of each",
         [](const std::string&) -> Action {
             return [](TForm&, std::ostream& out) { out << StepExamples() << std::flush; };
         }},
    };
    return verbs;
}

// Each step with its arguments and an example.
std::string StepExamples() {
    std::string text = "screen steps (one a line, with or without \">\"; CONTROL is a component name):\n";
    for (const Verb& v : Verbs()) {
        std::string line = std::string("  ") + v.name + (*v.arguments ? " " : "") + v.arguments;
        // Pads the step to column 28, or by two blanks when it is too long for that: "  tick
        // CHECKBOX" grows from 15 to 28 characters, while the double-click line grows from 31 to
        // 33 and its example starts further right.
        line.resize(std::max<size_t>(line.size() + 2, 28), ' ');
        text += line + "e.g. " + v.example + "\n";
    }
    return text;
}

} // namespace

// Does all that the words alone allow, so a misspelt verb or a missing argument is reported before
// the step touches a form. Verbs are compared exactly, capitals included, and an empty step ends
// as an unknown verb.
ScreenStep ParseScreenStep(int line, std::string_view text) {
    const auto [verb, rest] = FirstWord(text);
    for (const Verb& v : Verbs()) {
        if (verb != v.name) continue;
        try {
            return {line, rtl::Trim(text), v.make(rest)};
        } catch (const rtl::Exception& e) {
            throw rtl::Exception("Answers line " + std::to_string(line) + ": " + e.Message());
        }
    }
    throw rtl::Exception("Answers line " + std::to_string(line) + ": unknown screen step \"" + verb +
                         "\" (the step help lists the steps, as valmo-host --help does)");
}

// The text on answers and steps is fixed, but the list of verbs after it comes from the table, so
// a verb added there shows up here too.
std::string ScreenScriptHelp() {
    std::string help =
        "  TEXT = ANSWER  a question whose text holds TEXT gets ANSWER, the first matching line winning: a\n"
        "                 box's button (Yes, No, OK, Cancel, Abort, Retry, Ignore, All), an input box's text,\n"
        "                 a file dialog's path, No or Cancel for a printer set-up. A line is split at its first\n"
        "                 \" = \" (at its first \"=\" when it has no \" = \"), so ANSWER may hold \"=\". Without a\n"
        "                 match a box takes its default button, an input box its default text, a printer set-up\n"
        "                 is accepted and a file dialog cancelled; on a terminal without --answers the person is\n"
        "                 asked. A line that answers 1000 questions with no screen step in between stops the\n"
        "                 job (its answer leaves the question standing).\n"
        "  > STEP         a screen step: the steps run in order, each on the form open at that moment (a dialog\n"
        "                 a step opens takes the next steps). With no step left the host closes the form with\n"
        "                 Cancel, and what that closing asks and no line answers is answered No: nothing is\n"
        "                 saved or deleted that no step asked for. The close forgets what is typed into the\n"
        "                 focused edit and not yet taken; a close the form refuses is tried again while it\n"
        "                 shows something new, and one that would answer a box again stops the job (2).\n"
        "                 CONTROL is a component name of the form (FORM.NAME for another form's). A step\n"
        "                 naming a missing control, or one that cannot be done (a hidden or disabled control),\n"
        "                 stops the job: \"Answers line N (STEP): reason\". On a terminal without --answers\n"
        "                 you type a screen's steps, one a line (with or without \">\"); the end of the input\n"
        "                 (Ctrl+D) closes the form as after the last step.\n"
        "screen steps:\n";
    // Descriptions start after kIndent characters, and kWidth is the longest line the wrapping
    // aims for.
    constexpr size_t kIndent = 28, kWidth = 106;
    for (const Verb& v : Verbs()) {
        std::string line = std::string("  > ") + v.name + (*v.arguments ? " " : "") + v.arguments;
        // A head that reaches the description's column gets a line to itself: double-click with
        // its arguments takes 33 characters, while "  > set CONTROL TEXT" takes 20 and shares its
        // line.
        if (line.size() >= kIndent) {
            help += line + "\n";
            line.clear();
        }
        // Fills up a short head, or makes a blank margin when the head was just written out and
        // cleared.
        line.resize(kIndent, ' ');
        // The description's words, wrapped under one another.
        for (auto [word, rest] = FirstWord(v.what); !word.empty(); std::tie(word, rest) = FirstWord(rest)) {
            // The 1 counts the blank before the word: at 100 characters a word of 5 still fits and
            // one of 6 wraps. The second test keeps an overlong word from leaving an empty line
            // before it.
            if (line.size() + 1 + word.size() > kWidth && line.size() > kIndent) {
                help += line + "\n";
                line.assign(kIndent, ' ');
            }
            line += (line.size() > kIndent ? " " : "") + word;
        }
        // The loop writes a line out only when the next word does not fit, so the last one is
        // still pending here.
        help += line + "\n";
    }
    return help;
}

} // namespace ui
