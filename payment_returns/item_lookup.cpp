// Finding a payment or transfer item by its key, the key bound as an exact integer.
#include "payment_returns/item_lookup.h"

namespace payment_returns {

KeyLookup::KeyLookup(const std::vector<std::string>& lines) {
    query_.SetDatabaseName("Data_Base");
    for (const std::string& line : lines)
        query_.SQL().Add(line);
    sequencial_ = &query_.ParamByName("sequencial");
}

bool KeyLookup::Open(int64_t sequencial) {
    query_.Close();
    sequencial_->SetAsLargeInt(sequencial);
    query_.Open();
    return !query_.IsEmpty();
}

ItemLookup::ItemLookup(const std::string& tag)
    : KeyLookup(
          {"Select " + tag +
               " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from valmo_fin.item_pagamento_eletronico ",
           " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "}) {}

std::optional<PaymentItem> ItemLookup::Find(int64_t sequencial) {
    if (!Open(sequencial)) return std::nullopt;
    // The statement's columns: rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade.
    const db::TField& titulo = Column(1);
    const db::TField& modalidade = Column(2);
    PaymentItem item;
    if (!titulo.IsNull()) item.sequencialTituloPagar = titulo.AsLargeInt();
    if (!modalidade.IsNull()) item.idTituloPagarModalidade = modalidade.AsFloat();
    return item;
}

TransferLookup::TransferLookup(const std::string& tag)
    : KeyLookup({"Select " + tag + " rownum, id_item_pagamento_transf  from valmo_fin.item_pagamento_transferencia ",
                 " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "}) {}

std::optional<int64_t> TransferLookup::Find(int64_t sequencial) {
    if (!Open(sequencial)) return std::nullopt;
    // The statement's columns: rownum, id_item_pagamento_transf.
    return Column(1).AsLargeInt();
}

} // namespace payment_returns
