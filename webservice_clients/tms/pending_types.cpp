// Declarations of the types that later descriptions define.
#include "webservice_clients/tms/pending_types.h"

namespace tms {

using soap::TypeKind;

constexpr soap::PendingType ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional"};
constexpr soap::PendingType ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular"};
constexpr soap::PendingType ArrayOfSubareaCliente{TypeKind::Array, "ArrayOfSubareaCliente"};
constexpr soap::PendingType ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao"};
constexpr soap::PendingType ArrayOfanyType{TypeKind::Array, "ArrayOfanyType"};
constexpr soap::PendingType MesoRegiao{TypeKind::Contract, "MesoRegiao"};

} // namespace tms
