// The launcher of the exported screens.
#include "frame/mostra_form.h"

#include "base/database_routines.h"
#include "platform/rtl/datetime.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <cstdlib>

namespace frame {

namespace {

// Both clocks count whole seconds: the difference is compared in milliseconds so that three hours
// apart is exactly the limit and no rounding of the day fractions moves it.
bool ClocksApart(rtl::TDateTime server, rtl::TDateTime local) {
    constexpr long long kLimit = 3LL * 60 * 60 * 1000;
    return std::llabs(std::llround((server - local) * 24 * 60 * 60 * 1000)) > kLimit;
}

} // namespace

void MostraForm(ui::TForm& form, bool modal) {
    const rtl::TDateTime server = base::DataHoraServidor();
    const rtl::TDateTime local = rtl::Now();
    if (!modal) {
        form.Show();
        return;
    }
    const rtl::ComponentPtr<ui::TForm> owned(&form);
    if (ClocksApart(server, local))
        ui::MessageDlg(kClockWarning, ui::TMsgDlgType::mtWarning, ui::mbOK);
    else
        form.ShowModal();
}

} // namespace frame
