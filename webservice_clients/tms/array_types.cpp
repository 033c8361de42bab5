// The array types of the data model with their item types.
#include "webservice_clients/tms/arrays.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace xs = soap::xs;

// Namespace Dominio.ObjetosDeValor
constexpr soap::ArrayType ArrayOfMotorista1{kCargasUnit, "ArrayOfMotorista1", Motorista1, "ArrayOfMotorista"};

// Namespace Dominio.ObjetosDeValor.CTe
constexpr soap::ArrayType ArrayOfObservacao1{kCargasUnit, "ArrayOfObservacao1", Observacao1, "ArrayOfObservacao"};

// Namespace Dominio.ObjetosDeValor.Embarcador.CTe
constexpr soap::ArrayType ArrayOfCTe1{kCargasUnit, "ArrayOfCTe1", CTe1, "ArrayOfCTe"};
// The initializers give the unit, the array's own name, the item type and, where the own name
// carries a number, the schema name without it. The unit follows the rows of kTypes below:
// kCargasUnit where the row includes kCargas, otherwise the unit of the one service that carries
// the array. This row holds kCTe alone, hence kCTeUnit; a changed row can therefore call for a
// changed unit.
constexpr soap::ArrayType ArrayOfDadosAverbacao{kCTeUnit, "ArrayOfDadosAverbacao", DadosAverbacao};
// One object serves both the Cargas and the CTe service, although the unit names just one of them.
// Registration matches types by address, so a second definition made for CTe would not be
// recognised as this type.
constexpr soap::ArrayType ArrayOfDocumentoAnterior{kCargasUnit, "ArrayOfDocumentoAnterior", DocumentoAnterior};
// The constant, the name string and the item are given separately, and nothing checks them against
// each other. A neighbour's item, such as DocumentoAnterior, would compile here as well and
// describe the wrong elements.
constexpr soap::ArrayType ArrayOfDocumentoAnteriorPapel{kCargasUnit, "ArrayOfDocumentoAnteriorPapel",
                                                        DocumentoAnteriorPapel};
// constexpr makes the compiler build the array from the item's address alone, without reading the
// item, which is defined in another source file. No order of static initialization between the
// files matters.
constexpr soap::ArrayType ArrayOfModalAereoManuseio{kCargasUnit, "ArrayOfModalAereoManuseio", ModalAereoManuseio};
constexpr soap::ArrayType ArrayOfModalAquaviarioBalsa{kCargasUnit, "ArrayOfModalAquaviarioBalsa", ModalAquaviarioBalsa};
constexpr soap::ArrayType ArrayOfModalAquaviarioContainer{kCargasUnit, "ArrayOfModalAquaviarioContainer",
                                                          ModalAquaviarioContainer};
// The item is the document contract of the waterway container; the multimodal container has a
// document contract and an array of its own further down. The two arrays are not interchangeable,
// even though both go to the same services and the same namespace.
constexpr soap::ArrayType ArrayOfModalAquaviarioContainerDocumento{
    kCargasUnit, "ArrayOfModalAquaviarioContainerDocumento", ModalAquaviarioContainerDocumento};
constexpr soap::ArrayType ArrayOfModalFerroviarioFerrovia{kCargasUnit, "ArrayOfModalFerroviarioFerrovia",
                                                          ModalFerroviarioFerrovia};
// Distinct from ArrayOfModalAquaviarioContainer: the whole schema name differs, so neither array
// needs a number or a fourth argument.
constexpr soap::ArrayType ArrayOfModalMultimodalContainer{kCargasUnit, "ArrayOfModalMultimodalContainer",
                                                          ModalMultimodalContainer};
constexpr soap::ArrayType ArrayOfModalMultimodalContainerDocumento{
    kCargasUnit, "ArrayOfModalMultimodalContainerDocumento", ModalMultimodalContainerDocumento};
