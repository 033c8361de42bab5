// Oracle type names to kinds and back.
#include "platform/db/sql/oracle_type.h"

#include "platform/rtl/text.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace db::sql {

// Converts between Oracle type text and OracleType values. ParseOracleType upper-cases the text,
// splits it into a name and arguments, and maps synonyms onto a few kinds; Declared goes back to
// one canonical spelling per kind. Synonyms therefore do not survive a round trip: INTEGER comes
// back as NUMBER(38,0).
OracleType OracleType::Number(int precision, int scale, bool hasScale) {
    OracleType t;
    t.kind = Kind::Number;
    t.precision = precision;
    t.scale = scale;
    t.hasScale = hasScale;
    return t;
}

OracleType OracleType::Varchar(int length) {
    OracleType t;
    t.kind = Kind::Varchar;
    t.length = length;
    return t;
}

OracleType OracleType::Date() {
    OracleType t;
    t.kind = Kind::Date;
    return t;
}

std::string OracleType::Declared() const {
    switch (kind) {
    case Kind::Unknown: return {};
    case Kind::Number:
        // Precision 0 means none was given, so a scale on its own needs the star form:
        // NUMBER(*,2).
        if (precision == 0) return hasScale ? "NUMBER(*," + std::to_string(scale) + ")" : "NUMBER";
        return "NUMBER(" + std::to_string(precision) + (hasScale ? "," + std::to_string(scale) : "") + ")";
    case Kind::Float: return "FLOAT";
    case Kind::Varchar: return length ? "VARCHAR2(" + std::to_string(length) + ")" : "VARCHAR2";
    case Kind::Char: return "CHAR(" + std::to_string(length ? length : 1) + ")";
    case Kind::Date: return "DATE";
    case Kind::Blob: return "BLOB";
    case Kind::Clob: return "CLOB";
    }
    return {};
}

OracleType ParseOracleType(std::string_view text) {
    const std::string upper = rtl::UpperCase(rtl::Trim(text));
    const size_t paren = upper.find('(');
    // Without a parenthesis paren is npos, and substr then takes the whole text as the name.
    const std::string name = rtl::Trim(upper.substr(0, paren));
    std::vector<std::string> args;
    if (paren != std::string::npos) {
        // If the closing parenthesis is missing the count is still huge, and substr cuts it to the
        // rest of the text.
        std::string inner = upper.substr(paren + 1, upper.find(')', paren) - paren - 1);
        size_t start = 0;
        for (size_t comma; (comma = inner.find(',', start)) != std::string::npos; start = comma + 1)
            args.push_back(rtl::Trim(inner.substr(start, comma - start)));
        args.push_back(rtl::Trim(inner.substr(start)));
    }
    // A missing argument reads as 0, and atoi stops at the first non-digit, so "40 CHAR" gives 40.
    const auto arg = [&](size_t i) { return i < args.size() ? std::atoi(args[i].c_str()) : 0; };
    OracleType t;
    using K = OracleType::Kind;
    if (name == "NUMBER" || name == "NUMERIC" || name == "DECIMAL") {
        // NUMBER(5) leaves hasScale false, while NUMBER(5,0) sets it with the same scale of 0.
        t = OracleType::Number(args.empty() || args[0] == "*" ? 0 : arg(0), arg(1), args.size() > 1);
    } else if (name == "INTEGER" || name == "INT" || name == "SMALLINT") {
        t = OracleType::Number(38, 0, true);
    } else if (name == "FLOAT" || name == "REAL" || name == "DOUBLE PRECISION" || name == "BINARY_DOUBLE") {
        t.kind = K::Float;
    } else if (name == "VARCHAR2" || name == "VARCHAR" || name == "NVARCHAR2") {
        t = OracleType::Varchar(arg(0));
    } else if (name == "CHAR" || name == "NCHAR") {
        t.kind = K::Char;
        // CHAR without a length holds one character.
        t.length = args.empty() ? 1 : arg(0);
    } else if (name == "DATE" || name.rfind("TIMESTAMP", 0) == 0) {
        t.kind = K::Date;
    } else if (name == "BLOB" || name == "RAW" || name == "LONG RAW") {
        t.kind = K::Blob;
    } else if (name == "CLOB" || name == "NCLOB" || name == "LONG" || name == "LONG CHAR") {
        t.kind = K::Clob;
    }
    return t;
}

} // namespace db::sql
