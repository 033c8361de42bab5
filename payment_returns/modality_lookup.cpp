// The title, transfer and tracking-code lookups of the Pagfor 500 and Safra readers.
#include "payment_returns/modality_lookup.h"

#include <cmath>

namespace payment_returns {

// Adds the lines first because the parameter can be looked up only once the statement names it;
// the name passed must match the placeholder without its colon.
ModalityLookup::ModalityLookup(std::initializer_list<const char*> lines, const char* parameter) {
    query_.SetDatabaseName("Data_Base");
    for (const char* line : lines)
        query_.SQL().Add(line);
    parameter_ = &query_.ParamByName(parameter);
}

// Below 9.0e15 a double still holds each whole number exactly, and the cast to int64_t cannot
// overflow. A key of 1234.0 is bound as the integer 1234, while 12.5 or a larger key is bound as
// floating point.
std::optional<FoundItem> ModalityLookup::FindNumber(double key) {
    query_.Close();
    // Whole keys are bound exactly, as the columns hold them.
    if (key == std::trunc(key) && std::fabs(key) < 9.0e15)
        parameter_->SetAsLargeInt(static_cast<int64_t>(key));
    else
        parameter_->SetAsFloat(key);
    return Found();
}

std::optional<FoundItem> ModalityLookup::FindText(std::string_view key) {
    query_.Close();
    parameter_->SetAsString(std::string(key));
    return Found();
}

// Expects the query closed and the new key bound, as FindNumber and FindText leave it.
std::optional<FoundItem> ModalityLookup::Found() {
    query_.Open();
    if (query_.IsEmpty()) return std::nullopt;
    FoundItem item;
    // A statement with rownum alone, or a null modality, still gives an item with an empty member;
    // that differs from nullopt, which means that no row matched.
    if (query_.Fields().Count() > 1 && !query_.Fields()[1].IsNull())
        item.idTituloPagarModalidade = query_.Fields()[1].AsFloat();
    return item;
}

ModalityLookup TitleLookup() {
    return ModalityLookup({"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from "
                           "valmo_fin.item_pagamento_eletronico ",
                           " where sequencial_item_pagamento = :sequencial ",
                           "   and (retorno <> 'O' or retorno is null) "},
                          "sequencial");
}

// Has no modality column, so a caller learns only whether the transfer item exists.
ModalityLookup TransferItemLookup() {
    return ModalityLookup({"Select /*PRG# 7327*/ rownum from valmo_fin.item_pagamento_transferencia ",
                           " where id_item_pagamento_transf = :sequencial ",
                           "   and (retorno <> 'O' or retorno is null) "},
                          "sequencial");
}

ModalityLookup TrackingLookup() {
    return ModalityLookup({"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from "
                           "valmo_fin.titulo_pagar_modalidade ",
                           " where codigo_rastreamento = :codigo_rastreamento "},
                          "codigo_rastreamento");
}

} // namespace payment_returns
