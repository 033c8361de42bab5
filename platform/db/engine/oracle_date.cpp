// Oracle date format models.
#include "platform/db/engine/oracle_date.h"

#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace db {

namespace {

// Converts dates to text and back by Oracle format models, and cuts dates down to a unit. Elements
// splits a model into typed pieces, and both FormatDate and ParseDate walk that same list, one
// appending text for each piece, the other moving a DateReader through the input. ParseDate
// collects fields first and checks their ranges only after the walk, since their order depends on
// the model. TruncDate and IsDateModel look at the model string themselves, without Elements.
// Month and day names come from the session's settings passed in by the caller.
enum class El { Literal, Quoted, Fill, Year4, Year3, Year2, Year1, RYear2, Month, MonthName, MonthAbbr, Day, DayOfYear,
                DayOfWeek, DayName, DayAbbr, Hour12, Hour24, Minute, Second, Meridian };

struct Element {
    El kind;
    std::string text;  // literal text; for names, the model's own spelling (its case)
};

std::vector<Element> Elements(std::string_view model) {
    // The first name that matches wins, so a longer name must stand before any name that is its
    // prefix: YYYY before YYY, MONTH before MON, DDD before DD, and HH24 before HH. With HH first,
    // "HH24" would be read as a 12-hour field followed by the literals 2 and 4.
    static const std::pair<const char*, El> names[] = {
        {"YYYY", El::Year4}, {"RRRR", El::Year4}, {"YYY", El::Year3}, {"YY", El::Year2}, {"RR", El::RYear2},
        {"Y", El::Year1},    {"MONTH", El::MonthName}, {"MON", El::MonthAbbr}, {"MM", El::Month},
        {"MI", El::Minute},  {"DDD", El::DayOfYear}, {"DD", El::Day}, {"DAY", El::DayName}, {"DY", El::DayAbbr},
        {"D", El::DayOfWeek}, {"HH24", El::Hour24}, {"HH12", El::Hour12}, {"HH", El::Hour12}, {"SS", El::Second},
        {"AM", El::Meridian}, {"PM", El::Meridian}, {"A.M.", El::Meridian}, {"P.M.", El::Meridian}, {"FM", El::Fill},
        {"FX", El::Literal},
    };
    std::vector<Element> out;
    // Names are matched in this upper-case copy, while the element's text is cut from the model to
    // keep its case. One index serves both, so the copy has to keep the model's length.
    const std::string upper = rtl::UpperCase(model);
    size_t i = 0;
    while (i < model.size()) {
        const char c = model[i];
        if (c == '"') {
            const size_t end = model.find('"', i + 1);
            // A quote that is opened but not closed makes the whole model invalid.
            if (end == std::string_view::npos) RaiseOracle(1821, "date format not recognized");
            out.push_back({El::Quoted, std::string(model.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        // Every character that is not a letter becomes a literal of its own, digits included.
        if (!std::isalpha((unsigned char)c)) {
            out.push_back({El::Literal, std::string(1, c)});
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& [name, kind] : names) {
            const size_t n = std::char_traits<char>::length(name);
            if (upper.compare(i, n, name) == 0) {
                // FX is accepted and stepped over, but leaves no element behind.
                if (std::string_view(name) != "FX") out.push_back({kind, std::string(model.substr(i, n))});
                i += n;
                found = true;
                break;
            }
        }
        if (!found) RaiseOracle(1821, "date format not recognized");
    }
    return out;
}

// The name in the case the model writes it: "MON" upper, "Mon" capitalised, "mon" lower.
std::string InCaseOf(const std::string& name, const std::string& model) {
    // The second letter decides between capitalised and upper case, so "Month" gives "March" and
    // "MONTH" gives "MARCH". Copy counts from 1, and the length of 1000 simply means the rest of
    // the name.
    if (model.size() > 1 && std::islower((unsigned char)model[1])) {
        std::string out = rtl::AnsiLowerCase(name);
        if (std::isupper((unsigned char)model[0])) out = rtl::AnsiUpperCase(rtl::Copy(out, 1, 1)) + rtl::Copy(out, 2, 1000);
        return out;
    }
    if (!model.empty() && std::islower((unsigned char)model[0])) return rtl::AnsiLowerCase(name);
    return rtl::AnsiUpperCase(name);
}

// With fill on, as FM sets it, the number has no leading zeros: 5 at width 2 is "05" without fill
// and "5" with it.
std::string Digits(int value, int width, bool fill) {
    char buffer[16];
    if (fill) std::snprintf(buffer, sizeof buffer, "%d", value);
    else std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// Blanks bring a name to the width of the longest one, so that columns line up: with the default
// names "MAY" gets six blanks to match the nine letters of "SEPTEMBER". The width is compared
// before subtracting because the difference is unsigned.
std::string Padded(const std::string& name, size_t width, bool fill) {
    if (fill) return name;
    return name + std::string(width > static_cast<size_t>(rtl::Length(name)) ? width - rtl::Length(name) : 0, ' ');
}

template <size_t N> size_t Longest(const std::array<std::string, N>& names) {
    size_t n = 0;
    for (const std::string& s : names) n = std::max(n, static_cast<size_t>(rtl::Length(s)));
    return n;
}

} // namespace

// A day has 86400 seconds. Rounding the whole value, not just its time, lets 23:59:59.7 carry over
// into the next day.
rtl::TDateTime ToSeconds(rtl::TDateTime value) { return std::round(value * 86400.0) / 86400.0; }

std::string FormatDate(rtl::TDateTime value, std::string_view model, const NlsSettings& nls) {
    // This must come before decoding, so that date, time and weekday are all taken from the same
    // rounded moment.
    value = ToSeconds(value);
    const rtl::DateParts d = rtl::DecodeDate(value);
    const rtl::TimeParts t = rtl::DecodeTime(value);
    // Counts from 1 and is used minus 1 as an index, so the day name arrays have to begin with the
    // same weekday as DayOfWeek.
    const int weekDay = rtl::DayOfWeek(value);
    std::string out;
    bool fill = false;
    for (const Element& e : Elements(model)) {
        switch (e.kind) {
        case El::Literal:
        case El::Quoted: out += e.text; break;
        // FM is a switch: it affects the elements after it, and a second FM turns padding back on.
        case El::Fill: fill = !fill; break;
        case El::Year4: out += Digits(d.year, 4, fill); break;
        case El::Year3: out += Digits(d.year % 1000, 3, fill); break;
        case El::Year2:
        case El::RYear2: out += Digits(d.year % 100, 2, fill); break;
        case El::Year1: out += Digits(d.year % 10, 1, fill); break;
        case El::Month: out += Digits(d.month, 2, fill); break;
        case El::MonthName:
            out += Padded(InCaseOf(nls.monthNames[d.month - 1], e.text), Longest(nls.monthNames), fill);
            break;
        case El::MonthAbbr: out += InCaseOf(nls.monthAbbreviations[d.month - 1], e.text); break;
        case El::Day: out += Digits(d.day, 2, fill); break;
        case El::DayOfYear:
            // The first of January is day 1, hence the added one: 1 February is 31 days later and
            // prints as "032".
            out += Digits(static_cast<int>(rtl::DateOf(value) - rtl::EncodeDate(d.year, 1, 1)) + 1, 3, fill);
            break;
        case El::DayOfWeek: out += std::to_string(weekDay); break;
        case El::DayName: out += Padded(InCaseOf(nls.dayNames[weekDay - 1], e.text), Longest(nls.dayNames), fill); break;
        case El::DayAbbr: out += InCaseOf(nls.dayAbbreviations[weekDay - 1], e.text); break;
        // Midnight and noon both leave 0 and show as 12, while 13 shows as 01.
        case El::Hour12: out += Digits(t.hour % 12 == 0 ? 12 : t.hour % 12, 2, fill); break;
        case El::Hour24: out += Digits(t.hour, 2, fill); break;
        case El::Minute: out += Digits(t.minute, 2, fill); break;
        case El::Second: out += Digits(t.second, 2, fill); break;
        case El::Meridian: {
            // The model's own AM or PM sets only the style, dotted or plain and upper or lower
            // case; the hour decides which half of the day is written. So "pm" at 9 in the morning
            // gives "am".
            const bool dotted = e.text.size() > 2;
            std::string m = t.hour < 12 ? (dotted ? "A.M." : "AM") : (dotted ? "P.M." : "PM");
            out += std::islower((unsigned char)e.text[0]) ? rtl::LowerCase(m) : m;
            break;
        }
        }
    }
    return out;
}

namespace {

// A cursor over the input text, which it only views, so the text must outlive it. The position
// only moves forward, and a read that finds no match raises an Oracle error instead of returning.
class DateReader {
public:
    explicit DateReader(std::string_view text) : s_(text) {}

    // Also steps over blanks, so the read that follows starts on a character and trailing blanks
    // count as the end.
    bool AtEnd() {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
        return p_ >= s_.size();
    }
    // Punctuation and blanks of the text stand for whatever the model has there.
    void SkipSeparators() {
        while (p_ < s_.size() && !std::isalnum((unsigned char)s_[p_])) ++p_;
    }
    // Takes at most maxDigits digits, which lets fields stand without separators: "20240305" under
    // YYYYMMDD reads as 2024, 3 and 5. Fewer digits are accepted too, and a sign is not, so a
    // result is never negative.
    int Number(size_t maxDigits) {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
        const size_t start = p_;
        while (p_ < s_.size() && p_ - start < maxDigits && std::isdigit((unsigned char)s_[p_])) ++p_;
        int64_t value;
        if (!rtl::ParseDigits(s_.substr(start, p_ - start), value))
            RaiseOracle(1858, "a non-numeric character was found where a numeric was expected");
        return static_cast<int>(value);
    }
    template <size_t N> int Name(const std::array<std::string, N>& full, const std::array<std::string, N>& abbr,
                                 int code, const char* text) {
        // Full names are tried first, since otherwise "MARCH" would match "MAR" and leave "CH"
        // behind. Both lists are tried whichever form the model uses, letter case is ignored, and
        // the result counts from 1.
        for (const auto* list : {&full, &abbr})
            for (size_t k = 0; k < N; ++k) {
                const std::string& name = (*list)[k];
                if (rtl::SameText(std::string(s_.substr(p_, name.size())), name)) {
                    p_ += name.size();
                    return static_cast<int>(k) + 1;
                }
            }
        RaiseOracle(code, text);
    }
    // True for the PM forms. Dotted and plain spellings are both accepted, whatever the model
    // wrote.
    bool Meridian() {
        for (const char* m : {"A.M.", "P.M.", "AM", "PM"}) {
            const std::string_view mv(m);
            if (rtl::SameText(std::string(s_.substr(p_, mv.size())), m)) {
                p_ += mv.size();
                return m[0] == 'P';
            }
        }
        RaiseOracle(1855, "AM/A.M. or PM/P.M. required");
    }
    void Expect(const std::string& literal) {
        // The comparison is exact, letter case included, and text that ends too early also fails
        // it.
        if (s_.substr(p_, literal.size()) != literal) RaiseOracle(1861, "literal does not match format string");
        p_ += literal.size();
    }

private:
    std::string_view s_;
    size_t p_ = 0;
};

} // namespace

rtl::TDateTime ParseDate(std::string_view text, std::string_view model, const NlsSettings& nls, rtl::TDateTime now) {
    const rtl::DateParts today = rtl::DecodeDate(now);
    // These are the values of fields the text does not give; year and month come from now, not
    // from a fixed date.
    int year = today.year, month = today.month, day = 1, hour = 0, minute = 0, second = 0;
    bool pm = false, twelve = false;
    DateReader in(text);
    for (const Element& e : Elements(model)) {
        if (e.kind == El::Fill) continue;
        if (e.kind == El::Literal) {
            // A digit in the model must stand in the text, but punctuation skips any run of
            // separators, even an empty one. So "2024/03-05" and "20240305" both fit YYYY-MM-DD.
            if (std::isalnum((unsigned char)e.text[0])) in.Expect(e.text);
            else in.SkipSeparators();
            continue;
        }
        // The text may end before the model does: "05-03" under DD-MM-YYYY keeps the year of now.
        if (in.AtEnd()) break;
        switch (e.kind) {
        case El::Quoted: in.Expect(e.text); break;
        case El::Year4: year = in.Number(4); break;
        // Short years are completed from the current year: in 2024, YYY turns "999" into 2999, YY
        // turns "98" into 2098 and Y turns "7" into 2027.
        case El::Year3: year = today.year / 1000 * 1000 + in.Number(3); break;
        case El::Year2: year = today.year / 100 * 100 + in.Number(2); break;
        case El::RYear2: {
            const int yy = in.Number(2);
            // The century turns at 50 whatever the current year is: 49 gives 2049 and 50 gives
            // 1950.
            year = (yy < 50 ? 2000 : 1900) + yy;
            break;
        }
        case El::Year1: year = today.year / 10 * 10 + in.Number(1); break;
        case El::Month: month = in.Number(2); break;
        case El::MonthName:
        case El::MonthAbbr: month = in.Name(nls.monthNames, nls.monthAbbreviations, 1843, "not a valid month"); break;
        case El::Day: day = in.Number(2); break;
        // Month 0 marks that day counts from the first of January; the checks below branch on it.
        case El::DayOfYear: day = in.Number(3); month = 0; break;
        // The weekday is read to move past it, but it does not affect the date.
        case El::DayOfWeek: in.Number(1); break;
        case El::DayName:
        case El::DayAbbr: in.Name(nls.dayNames, nls.dayAbbreviations, 1846, "not a valid day of the week"); break;
        case El::Hour12: hour = in.Number(2); twelve = true; break;
        case El::Hour24: hour = in.Number(2); break;
        case El::Minute: minute = in.Number(2); break;
        case El::Second: second = in.Number(2); break;
        case El::Meridian: pm = in.Meridian(); break;
        default: break;
        }
    }
    if (!in.AtEnd()) RaiseOracle(1830, "date format picture ends before converting entire input string");
    if (year == 0) RaiseOracle(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (twelve) {
        if (hour < 1 || hour > 12) RaiseOracle(1849, "hour must be between 1 and 12");
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. Only a 12-hour field comes here, so
        // pm has no effect on an HH24 hour.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23) RaiseOracle(1850, "hour must be between 0 and 23");
    if (minute > 59) RaiseOracle(1851, "minutes must be between 0 and 59");
    if (second > 59) RaiseOracle(1852, "seconds must be between 0 and 59");
    rtl::TDateTime date;
    if (month == 0) {
        if (day < 1 || day > (rtl::IsLeapYear(year) ? 366 : 365)) RaiseOracle(1848, "day of year must be between 1 and 365 (366 for leap year)");
        // Day 60 of 2024 is 59 days after 1 January, which is 29 February.
        date = rtl::EncodeDate(year, 1, 1) + day - 1;
    } else {
        if (month < 1 || month > 12) RaiseOracle(1843, "not a valid month");
        if (day < 1 || day > 31) RaiseOracle(1847, "day of month must be between 1 and last day of month");
        // Needs a month already known to be valid. 31 April passes the general limit of 31 and is
        // refused here.
        if (day > rtl::DaysInMonth(year, month)) RaiseOracle(1839, "date not valid for month specified");
        date = rtl::EncodeDate(year, month, day);
    }
    return date + rtl::EncodeTime(hour, minute, second);
}

rtl::TDateTime TruncDate(rtl::TDateTime value, std::string_view model) {
    value = ToSeconds(value);
    const std::string m = rtl::UpperCase(rtl::Trim(model));
    const rtl::DateParts d = rtl::DecodeDate(value);
    if (m.empty() || m == "DD" || m == "DDD" || m == "J") return std::floor(value);
    if (m == "MM" || m == "MON" || m == "MONTH" || m == "RM") return rtl::EncodeDate(d.year, d.month, 1);
    if (m == "YYYY" || m == "YEAR" || m == "YY" || m == "RR" || m == "RRRR" || m == "Y" || m == "YYY")
        return rtl::EncodeDate(d.year, 1, 1);
    // An exact hour can come out of the multiplication a hair below the whole number, and floor
    // would then drop a full hour. The added amount is far less than a second, so 10:59:59 still
    // gives 10:00.
    if (m == "HH" || m == "HH24" || m == "HH12") return std::floor(value * 24 + 1e-9) / 24;
    if (m == "MI") return std::floor(value * 1440 + 1e-9) / 1440;
    RaiseOracle(1898, "too many precision specifiers");
}

bool IsDateModel(std::string_view model) {
    std::string m = rtl::UpperCase(model);
    // FM and a closing MI also belong to number models, so they are taken off before the test;
    // otherwise the M of "999MI" would make it a date.
    if (m.rfind("FM", 0) == 0) m.erase(0, 2);
    if (m.size() >= 2 && m.compare(m.size() - 2, 2, "MI") == 0) m.resize(m.size() - 2);
    // One character outside the set that number models use settles it: "DD-MON-RR" is a date by
    // its hyphen, while "999G990D00" passes through to false.
    for (char c : m)
        if (std::string_view("90.,DGS$ ").find(c) == std::string_view::npos) return true;
    return false;
}

} // namespace db
