// Composing the fields of record tables, and the faults a table's own form shows.
#include "payment_files/record_layout.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/unicode_forms.h"
#include "platform/rtl/words.h"

#include <algorithm>

namespace payment_files {

namespace {

// Most values are plain ASCII, where characters are bytes: cut and upper-case them without decoding.
std::string Part(std::string text, int from, int count) {
    count = std::max(count, 0);
    if (!rtl::IsAscii(text)) return rtl::Copy(text, from, count);
    const size_t start = static_cast<size_t>(std::max(from, 1) - 1);
    if (start >= text.size()) return {};
    if (start > 0) text.erase(0, start);
    if (text.size() > static_cast<size_t>(count)) text.resize(static_cast<size_t>(count));
    return text;
}

std::string Upper(std::string text) {
    if (!rtl::IsAscii(text)) return rtl::AnsiUpperCase(text);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    return text;
}

std::string Cutting(std::string text, Cut cut, int width) {
    switch (cut.rule) {
    case CutRule::ToWidth:
        return Part(std::move(text), 1, width);
    case CutRule::First:
    case CutRule::Chars:
        return Part(std::move(text), cut.from, cut.count);
    case CutRule::Uncut:
        return text;
    }
    return text;
}

std::string Treating(std::string text, Treatment treatment) {
    switch (treatment) {
    case Treatment::Cleaned:
        return Upper(base::TiraAcentos(text));
    case Treatment::UpperCase:
        return Upper(std::move(text));
    case Treatment::AsStored:
        return text;
    }
    return text;
}

void Filling(std::string& line, const std::string& text, Fill fill, int width) {
    const int missing = fill == Fill::None ? 0 : width - rtl::Length(text);
    if (missing > 0 && fill == Fill::Zeros) line.append(static_cast<size_t>(missing), '0');
    line += text;
    if (missing > 0 && fill == Fill::Blanks) line.append(static_cast<size_t>(missing), ' ');
}

// An amount's digits that do not fit its field as they are: a negative amount as "-" and its digits
// zero-filled to the width, a positive one with more digits than the width whole. Either lengthens the
// record, so that the file check refuses the file rather than a cut amount reaching the bank.
bool AppendedWhole(std::string& line, const std::string& amount, int width) {
    if (!amount.empty() && amount[0] == '-') {
        line += '-';
        line += ZerosEsquerda(std::string_view(amount).substr(1), width);
        return true;
    }
    if (rtl::Length(amount) <= width) return false;
    line += amount;
    return true;
}

// The value's text cut and treated, before its fill.
std::string Prepared(std::string text, Cut cut, Treatment treatment, int width) {
    if (cut.rule != CutRule::Uncut) text = Cutting(std::move(text), cut, width);
    if (treatment != Treatment::AsStored) text = Treating(std::move(text), treatment);
    return text;
}

// A number's digits into its field: whole when they do not fit it, else cut, treated and filled.
void AppendDigits(std::string& line, std::string text, Kind kind, Cut cut, Treatment treatment, int width) {
    if (AppendedWhole(line, text, width)) return;
    Filling(line, Prepared(std::move(text), cut, treatment, width), kind.fill, width);
}

std::string Where(const char* name, int first, int last) {
    return "field \"" + std::string(name) + "\" (" + std::to_string(first) + "-" + std::to_string(last) + ")";
}

} // namespace

std::string FieldFormProblem(const char* name, int first, int last, FieldClass fieldClass, const char* literal,
                             Rendering rendering, SourceGives gives) {
    if (fieldClass == FieldClass::Filler) return {};
    if (fieldClass == FieldClass::Literal) {
        if (rtl::Length(literal) != last - first + 1)
            return Where(name, first, last) + ": the literal \"" + literal + "\" has " +
                   std::to_string(rtl::Length(literal)) + " characters";
        return {};
    }
    bool fits = false;
    switch (rendering) {
    case Rendering::Text:
        fits = gives.text;
        break;
    case Rendering::Date:
        fits = gives.date;
        break;
    case Rendering::HalfEven:
        fits = gives.number;
        break;
    case Rendering::Cents:
    case Rendering::CommaCents:
        fits = gives.amount;
        break;
    }
    if (!fits) return Where(name, first, last) + ": its source gives no value of its kind";
    return {};
}

void AppendFiller(std::string& line, Filler filler, int width) {
    line.append(static_cast<size_t>(std::max(width, 0)), filler == Filler::Zeros ? '0' : ' ');
}

char32_t AppendText(std::string& line, std::string text, Kind kind, Cut cut, Treatment treatment, int width) {
    if (!rtl::IsAscii(text)) text = rtl::Composed(text);
    if (cut.rule != CutRule::Uncut) text = Cutting(std::move(text), cut, width);
    // Before the upper case, so that a base letter is upper-cased as any other.
    if (const char32_t refused = TrocaPorLetraBase(text)) return refused;
    if (treatment != Treatment::AsStored) text = Treating(std::move(text), treatment);
    Filling(line, text, kind.fill, width);
    return 0;
}

void AppendNumber(std::string& line, double value, Kind kind, Cut cut, Treatment treatment, int width) {
    const std::string mask(static_cast<size_t>(width), '0');
    AppendDigits(line, rtl::FormatFloat(mask, static_cast<double>(rtl::Round(value))), kind, cut, treatment, width);
}

void AppendAmount(std::string& line, const db::Decimal& value, Kind kind, Cut cut, Treatment treatment, int width) {
    // CommaCents is "0.00" without its comma: at least three digits before the fill.
    AppendDigits(line, Centavos(value, kind.rendering == Rendering::Cents ? width : 3), kind, cut, treatment, width);
}

void AppendDate(std::string& line, rtl::TDateTime value, Kind kind, Cut cut, Treatment treatment, int width) {
    Filling(line, Prepared(rtl::FormatDateTime(kind.mask, value), cut, treatment, width), kind.fill, width);
}

std::string ColumnTextOf(const db::TDataSet& dataset, const char* column, ColumnText text) {
    const db::TField& field = dataset.FieldByName(column);
    switch (text) {
    case ColumnText::AsRead:
        return field.AsString();
    case ColumnText::Trimmed:
        return rtl::Trim(rtl::Composed(field.AsString()));
    case ColumnText::DigitsOnly:
    case ColumnText::CnpjDigits:
        return base::SomenteNumeros(field.AsString());
    case ColumnText::CnpjZeros15:
        return base::NumeroZeros15(field.AsString());
    case ColumnText::PersonFlag:
        return field.AsString() == "F" ? "1" : "2";
    }
    return {};
}

std::string NumberText(double value) { return rtl::FloatToStr(value); }

} // namespace payment_files
