// Finding a payment item by its key, the key bound as an exact integer.
#include "payment_returns/item_lookup.h"

namespace payment_returns {

ItemLookup::ItemLookup(const std::string& tag) {
    query_.SetDatabaseName("Data_Base");
    query_.SQL().Add(
        "Select " + tag +
        " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from valmo_fin.item_pagamento_eletronico ");
    query_.SQL().Add(" where sequencial_item_pagamento = :sequencial ");
    query_.SQL().Add("   and (retorno <> 'O' or retorno is null) ");
}

std::optional<PaymentItem> ItemLookup::Find(int64_t sequencial) {
    query_.Close();
    query_.ParamByName("sequencial").SetAsLargeInt(sequencial);
    query_.Open();
    if (query_.IsEmpty()) return std::nullopt;
    return PaymentItem{query_.FieldByName("sequencial_titulo_pagar").Value(),
                       query_.FieldByName("id_titulo_pagar_modalidade").Value()};
}

} // namespace payment_returns
