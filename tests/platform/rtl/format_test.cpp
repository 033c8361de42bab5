// Number and date formatting and parsing under the Brazilian settings.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace rtl;

// Checks number and date text in both directions under the default settings, where a comma is the
// decimal separator, a dot groups thousands and the day comes before the month. Most tests walk a
// table of inputs and expected results, and the refusal tables demand the exact message with the
// offending text quoted in it. Settings passed as the last argument replace the defaults for that
// call, which the us, iso and american cases rely on.
struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

TEST(FormatFloat, MasksInUse) {
    // In a mask the dot marks the decimal place and a comma asks for grouping. A 0 forces a digit,
    // so 2.5 under 000000 gives 000003, while # drops an empty place, so 0.5 under #.## gives ,5.
    // Sections after a semicolon serve negative values, then zero. The double nearest 1.005 lies
    // slightly below it, so rounding the binary value would give 1,00 instead of 1,01.
    const FloatCase cases[] = {
        {"###,###,##0.00", 1234.5, "1.234,50"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", -1234567.891, "-1.234.567,89"},
        {"#,###,##0.00", 12345678.9, "12.345.678,90"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 999.999, "1.000,00"},
        {"0.00", 1234.5, "1234,50"},
        {"0.00", 1.005, "1,01"},       // halves away from zero on the decimal form
        {"0.00", 0.005, "0,01"},
        {"0.00", -0.005, "-0,01"},
        {"0.00", -0.001, "0,00"},      // no minus on a value that rounds to zero
        {"0.00", 2.675, "2,68"},
        {"000000", 1234.567 * 100, "123457"},
        {"000000", 2.5, "000003"},
        {"000000000000000", 123456789012.34 * 100, "012345678901234"},
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"#.##", 0.5, ",5"},
        {"Total:,0", 12345, "Total:12.345"},
        {"\"R$ \"0.00", 5, "R$ 5,00"},
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        {"000000000000000000", 1e17, "100000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

TEST(FormatFloat, FollowsTheSettingsGiven) {
    TFormatSettings us;
    // The mask below keeps its comma and dot although the separators are swapped: mask signs are
    // fixed, and the settings decide only the characters printed.
    us.DecimalSeparator = '.';
    us.ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat(",0.00", 1234.5, us), "1,234.50");
}

TEST(FloatToStr, GeneralForm) {
    // Fifteen significant digits are kept, so 0.1 + 0.2 reads 0,3 and not 0,30000000000000004. The
    // exponent form takes over at 1E15 and is in use again at 0.00001.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {1234.5, "1234,5"},  {-0.25, "-0,25"},  {0.0001, "0,0001"},
        {0.00001, "1E-5"},  {1e15, "1E15"},      {999999999999999, "999999999999999"},
        {0.1 + 0.2, "0,3"}, {123.456, "123,456"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FloatToStr(value), expected) << value;
}

TEST(FloatToStrF, FixedNumberAndCurrency) {
    EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffFixed, 15, 2), "1234,50");
    EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 2), "1.234,50");
    EXPECT_EQ(CurrToStrF(1234.5), "R$ 1.234,50");
    // The minus goes ahead of the currency sign, not between it and the digits.
    EXPECT_EQ(CurrToStrF(-1234.5), "-R$ 1.234,50");
    EXPECT_EQ(CurrToStrF(0.004), "R$ 0,00");
}

TEST(FormatDateTime, Masks) {
    // Month 2 and minute 5 differ, so a mix-up shows: mm after hours means minutes, as in hh:mm
    // giving 09:05, and months elsewhere, while nn means minutes in either case of letters.
    const TDateTime moment = EncodeDate(2026, 2, 13) + EncodeTime(9, 5, 7, 45);
    const std::pair<const char*, const char*> cases[] = {
        {"dd/mm/yyyy", "13/02/2026"}, {"DD", "13"},          {"MM", "02"},
        {"YYYY", "2026"},             {"hh:nn:ss", "09:05:07"}, {"HHNNSS", "090507"},
        {"DDMMYYYY", "13022026"},     {"YYYYMMDD", "20260213"}, {"DDMMYY", "130226"},
        {"d/m/yy", "13/2/26"},        {"hh:mm", "09:05"},    {"mmmm", "fevereiro"},
        {"dddd", "sexta-feira"},      {"zzz", "045"},        {"'dia' dd", "dia 13"},
        {"c", "13/02/2026 09:05:07"},
    };
    for (const auto& [mask, expected] : cases) EXPECT_EQ(FormatDateTime(mask, moment), expected) << mask;
    // With no time of day in the value, only the date is printed.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 2, 13)), "13/02/2026");
    EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 1)), "01/12/2026");
}

TEST(TextToNumber, IntegersAndDefaults) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    // A dollar sign marks hexadecimal: 1F is 16 + 15 = 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_EQ(StrToInt64("123456789012345678"), 123456789012345678LL);
    EXPECT_EQ(StrToIntDef("12a", 5), 5);
    EXPECT_EQ(StrToIntDef("", 1), 1);
    // 2147483648 is one past the largest 32-bit integer, so overflow raises the same error as bad
    // text. Blanks may surround a number, as in the -7 above, but may not part the sign from its
    // digits.
    for (const char* bad : {"", "abc", "12a", "1.5", "1,5", "2147483648", "- 1", "+"}) {
        EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { StrToInt(bad); }),
                  "'" + std::string(bad) + "' is not a valid integer value") << bad;
    }
}

