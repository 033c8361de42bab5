// The host's return screen: its published members; the components are in F_Processar_Retorno.form.
#include "host/return_form/processar_retorno.h"

#include "platform/ui/publish.h"

namespace host {

// Points both queries of the return screen at the host's database and registers the screen's
// components and its mode under their own names.
void TF_Processar_Retorno::BindDatabase(db::TDatabase& database) {
    // Both pointers start null and are used as they are, so the screen's components must exist
    // before this call.
    Q_Retorno->SetDatabase(&database);
    Q_LocalizaPagamento->SetDatabase(&database);
}

VALMO_DEFINE_CLASS(TF_Processar_Retorno, base::TF_Single_Form, [](rtl::ClassInfo& c) {
    c.Field<TF_Processar_Retorno>("Edit2", &TF_Processar_Retorno::Edit2);
    c.Field<TF_Processar_Retorno>("Q_Retorno", &TF_Processar_Retorno::Q_Retorno);
    c.Field<TF_Processar_Retorno>("Q_LocalizaPagamento", &TF_Processar_Retorno::Q_LocalizaPagamento);
    c.Field<TF_Processar_Retorno>("Label8", &TF_Processar_Retorno::Label8);
    c.Field<TF_Processar_Retorno>("b_processa", &TF_Processar_Retorno::b_processa);
    rtl::PublishMember(c, "ModoRetorno", &TF_Processar_Retorno::ModoRetorno);
})

} // namespace host
