// The exported cheque printing screen: created through the library's application object into its
// variable and handed to the launcher.
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "frame/exports.h"
#include "frame/load_error.h"
#include "frame/mostra_form.h"

VALMO_EXPORT void ex_impressao_cheque_ferlane(void*, bool modal) {
    frame::RaiseLoadError();
    frame::LaunchScreen(document_printing::F_Impressao_Cheque_Ferlane, modal);
}
