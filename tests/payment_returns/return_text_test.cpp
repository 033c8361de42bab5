// Return-file text: fields cut by position from short lines, trimmed or untrimmed, and the conversions of
// amounts, dates and keys.
#include "payment_returns/bradesco_cnab240_return.h"
#include "payment_returns/return_conversions.h"
#include "payment_returns/return_positions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace payment_returns;

// Checks the two steps by which a return line becomes values: Text cuts a field by its first and
// last positions, counted from 1, and decodes it from Windows-1252 to UTF-8, and the conversions
// turn such text into amounts, dates and keys. The tests use literal lines and share no state. Bad
// input is met in two ways: amounts and the strict date conversions throw EConvertError with the
// text quoted in the message, while due dates, keys and plain numbers give back no value, which
// the caller has to check.
TEST(ReturnPositions, FieldsAreWhatTheLineHoldsOfThemTrimmed) {
    // Windows-1252; the second line's name is padded with blanks and a control character before its end.
    const std::string accented = "001  \xc1GUA  X";
    // NOME fills 1 to 4, the control character stands at 25 and FIM starts at 35. A cut of 1 to 33
    // therefore ends in blanks around the control character, and trimming removes them all; a cut
    // of 1 to 37 ends in FIM, so the same characters are now inside the field and stay.
    const std::string padded = "NOME" + std::string(20, ' ') + "\x01" + std::string(9, ' ') + "FIM \xe9";
    // Each case gives a start and a width, and the last position is start + width - 1: 4 and 7 cut
    // 4 to 10, "  ÁGUA ". A width of 0 puts the last position before the first and reads empty, as
    // does a start past the line's 12 bytes.
    const std::tuple<const std::string*, int, int, std::string> cases[] = {
        {&accented, 1, 3, "001"},
        {&accented, 4, 7, "ÁGUA"},
        {&accented, 11, 5, "X"},
        {&accented, 12, 1, "X"},
        {&accented, 13, 1, ""},
        {&accented, 1, 0, ""},
        {&padded, 1, 33, "NOME"},
        {&padded, 1, 37, "NOME" + std::string(20, ' ') + "\x01" + std::string(9, ' ') + "FIM"},
        {&padded, 34, 9, "FIM é"},
        {&padded, 40, 2, ""},
    };
    // One buffer serves every call, so each result is compared before the next call can overwrite
    // it.
    std::string decoded;
    for (const auto& [line, start, width, expected] : cases)
        EXPECT_EQ(Text(*line, {"field", start, start + width - 1, Trimmed}, decoded), expected)
            << start << "," << width;
}

TEST(ReturnPositions, AFieldReadUntrimmedKeepsItsBlanksAndOneNotCarriedReadsEmpty) {
    // The line is 6 bytes long. Positions count its raw bytes, before é grows to two bytes in
    // UTF-8, so 5 to 7 gives é and the one blank the line still has, with no padding for the
    // absent seventh byte.
    const std::string line = "1 A \xe9 ";
    std::string decoded;
    const std::tuple<ReadField, std::string> cases[] = {
        {{"kind", 2, 4, Untrimmed}, " A "}, {{"kind", 2, 4, Trimmed}, "A"}, {{"code", 5, 7, Untrimmed}, "é "},
        {{"past", 8, 9, Untrimmed}, ""},    {NotCarried("AGENCIA"), ""},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(Text(line, field, decoded), expected) << field.first << "-" << field.last;
}

TEST(ReturnConversions, AmountsInCents) {
    EXPECT_DOUBLE_EQ(AmountFromCents("000000000012345"), 123.45);
    EXPECT_DOUBLE_EQ(AmountFromCents("0"), 0);
    // Read as the general conversion reads them: to 18 digits and beyond, with a sign or blanks.
    EXPECT_EQ(AmountFromCents("123456789012345678"), 123456789012345678.0 / 100);
    // EXPECT_EQ wants the very same double: the digits are rounded to a double once and then
    // divided by 100. Another order of arithmetic could land on a neighbouring value.
    EXPECT_EQ(AmountFromCents("1234567890123456789"), 1234567890123456789.0 / 100);
    EXPECT_EQ(AmountFromCents(" -150"), -1.5);
    // An empty field is an error and not zero, and a blank is accepted before the number but not
    // inside it.
    for (const char* bad : {"", "12A45", "12 45"}) {
        try {
            AmountFromCents(bad);
            ADD_FAILURE() << bad;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' não é um valor válido");
        }
    }
}

TEST(ReturnConversions, AmountsAsWholePartAndCents) {
    EXPECT_DOUBLE_EQ(AmountFromParts("00000012345", "67"), 12345.67);
    // The second part is read as the decimals after a comma, not as a count of cents: "0" and "5"
    // make "0,5", which is 0.5 and not 0.05.
    EXPECT_DOUBLE_EQ(AmountFromParts("0", "5"), 0.5);
    EXPECT_EQ(AmountFromParts("1234567890123", "45"), 1234567890123.45);
    // Above 2^53 doubles lie 2 apart, so the cents cannot survive; the result must still be the
    // double nearest to the whole decimal.
    EXPECT_EQ(AmountFromParts("12345678901234567", "89"), 12345678901234567.89);
    EXPECT_EQ(AmountFromParts("", "5"), 0.5);
    for (const auto& [whole, cents] : {std::pair{"", ""}, std::pair{"12A", "00"}, std::pair{"12", "3.4"}}) {
        try {
            AmountFromParts(whole, cents);
            ADD_FAILURE() << whole << "," << cents;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(whole) + "," + cents + "' não é um valor válido");
        }
    }
}

