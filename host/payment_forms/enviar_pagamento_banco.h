// The host's payment-sending screen: the payment to send, the paying account's parameters, the payment's
// items and batches and the next file number of the day, as the payment writers read them.
#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

#include <string>

namespace host {

class TF_Enviar_Pagamento_Banco : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Enviar_Pagamento_Banco)
public:
    explicit TF_Enviar_Pagamento_Banco(rtl::TComponent* owner) : ui::TForm(owner) {}

    db::TQuery* Q_Pagamento = nullptr;
    db::TQuery* Q_Titulo = nullptr;
    db::TQuery* Q_Parametro = nullptr;
    db::TQuery* Q_Arquivo = nullptr;
    db::TQuery* Q_Remessa = nullptr;
    db::TQuery* Q_Lote = nullptr;
    // Q_Arquivo's base SQL, whose last line closes the outer query V. Published as a property.
    std::string SQL_Arquivo;

    // Binds the screen's queries to the host's own database object and keeps Q_Arquivo's SQL.
    void BindDatabase(db::TDatabase& database);
    // Opens Q_Pagamento on the payment and Q_Parametro on its paying account, whose remessa folder the
    // `diretorio` replaces when it is not empty; raises rtl::Exception naming the payment when there is no
    // such payment.
    void AbrePagamento(double sequencialPagamento, const std::string& diretorio = {});
};

} // namespace host
