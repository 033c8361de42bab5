// Bank records described as tables of fields in position order; composing a record fills each field by its
// kind: digits zero-filled on the left, text blank-filled on the right, literals as they stand, blanks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace payment_files {

enum class FieldKind { Digits, Text, Literal, Blank };
// How a text field's value is treated after the cut: kept, upper-cased, or stripped of accents and upper-cased.
enum class Treatment { AsStored, UpperCase, Cleaned };
// Uncut fields write a longer value whole, so the record grows (the file check then reports its length).
enum class Cut { Yes, No };

struct RecordField {
    int start = 0;   // 1-based position
    int length = 0;  // width in characters
    FieldKind kind = FieldKind::Blank;
    Cut cut = Cut::Yes;
    Treatment treatment = Treatment::AsStored;
    std::function<std::string()> value;  // read when the record is composed
};

using RecordLayout = std::vector<RecordField>;
using ValueSource = std::function<std::string()>;

RecordField Digits(int start, int length, ValueSource value, Cut cut = Cut::Yes);
RecordField Text(int start, int length, ValueSource value, Treatment treatment = Treatment::AsStored,
                 Cut cut = Cut::Yes);
RecordField Literal(int start, std::string text);
RecordField Blanks(int start, int length);

// The field's text as it goes into the record.
std::string FormatField(const RecordField& field);
// The record's fields in order, without the line end.
std::string ComposeRecord(const RecordLayout& layout);
// The first gap, overlap or wrong end of the layout for a line of lineLength characters; empty when the
// fields cover positions 1 to lineLength exactly.
std::string CoverageProblem(const RecordLayout& layout, int lineLength);

} // namespace payment_files