TEST(ReturnConversions, DatesAsDayMonthYear) {
    EXPECT_EQ(rtl::DateToStr(DateFromDdMmYyyy("29022024")), "29/02/2024");
    try {
        DateFromDdMmYyyy("29022025");
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'29022025' não é uma data válida");
    }
    // A due date may be missing, so zeros, an impossible day such as 31 April and a short or empty
    // text all give no date instead of an exception.
    const std::pair<const char*, const char*> dueDates[] = {
        {"15012026", "15/01/2026"}, {"00000000", ""}, {"31042026", ""}, {"", ""}, {"1501", ""},
    };
    for (const auto& [text, expected] : dueDates) {
        const auto due = DueDateFromDdMmYyyy(text);
        EXPECT_EQ(due ? rtl::DateToStr(*due) : "", expected) << text;
    }
}

// The own layouts trim each part of a date; a DDMMYYYY field is read as it stands.
TEST(ReturnConversions, DatesOfTheOwnLayoutsTrimEachPart) {
    const auto date = [](const DateParts& parts, std::string_view century = {}) {
        const auto value = TryDateOfParts(parts, century);
        return value ? rtl::DateToStr(*value) : std::string();
    };
    EXPECT_EQ(date(PartsOfYyyyMmDd("2026 1 5")), "05/01/2026");
    // The century is put before the two-digit year: "20" and "26" make 2026.
    EXPECT_EQ(date(PartsOfDdMmYy("150126"), "20"), "15/01/2026");
    EXPECT_EQ(date(PartsOfYyMmDd("2601")), "");
    // The parts are "15", " 1" and "2026"; the blank stays in the month, which makes the date
    // invalid.
    EXPECT_EQ(date(PartsOfDdMmYyyy("15 12026")), "");
    try {
        // The first argument is the text quoted in the error; the date itself comes from the
        // parts, here with month 13.
        DateOfParts("20261301", PartsOfYyyyMmDd("20261301"));
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'20261301' não é uma data válida");
    }
}

TEST(ReturnConversions, KeysAreExactIntegers) {
    EXPECT_EQ(KeyFromDigits("00000000000000012345"), 12345);
    // This key is above 2^53, so a conversion that went through a double would change its last
    // digits.
    EXPECT_EQ(KeyFromDigits("123456789012345678"), 123456789012345678);
    EXPECT_EQ(KeyFromDigits(""), std::nullopt);
    // Twenty nines overflow 64 bits and must give no key, not a wrapped one.
    EXPECT_EQ(KeyFromDigits("99999999999999999999"), std::nullopt);
    const std::pair<const char*, const char*> numbers[] = {
        {"00000000000000012345", "12345"}, {"A-12 34", "1234"}, {"ABC", "0"}, {"", "0"}, {"000", "0"},
    };
    for (const auto& [text, expected] : numbers)
        EXPECT_EQ(NumeroDosDigitos(text), expected) << text;
}

// A key read as a number: what no item can have (a fraction, a sign, more than 15 digits) matches nothing.
TEST(ReturnConversions, KeysReadAsNumbers) {
    // Leading zeros do not count towards the 15 digits, so the 20-character text is still 12345,
    // while 1 followed by 15 zeros has 16 digits and is refused. An exponent is accepted as long
    // as the value is whole.
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"00000000000000012345", 12345}, {"12345", 12345},   {"1E3", 1000},        {"12,5", std::nullopt},
        {"12A45", std::nullopt},         {"", std::nullopt}, {"-5", std::nullopt}, {"1000000000000000", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(KeyFromNumber(text), expected) << text;
    // The number itself, as the own layouts read amounts and keys: a fraction stays one.
    EXPECT_EQ(NumberFromText("000000012345"), 12345.0);
    EXPECT_EQ(NumberFromText("12,5"), 12.5);
    EXPECT_EQ(NumberFromText("12A45"), std::nullopt);
}

} // namespace