constexpr soap::ArrayType ArrayOfNFe{kCargasUnit, "ArrayOfNFe", NFe};
// Three arrays have the schema name ArrayOfNotaFiscal. The numbers keep the C++ constants and the
// own names apart, while on the wire the namespace tells them apart: ns::EmbarcadorCTe for this
// one, ns::EmbarcadorNFe for 2 and ns::WebServiceCarga for 3. The Cargas service carries all three
// at once.
constexpr soap::ArrayType ArrayOfNotaFiscal1{kCargasUnit, "ArrayOfNotaFiscal1", NotaFiscal1, "ArrayOfNotaFiscal"};
// Shares its schema name with ArrayOfObservacao1, and both go to the Cargas and CTe services. The
// pair differs in namespace, ns::CTe for 1 and ns::EmbarcadorCTe for 2, so exchanging the two in a
// contract changes the XML namespace of the items' type.
constexpr soap::ArrayType ArrayOfObservacao2{kCargasUnit, "ArrayOfObservacao2", Observacao2, "ArrayOfObservacao"};
constexpr soap::ArrayType ArrayOfOutroDocumento{kCargasUnit, "ArrayOfOutroDocumento", OutroDocumento};
constexpr soap::ArrayType ArrayOfProdutoPerigoso{kCargasUnit, "ArrayOfProdutoPerigoso", ProdutoPerigoso};
constexpr soap::ArrayType ArrayOfQuantidadeCarga{kCargasUnit, "ArrayOfQuantidadeCarga", QuantidadeCarga};
constexpr soap::ArrayType ArrayOfSeguro{kCargasUnit, "ArrayOfSeguro", Seguro};
// XML names are case-sensitive, so the spelling Cte is part of the type's name and differs from
// the CTe of the neighbouring arrays. Making it uniform would name another type.
constexpr soap::ArrayType ArrayOfTokenCte{kCTeUnit, "ArrayOfTokenCte", TokenCte};

// Namespace Dominio.ObjetosDeValor.Embarcador.Carga
constexpr soap::ArrayType ArrayOfAnexo{kCargasUnit, "ArrayOfAnexo", Anexo};
// The schema name returns as ArrayOfBlocoCarregamento2 in the MontagemCarga namespace. The Cargas
// service alone carries both, so a contract there has to refer to the right constant, not just to
// the right schema name.
constexpr soap::ArrayType ArrayOfBlocoCarregamento1{kCargasUnit, "ArrayOfBlocoCarregamento1", BlocoCarregamento1,
                                                    "ArrayOfBlocoCarregamento"};
constexpr soap::ArrayType ArrayOfCargaPedidoProduto{kCargasUnit, "ArrayOfCargaPedidoProduto", CargaPedidoProduto};
// The item has a number but the array has none, because a single array of this schema name exists
// in the table. The number of an item does not spread to its array: the item name used for a
// parameter is read from the item's XsdName(), not cut out of the string given here.
constexpr soap::ArrayType ArrayOfCarregamento{kCargasUnit, "ArrayOfCarregamento", Carregamento1};
// Goes to the Cargas, NFe and CTe services but not to MDFe, which is why its row lists three flags
// instead of kAll.
constexpr soap::ArrayType ArrayOfContainer{kCargasUnit, "ArrayOfContainer", Container};
constexpr soap::ArrayType ArrayOfDistribuicao{kCargasUnit, "ArrayOfDistribuicao", Distribuicao};
// The row uses kAll even though the unit is kCargasUnit: the unit does not limit which services
// register the type. Only the carriers in the row decide that.
constexpr soap::ArrayType ArrayOfDivisaoCapacidadeModeloVeicular{kCargasUnit, "ArrayOfDivisaoCapacidadeModeloVeicular",
                                                                 DivisaoCapacidadeModeloVeicular};
constexpr soap::ArrayType ArrayOfEDINotfis{kCargasUnit, "ArrayOfEDINotfis", EDINotfis};
constexpr soap::ArrayType ArrayOfFreteNegociadoAprovador{kCargasUnit, "ArrayOfFreteNegociadoAprovador",
                                                         FreteNegociadoAprovador};
