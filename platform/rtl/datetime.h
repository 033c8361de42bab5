// Dates and times as days since 1899-12-30, the fraction being the time of day.
#pragma once

#include <optional>

namespace rtl {

using TDateTime = double;

constexpr double kMillisecondsPerDay = 86400000.0;

// Raise EConvertError on a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);

struct DateParts {
    int year, month, day;
};
struct TimeParts {
    int hour, minute, second, millisecond;
};
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 is Sunday, 7 is Saturday.
int DayOfWeek(TDateTime value);
// Whole day part; the time of day as a non-negative fraction.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// The local clock; tests can fix it for the whole process.
TDateTime Now();
TDateTime Date();
TDateTime Time();
void SetFixedNow(std::optional<TDateTime> value);

} // namespace rtl
