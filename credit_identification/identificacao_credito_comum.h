// Small steps the credit detail screen's tabs share: a refusal with its message, a commit hook that does
// nothing, the over-identification message, and a field read as a number (0 for Null).
#pragma once

#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"

namespace credit_identification {

// The error box, the focus to the control to correct when one is given, a silent abort.
[[noreturn]] inline void Recusa(const char* texto, ui::TWinControl* corrigir = nullptr) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (corrigir) corrigir->SetFocus();
    rtl::Abort();
}

inline void NadaAoGravar(bool) {}

inline constexpr const char* kTotalExcedeCredito =
    "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!";

inline double Numero(const db::TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }

} // namespace credit_identification
