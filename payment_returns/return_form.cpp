// Binding the host's return form by the names of its members.
#include "payment_returns/return_form.h"

namespace payment_returns {

ReturnForm::ReturnForm(ui::TForm& form)
    : form_(form), path_(form.Member<ui::TCustomEdit>("Edit2")), rows_(form.Member<db::TDataSet>("Q_Retorno")),
      caption_(form.Member<ui::TControl>("Label8")), process_(form.Member<ui::TControl>("b_processa")),
      mode_(form.GetProperty("ModoRetorno").AsInteger()) {}

void ReturnForm::SetMode(int mode) {
    if (mode == mode_) return;
    form_.SetProperty("ModoRetorno", rtl::Variant(mode));
    mode_ = mode;
}

} // namespace payment_returns
