// The exported credit identification screen: created through the library's application object into its
// variable and handed to the launcher.
#include "credit_identification/identificacao_credito.h"
#include "frame/exports.h"
#include "frame/load_error.h"
#include "frame/mostra_form.h"

VALMO_EXPORT void Ex_F_Identificacao_Credito(void*, bool modal) {
    frame::RaiseLoadError();
    frame::LaunchScreen(credit_identification::F_Identificacao_Credito, modal);
}
