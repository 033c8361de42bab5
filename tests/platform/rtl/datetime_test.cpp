// Calendar arithmetic on day numbers since 1899-12-30.
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Checks the calendar functions against known day numbers, then by a round trip over each day from
// 1999 through 2100, then for refusals, time of day and the settable clock. A date is a whole
// number of days and a time is the fraction added to it, so the tests build a moment by adding
// EncodeTime to EncodeDate. The last test changes the clock that Now and Date read, and hands it
// back at the end.
TEST(DateTime, KnownDayNumbers) {
    const struct {
        int y, m, d;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2},     {1900, 3, 1, 61},
        {1997, 10, 7, 35710}, {2000, 2, 29, 36585}, {2026, 12, 15, 46371}, {1800, 1, 1, -36522},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        const DateParts p = DecodeDate(c.serial);
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.m);
        EXPECT_EQ(p.day, c.d);
    }
}

TEST(DateTime, RoundTripsEveryDayOfALeapCentury) {
    // The span takes in 2000, a leap year, and 2100, which is divisible by 100 but not by 400 and
    // so has no 29 February.
    for (double serial = EncodeDate(1999, 1, 1); serial < EncodeDate(2101, 1, 1); ++serial) {
        const DateParts p = DecodeDate(serial);
        ASSERT_EQ(EncodeDate(p.year, p.month, p.day), serial);
    }
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { EncodeDate(2026, 2, 29); }), "Invalid argument to date encode");
    EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { EncodeDate(2026, 13, 1); }), "Invalid argument to date encode");
    EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { EncodeTime(24, 0, 0); }), "Invalid argument to time encode");
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(DateTime, TimeOfDayAndWeekday) {
    // One millisecond before midnight, where a rounding slip in the sum or the split would carry
    // into the next day.
    const TDateTime t = EncodeDate(2026, 12, 15) + EncodeTime(23, 59, 59, 999);
    const TimeParts p = DecodeTime(t);
    EXPECT_EQ(p.hour, 23);
    EXPECT_EQ(p.minute, 59);
    EXPECT_EQ(p.second, 59);
    EXPECT_EQ(p.millisecond, 999);
    EXPECT_EQ(DateOf(t), EncodeDate(2026, 12, 15));
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 15)), 3);  // a Tuesday
    // Day 0 is 1899-12-30, a Saturday; with Tuesday as 3, the week runs from Sunday as 1 to
    // Saturday as 7.
    EXPECT_EQ(DayOfWeek(0), 7);
}

TEST(DateTime, ClockCanBeFixed) {
    const TDateTime fixed = EncodeDate(2026, 1, 2) + EncodeTime(3, 4, 5);
    SetFixedNow(fixed);
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Date(), EncodeDate(2026, 1, 2));
    // The fixed time outlives this test unless it is cleared, and later readers of Now in the
    // process would get it.
    SetFixedNow(std::nullopt);
    EXPECT_GT(Now(), EncodeDate(2026, 1, 1));
}

} // namespace
