// Composing records from field tables.
#include "payment_files/record_layout.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>

namespace payment_files {

namespace {

// Most values are plain ASCII, where characters are bytes: cut and upper-case them without decoding.
std::string Leading(std::string text, int length) {
    if (!rtl::IsAscii(text)) return rtl::Copy(text, 1, length);
    if (text.size() > static_cast<size_t>(std::max(length, 0))) text.resize(static_cast<size_t>(std::max(length, 0)));
    return text;
}

std::string UpperCase(std::string text) {
    if (!rtl::IsAscii(text)) return rtl::AnsiUpperCase(text);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    return text;
}

} // namespace

RecordField Digits(int start, int length, ValueSource value, Cut cut) {
    return {start, length, FieldKind::Digits, cut, Treatment::AsStored, std::move(value)};
}

RecordField Text(int start, int length, ValueSource value, Treatment treatment, Cut cut) {
    return {start, length, FieldKind::Text, cut, treatment, std::move(value)};
}

RecordField Literal(int start, std::string text) {
    const int length = rtl::Length(text);
    return {start, length, FieldKind::Literal, Cut::Yes, Treatment::AsStored, [text] { return text; }};
}

RecordField Blanks(int start, int length) { return {start, length, FieldKind::Blank, Cut::Yes, Treatment::AsStored, {}}; }

std::string FormatField(const RecordField& field) {
    switch (field.kind) {
    case FieldKind::Blank: return base::Espacos(field.length);
    case FieldKind::Literal: return field.value();
    case FieldKind::Digits: {
        std::string text = field.value();
        if (field.cut == Cut::Yes) text = Leading(std::move(text), field.length);
        return ZerosEsquerda(text, field.length);
    }
    case FieldKind::Text: {
        std::string text = field.value();
        if (field.cut == Cut::Yes) text = Leading(std::move(text), field.length);
        if (field.treatment == Treatment::Cleaned) text = UpperCase(base::TiraAcentos(text));
        else if (field.treatment == Treatment::UpperCase) text = UpperCase(std::move(text));
        return EspacosDireita(text, field.length);
    }
    }
    return {};
}

std::string ComposeRecord(const RecordLayout& layout) {
    std::string record;
    for (const RecordField& field : layout) record += FormatField(field);
    return record;
}

std::string CoverageProblem(const RecordLayout& layout, int lineLength) {
    int next = 1;
    for (const RecordField& field : layout) {
        if (field.length <= 0)
            return "field at " + std::to_string(field.start) + " has no width";
        if (field.start > next)
            return "gap at " + std::to_string(next) + "-" + std::to_string(field.start - 1);
        if (field.start < next)
            return "overlap at " + std::to_string(field.start);
        next = field.start + field.length;
    }
    if (next != lineLength + 1)
        return "the fields end at " + std::to_string(next - 1) + ", not at " + std::to_string(lineLength);
    return {};
}

} // namespace payment_files
