// The statements of the cheque screen's reports, rebuilt for every run: the list of issued cheques and the
// payment receipts of chosen cheques, their movements' keys written into an IN (...) list.
#pragma once

#include <string>

namespace document_printing {

// The keys joined by "," as the IN (...) list holds them; "NULL" (no row) when there is none.
std::string KeyList(const std::string& keys);

// The titles the cheques pay, one row each, and the cheques that pay none, by date, payee code and number.
std::string IssuedChequesSql(const std::string& keys);

// One receipt row per cheque and title description with the sums of its payments, and one per cheque that
// pays no title; :empresa and :SEQUENCIAl_conta_corrente are bound by the caller. `bancoObrigatorio` leaves
// out the titles without a bank; `empresa` is the current company's code.
std::string ReceiptsSql(const std::string& keys, bool bancoObrigatorio, const std::string& empresa);

} // namespace document_printing
