// Declarations of the types that later descriptions define.
#include "webservice_clients/tms/pending_types.h"

namespace tms {

using soap::TypeKind;

// Defines placeholders for array types, giving each a kind and a name but no item type or
// elements. Other tables can therefore refer to these arrays before a full description exists. All
// entries are constant expressions, so they can be used inside other constexpr tables without any
// order of start-up. Where several arrays share one XML name, a digit separates them in code and a
// further argument gives the name without it.
constexpr soap::PendingType ArrayOfAnexo{TypeKind::Array, "ArrayOfAnexo"};
// First case of the two-name form: the second argument repeats the C++ name, the third is the XML
// name. This entry and the next both map to ArrayOfBlocoCarregamento, so that name alone does not
// tell which one is meant.
constexpr soap::PendingType ArrayOfBlocoCarregamento1{TypeKind::Array, "ArrayOfBlocoCarregamento1",
                                                      "ArrayOfBlocoCarregamento"};
// The variant used by the BlocosCarregamento element of BlocosPedidosCarregamento. Using the one
// with digit 1 there would compile as well, but would point to a different type.
constexpr soap::PendingType ArrayOfBlocoCarregamento2{TypeKind::Array, "ArrayOfBlocoCarregamento2",
                                                      "ArrayOfBlocoCarregamento"};
constexpr soap::PendingType ArrayOfBlocosPedidosCarregamento{TypeKind::Array, "ArrayOfBlocosPedidosCarregamento"};
constexpr soap::PendingType ArrayOfCIOT{TypeKind::Array, "ArrayOfCIOT"};
// The digit belongs to the item type's variant, not to a length or a version of the array.
constexpr soap::PendingType ArrayOfCTe1{TypeKind::Array, "ArrayOfCTe1", "ArrayOfCTe"};
constexpr soap::PendingType ArrayOfCTe2{TypeKind::Array, "ArrayOfCTe2", "ArrayOfCTe"};
// No third argument here, because the name has no digit to drop. The entries are sorted by
// character code, which puts CTe1 and CTe2 before CTeAnterior.
constexpr soap::PendingType ArrayOfCTeAnterior{TypeKind::Array, "ArrayOfCTeAnterior"};
constexpr soap::PendingType ArrayOfCTeAnteriorNota{TypeKind::Array, "ArrayOfCTeAnteriorNota"};
constexpr soap::PendingType ArrayOfCampoCCe{TypeKind::Array, "ArrayOfCampoCCe"};
constexpr soap::PendingType ArrayOfCargaFilhaAguardandoIntegracao{TypeKind::Array,
                                                                  "ArrayOfCargaFilhaAguardandoIntegracao"};
constexpr soap::PendingType ArrayOfCargaPedidoProduto{TypeKind::Array, "ArrayOfCargaPedidoProduto"};
constexpr soap::PendingType ArrayOfCargaPreCalculoFreteDadosPedido{TypeKind::Array,
                                                                   "ArrayOfCargaPreCalculoFreteDadosPedido"};
constexpr soap::PendingType ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional"};
constexpr soap::PendingType ArrayOfContaContabil{TypeKind::Array, "ArrayOfContaContabil"};
constexpr soap::PendingType ArrayOfContainer{TypeKind::Array, "ArrayOfContainer"};
constexpr soap::PendingType ArrayOfDadosBancarios{TypeKind::Array, "ArrayOfDadosBancarios"};
constexpr soap::PendingType ArrayOfDiaSemana{TypeKind::Array, "ArrayOfDiaSemana"};
constexpr soap::PendingType ArrayOfDistribuicao{TypeKind::Array, "ArrayOfDistribuicao"};
constexpr soap::PendingType ArrayOfDivisaoCapacidadeModeloVeicular{TypeKind::Array,
                                                                   "ArrayOfDivisaoCapacidadeModeloVeicular"};
constexpr soap::PendingType ArrayOfDocumento{TypeKind::Array, "ArrayOfDocumento"};
constexpr soap::PendingType ArrayOfDocumentoAnterior{TypeKind::Array, "ArrayOfDocumentoAnterior"};
constexpr soap::PendingType ArrayOfDocumentoAnteriorPapel{TypeKind::Array, "ArrayOfDocumentoAnteriorPapel"};
constexpr soap::PendingType ArrayOfDocumentosCTe{TypeKind::Array, "ArrayOfDocumentosCTe"};
constexpr soap::PendingType ArrayOfEnvioCancelamentoAverbacaoCTe{TypeKind::Array,
                                                                 "ArrayOfEnvioCancelamentoAverbacaoCTe"};
constexpr soap::PendingType ArrayOfEnvioCancelamentoCTe{TypeKind::Array, "ArrayOfEnvioCancelamentoCTe"};
constexpr soap::PendingType ArrayOfEquipamento{TypeKind::Array, "ArrayOfEquipamento"};
constexpr soap::PendingType ArrayOfFaturas{TypeKind::Array, "ArrayOfFaturas"};
// Referred to by the product record, which also supplies the item name, since nothing in this
// entry says what an item is called.
constexpr soap::PendingType ArrayOfFiliais{TypeKind::Array, "ArrayOfFiliais"};
constexpr soap::PendingType ArrayOfFreteNegociadoAprovador{TypeKind::Array, "ArrayOfFreteNegociadoAprovador"};
// The item name Lote comes from the ProdutoLotes element of the product, not from this entry.
constexpr soap::PendingType ArrayOfLote{TypeKind::Array, "ArrayOfLote"};
constexpr soap::PendingType ArrayOfModalAereoManuseio{TypeKind::Array, "ArrayOfModalAereoManuseio"};
constexpr soap::PendingType ArrayOfModalAquaviarioBalsa{TypeKind::Array, "ArrayOfModalAquaviarioBalsa"};
constexpr soap::PendingType ArrayOfModalAquaviarioContainer{TypeKind::Array, "ArrayOfModalAquaviarioContainer"};
constexpr soap::PendingType ArrayOfModalAquaviarioContainerDocumento{TypeKind::Array,
                                                                     "ArrayOfModalAquaviarioContainerDocumento"};
constexpr soap::PendingType ArrayOfModalFerroviarioFerrovia{TypeKind::Array, "ArrayOfModalFerroviarioFerrovia"};
constexpr soap::PendingType ArrayOfModalMultimodalContainer{TypeKind::Array, "ArrayOfModalMultimodalContainer"};
constexpr soap::PendingType ArrayOfModalMultimodalContainerDocumento{TypeKind::Array,
                                                                     "ArrayOfModalMultimodalContainerDocumento"};
// Used by the group of persons for ModelosVeiculares.
constexpr soap::PendingType ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular"};
// Three variants share the XML name ArrayOfMotorista. A reference has to pick the right digit, as
// the compiler accepts any of them.
constexpr soap::PendingType ArrayOfMotorista1{TypeKind::Array, "ArrayOfMotorista1", "ArrayOfMotorista"};
constexpr soap::PendingType ArrayOfMotorista2{TypeKind::Array, "ArrayOfMotorista2", "ArrayOfMotorista"};
constexpr soap::PendingType ArrayOfMotorista3{TypeKind::Array, "ArrayOfMotorista3", "ArrayOfMotorista"};
constexpr soap::PendingType ArrayOfMotoristaContato{TypeKind::Array, "ArrayOfMotoristaContato"};
constexpr soap::PendingType ArrayOfNFe{TypeKind::Array, "ArrayOfNFe"};
constexpr soap::PendingType ArrayOfNotaFiscal1{TypeKind::Array, "ArrayOfNotaFiscal1", "ArrayOfNotaFiscal"};
// The invoice list operations of INFe that take full records use this variant, among them
// IntegrarDadosNotasFiscais and InformarDadosContabeisNotaFiscal. Changing its name affects all of
// them at once.
constexpr soap::PendingType ArrayOfNotaFiscal2{TypeKind::Array, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal"};
constexpr soap::PendingType ArrayOfNotaFiscal3{TypeKind::Array, "ArrayOfNotaFiscal3", "ArrayOfNotaFiscal"};
constexpr soap::PendingType ArrayOfObservacao1{TypeKind::Array, "ArrayOfObservacao1", "ArrayOfObservacao"};
constexpr soap::PendingType ArrayOfObservacao2{TypeKind::Array, "ArrayOfObservacao2", "ArrayOfObservacao"};
// The product element that uses this array is called Organizacao, in the singular, although it
// holds a list.
constexpr soap::PendingType ArrayOfOrganizacao{TypeKind::Array, "ArrayOfOrganizacao"};
constexpr soap::PendingType ArrayOfOutroDocumento{TypeKind::Array, "ArrayOfOutroDocumento"};
// Five variants follow, all with the XML name ArrayOfPedido. A further one would need its own
// digit in the first two places and the same third argument.
constexpr soap::PendingType ArrayOfPedido1{TypeKind::Array, "ArrayOfPedido1", "ArrayOfPedido"};
constexpr soap::PendingType ArrayOfPedido2{TypeKind::Array, "ArrayOfPedido2", "ArrayOfPedido"};
constexpr soap::PendingType ArrayOfPedido3{TypeKind::Array, "ArrayOfPedido3", "ArrayOfPedido"};
constexpr soap::PendingType ArrayOfPedido4{TypeKind::Array, "ArrayOfPedido4", "ArrayOfPedido"};
constexpr soap::PendingType ArrayOfPedido5{TypeKind::Array, "ArrayOfPedido5", "ArrayOfPedido"};
constexpr soap::PendingType ArrayOfPedidoAgrupamento{TypeKind::Array, "ArrayOfPedidoAgrupamento"};
constexpr soap::PendingType ArrayOfPracaValePedagio{TypeKind::Array, "ArrayOfPracaValePedagio"};
constexpr soap::PendingType ArrayOfProduto1{TypeKind::Array, "ArrayOfProduto1", "ArrayOfProduto"};
constexpr soap::PendingType ArrayOfProduto2{TypeKind::Array, "ArrayOfProduto2", "ArrayOfProduto"};
// Used by the product element ProdutoDivisoesCapacidade; the plural in that element name does not
// occur in the array or item name.
constexpr soap::PendingType ArrayOfProdutoDivisaoCapacidade{TypeKind::Array, "ArrayOfProdutoDivisaoCapacidade"};
constexpr soap::PendingType ArrayOfProdutoPerigoso{TypeKind::Array, "ArrayOfProdutoPerigoso"};
constexpr soap::PendingType ArrayOfQuantidadeCarga{TypeKind::Array, "ArrayOfQuantidadeCarga"};
// Holds the component breakdown of RateioFreteProduto.
constexpr soap::PendingType ArrayOfRateioFreteProdutoComponentes{TypeKind::Array,
                                                                 "ArrayOfRateioFreteProdutoComponentes"};
constexpr soap::PendingType ArrayOfRoteirizacao{TypeKind::Array, "ArrayOfRoteirizacao"};
constexpr soap::PendingType ArrayOfSchedule{TypeKind::Array, "ArrayOfSchedule"};
constexpr soap::PendingType ArrayOfSeguro{TypeKind::Array, "ArrayOfSeguro"};
constexpr soap::PendingType ArrayOfStage{TypeKind::Array, "ArrayOfStage"};
constexpr soap::PendingType ArrayOfSubareaCliente{TypeKind::Array, "ArrayOfSubareaCliente"};
constexpr soap::PendingType ArrayOfTerminalPorto{TypeKind::Array, "ArrayOfTerminalPorto"};
// Used by the group of persons, with TipoOperacao as the item name.
constexpr soap::PendingType ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao"};
constexpr soap::PendingType ArrayOfTransbordo{TypeKind::Array, "ArrayOfTransbordo"};
// Keeps its digit and its separate XML name although no second variant stands in this list, so the
// rule for numbered names holds here too.
constexpr soap::PendingType ArrayOfValePedagio1{TypeKind::Array, "ArrayOfValePedagio1", "ArrayOfValePedagio"};
constexpr soap::PendingType ArrayOfVeiculo1{TypeKind::Array, "ArrayOfVeiculo1", "ArrayOfVeiculo"};
constexpr soap::PendingType ArrayOfVeiculo2{TypeKind::Array, "ArrayOfVeiculo2", "ArrayOfVeiculo"};
constexpr soap::PendingType ArrayOfVolume{TypeKind::Array, "ArrayOfVolume"};
// The last three entries hold simple or untyped values, not records. They come last because
// lower-case letters sort after capitals.
constexpr soap::PendingType ArrayOfanyType{TypeKind::Array, "ArrayOfanyType"};
constexpr soap::PendingType ArrayOfint{TypeKind::Array, "ArrayOfint"};
// Carries the load numbers of BuscarNotasPorNumeroCarga and both the seal and key lists of
// EnvioNFeColeta, so the type says nothing about what the strings mean.
constexpr soap::PendingType ArrayOfstring{TypeKind::Array, "ArrayOfstring"};

} // namespace tms
