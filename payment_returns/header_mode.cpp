// The remittance refusal and end rule E3.
#include "payment_returns/header_mode.h"

#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

namespace payment_returns {

// Warns the user and then leaves by an exception, and sets the process button by mode and
// rejection.
void RefuseRemittanceFile() {
    ui::MessageDlg("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!", ui::TMsgDlgType::mtWarning,
                   ui::mbOK);
    rtl::Abort();
}

void EndRuleE3(Reading& reading, bool rejectionMarked) {
    // Mode 1 without a rejection disables it; mode 0 enables it either way.
    reading.form.SetProcessEnabled(!(reading.form.Mode() == 1 && !rejectionMarked));
}

} // namespace payment_returns
