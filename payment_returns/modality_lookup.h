// The lookups of the readers that match titles by their modality, transfers by their transfer item and
// boletos by their tracking code (Bradesco Pagfor 500, Safra): one statement each, on "Data_Base".
#pragma once

#include "platform/db/query.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace payment_returns {

// What a lookup found: the first row's id_titulo_pagar_modalidade where the statement selects it (none
// when it is null or not selected).
struct FoundItem {
    std::optional<double> idTituloPagarModalidade;
};

// One statement whose first column is rownum and whose optional second one the modality, with one parameter.
// The query holds the statement for a whole reading and is reopened with each key; a database error leaves
// the call.
class ModalityLookup {
public:
    ModalityLookup(std::initializer_list<const char*> lines, const char* parameter);

    std::optional<FoundItem> FindNumber(double key);
    std::optional<FoundItem> FindText(std::string_view key);

private:
    std::optional<FoundItem> Found();

    db::TQuery query_{nullptr};
    db::TParam* parameter_ = nullptr;
};

// The open item of a title payment: "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from
// valmo_fin.item_pagamento_eletronico" by sequencial_item_pagamento.
ModalityLookup TitleLookup();
// The open transfer item: by id_item_pagamento_transf of valmo_fin.item_pagamento_transferencia.
ModalityLookup TransferItemLookup();
// The title modality of a boleto: by codigo_rastreamento of valmo_fin.titulo_pagar_modalidade.
ModalityLookup TrackingLookup();

} // namespace payment_returns
