// A value as the engine stores it: Null, an exact integer, a floating number, text or bytes. Dates are
// floating numbers of days since 1899-12-30 (the platform's TDateTime), so that they sort and subtract.
#pragma once

#include <cstdint>
#include <string>

namespace db {

struct SqlValue {
    enum class Kind : uint8_t { Null, Integer, Float, Text, Blob };
    Kind kind = Kind::Null;
    // The number of its kind; a result set or dataset holds many values, so the two share their storage.
    union {
        int64_t integer = 0;  // Integer
        double real;          // Float
    };
    std::string text;  // Text and Blob

    static SqlValue Int(int64_t v) {
        SqlValue s;
        s.kind = Kind::Integer;
        s.integer = v;
        return s;
    }
    static SqlValue Real(double v) {
        SqlValue s;
        s.kind = Kind::Float;
        s.real = v;
        return s;
    }
    static SqlValue Text(std::string v) {
        SqlValue s;
        s.text = std::move(v);
        s.SetKindOfText();
        return s;
    }
    // The kind of the text just placed in the value. Oracle keeps no empty text: "" is Null. Every text
    // value gets its kind here, so a Text value is never empty.
    void SetKindOfText() { kind = text.empty() ? Kind::Null : Kind::Text; }
    static SqlValue Bytes(std::string v) {
        SqlValue s;
        s.kind = Kind::Blob;
        s.text = std::move(v);
        return s;
    }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
    double AsDouble() const { return kind == Kind::Integer ? static_cast<double>(integer) : real; }
    bool operator==(const SqlValue& o) const {
        if (kind != o.kind) return false;
        switch (kind) {
        case Kind::Null: return true;
        case Kind::Integer: return integer == o.integer;
        case Kind::Float: return real == o.real;
        case Kind::Text:
        case Kind::Blob: return text == o.text;
        }
        return false;
    }
};

} // namespace db
