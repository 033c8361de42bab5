// The count of errors that the application objects' exception handlers have met.
#pragma once

#include <cstdint>

namespace ui {

// How many exceptions the application objects of the process have handled (TApplication::HandleException):
// each an error that stopped what a person's action started. The silent abort, the database rules' refusals
// (ORA-20000 to ORA-20999) and a value that is no number or date (EConvertError), which a person answers as a
// message, are not counted, unless the error says that part of the action was done before it (PartDone).
uint64_t ExceptionsHandled();

} // namespace ui
