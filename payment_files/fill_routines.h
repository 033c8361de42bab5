// Zero and blank fill of the payment files' fields, which never cut, the letters-and-digits filter, the short
// title number, the amount in cents and the clock texts cut to digits.
#pragma once

#include "platform/db/engine/decimal.h"
#include "platform/rtl/datetime.h"

#include <string>
#include <string_view>

namespace payment_files {

// The text preceded by as many "0" as it lacks to reach n characters; a longer text comes back unchanged.
std::string ZerosEsquerda(std::string_view text, int n);
// The text followed by as many blanks as it lacks to reach n characters; a longer text comes back unchanged.
std::string EspacosDireita(std::string_view text, int n);
// The characters A-Z, a-z and 0-9 of the text, in their order.
std::string SomenteAlfanumericos(std::string_view text);
// The title number as the Pagfor 500 and Safra 400 files write it: its first 10 characters, less their
// first "-" and then their first "/".
std::string NumeroTituloDez(std::string_view numero);
// The amount in whole cents (value x 100, halves away from zero), all its digits, zero-filled on the left to at
// least `digits`; "-" before a negative one.
std::string Centavos(const db::Decimal& value, int digits);
// The date's short date text cut to day, month and year: characters 1-2, 4-5 and 7-10 (DDMMYYYY with the
// library's "dd/mm/yyyy").
std::string DataCortada(rtl::TDateTime data);
// The current time's long time text cut to hours, minutes and seconds: characters 1-2, 4-5 and 7-8.
std::string HoraCortada();

} // namespace payment_files