constexpr soap::ArrayType ArrayOfModeloVeicular{kCargasUnit, "ArrayOfModeloVeicular", ModeloVeicular};
// The second of three arrays with the schema name ArrayOfMotorista, and the one with the widest
// reach, as its row has kAll. ArrayOfMotorista1 goes to Cargas and CTe, ArrayOfMotorista3 to
// Cargas alone, so the NFe service registers just this one while Cargas registers all three.
constexpr soap::ArrayType ArrayOfMotorista2{kCargasUnit, "ArrayOfMotorista2", Motorista2, "ArrayOfMotorista"};
constexpr soap::ArrayType ArrayOfMotoristaContato{kCargasUnit, "ArrayOfMotoristaContato", MotoristaContato};
constexpr soap::ArrayType ArrayOfSchedule{kCargasUnit, "ArrayOfSchedule", Schedule};
// Has the namespace of the cargo types, yet its row holds kMDFe alone. Namespace and carriers are
// independent, so neither can be inferred from the group in which an array stands.
constexpr soap::ArrayType ArrayOfTerminalPorto{kMDFeUnit, "ArrayOfTerminalPorto", TerminalPorto};
// Carried by Cargas alone, unlike ArrayOfTipoOperacao on the next line, whose row has kAll. Using
// this array in a contract of another service needs the matching flag added to its row first, and
// to the row of its item type.
constexpr soap::ArrayType ArrayOfTipoCargaEmbarcador{kCargasUnit, "ArrayOfTipoCargaEmbarcador", TipoCargaEmbarcador};
constexpr soap::ArrayType ArrayOfTipoOperacao{kCargasUnit, "ArrayOfTipoOperacao", TipoOperacao};
// Used by Cargas and NFe. A row with several flags is registered once for each of those services,
// each time in the same namespace.
constexpr soap::ArrayType ArrayOfTransbordo{kCargasUnit, "ArrayOfTransbordo", Transbordo};

// Namespace Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
constexpr soap::ArrayType ArrayOfBlocoCarregamento2{kCargasUnit, "ArrayOfBlocoCarregamento2", BlocoCarregamento2,
                                                    "ArrayOfBlocoCarregamento"};

// Namespace Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
constexpr soap::ArrayType ArrayOfContaContabil{kCargasUnit, "ArrayOfContaContabil", ContaContabil};

// Namespace Dominio.ObjetosDeValor.Embarcador.Documentos
constexpr soap::ArrayType ArrayOfDocumentacao{kCargasUnit, "ArrayOfDocumentacao", Documentacao};
// The item contract has a single element, Protocolo, of type xs::Long. ArrayOfProtocolos2 has the
// same schema name but lies in ns::WebServiceCarga and has its own item contract.
constexpr soap::ArrayType ArrayOfProtocolos1{kCargasUnit, "ArrayOfProtocolos1", Protocolos1, "ArrayOfProtocolos"};

// Namespace Dominio.ObjetosDeValor.Embarcador.Enumeradores
constexpr soap::ArrayType ArrayOfDiaSemana{kCargasUnit, "ArrayOfDiaSemana", DiaSemana};

// Namespace Dominio.ObjetosDeValor.Embarcador.Frete
constexpr soap::ArrayType ArrayOfComponenteAdicional{kCargasUnit, "ArrayOfComponenteAdicional", ComponenteAdicional};

// Namespace Dominio.ObjetosDeValor.Embarcador.Frota
constexpr soap::ArrayType ArrayOfEquipamento{kCargasUnit, "ArrayOfEquipamento", Equipamento};
// This is the fleet's vehicle with kAll in its row; ArrayOfVeiculo2 is the REST namespace's
// vehicle and goes to Cargas alone. A contract shared by several services can therefore refer to
// this one but not to the other.
constexpr soap::ArrayType ArrayOfVeiculo1{kCargasUnit, "ArrayOfVeiculo1", Veiculo1, "ArrayOfVeiculo"};

// Namespace Dominio.ObjetosDeValor.Embarcador.Logistica
constexpr soap::ArrayType ArrayOfSubareaCliente{kCargasUnit, "ArrayOfSubareaCliente", SubareaCliente};

// Namespace Dominio.ObjetosDeValor.Embarcador.NFe
constexpr soap::ArrayType ArrayOfCanhoto{kNFeUnit, "ArrayOfCanhoto", Canhoto};
constexpr soap::ArrayType ArrayOfCanhotoAvulso{kNFeUnit, "ArrayOfCanhotoAvulso", CanhotoAvulso};
// The arrays before it in this group belong to NFe alone and take kNFeUnit. Lote is carried by
// Cargas as well, and that alone moves it to kCargasUnit.
constexpr soap::ArrayType ArrayOfLote{kCargasUnit, "ArrayOfLote", Lote};
// Goes to the same two services as ArrayOfNotaFiscal3, Cargas and NFe. Both of those services
// register two arrays called ArrayOfNotaFiscal, or more, so a lookup by schema name without the
// namespace would be ambiguous.
constexpr soap::ArrayType ArrayOfNotaFiscal2{kCargasUnit, "ArrayOfNotaFiscal2", NotaFiscal2, "ArrayOfNotaFiscal"};
// Back to kNFeUnit, since the row holds kNFe alone. The schema name is unique in the table, so the
// array needs no number despite its likeness to ArrayOfNotaFiscal.
constexpr soap::ArrayType ArrayOfNotaFiscalChave{kNFeUnit, "ArrayOfNotaFiscalChave", NotaFiscalChave};
constexpr soap::ArrayType ArrayOfTokenNF{kNFeUnit, "ArrayOfTokenNF", TokenNF};
constexpr soap::ArrayType ArrayOfVolume{kCargasUnit, "ArrayOfVolume", Volume};

