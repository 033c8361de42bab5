// The lookup of a return detail's payment item in VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO on "Data_Base".
#pragma once

#include "platform/rtl/variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace payment_returns {

struct PaymentItem {
    rtl::Variant sequencialTituloPagar;
    rtl::Variant idTituloPagarModalidade;
};

// The item whose SEQUENCIAL_ITEM_PAGAMENTO is the key and whose RETORNO is not 'O', by a query made for
// this statement and freed after it; `tag` marks the statement (e.g. "/*PRG #8027*/"). None when no item
// matches; a database error leaves the call.
std::optional<PaymentItem> LocalizaItemPagamento(const std::string& tag, int64_t sequencial);

} // namespace payment_returns
