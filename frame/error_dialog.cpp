// The error dialog.
#include "frame/error_dialog.h"

#include "platform/ui/dialogs.h"

namespace frame {

void TF_Erro::Translate(rtl::TComponent*, const rtl::Exception& e) {
    ui::MessageDlg(e.Message(), ui::TMsgDlgType::mtError, ui::mbOK);
}

VALMO_DEFINE_CLASS(TF_Erro, ui::TForm, [](rtl::ClassInfo&) {})

} // namespace frame
