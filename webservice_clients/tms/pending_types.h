// The array types of the data model, which a later description defines, declared by kind and name so that
// the contracts can refer to them meanwhile.
#pragma once

#include "webservice_clients/runtime/type_info.h"

namespace tms {

// Gives the contracts something to refer to for array types whose contents are described
// elsewhere. Each line is a declaration without a value, so including the header creates no
// objects, and a type that is used needs exactly one definition in namespace tms somewhere in the
// program. The extern matters: a const at namespace scope without it would be local to each
// including file. A constexpr contract table can point to such an object but cannot read its
// contents while compiling, since no value is visible here.
extern const soap::PendingType ArrayOfAnexo;
extern const soap::PendingType ArrayOfBlocoCarregamento1;
extern const soap::PendingType ArrayOfBlocoCarregamento2;
extern const soap::PendingType ArrayOfBlocosPedidosCarregamento;
extern const soap::PendingType ArrayOfCIOT;
// The trailing digit keeps apart C++ objects that share a base name and does not reach the item
// name: PaginacaoOfCTepIzbOyUQ uses ArrayOfCTe2 but calls its items "CTe". Writing 1 for 2 still
// compiles, as both are PendingType, yet it refers to another array type.
extern const soap::PendingType ArrayOfCTe1;
extern const soap::PendingType ArrayOfCTe2;
extern const soap::PendingType ArrayOfCTeAnterior;
extern const soap::PendingType ArrayOfCTeAnteriorNota;
extern const soap::PendingType ArrayOfCampoCCe;
extern const soap::PendingType ArrayOfCargaFilhaAguardandoIntegracao;
extern const soap::PendingType ArrayOfCargaPedidoProduto;
extern const soap::PendingType ArrayOfCargaPreCalculoFreteDadosPedido;
extern const soap::PendingType ArrayOfComponenteAdicional;
extern const soap::PendingType ArrayOfContaContabil;
extern const soap::PendingType ArrayOfContainer;
extern const soap::PendingType ArrayOfDadosBancarios;
extern const soap::PendingType ArrayOfDiaSemana;
extern const soap::PendingType ArrayOfDistribuicao;
extern const soap::PendingType ArrayOfDivisaoCapacidadeModeloVeicular;
extern const soap::PendingType ArrayOfDocumento;
extern const soap::PendingType ArrayOfDocumentoAnterior;
extern const soap::PendingType ArrayOfDocumentoAnteriorPapel;
extern const soap::PendingType ArrayOfDocumentosCTe;
extern const soap::PendingType ArrayOfEnvioCancelamentoAverbacaoCTe;
extern const soap::PendingType ArrayOfEnvioCancelamentoCTe;
extern const soap::PendingType ArrayOfEquipamento;
extern const soap::PendingType ArrayOfFaturas;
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
extern const soap::PendingType ArrayOfMotorista3;
extern const soap::PendingType ArrayOfMotoristaContato;
extern const soap::PendingType ArrayOfNFe;
extern const soap::PendingType ArrayOfNotaFiscal1;
extern const soap::PendingType ArrayOfNotaFiscal2;
extern const soap::PendingType ArrayOfNotaFiscal3;
extern const soap::PendingType ArrayOfObservacao1;
extern const soap::PendingType ArrayOfObservacao2;
extern const soap::PendingType ArrayOfOrganizacao;
extern const soap::PendingType ArrayOfOutroDocumento;
// Five arrays share this base name, and the declarations alone do not show how they differ, so
// take the digit from the contract that refers to the array.
extern const soap::PendingType ArrayOfPedido1;
extern const soap::PendingType ArrayOfPedido2;
extern const soap::PendingType ArrayOfPedido3;
extern const soap::PendingType ArrayOfPedido4;
extern const soap::PendingType ArrayOfPedido5;
extern const soap::PendingType ArrayOfPedidoAgrupamento;
extern const soap::PendingType ArrayOfPracaValePedagio;
extern const soap::PendingType ArrayOfProduto1;
extern const soap::PendingType ArrayOfProduto2;
extern const soap::PendingType ArrayOfProdutoDivisaoCapacidade;
extern const soap::PendingType ArrayOfProdutoPerigoso;
extern const soap::PendingType ArrayOfQuantidadeCarga;
extern const soap::PendingType ArrayOfRateioFreteProdutoComponentes;
extern const soap::PendingType ArrayOfRoteirizacao;
extern const soap::PendingType ArrayOfSchedule;
extern const soap::PendingType ArrayOfSeguro;
extern const soap::PendingType ArrayOfStage;
extern const soap::PendingType ArrayOfSubareaCliente;
extern const soap::PendingType ArrayOfTerminalPorto;
extern const soap::PendingType ArrayOfTipoOperacao;
extern const soap::PendingType ArrayOfTransbordo;
// Only digit 1 is declared here; the ArrayOfValePedagio2 used by PaginacaoOfValePedagioVQbIXuKl
// has to come from another header.
extern const soap::PendingType ArrayOfValePedagio1;
extern const soap::PendingType ArrayOfVeiculo1;
extern const soap::PendingType ArrayOfVeiculo2;
extern const soap::PendingType ArrayOfVolume;
// The lower-case endings follow the XML Schema built-in types anyType, int and string. C++
// identifiers are case-sensitive, so the spelling has to stay as it is.
extern const soap::PendingType ArrayOfanyType;
extern const soap::PendingType ArrayOfint;
extern const soap::PendingType ArrayOfstring;

} // namespace tms
