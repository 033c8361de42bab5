// The host's return screen: the path of a bank's return file, the result rows a return reader fills,
// the caption of the kind of run, the process button and the mode the host reads when it applies rows.
#pragma once

#include "base/forms/single_form.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/stdctrls.h"

namespace host {

class TF_Processar_Retorno : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_Processar_Retorno)
public:
    explicit TF_Processar_Retorno(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}

    ui::TEdit* Edit2 = nullptr;
    db::TQuery* Q_Retorno = nullptr;
    db::TQuery* Q_LocalizaPagamento = nullptr;
    ui::TLabel* Label8 = nullptr;
    ui::TSpeedButton* b_processa = nullptr;
    // 0 payment confirmation; 1 scheduling confirmation or file-consistency run. Published as a property.
    int ModoRetorno = 0;

    // Binds the screen's datasets to the host's own database object.
    void BindDatabase(db::TDatabase& database);
};

} // namespace host
