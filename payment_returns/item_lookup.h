// The lookups of a return detail on "Data_Base": its payment item in VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO, or
// its transfer item in VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA.
#pragma once

#include "platform/db/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace payment_returns {

// The item's columns; none where the column is null.
struct PaymentItem {
    std::optional<int64_t> sequencialTituloPagar;
    std::optional<double> idTituloPagarModalidade;
};

// One query holds a lookup statement for a whole reading and is reopened with each key, bound as an exact
// integer to :sequencial.
class KeyLookup {
protected:
    explicit KeyLookup(const std::vector<std::string>& lines);
    // Whether a row came; a database error leaves the call.
    bool Open(int64_t sequencial);
    const db::TField& Column(int index) const { return query_.Fields()[index]; }

private:
    db::TQuery query_{nullptr};
    db::TParam* sequencial_ = nullptr; // the statement's parameter, which stays while its text does
};

// The item whose SEQUENCIAL_ITEM_PAGAMENTO is the key and whose RETORNO is not 'O'.
class ItemLookup : private KeyLookup {
public:
    // The frame's statement, marked with `tag` (e.g. "/*PRG #8027*/").
    explicit ItemLookup(const std::string& tag);
    // A reader's own statement, line by line, selecting rownum, sequencial_titulo_pagar and
    // id_titulo_pagar_modalidade.
    explicit ItemLookup(const std::vector<std::string>& lines) : KeyLookup(lines) {}

    // None when no item matches; a database error leaves the call.
    std::optional<PaymentItem> Find(int64_t sequencial);
};

// The transfer item whose ID_ITEM_PAGAMENTO_TRANSF is the key and whose RETORNO is not 'O'.
class TransferLookup : private KeyLookup {
public:
    // The statement marked with `tag` (e.g. "/*PRG# 7328*/").
    explicit TransferLookup(const std::string& tag);

    // The item's id; none when no item matches; a database error leaves the call.
    std::optional<int64_t> Find(int64_t sequencial);
};

} // namespace payment_returns
