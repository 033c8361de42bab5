// Calendar arithmetic and the process clock.
#include "platform/rtl/datetime.h"

#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace rtl {

namespace {

// Day number of 1899-12-30 counting 0001-01-01 as day 1, in the proleptic Gregorian calendar.
constexpr long kDelta = 693594;

// Guards fixedNow, which any thread may set while another reads the clock.
std::mutex clockMutex;
std::optional<TDateTime> fixedNow;

// Counts the days in years 1 to y inclusive, so callers pass y - 1 to get the days before year y.
// For 1899: 693135 + 474 - 18 + 4 = 693595, one more than kDelta because 1899-12-31 is day 1.
long DaysBeforeYear(long y) { return y * 365 + y / 4 - y / 100 + y / 400; }

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be 1 to 12, as it indexes the table unchecked; TryEncodeDate tests it before
// calling here.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    // For 1900-03-01: 1 + 31 + 28 = 60, plus 693595 for the years before, less kDelta gives 61.
    long days = day;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    days += DaysBeforeYear(year - 1);
    result = static_cast<double>(days - kDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result)) throw EConvertError("Invalid argument to date encode");
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    result = ((hour * 3600000.0) + minute * 60000.0 + second * 1000.0 + millisecond) / kMillisecondsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError("Invalid argument to time encode");
    return result;
}

DateParts DecodeDate(TDateTime value) {
    long days = static_cast<long>(std::trunc(value)) + kDelta;  // 1 is 0001-01-01
    // Dates before 0001-01-01 have no calendar form here and come back as all zeros.
    if (days <= 0) return {0, 0, 0};
    // An estimate from the 146097 days in 400 years, which the two loops correct. Day 366 gives
    // year 1; as year 1 has only 365 days, the second loop moves on to year 2, day 1.
    long y = (days - 1) * 400 / 146097 + 1;
    while (DaysBeforeYear(y - 1) >= days) --y;
    while (DaysBeforeYear(y) < days) ++y;
    long dayOfYear = days - DaysBeforeYear(y - 1);
    int month = 1;
    while (dayOfYear > DaysInMonth(static_cast<int>(y), month)) dayOfYear -= DaysInMonth(static_cast<int>(y), month++);
    return {static_cast<int>(y), month, static_cast<int>(dayOfYear)};
}

TimeParts DecodeTime(TDateTime value) {
    // The fraction counts forward from midnight even for negative values: -1.25 is 1899-12-29 at
    // 06:00, hence the absolute value.
    long long ms = std::llround(std::fabs(value - std::trunc(value)) * kMillisecondsPerDay);
    // Rounding can reach a full day; it is held at 23:59:59.999 because DecodeDate truncates and
    // would not move to the next date.
    if (ms >= static_cast<long long>(kMillisecondsPerDay)) ms = static_cast<long long>(kMillisecondsPerDay) - 1;
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const DateParts p = DecodeDate(value);
    year = p.year;
    month = p.month;
    day = p.day;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    const TimeParts p = DecodeTime(value);
    hour = p.hour;
    minute = p.minute;
    second = p.second;
    millisecond = p.millisecond;
}

int DayOfWeek(TDateTime value) {
    // 1899-12-30 was a Saturday.
    long d = static_cast<long>(std::trunc(value)) % 7;
    // The remainder of a negative value is negative in C++; -1 becomes 6.
    if (d < 0) d += 7;
    // Sunday is 1 and Saturday 7: day 0 gives (0 + 6) % 7 + 1 = 7, day 1 gives 1.
    return static_cast<int>((d + 6) % 7) + 1;
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }
TDateTime TimeOf(TDateTime value) { return std::fabs(value - std::trunc(value)); }

TDateTime Now() {
    {
        std::lock_guard lock(clockMutex);
        if (fixedNow) return *fixedNow;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    // A leap second can be reported as 60, which EncodeTime rejects, so seconds are capped at 59.
    // Adding the time fraction is right only for dates from 1899-12-30 on.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms);
}

// Date and Time each read the clock, so a pair of calls can straddle midnight; take both from one
// Now when they must agree.
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// An empty value returns Now, Date and Time to the system clock; a set value stands still until it
// is replaced.
void SetFixedNow(std::optional<TDateTime> value) {
    std::lock_guard lock(clockMutex);
    fixedNow = value;
}

} // namespace rtl
