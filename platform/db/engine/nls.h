// The national settings of a database session: the characters and the date format through which text
// becomes a number or a date and back, as Oracle's NLS parameters do.
#pragma once

#include <array>
#include <string>

namespace db {

struct NlsSettings {
    char decimal = '.';                   // NLS_NUMERIC_CHARACTERS, first character
    char group = ',';                     // and second
    std::string dateFormat = "DD-MON-RR";  // NLS_DATE_FORMAT
    std::array<std::string, 12> monthNames = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                              "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    std::array<std::string, 12> monthAbbreviations = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::array<std::string, 7> dayNames = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
    std::array<std::string, 7> dayAbbreviations = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
};

} // namespace db
