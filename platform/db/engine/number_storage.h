// How SQLite keeps an Oracle NUMBER: an integer when the number is whole and 64 bits hold it, a float when
// 15 significant digits hold it (a float stands for its value to 15 digits), else a blob of the engine's
// wide form. Each number has one form, so that SQLite's own equality, DISTINCT and GROUP BY stay exact.
#pragma once

#include "platform/db/engine/decimal.h"
#include "platform/db/engine/value.h"

#include <string_view>

namespace db {

SqlValue StoredNumber(const Decimal& number);
// True for a blob in the wide form.
bool IsWideNumber(std::string_view blob);
// The number of a blob in the wide form.
Decimal WideNumber(std::string_view blob);
// Bytes whose order (as SQLite orders blobs) is the numbers' order, for sorting numbers of any form.
std::string SortKey(const Decimal& number);
// A value as the platform reads it (a fetch, a package function's argument): a wide number becomes the
// platform's float.
void ToPlatformForm(SqlValue& value);

} // namespace db