// Namespace Dominio.ObjetosDeValor.Embarcador.Pedido
constexpr soap::ArrayType ArrayOfBlocosPedidosCarregamento{kCargasUnit, "ArrayOfBlocosPedidosCarregamento",
                                                           BlocosPedidosCarregamento};
// Carried by Cargas and NFe, whereas ArrayOfProduto2 in the EncaixeRetira namespace goes to Cargas
// alone. The NFe service thus knows one ArrayOfProduto, and the Cargas service two.
constexpr soap::ArrayType ArrayOfProduto1{kCargasUnit, "ArrayOfProduto1", Produto1, "ArrayOfProduto"};
constexpr soap::ArrayType ArrayOfProdutoDivisaoCapacidade{kCargasUnit, "ArrayOfProdutoDivisaoCapacidade",
                                                          ProdutoDivisaoCapacidade};
constexpr soap::ArrayType ArrayOfRateioFreteProduto{kCargasUnit, "ArrayOfRateioFreteProduto", RateioFreteProduto};
// The plural belongs to the item's own name: the schema name of an array is ArrayOf followed by
// the item's name as it stands, not by a singular made from it.
constexpr soap::ArrayType ArrayOfRateioFreteProdutoComponentes{kCargasUnit, "ArrayOfRateioFreteProdutoComponentes",
                                                               RateioFreteProdutoComponentes};

// Namespace Dominio.ObjetosDeValor.Embarcador.Pessoas
constexpr soap::ArrayType ArrayOfDadosBancarios{kCargasUnit, "ArrayOfDadosBancarios", DadosBancarios};

// Namespace Dominio.ObjetosDeValor.MDFe
constexpr soap::ArrayType ArrayOfCIOT{kMDFeUnit, "ArrayOfCIOT", CIOT};
// Goes to MDFe alone and ArrayOfValePedagio2 to Cargas alone, so no service registers both. They
// still need numbers, because both constants live in the C++ namespace tms.
constexpr soap::ArrayType ArrayOfValePedagio1{kMDFeUnit, "ArrayOfValePedagio1", ValePedagio1, "ArrayOfValePedagio"};

// Namespace Dominio.ObjetosDeValor.WebService.CTe
constexpr soap::ArrayType ArrayOfCampoCCe{kCTeUnit, "ArrayOfCampoCCe", CampoCCe};
// Repeats the schema name of ArrayOfCTe1 for the same two services, Cargas and CTe. The first lies
// in ns::EmbarcadorCTe and this one in ns::WebServiceCTe, with a different item contract.
constexpr soap::ArrayType ArrayOfCTe2{kCargasUnit, "ArrayOfCTe2", CTe2, "ArrayOfCTe"};
constexpr soap::ArrayType ArrayOfCTeAnterior{kCargasUnit, "ArrayOfCTeAnterior", CTeAnterior};
// A separate array from ArrayOfCTeAnterior, with its own item. Both rows hold kCargas | kCTe,
// hence kCargasUnit in a group where kCTeUnit prevails.
constexpr soap::ArrayType ArrayOfCTeAnteriorNota{kCargasUnit, "ArrayOfCTeAnteriorNota", CTeAnteriorNota};
constexpr soap::ArrayType ArrayOfCTeAverbacao{kCTeUnit, "ArrayOfCTeAverbacao", CTeAverbacao};
// The item is the second contract of its name, but no other array of that name is defined here, so
// the array itself has neither a number nor a fourth argument.
constexpr soap::ArrayType ArrayOfCTeComplementar{kCTeUnit, "ArrayOfCTeComplementar", CTeComplementar2};
constexpr soap::ArrayType ArrayOfCTeFatura{kCTeUnit, "ArrayOfCTeFatura", CTeFatura};
constexpr soap::ArrayType ArrayOfDocumentosCTe{kCargasUnit, "ArrayOfDocumentosCTe", DocumentosCTe};
// Faturas is the name of one item, so this is an array of Faturas objects and not a second form of
// ArrayOfCTeFatura, which has a different item.
constexpr soap::ArrayType ArrayOfFaturas{kCTeUnit, "ArrayOfFaturas", Faturas};
constexpr soap::ArrayType ArrayOfSituacaoCTe{kCTeUnit, "ArrayOfSituacaoCTe", SituacaoCTe};
constexpr soap::ArrayType ArrayOfTitulo{kCTeUnit, "ArrayOfTitulo", Titulo};

