// The launcher of the library's exported screens: it refuses to show a modal screen when the server's
// clock and the local one are more than three hours apart.
#pragma once

#include "frame/library_objects.h"
#include "platform/ui/form.h"
#include "platform/ui/form_loader.h"

namespace frame {

inline constexpr const char* kClockWarning = "Data/hora do servidor é muito diferente do computador local.";

// Reads the server's time, then the local time, whatever `modal` says (a failing server query leaves
// before anything is shown, the form neither shown nor freed). Modal: shows the form modally, or the
// warning kClockWarning instead when the clocks differ by more than three hours (exactly three passes),
// and frees the form in both cases. Not modal: shows it and returns; the form stays open.
void MostraForm(ui::TForm& form, bool modal);

// What a screen export does: creates the screen through the library's application object into its
// library-wide variable (which keeps pointing at it after MostraForm frees it) and hands it to MostraForm.
template <typename T> void LaunchScreen(T*& variable, bool modal) {
    variable = &ui::CreateForm<T>(LibraryApplication());
    MostraForm(*variable, modal);
}

} // namespace frame
