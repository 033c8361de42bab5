// Dates and times as text, by format mask.
#include "platform/rtl/format.h"

#include "platform/rtl/text.h"

namespace rtl {

namespace {

std::string Pad2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
std::string Pad3(int v) { return (v < 10 ? "00" : v < 100 ? "0" : "") + std::to_string(v); }

// Counts the characters from i on that are the same letter in either case, since setting bit 0x20
// lowers an ASCII letter: "dDd" gives 3. The caller passes the lowered letter found at i, so the
// count is at least 1 and its scan moves forward.
int RunLength(std::string_view mask, size_t i, char lowerChar) {
    int n = 0;
    while (i + n < mask.size() && (mask[i + n] | 0x20) == lowerChar) ++n;
    return n;
}

// The offset at must not lie past the end of s: the subtraction is unsigned and would wrap to a
// huge remaining length.
bool StartsWithText(std::string_view s, size_t at, std::string_view what) {
    return s.size() - at >= what.size() && SameText(s.substr(at, what.size()), what);
}

// Walks the mask once from left to right, appending to out. The compound codes (five or more d, t
// and c) call it again with a mask taken from the settings.
void AppendDateTime(std::string& out, std::string_view mask, TDateTime value, const TFormatSettings& fs,
                    int depth) {
    // A settings mask may itself hold a compound code, such as c inside ShortDateFormat, which
    // would otherwise recurse without end. Levels 0 to 2 are written; deeper ones add nothing.
    if (depth > 2) return;
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    const std::string lowerMask = AnsiLowerCase(mask);
    // Searched over the whole mask beforehand, because the hour usually stands before the marker
    // that makes it a 12-hour one. A nested call looks only at its own mask.
    const bool twelveHour = Pos("am/pm", lowerMask) > 0 || Pos("a/p", lowerMask) > 0 || Pos("ampm", lowerMask) > 0;
    bool afterHour = false;
    size_t i = 0;
    while (i < mask.size()) {
        const char c = mask[i];
        const char lower = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            // A quote is closed only by the same quote character; if there is none, the rest of
            // the mask is literal text.
            const size_t end = mask.find(c, i + 1);
            out.append(mask.substr(i + 1, (end == std::string_view::npos ? mask.size() : end) - i - 1));
            i = end == std::string_view::npos ? mask.size() : end + 1;
            continue;
        }
        if (c == '/') { out += fs.DateSeparator; ++i; continue; }
        if (c == ':') { out += fs.TimeSeparator; ++i; continue; }
        if (lower == 'a' && twelveHour) {
            const bool pm = time.hour >= 12;
            if (StartsWithText(mask, i, "am/pm")) {
                // The letters are copied from the mask, which keeps their case: at 15:00 "AM/PM"
                // skips 3 characters and gives "PM", while "am/pm" gives "pm".
                const std::string_view original = mask.substr(i + (pm ? 3 : 0), 2);
                out.append(original);
                i += 5;
                afterHour = false;
                continue;
            }
            if (StartsWithText(mask, i, "a/p")) {
                out += mask[i + (pm ? 2 : 0)];
                i += 3;
                afterHour = false;
                continue;
            }
            if (StartsWithText(mask, i, "ampm")) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i += 4;
                afterHour = false;
                continue;
            }
        }
        if (lower != 'd' && lower != 'm' && lower != 'y' && lower != 'h' && lower != 'n' && lower != 's' &&
            lower != 'z' && lower != 't' && lower != 'c') {
            // Plain characters, like quoted text and separators, leave afterHour as it is, so the
            // mm in "hh:mm" still means minutes.
            out += c;
            ++i;
            continue;
        }
        const int n = RunLength(mask, i, lower);
        i += n;
        switch (lower) {
        case 'd':
            // DayOfWeek counts from 1 while the name arrays are indexed from 0, hence the
            // subtraction.
            if (n == 1) out += std::to_string(date.day);
            else if (n == 2) out += Pad2(date.day);
            else if (n == 3) out += fs.ShortDayNames[DayOfWeek(value) - 1];
            else if (n == 4) out += fs.LongDayNames[DayOfWeek(value) - 1];
            else if (n == 5) AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
            else AppendDateTime(out, fs.LongDateFormat, value, fs, depth + 1);
            break;
        case 'm':
            // Only one or two letters can mean minutes; mmm and mmmm stay month names even after
            // an hour.
            if (afterHour && n <= 2) out += n == 1 ? std::to_string(time.minute) : Pad2(time.minute);
            else if (n == 1) out += std::to_string(date.month);
            else if (n == 2) out += Pad2(date.month);
            else if (n == 3) out += fs.ShortMonthNames[date.month - 1];
            else out += fs.LongMonthNames[date.month - 1];
            break;
        case 'y':
            out += n <= 2 ? Pad2(date.year % 100) : std::to_string(date.year);
            break;
        case 'h': {
            int hour = time.hour;
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
            out += n == 1 ? std::to_string(hour) : Pad2(hour);
            afterHour = true;
            // Continues the while loop, passing over the reset below the switch that would clear
            // afterHour at once.
            continue;
        }
        case 'n': out += n == 1 ? std::to_string(time.minute) : Pad2(time.minute); break;
        case 's': out += n == 1 ? std::to_string(time.second) : Pad2(time.second); break;
        case 'z': out += n < 3 ? std::to_string(time.millisecond) : Pad3(time.millisecond); break;
        case 't': AppendDateTime(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1); break;
        case 'c':
            AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
            if (TimeOf(value) != 0) {
                out += ' ';
                AppendDateTime(out, fs.LongTimeFormat, value, fs, depth + 1);
            }
            break;
        }
        // A field other than the hour ends its effect on m: in "hh:nn mm" the last code is the
        // month.
        afterHour = false;
    }
}

} // namespace

std::string FormatDateTime(std::string_view mask, TDateTime value, const TFormatSettings& fs) {
    std::string out;
    AppendDateTime(out, mask.empty() ? std::string_view("c") : mask, value, fs, 0);
    return out;
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }

} // namespace rtl