// Namespace Dominio.ObjetosDeValor.WebService.Carga
constexpr soap::ArrayType ArrayOfCarga{kCargasUnit, "ArrayOfCarga", Carga1};
// The grouped cargo and the child cargo on the following lines have separate item contracts
// although their names differ in one word. Both go to the Cargas service alone.
constexpr soap::ArrayType ArrayOfCargaAgrupadaAguardandoIntegracao{
    kCargasUnit, "ArrayOfCargaAgrupadaAguardandoIntegracao", CargaAgrupadaAguardandoIntegracao};
constexpr soap::ArrayType ArrayOfCargaFilhaAguardandoIntegracao{kCargasUnit, "ArrayOfCargaFilhaAguardandoIntegracao",
                                                                CargaFilhaAguardandoIntegracao};
constexpr soap::ArrayType ArrayOfCargaIntegracao{kCargasUnit, "ArrayOfCargaIntegracao", CargaIntegracao};
constexpr soap::ArrayType ArrayOfCargaPreCalculoFreteDadosPedido{kCargasUnit, "ArrayOfCargaPreCalculoFreteDadosPedido",
                                                                 CargaPreCalculoFreteDadosPedido};
constexpr soap::ArrayType ArrayOfCargaSituacao{kCargasUnit, "ArrayOfCargaSituacao", CargaSituacao};
// The last of the three arrays called ArrayOfNotaFiscal. Its row adds kNFe, which most rows of
// this group lack.
constexpr soap::ArrayType ArrayOfNotaFiscal3{kCargasUnit, "ArrayOfNotaFiscal3", NotaFiscal3, "ArrayOfNotaFiscal"};
// Five arrays have the schema name ArrayOfPedido, each in its own namespace. Numbers 1, 2, 3 and 5
// go to Cargas and number 4 to CTe, so the Cargas service has to tell four of them apart by
// namespace.
constexpr soap::ArrayType ArrayOfPedido1{kCargasUnit, "ArrayOfPedido1", Pedido1, "ArrayOfPedido"};
constexpr soap::ArrayType ArrayOfPostagemCorreios{kCargasUnit, "ArrayOfPostagemCorreios", PostagemCorreios};
constexpr soap::ArrayType ArrayOfPracaValePedagio{kCargasUnit, "ArrayOfPracaValePedagio", PracaValePedagio};
// Carried by Cargas and NFe, while ArrayOfProtocolos1 is carried by Cargas alone. In the NFe
// service this is therefore the one array called ArrayOfProtocolos.
constexpr soap::ArrayType ArrayOfProtocolos2{kCargasUnit, "ArrayOfProtocolos2", Protocolos2, "ArrayOfProtocolos"};
constexpr soap::ArrayType ArrayOfValePedagio2{kCargasUnit, "ArrayOfValePedagio2", ValePedagio2, "ArrayOfValePedagio"};

// Namespace Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
constexpr soap::ArrayType ArrayOfPedidoAgrupamento{kCargasUnit, "ArrayOfPedidoAgrupamento", PedidoAgrupamento};
constexpr soap::ArrayType ArrayOfRoteirizacao{kCargasUnit, "ArrayOfRoteirizacao", Roteirizacao};

// Namespace Dominio.ObjetosDeValor.WebService.Carga.Resumo
constexpr soap::ArrayType ArrayOfDocumento{kCargasUnit, "ArrayOfDocumento", Documento};
constexpr soap::ArrayType ArrayOfPedido2{kCargasUnit, "ArrayOfPedido2", Pedido2, "ArrayOfPedido"};

// Namespace Dominio.ObjetosDeValor.WebService.CargaCancelamento
constexpr soap::ArrayType ArrayOfCargaCancelamento{kCargasUnit, "ArrayOfCargaCancelamento", CargaCancelamento2};
// Kept apart from ArrayOfEnvioCancelamentoCTe below: the item here is the cancellation sent for
// the endorsement, there the one for the CTe itself.
constexpr soap::ArrayType ArrayOfEnvioCancelamentoAverbacaoCTe{kCargasUnit, "ArrayOfEnvioCancelamentoAverbacaoCTe",
                                                               EnvioCancelamentoAverbacaoCTe};
