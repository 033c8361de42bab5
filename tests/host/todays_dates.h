// Names and dates the tests take from today's clock, so that they hold on any day.
#pragma once

#include <ctime>
#include <string>

namespace hosttest {

// Today as strftime writes it in the format.
inline std::string Today(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char text[32];
    std::strftime(text, sizeof text, format, &today);
    return text;
}

// The bare name of the first file of a payment date written today: "PG" + today's day and month + "00".
inline std::string FirstNameOfTheDay() { return Today("PG%d%m00"); }

// The last day of next year (DD/MM/YYYY): a due date after today and after the fixed dates of the fixtures, so
// that nothing received at today's date owes interest or a fine on any day.
inline std::string EndOfNextYear() { return "31/12/" + std::to_string(std::stoi(Today("%Y")) + 1); }

} // namespace hosttest
