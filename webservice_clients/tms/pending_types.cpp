// Declarations of the types that later descriptions define.
#include "webservice_clients/tms/pending_types.h"

namespace tms {

using soap::TypeKind;

constexpr soap::PendingType ArrayOfAnexo{TypeKind::Array, "ArrayOfAnexo"};
constexpr soap::PendingType ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional"};
constexpr soap::PendingType ArrayOfEquipamento{TypeKind::Array, "ArrayOfEquipamento"};
constexpr soap::PendingType ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular"};
constexpr soap::PendingType ArrayOfMotorista2{TypeKind::Array, "ArrayOfMotorista2", "ArrayOfMotorista"};
constexpr soap::PendingType ArrayOfSubareaCliente{TypeKind::Array, "ArrayOfSubareaCliente"};
constexpr soap::PendingType ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao"};
constexpr soap::PendingType ArrayOfVeiculo1{TypeKind::Array, "ArrayOfVeiculo1", "ArrayOfVeiculo"};
constexpr soap::PendingType ArrayOfanyType{TypeKind::Array, "ArrayOfanyType"};
constexpr soap::PendingType MesoRegiao{TypeKind::Contract, "MesoRegiao"};
constexpr soap::PendingType ModeloVeicular{TypeKind::Contract, "ModeloVeicular"};

} // namespace tms