constexpr soap::ArrayType ArrayOfEnvioCancelamentoCTe{kCargasUnit, "ArrayOfEnvioCancelamentoCTe", EnvioCancelamentoCTe};

// Namespace Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
constexpr soap::ArrayType ArrayOfPedido3{kCargasUnit, "ArrayOfPedido3", Pedido3, "ArrayOfPedido"};
constexpr soap::ArrayType ArrayOfProduto2{kCargasUnit, "ArrayOfProduto2", Produto2, "ArrayOfProduto"};

// Namespace Dominio.ObjetosDeValor.WebService.GestaoPatio
constexpr soap::ArrayType ArrayOfAtualizacaoStatusEtapa{kCargasUnit, "ArrayOfAtualizacaoStatusEtapa",
                                                        AtualizacaoStatusEtapa};

// Namespace Dominio.ObjetosDeValor.WebService.MDFe
constexpr soap::ArrayType ArrayOfMDFe{kMDFeUnit, "ArrayOfMDFe", MDFe};

// Namespace Dominio.ObjetosDeValor.WebService.NFe
constexpr soap::ArrayType ArrayOfDadosNotaFiscal{kNFeUnit, "ArrayOfDadosNotaFiscal", DadosNotaFiscal};

// Namespace Dominio.ObjetosDeValor.WebService.Ocorrencia
constexpr soap::ArrayType ArrayOfPedido4{kCTeUnit, "ArrayOfPedido4", Pedido4, "ArrayOfPedido"};

// Namespace Dominio.ObjetosDeValor.WebService.Pedido
constexpr soap::ArrayType ArrayOfFiliais{kCargasUnit, "ArrayOfFiliais", Filiais};
constexpr soap::ArrayType ArrayOfOrganizacao{kCargasUnit, "ArrayOfOrganizacao", Organizacao};
// Carried by Cargas alone, although the two arrays above it in the same namespace go to NFe as
// well.
constexpr soap::ArrayType ArrayOfRetornoAlteracaoPedido{kCargasUnit, "ArrayOfRetornoAlteracaoPedido",
                                                        RetornoAlteracaoPedido};

// Namespace Dominio.ObjetosDeValor.WebService.Rest
constexpr soap::ArrayType ArrayOfMotorista3{kCargasUnit, "ArrayOfMotorista3", Motorista3, "ArrayOfMotorista"};
constexpr soap::ArrayType ArrayOfVeiculo2{kCargasUnit, "ArrayOfVeiculo2", Veiculo2, "ArrayOfVeiculo"};

// Namespace Dominio.ObjetosDeValor.WebService.Rest.Unilever
constexpr soap::ArrayType ArrayOfPedido5{kCargasUnit, "ArrayOfPedido5", Pedido5, "ArrayOfPedido"};
constexpr soap::ArrayType ArrayOfStage{kCargasUnit, "ArrayOfStage", Stage};

// Serialization arrays
constexpr soap::ArrayType ArrayOfanyType{kCargasUnit, "ArrayOfanyType", xs::AnyType};
// The lower-case letter comes from the XML Schema type name int and has to stay, as the array's
// name is case-sensitive. The row leaves out kNFe, so the NFe service does not register this
// array, while it does register ArrayOfstring.
constexpr soap::ArrayType ArrayOfint{kCargasUnit, "ArrayOfint", xs::Int};
constexpr soap::ArrayType ArrayOfstring{kCargasUnit, "ArrayOfstring", xs::String};

