// The lookups of a return detail on "Data_Base": its payment item in VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO, its
// transfer item in VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA, or the title modality of a boleto's tracking code.
#pragma once

#include "platform/db/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payment_returns {

// The item's columns; none where the column is null or not selected.
struct PaymentItem {
    std::optional<int64_t> sequencialTituloPagar;
    std::optional<double> idTituloPagarModalidade;
};

// One query holds a lookup statement for a whole reading and is reopened with each key, bound to its one
// parameter: an exact integer, or a text.
class KeyLookup {
protected:
    KeyLookup(const std::vector<std::string>& lines, const char* parameter);
    // Whether a row came; a database error leaves the call.
    bool Open(int64_t key);
    bool Open(std::string_view key);
    int ColumnCount() const { return query_.Fields().Count(); }
    const db::TField& Column(int index) const { return query_.Fields()[index]; }

private:
    db::TQuery query_{nullptr};
    db::TParam* parameter_ = nullptr; // the statement's parameter, which stays while its text does
};

// The item whose key the statement's parameter is: a payment item whose RETORNO is not 'O', or a boleto's
// title modality.
class ItemLookup : private KeyLookup {
public:
    // The frame's statement, marked with `tag` (e.g. "/*PRG #8027*/").
    explicit ItemLookup(const std::string& tag);
    // A reader's own statement, line by line, selecting rownum, then sequencial_titulo_pagar where it selects
    // three columns, then id_titulo_pagar_modalidade where it selects two or three.
    explicit ItemLookup(const std::vector<std::string>& lines, const char* parameter = "sequencial")
        : KeyLookup(lines, parameter) {}

    // None when no item matches; a database error leaves the call.
    std::optional<PaymentItem> Find(int64_t key);
    std::optional<PaymentItem> Find(std::string_view key);

private:
    std::optional<PaymentItem> Found(bool found) const;
};

// The transfer item whose ID_ITEM_PAGAMENTO_TRANSF is the key and whose RETORNO is not 'O'.
class TransferLookup : private KeyLookup {
public:
    // The statement marked with `tag` (e.g. "/*PRG# 7328*/").
    explicit TransferLookup(const std::string& tag);
    // A reader's own statement, line by line, with the parameter :sequencial.
    explicit TransferLookup(const std::vector<std::string>& lines) : KeyLookup(lines, "sequencial") {}

    // The item's id (the key); none when no item matches; a database error leaves the call.
    std::optional<int64_t> Find(int64_t sequencial);
};

// The statements of the readers of the banks' own layouts (Bradesco Pagfor 500, Safra): the open item of a
// title payment with its modality, the open transfer item, and the title modality of a boleto by its
// codigo_rastreamento in valmo_fin.titulo_pagar_modalidade, while the modality has an open item.
ItemLookup TitleLookup();
TransferLookup TransferItemLookup();
ItemLookup TrackingLookup();

} // namespace payment_returns
