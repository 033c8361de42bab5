// The form the return readers state their positions in: each field a reader cuts from a line is one
// line of a table, with the name the bank's manual gives it (or the Q_Retorno column it fills), its
// 1-based first and last position as the manual prints them, and whether it is read trimmed of blanks and
// control characters at both ends or untrimmed, as the line holds it.
//
// A reader groups the fields of one record (a segment) in a struct of named ReadField members, declared
// with designated initializers, one member a line:
//     constexpr Segment kSegmentoA{
//         // field                           first last read
//         .fornecedor = {"FORNECEDOR",          44,  73, Trimmed},
//         .agencia    = NotCarried("AGENCIA"),
//     };
// and registers the record's fields with a ReturnPositions object, so that the layout test checks that
// every field lies within its line. Cut a field with Bytes (the line's bytes) or Text (decoded to UTF-8);
// the conversions (amounts, dates, keys) stay in the reader's code.
#pragma once

#include "base/record_layout.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace payment_returns {

enum class Read { Trimmed, Untrimmed };
inline constexpr Read Trimmed = Read::Trimmed;
inline constexpr Read Untrimmed = Read::Untrimmed;

struct ReadField {
    const char* name = "";
    int first = 0; // 0: the record does not carry the field
    int last = 0;
    Read read = Read::Trimmed;

    constexpr bool Carried() const { return first > 0; }
    constexpr int Width() const { return last - first + 1; }
};

// A field the record does not carry: it reads as empty.
constexpr ReadField NotCarried(const char* name) { return {name, 0, 0, Read::Trimmed}; }

// The fields of one record a reader reads, registered for the layout check while the object lives.
class ReturnPositions {
public:
    ReturnPositions(std::string name, int width, std::initializer_list<ReadField> fields);
    ReturnPositions(const ReturnPositions&) = delete;
    ReturnPositions& operator=(const ReturnPositions&) = delete;

    const base::LayoutTable& Table() const { return table_; }

private:
    base::LayoutTable table_;
    base::LayoutRegistration registration_{table_};
};

// The bytes of a line from the 1-based start, up to width of them (what the line holds of the field,
// possibly nothing), trimmed of blanks and control characters at both ends; valid while the line is.
// Inline: a reader cuts a dozen fields from every line.
inline std::string_view FieldBytesAt(std::string_view line, int start, int width) {
    const size_t from = static_cast<size_t>(start - 1);
    if (from >= line.size() || width <= 0) return {};
    std::string_view field = line.substr(from, static_cast<size_t>(width));
    // Blanks and control characters are the characters up to U+0020, as the run time trims them; in
    // Windows-1252 they are the bytes up to 0x20.
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ')
        field.remove_suffix(1);
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ')
        field.remove_prefix(1);
    return field;
}

// The field's bytes as the line holds them, untrimmed.
std::string_view UntrimmedBytes(std::string_view line, const ReadField& field);

// The field's bytes as the line holds them (trimmed or not, as the field says); empty when the record
// does not carry it (its first position 0 lies before the line) or the line is too short for it. Inlined
// where it is used: a reader cuts every field of every line through it.
[[gnu::always_inline]] inline std::string_view Bytes(std::string_view line, const ReadField& field) {
    if (field.read == Read::Untrimmed) [[unlikely]]
        return UntrimmedBytes(line, field);
    return FieldBytesAt(line, field.first, field.last - field.first + 1);
}

// The characters of Bytes as UTF-8: the line's own bytes when they are ASCII, otherwise their decoding,
// kept in `decoded`.
std::string_view Text(std::string_view line, const ReadField& field, std::string& decoded);

} // namespace payment_returns
