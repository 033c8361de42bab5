// A test form that is the host's sending form and confirmation form in one, with the members the payment
// pipeline reads by name; its queries are unbound until a test gives them a database and SQL.
#pragma once

#include "base/check_components.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <string>

namespace checktest {

class TF_Remessa : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Remessa)
public:
    explicit TF_Remessa(rtl::TComponent* owner) : ui::TForm(owner) {
        for (const char* name : {"Q_Pagamento", "Q_Parametro", "Q_Arquivo", "Q_Remessa", "Q_Lote"})
            (new db::TQuery(this))->SetName(name);
        (new ui::TOpenDialog(this))->SetName("OpenDialog1");
        (new base::TCheckCGC(this))->SetName("CheckCGC1");
        (new base::TCheckCPF(this))->SetName("CheckCPF1");
    }
    std::string SQL_Arquivo;
    double ValorPagar = 0, ValorGerado = 0, QtdePagar = 0, QtdeGerada = 0;
};

} // namespace checktest
