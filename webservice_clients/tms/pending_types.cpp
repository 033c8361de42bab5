// Declarations of the types that later descriptions define.
#include "webservice_clients/tms/pending_types.h"

namespace tms {

using soap::TypeKind;

constexpr soap::PendingType ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional"};
constexpr soap::PendingType Localidade{TypeKind::Contract, "Localidade"};

} // namespace tms
