// Types of the data model that later descriptions define (the array types, and contracts of the integration
// messages), declared by kind and name so that the contracts can refer to them meanwhile.
#pragma once

#include "webservice_clients/runtime/type_info.h"

namespace tms {

extern const soap::PendingType ArrayOfAnexo;
extern const soap::PendingType ArrayOfComponenteAdicional;
extern const soap::PendingType ArrayOfEquipamento;
extern const soap::PendingType ArrayOfModeloVeicular;
extern const soap::PendingType ArrayOfMotorista2;
extern const soap::PendingType ArrayOfSubareaCliente;
extern const soap::PendingType ArrayOfTipoOperacao;
extern const soap::PendingType ArrayOfVeiculo1;
extern const soap::PendingType ArrayOfanyType;
extern const soap::PendingType MesoRegiao;
extern const soap::PendingType ModeloVeicular;

} // namespace tms
