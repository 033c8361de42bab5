// VALMO.PKG_ERRO.MENSAGEM_ERRO: the text a person reads for a raw error message. An application error
// (ORA-20000 to ORA-20999) shows its own text; anything else shows as it came.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <cctype>

namespace host::database {

namespace {

std::string Translate(const std::string& raw) {
    for (size_t at = raw.find("ORA-20"); at != std::string::npos; at = raw.find("ORA-20", at + 1)) {
        const bool code = at + 11 <= raw.size() && std::isdigit((unsigned char)raw[at + 6]) &&
                          std::isdigit((unsigned char)raw[at + 7]) && std::isdigit((unsigned char)raw[at + 8]) &&
                          raw.compare(at + 9, 2, ": ") == 0;
        if (!code) continue;
        const size_t start = at + 11;
        const size_t end = raw.find_first_of("\r\n", start);
        return raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return raw;
}

} // namespace

void RegisterPkgErro() {
    db::RegisterPackageFunction({"VALMO.PKG_ERRO.MENSAGEM_ERRO", 1, 1, db::sql::OracleType::Varchar(4000),
                                 [](db::Connection&, const std::vector<rtl::Variant>& a) {
                                     return a[0].IsNull() ? a[0] : rtl::Variant(Translate(a[0].AsString()));
                                 }});
}

} // namespace host::database
