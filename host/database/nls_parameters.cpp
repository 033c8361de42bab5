// VALMO.SET_NLS_PARAMETERS: the session's national settings as the ERP uses them (decimal comma, period
// for thousands, dates DD/MM/YYYY).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

void RegisterNlsParameters() {
    db::RegisterPackageFunction({"VALMO.SET_NLS_PARAMETERS", 0, 0, {}, [](db::Connection& c, const std::vector<rtl::Variant>&) {
                                     db::NlsSettings& nls = c.Nls();
                                     nls.decimal = ',';
                                     nls.group = '.';
                                     nls.dateFormat = "DD/MM/YYYY";
                                     return rtl::Variant::Null();
                                 }});
}

} // namespace host::database
