// The host program's job `screen NAME`: one of the plug-in's screens opened modally on the database.
#pragma once

#include "host/jobs.h"

namespace host {

// NAME: cheques (the cheque printing screen), creditos (the credit identification list). The screen's modal
// loop takes the answers file's screen steps, or the person's at a terminal (the console driver runs
// them). 0 when the screen was shown and closed, 2 when an error (not a refusal) stopped one of its actions;
// an unknown name raises naming the known ones.
int ScreenJob(const JobContext& context);
// The screens' names.
std::vector<std::string> ScreenNames();

} // namespace host
