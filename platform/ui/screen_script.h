// Screen steps of the host program's answers file: lines "> VERB ARGUMENTS", each run in a modal loop of
// the form open at that moment, in the order written. The verbs are those of ScreenScriptHelp().
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace ui {

class TForm;

struct ScreenStep {
    int line = 0;
    std::string text; // the step as written, without "> "
    // Takes the step on the form; `show` prints the form's state to the stream.
    std::function<void(TForm&, std::ostream&)> action;
};

// Parses the step after its "> "; an unknown verb or missing arguments raise Exception naming the line.
ScreenStep ParseScreenStep(int line, std::string_view text);

// The answers file's format, as --help prints it.
std::string ScreenScriptHelp();

} // namespace ui
