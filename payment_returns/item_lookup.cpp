// Finding a payment item by its key, the key bound as an exact integer.
#include "payment_returns/item_lookup.h"

#include "platform/db/query.h"

namespace payment_returns {

std::optional<PaymentItem> LocalizaItemPagamento(const std::string& tag, int64_t sequencial) {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().Add(
        "Select " + tag +
        " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from valmo_fin.item_pagamento_eletronico ");
    query.SQL().Add(" where sequencial_item_pagamento = :sequencial ");
    query.SQL().Add("   and (retorno <> 'O' or retorno is null) ");
    query.ParamByName("sequencial").SetAsLargeInt(sequencial);
    query.Open();
    if (query.IsEmpty()) return std::nullopt;
    return PaymentItem{query.FieldByName("sequencial_titulo_pagar").Value(),
                       query.FieldByName("id_titulo_pagar_modalidade").Value()};
}

} // namespace payment_returns