TEST(TextToNumber, FloatsUseTheDecimalSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("1234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(StrToFloat("-0,5"), -0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("12"), 12);
    EXPECT_DOUBLE_EQ(StrToFloat("1,5E3"), 1500);
    // Thousand separators are refused, so grouped output such as 1.234,56 cannot be read back with
    // StrToFloat.
    for (const char* bad : {"1.234,56", "1.5", "", ",", "1,2,3", "abc", "12x", "1E"}) {
        EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { StrToFloat(bad); }),
                  "'" + std::string(bad) + "' is not a valid floating point value") << bad;
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 3.5), 3.5);
}

// Whole numbers, the common case, read with their sign, blanks and leading zeros, exactly to 18 digits and
// rounded beyond.
TEST(TextToNumber, WholeFloatsReadExactlyWithTheirSign) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12},   {"+12", 12},  {"-12", -12}, {" 007 ", 7},   {"0", 0},    {"12,", 12},  {",5", 0.5},
        {"+1,5", 1.5}, {"123456789012345678", 123456789012345678.0}, {"12345678901234567890", 12345678901234567890.0},
        {"000000000000000000000012", 12},
    };
    for (const auto& [text, expected] : cases) {
        // Starts at a value that no case expects, so a result left unwritten is noticed.
        double value = -1;
        EXPECT_TRUE(TryStrToFloat(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    double zero = 1;
    EXPECT_TRUE(TryStrToFloat("-0", zero));
    // Negative zero compares equal to zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(zero));
    // 1e400 is beyond the range of a double and is refused, not turned into infinity.
    for (const char* bad : {"+", "-", "+-1", "1 2", "--1", "1e400"}) {
        double value = 0;
        EXPECT_FALSE(TryStrToFloat(bad, value)) << bad;
    }
}

TEST(TextToDate, DayBeforeMonth) {
    EXPECT_EQ(StrToDate("13/02/2026"), EncodeDate(2026, 2, 13));
    EXPECT_EQ(StrToDate("02/03/2026"), EncodeDate(2026, 3, 2));  // not 3 February
    EXPECT_EQ(StrToDate("1-3-2026"), EncodeDate(2026, 3, 1));
    EXPECT_EQ(StrToDate("13.02.2026"), EncodeDate(2026, 2, 13));
    // The separators are interchangeable, and a four-digit year is taken as written: 0026 is the
    // year 26, not 2026.
    EXPECT_EQ(StrToDate("13:02:0026"), EncodeDate(26, 2, 13));
    EXPECT_EQ(StrToDateTime("13/02/2026 10:30:15"), EncodeDate(2026, 2, 13) + EncodeTime(10, 30, 15));
    EXPECT_EQ(StrToTime("10:30"), EncodeTime(10, 30, 0));
    // A blank is no separator between the parts of a date, and a day of zero or one past the end
    // of its month is refused like plain nonsense.
    for (const char* bad : {"31/02/2026", "13/13/2026", "", "abc", "12/2026x", "1//2026", "00/01/2026", "1a/02/2026",
                            "13/02/20x6", "13/0/22026", "13 02 2026"}) {
        EXPECT_EQ(testsupport::ErrorOf<EConvertError>([&] { StrToDate(bad); }),
                  "'" + std::string(bad) + "' is not a valid date") << bad;
    }
    TFormatSettings iso;
    iso.ShortDateFormat = "yyyy-mm-dd";
    EXPECT_EQ(StrToDate("2026-02-13", iso), EncodeDate(2026, 2, 13));
    TFormatSettings american;
    american.ShortDateFormat = "MM/DD/YYYY";
    EXPECT_EQ(StrToDate("02/13/2026", american), EncodeDate(2026, 2, 13));
    // Each text is read in the order of the format it comes with, however the formats alternate.
    EXPECT_EQ(StrToDate("02/03/2026"), EncodeDate(2026, 3, 2));
    // 02/03 is a real date in either order, so a field order kept from the previous call would
    // give a wrong day and no error.
    EXPECT_EQ(StrToDate("02/03/2026", american), EncodeDate(2026, 2, 3));
    EXPECT_EQ(StrToDate("02/03/2026"), EncodeDate(2026, 3, 2));
}

TEST(Rounding, HalvesToEvenOrAwayAsAsked) {
    // Round takes a half to the even neighbour, so 1.5 and 2.5 both give 2. RoundDecimal takes it
    // away from zero, so 2.5 gives 3.
    const std::pair<double, int64_t> even[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.6, 3}, {-0.4, 0}};
    for (const auto& [value, expected] : even) EXPECT_EQ(Round(value), expected) << value;
    EXPECT_DOUBLE_EQ(RoundDecimal(0.005, 2), 0.01);
    EXPECT_DOUBLE_EQ(RoundDecimal(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(RoundDecimal(-1.005, 2), -1.01);
    EXPECT_EQ(Trunc(-2.7), -2);
}

} // namespace
