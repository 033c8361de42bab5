// Oracle column types (DATE, NUMBER(p,s), VARCHAR2(n) ...) as declared in DDL and inferred for
// expressions; the declared text is what SQLite keeps as the column's declared type.
#pragma once

#include <string>
#include <string_view>

namespace db::sql {

struct OracleType {
    enum class Kind { Unknown, Number, Float, Varchar, Char, Date, Blob, Clob };
    Kind kind = Kind::Unknown;
    int length = 0;     // characters of VARCHAR2/CHAR; 0 when not given
    int precision = 0;  // digits of NUMBER; 0 when not given
    int scale = 0;      // decimals of NUMBER(p,s); negative rounds to tens, hundreds ...
    bool hasScale = false;

    bool IsText() const { return kind == Kind::Varchar || kind == Kind::Char || kind == Kind::Clob; }
    bool IsNumber() const { return kind == Kind::Number || kind == Kind::Float; }
    bool IsDate() const { return kind == Kind::Date; }
    bool Known() const { return kind != Kind::Unknown; }

    static OracleType Number(int precision = 0, int scale = 0, bool hasScale = false);
    static OracleType Varchar(int length = 0);
    static OracleType Date();

    // The declared text: "NUMBER(15,2)", "VARCHAR2(40)", "DATE" ...; empty for Unknown.
    std::string Declared() const;
};

// Parses an Oracle type as DDL writes it ("number(15, 2)", "VARCHAR2(40 CHAR)", "INTEGER", "LONG RAW") or
// as SQLite reports a declared type; Unknown for anything else (and for null).
OracleType ParseOracleType(std::string_view text);

} // namespace db::sql
