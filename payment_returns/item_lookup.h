// The lookup of a return detail's payment item in VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO on "Data_Base".
#pragma once

#include "platform/db/query.h"

#include <cstdint>
#include <optional>
#include <string>

namespace payment_returns {

// The item's columns; none where the column is null.
struct PaymentItem {
    std::optional<int64_t> sequencialTituloPagar;
    std::optional<double> idTituloPagarModalidade;
};

// The item whose SEQUENCIAL_ITEM_PAGAMENTO is the key and whose RETORNO is not 'O'. One query holds the
// statement for a whole reading and is reopened with each key, bound as an exact integer; `tag` marks the
// statement (e.g. "/*PRG #8027*/").
class ItemLookup {
public:
    explicit ItemLookup(const std::string& tag);

    // None when no item matches; a database error leaves the call.
    std::optional<PaymentItem> Find(int64_t sequencial);

private:
    db::TQuery query_{nullptr};
    db::TParam* sequencial_ = nullptr; // the statement's parameter, which stays while its text does
};

} // namespace payment_returns
