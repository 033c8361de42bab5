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
    sequencial_ = &query_.ParamByName("sequencial");
}

std::optional<PaymentItem> ItemLookup::Find(int64_t sequencial) {
    query_.Close();
    sequencial_->SetAsLargeInt(sequencial);
    query_.Open();
    if (query_.IsEmpty()) return std::nullopt;
    // The statement's columns: rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade.
    const db::TField& titulo = query_.Fields()[1];
    const db::TField& modalidade = query_.Fields()[2];
    PaymentItem item;
    if (!titulo.IsNull()) item.sequencialTituloPagar = titulo.AsLargeInt();
    if (!modalidade.IsNull()) item.idTituloPagarModalidade = modalidade.AsFloat();
    return item;
}

} // namespace payment_returns
