// Formatting and conversion of numbers and dates between text and values, under a module's format settings.
#pragma once

#include "platform/rtl/datetime.h"
#include "platform/rtl/format_settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Number masks: '0' digit, '#' optional digit, '.' decimal point, ',' thousands separators, "..." or '...'
// literal text, ';' separating the positive, negative and zero sections. Rounding is half away from zero,
// on the value's decimal form to 15 significant digits (1.005 gives "1,01" with "0.00").
std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs = FormatSettings());

enum class TFloatFormat { ffGeneral, ffFixed, ffNumber, ffCurrency };
// ffGeneral: shortest text of at most precision significant digits; ffFixed: digits decimals; ffNumber: the
// same with thousands separators; ffCurrency: with the currency string as CurrencyFormat and NegCurrFormat say.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& fs = FormatSettings());
std::string FloatToStr(double value, const TFormatSettings& fs = FormatSettings());
// The currency text with the settings' currency decimals ("R$ 1.234,50").
std::string CurrToStrF(double value, const TFormatSettings& fs = FormatSettings());
std::string IntToStr(int64_t value);

// Date masks: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn,
// s ss, z zzz, t tt, am/pm, c, '/' and ':' as the settings' separators, quoted literal text; case-insensitive.
std::string FormatDateTime(std::string_view mask, TDateTime value, const TFormatSettings& fs = FormatSettings());
std::string DateToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());
std::string TimeToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());
// The date, and the time only when it is not midnight.
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());

// Text to value: blanks around the text are ignored; anything else that is not a number or a date raises
// EConvertError naming the text ("'abc' is not a valid integer value").
int StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
bool TryStrToInt(std::string_view text, int& value);
bool TryStrToInt64(std::string_view text, int64_t& value);
double StrToFloat(std::string_view text, const TFormatSettings& fs = FormatSettings());
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs = FormatSettings());
double StrToFloatDef(std::string_view text, double fallback, const TFormatSettings& fs = FormatSettings());
// Dates in the order of ShortDateFormat (day, month, year for "dd/mm/yyyy"), any non-digit separating them.
TDateTime StrToDate(std::string_view text, const TFormatSettings& fs = FormatSettings());
bool TryStrToDate(std::string_view text, TDateTime& value, const TFormatSettings& fs = FormatSettings());
TDateTime StrToTime(std::string_view text, const TFormatSettings& fs = FormatSettings());
bool TryStrToTime(std::string_view text, TDateTime& value, const TFormatSettings& fs = FormatSettings());
TDateTime StrToDateTime(std::string_view text, const TFormatSettings& fs = FormatSettings());
bool TryStrToDateTime(std::string_view text, TDateTime& value, const TFormatSettings& fs = FormatSettings());

// Round halves to even, as the language's Round does; Trunc drops the fraction. Out of range raises EConvertError.
int64_t Round(double value);
int64_t Trunc(double value);
// Halves away from zero on the 15-digit decimal form, to the given number of decimals.
double RoundDecimal(double value, int decimals);

} // namespace rtl
