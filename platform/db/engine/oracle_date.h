// Dates as Oracle converts them: TO_CHAR and TO_DATE with date format models (DD MM YYYY RR HH24 MI SS MON
// MONTH DAY DY AM FM, punctuation and "quoted text"), and TRUNC of a date. Dates are TDateTime values.
#pragma once

#include "platform/db/engine/nls.h"
#include "platform/rtl/datetime.h"

#include <string>
#include <string_view>

namespace db {

// A value rounded to whole seconds, as an Oracle DATE holds it.
rtl::TDateTime ToSeconds(rtl::TDateTime value);
std::string FormatDate(rtl::TDateTime value, std::string_view model, const NlsSettings& nls);
// Reads text by the model. Punctuation and blanks in the text may differ from the model's; fields missing
// at the end take their defaults (day 1, this year and month, midnight). Faults raise Oracle's errors
// (ORA-01843 not a valid month, ORA-01847, ORA-01858, ORA-01861, ORA-01830 ...).
rtl::TDateTime ParseDate(std::string_view text, std::string_view model, const NlsSettings& nls, rtl::TDateTime now);
// TRUNC(date, model): DD (the default), MM/MON/MONTH, YYYY/YEAR/YY/RR, HH/HH24, MI.
rtl::TDateTime TruncDate(rtl::TDateTime value, std::string_view model);
// True for a model that formats dates rather than numbers.
bool IsDateModel(std::string_view model);

} // namespace db
