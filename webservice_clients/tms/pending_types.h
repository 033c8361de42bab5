// Types of the data model that later descriptions define (the array types, and contracts of the integration
// messages), declared by kind and name so that the contracts can refer to them meanwhile.
#pragma once

#include "webservice_clients/runtime/type_info.h"

namespace tms {

extern const soap::PendingType ArrayOfAnexo;
extern const soap::PendingType ArrayOfBlocoCarregamento2;
extern const soap::PendingType ArrayOfBlocosPedidosCarregamento;
extern const soap::PendingType ArrayOfComponenteAdicional;
extern const soap::PendingType ArrayOfContainer;
extern const soap::PendingType ArrayOfDadosBancarios;
extern const soap::PendingType ArrayOfDivisaoCapacidadeModeloVeicular;
extern const soap::PendingType ArrayOfDocumentoAnterior;
extern const soap::PendingType ArrayOfDocumentoAnteriorPapel;
extern const soap::PendingType ArrayOfEquipamento;
extern const soap::PendingType ArrayOfFiliais;
extern const soap::PendingType ArrayOfFreteNegociadoAprovador;
extern const soap::PendingType ArrayOfLote;
extern const soap::PendingType ArrayOfModalAereoManuseio;
extern const soap::PendingType ArrayOfModalAquaviarioBalsa;
extern const soap::PendingType ArrayOfModalAquaviarioContainer;
extern const soap::PendingType ArrayOfModalAquaviarioContainerDocumento;
extern const soap::PendingType ArrayOfModalFerroviarioFerrovia;
extern const soap::PendingType ArrayOfModalMultimodalContainer;
extern const soap::PendingType ArrayOfModalMultimodalContainerDocumento;
extern const soap::PendingType ArrayOfModeloVeicular;
extern const soap::PendingType ArrayOfMotorista1;
extern const soap::PendingType ArrayOfMotorista2;
extern const soap::PendingType ArrayOfMotoristaContato;
extern const soap::PendingType ArrayOfNFe;
extern const soap::PendingType ArrayOfNotaFiscal1;
extern const soap::PendingType ArrayOfObservacao2;
extern const soap::PendingType ArrayOfOrganizacao;
extern const soap::PendingType ArrayOfOutroDocumento;
extern const soap::PendingType ArrayOfPedido4;
extern const soap::PendingType ArrayOfProduto1;
extern const soap::PendingType ArrayOfProdutoDivisaoCapacidade;
extern const soap::PendingType ArrayOfProdutoPerigoso;
extern const soap::PendingType ArrayOfQuantidadeCarga;
extern const soap::PendingType ArrayOfRateioFreteProdutoComponentes;
extern const soap::PendingType ArrayOfSchedule;
extern const soap::PendingType ArrayOfSeguro;
extern const soap::PendingType ArrayOfSubareaCliente;
extern const soap::PendingType ArrayOfTipoOperacao;
extern const soap::PendingType ArrayOfVeiculo1;
extern const soap::PendingType ArrayOfVolume;
extern const soap::PendingType ArrayOfanyType;
extern const soap::PendingType ArrayOfint;
extern const soap::PendingType ArrayOfstring;
extern const soap::PendingType MesoRegiao;

} // namespace tms