namespace {
// Each row pairs an array with its namespace and the services that carry it. ServiceTypes keeps a
// row when its carriers share a bit with the service: for kNFe the ArrayOfint row, kCargas | kCTe
// | kMDFe, gives 0 and is skipped, while ArrayOfLote, kCargas | kNFe, is kept. Row order becomes
// registration order. An array without a row has no namespace at registration and is not
// registered as a type, so a new definition above needs its row here.
constexpr DataModelType kTypes[] = {
    {&ArrayOfMotorista1, ns::ObjetosDeValor, kCargas | kCTe},
    {&ArrayOfObservacao1, ns::CTe, kCargas | kCTe},
    {&ArrayOfCTe1, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfDadosAverbacao, ns::EmbarcadorCTe, kCTe},
    {&ArrayOfDocumentoAnterior, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfDocumentoAnteriorPapel, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalAereoManuseio, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalAquaviarioBalsa, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalAquaviarioContainer, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalAquaviarioContainerDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalFerroviarioFerrovia, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalMultimodalContainer, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfModalMultimodalContainerDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfNFe, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfNotaFiscal1, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfObservacao2, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfOutroDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfProdutoPerigoso, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfQuantidadeCarga, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfSeguro, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ArrayOfTokenCte, ns::EmbarcadorCTe, kCTe},
    {&ArrayOfAnexo, ns::EmbarcadorCarga, kAll},
    {&ArrayOfBlocoCarregamento1, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfCargaPedidoProduto, ns::EmbarcadorCarga, kCargas | kNFe},
    {&ArrayOfCarregamento, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfContainer, ns::EmbarcadorCarga, kCargas | kNFe | kCTe},
    {&ArrayOfDistribuicao, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfDivisaoCapacidadeModeloVeicular, ns::EmbarcadorCarga, kAll},
    {&ArrayOfEDINotfis, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfFreteNegociadoAprovador, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfModeloVeicular, ns::EmbarcadorCarga, kAll},
    {&ArrayOfMotorista2, ns::EmbarcadorCarga, kAll},
    {&ArrayOfMotoristaContato, ns::EmbarcadorCarga, kAll},
    {&ArrayOfSchedule, ns::EmbarcadorCarga, kAll},
    {&ArrayOfTerminalPorto, ns::EmbarcadorCarga, kMDFe},
    {&ArrayOfTipoCargaEmbarcador, ns::EmbarcadorCarga, kCargas},
    {&ArrayOfTipoOperacao, ns::EmbarcadorCarga, kAll},
    {&ArrayOfTransbordo, ns::EmbarcadorCarga, kCargas | kNFe},
    {&ArrayOfBlocoCarregamento2, ns::EmbarcadorCargaMontagemCarga, kCargas},
    {&ArrayOfContaContabil, ns::EmbarcadorConfiguracaoContabil, kCargas | kCTe},
    {&ArrayOfDocumentacao, ns::EmbarcadorDocumentos, kCargas},
    {&ArrayOfProtocolos1, ns::EmbarcadorDocumentos, kCargas},
    {&ArrayOfDiaSemana, ns::EmbarcadorEnumeradores, kCargas},
    {&ArrayOfComponenteAdicional, ns::EmbarcadorFrete, kCargas | kNFe | kCTe},
    {&ArrayOfEquipamento, ns::EmbarcadorFrota, kAll},
    {&ArrayOfVeiculo1, ns::EmbarcadorFrota, kAll},
    {&ArrayOfSubareaCliente, ns::EmbarcadorLogistica, kCargas},
    {&ArrayOfCanhoto, ns::EmbarcadorNFe, kNFe},
    {&ArrayOfCanhotoAvulso, ns::EmbarcadorNFe, kNFe},
    {&ArrayOfLote, ns::EmbarcadorNFe, kCargas | kNFe},
    {&ArrayOfNotaFiscal2, ns::EmbarcadorNFe, kCargas | kNFe},
    {&ArrayOfNotaFiscalChave, ns::EmbarcadorNFe, kNFe},
    {&ArrayOfTokenNF, ns::EmbarcadorNFe, kNFe},
    {&ArrayOfVolume, ns::EmbarcadorNFe, kCargas | kNFe},
    {&ArrayOfBlocosPedidosCarregamento, ns::EmbarcadorPedido, kCargas},
    {&ArrayOfProduto1, ns::EmbarcadorPedido, kCargas | kNFe},
    {&ArrayOfProdutoDivisaoCapacidade, ns::EmbarcadorPedido, kCargas | kNFe},
    {&ArrayOfRateioFreteProduto, ns::EmbarcadorPedido, kCargas},
    {&ArrayOfRateioFreteProdutoComponentes, ns::EmbarcadorPedido, kCargas},
    {&ArrayOfDadosBancarios, ns::EmbarcadorPessoas, kAll},
    {&ArrayOfCIOT, ns::MDFe, kMDFe},
    {&ArrayOfValePedagio1, ns::MDFe, kMDFe},
    {&ArrayOfCampoCCe, ns::WebServiceCTe, kCTe},
    {&ArrayOfCTe2, ns::WebServiceCTe, kCargas | kCTe},
    {&ArrayOfCTeAnterior, ns::WebServiceCTe, kCargas | kCTe},
    {&ArrayOfCTeAnteriorNota, ns::WebServiceCTe, kCargas | kCTe},
    {&ArrayOfCTeAverbacao, ns::WebServiceCTe, kCTe},
    {&ArrayOfCTeComplementar, ns::WebServiceCTe, kCTe},
    {&ArrayOfCTeFatura, ns::WebServiceCTe, kCTe},
    {&ArrayOfDocumentosCTe, ns::WebServiceCTe, kCargas | kCTe},
    {&ArrayOfFaturas, ns::WebServiceCTe, kCTe},
    {&ArrayOfSituacaoCTe, ns::WebServiceCTe, kCTe},
    {&ArrayOfTitulo, ns::WebServiceCTe, kCTe},
    {&ArrayOfCarga, ns::WebServiceCarga, kCargas},
    {&ArrayOfCargaAgrupadaAguardandoIntegracao, ns::WebServiceCarga, kCargas},
    {&ArrayOfCargaFilhaAguardandoIntegracao, ns::WebServiceCarga, kCargas},
    {&ArrayOfCargaIntegracao, ns::WebServiceCarga, kCargas},
    {&ArrayOfCargaPreCalculoFreteDadosPedido, ns::WebServiceCarga, kCargas},
    {&ArrayOfCargaSituacao, ns::WebServiceCarga, kCargas},
    {&ArrayOfNotaFiscal3, ns::WebServiceCarga, kCargas | kNFe},
    {&ArrayOfPedido1, ns::WebServiceCarga, kCargas},
    {&ArrayOfPostagemCorreios, ns::WebServiceCarga, kCargas},
    {&ArrayOfPracaValePedagio, ns::WebServiceCarga, kCargas},
    {&ArrayOfProtocolos2, ns::WebServiceCarga, kCargas | kNFe},
    {&ArrayOfValePedagio2, ns::WebServiceCarga, kCargas},
    {&ArrayOfPedidoAgrupamento, ns::WebServiceCargaAgrupamento, kCargas},
    {&ArrayOfRoteirizacao, ns::WebServiceCargaAgrupamento, kCargas},
    {&ArrayOfDocumento, ns::WebServiceCargaResumo, kCargas},
    {&ArrayOfPedido2, ns::WebServiceCargaResumo, kCargas},
    {&ArrayOfCargaCancelamento, ns::WebServiceCargaCancelamento, kCargas},
    {&ArrayOfEnvioCancelamentoAverbacaoCTe, ns::WebServiceCargaCancelamento, kCargas},
    {&ArrayOfEnvioCancelamentoCTe, ns::WebServiceCargaCancelamento, kCargas},
    {&ArrayOfPedido3, ns::WebServiceCarregamentoEncaixeRetira, kCargas},
    {&ArrayOfProduto2, ns::WebServiceCarregamentoEncaixeRetira, kCargas},
    {&ArrayOfAtualizacaoStatusEtapa, ns::WebServiceGestaoPatio, kCargas},
    {&ArrayOfMDFe, ns::WebServiceMDFe, kMDFe},
    {&ArrayOfDadosNotaFiscal, ns::WebServiceNFe, kNFe},
    {&ArrayOfPedido4, ns::WebServiceOcorrencia, kCTe},
    {&ArrayOfFiliais, ns::WebServicePedido, kCargas | kNFe},
    {&ArrayOfOrganizacao, ns::WebServicePedido, kCargas | kNFe},
    {&ArrayOfRetornoAlteracaoPedido, ns::WebServicePedido, kCargas},
    {&ArrayOfMotorista3, ns::WebServiceRest, kCargas},
    {&ArrayOfVeiculo2, ns::WebServiceRest, kCargas},
    {&ArrayOfPedido5, ns::WebServiceRestUnilever, kCargas},
    {&ArrayOfStage, ns::WebServiceRestUnilever, kCargas},
    {&ArrayOfanyType, ns::SerializationArrays, kCargas},
    {&ArrayOfint, ns::SerializationArrays, kCargas | kCTe | kMDFe},
    {&ArrayOfstring, ns::SerializationArrays, kAll},
};
} // namespace

// The label names the group and the table supplies its rows. ServiceTypes reaches these rows
// through the groups that TypeGroups() returns, not through the constants above.
constexpr TypeGroup kArrayTypes{"array types", kTypes};

} // namespace tms
