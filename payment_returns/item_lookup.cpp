// Finding a payment item, a transfer item or a boleto's title modality by its key.
#include "payment_returns/item_lookup.h"

namespace payment_returns {

// The statement must be complete before ParamByName is called, since the parameter comes from its
// text. The pointer kept belongs to query_, so the SQL must not be changed afterwards.
KeyLookup::KeyLookup(const std::vector<std::string>& lines, const char* parameter) {
    query_.SetDatabaseName("Data_Base");
    for (const std::string& line : lines)
        query_.SQL().Add(line);
    parameter_ = &query_.ParamByName(parameter);
}

// Closes the previous result before binding, so the rows read afterwards belong to this key. The
// query stays open on return, which is what lets Column read the row found.
bool KeyLookup::Open(int64_t key) {
    query_.Close();
    parameter_->SetAsLargeInt(key);
    query_.Open();
    return !query_.IsEmpty();
}

// Binds the key as text, so leading zeros survive, unlike in the integer overload.
bool KeyLookup::Open(std::string_view key) {
    query_.Close();
    parameter_->SetAsString(std::string(key));
    query_.Open();
    return !query_.IsEmpty();
}

// Selects three columns, so Found fills both members of the item. The test for null is needed
// because in SQL a null retorno is not "<> 'O'", and items without a return yet would otherwise be
// missed.
ItemLookup::ItemLookup(const std::string& tag)
    : KeyLookup(
          {"Select " + tag +
               " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from valmo_fin.item_pagamento_eletronico ",
           " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "},
          "sequencial") {}

std::optional<PaymentItem> ItemLookup::Find(int64_t key) { return Found(Open(key)); }

std::optional<PaymentItem> ItemLookup::Find(std::string_view key) { return Found(Open(key)); }

// Reads the row that Open has just fetched; Open runs first because its result is the argument.
// Only the first row is looked at.
std::optional<PaymentItem> ItemLookup::Found(bool found) const {
    if (!found) return std::nullopt;
    // The statement's columns: rownum[, sequencial_titulo_pagar][, id_titulo_pagar_modalidade].
    const int columns = ColumnCount();
    PaymentItem item;
    if (columns == 3 && !Column(1).IsNull()) item.sequencialTituloPagar = Column(1).AsLargeInt();
    // The modality is the last column: index 2 of three, index 1 of two. With rownum alone neither
    // member is filled, yet an item is still returned to say that a row matched.
    if (columns >= 2 && !Column(columns - 1).IsNull()) item.idTituloPagarModalidade = Column(columns - 1).AsFloat();
    return item;
}

TransferLookup::TransferLookup(const std::string& tag)
    : KeyLookup({"Select " + tag + " rownum, id_item_pagamento_transf  from valmo_fin.item_pagamento_transferencia ",
                 " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "},
                "sequencial") {}

// Needs no column from the row, so statements selecting only rownum work here as well.
std::optional<int64_t> TransferLookup::Find(int64_t sequencial) {
    if (!Open(sequencial)) return std::nullopt;
    return sequencial; // the statement finds the item by its id
}

// Two columns are selected, so sequencialTituloPagar stays empty in what Find returns. The
// placeholder has to be :sequencial, the constructor's default.
ItemLookup TitleLookup() {
    return ItemLookup({"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from "
                       "valmo_fin.item_pagamento_eletronico ",
                       " where sequencial_item_pagamento = :sequencial ",
                       "   and (retorno <> 'O' or retorno is null) "});
}

TransferLookup TransferItemLookup() {
    return TransferLookup({"Select /*PRG# 7327*/ rownum from valmo_fin.item_pagamento_transferencia ",
                           " where id_item_pagamento_transf = :sequencial ",
                           "   and (retorno <> 'O' or retorno is null) "});
}

// The exists test yields a modality once, however many open items it has, where a join would
// repeat it.
ItemLookup TrackingLookup() {
    // Only a modality with an open item matches, as every other lookup matches only open items: a boleto
    // whose item was processed ('O') is not paid twice.
    return ItemLookup({"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from "
                       "valmo_fin.titulo_pagar_modalidade m ",
                       " where codigo_rastreamento = :codigo_rastreamento ",
                       "   and exists (select 1 from valmo_fin.item_pagamento_eletronico i ",
                       "                where i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade ",
                       "                  and (i.retorno <> 'O' or i.retorno is null)) "},
                      "codigo_rastreamento");
}

} // namespace payment_returns
