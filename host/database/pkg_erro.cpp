// VALMO.PKG_ERRO.MENSAGEM_ERRO: the text a person reads for a raw error message. An application error
// (ORA-20000 to ORA-20999) shows its own text and the lines after it, the notes added to it of what was done,
// without Oracle's error stack; anything else shows as it came.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <cctype>

namespace host::database {

namespace {

constexpr const char* kLineEnds = "\r\n";

bool Digits(const std::string& raw, size_t at, size_t count) {
    if (at + count > raw.size()) return false;
    for (size_t i = at; i < at + count; ++i)
        if (!std::isdigit((unsigned char)raw[i])) return false;
    return true;
}

// "ORA-nnnnn:" at `at`: a line of Oracle's error stack ("ORA-06512: at line 3") when it begins a line.
bool OracleError(const std::string& raw, size_t at) {
    return raw.compare(at, 4, "ORA-") == 0 && Digits(raw, at + 4, 5) && raw.compare(at + 9, 1, ":") == 0;
}

// Where the text of the first application error begins ("ORA-20001: " before it), npos when there is none.
size_t ApplicationErrorText(const std::string& raw) {
    for (size_t at = raw.find("ORA-20"); at != std::string::npos; at = raw.find("ORA-20", at + 1))
        if (OracleError(raw, at) && raw.compare(at + 9, 2, ": ") == 0) return at + 11;
    return std::string::npos;
}

std::string Translate(const std::string& raw) {
    const size_t start = ApplicationErrorText(raw);
    if (start == std::string::npos) return raw;
    size_t end = raw.find_first_of(kLineEnds, start);
    std::string shown = raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (end != std::string::npos) {
        const size_t line = raw.find_first_not_of(kLineEnds, end);
        if (line == std::string::npos) break;
        const size_t next = raw.find_first_of(kLineEnds, line);
        if (!OracleError(raw, line))
            shown += raw.substr(end, next == std::string::npos ? std::string::npos : next - end);
        end = next;
    }
    return shown;
}

} // namespace

void RegisterPkgErro() {
    db::RegisterPackageFunction({"VALMO.PKG_ERRO.MENSAGEM_ERRO", 1, 1, db::sql::OracleType::Varchar(4000),
                                 [](db::Connection&, const std::vector<rtl::Variant>& a) {
                                     return a[0].IsNull() ? a[0] : rtl::Variant(Translate(a[0].AsString()));
                                 }});
}

} // namespace host::database
