// The contracts of the transport-management data model, each defined once, and the groups that list them
// with their namespaces and the services that carry them.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

namespace tms {

// Freight, tax and accounting.
extern const soap::RemotableClass Componente;
// The extern declarations give each contract a single object for the whole program. Field tables
// and group tables refer to that object, so its address identifies the contract, and including
// this header in many source files creates no copies.
extern const soap::RemotableClass ComponenteAdicional;
extern const soap::RemotableClass FreteRota;
// CTe1 uses this contract for its ValorFrete field. ModalFerroviario has a field of the same name
// that is a plain decimal, so equal field names do not mean equal types.
extern const soap::RemotableClass FreteValor;
// The digit at the end of a name is a label that keeps equally named contracts apart in C++. It
// sets no order, as CentroResultado2 standing before CentroResultado1 shows.
extern const soap::RemotableClass CentroResultado2;
extern const soap::RemotableClass Justificativa;
extern const soap::RemotableClass PlanoDeConta;
extern const soap::RemotableClass ICMS;
extern const soap::RemotableClass ISS;
extern const soap::RemotableClass CentroResultado1;
extern const soap::RemotableClass ContaContabil;
// Each block ends with a group object. Adding a contract takes three steps: the extern line here,
// the definition, and a row in the table behind the group. The compiler does not report a missing
// row.
extern const TypeGroup kFreightTaxAccountingTypes;

// Places.
extern const soap::RemotableClass Endereco;
extern const soap::RemotableClass EnderecoDadosComplementares;
extern const soap::RemotableClass Pais;
extern const soap::RemotableClass Regiao;
extern const TypeGroup kPlacesTypes;

// Root value objects.
extern const soap::RemotableClass Cliente;
// Empresa1 and Empresa2 are separate objects in separate blocks. The carrier in DadosTransporte
// and the issuer in CTe1 both use Empresa2, so an edit to Empresa1 does not reach them.
extern const soap::RemotableClass Empresa1;
extern const soap::RemotableClass Filial1;
// CTe1 refers to this contract twice, for LocalidadeInicioPrestacao and LocalidadeFimPrestacao.
extern const soap::RemotableClass Localidade;
// ModalRodoviario lists its drivers through ArrayOfMotorista1, while DadosTransporte goes through
// ArrayOfMotorista2. Both lists name their item "Motorista", so the XML item name alone does not
// tell which contract applies.
extern const soap::RemotableClass Motorista1;
extern const TypeGroup kRootValueObjectsTypes;

// Parties.
extern const soap::RemotableClass Banco;
extern const soap::RemotableClass Certificado;
extern const soap::RemotableClass DadosBancarios;
// As this is an extern declaration, another source file can use the address of Empresa2 in a
// constexpr table, but not its contents. That is enough for tables that merely point to the
// contract.
extern const soap::RemotableClass Empresa2;
extern const soap::RemotableClass GrupoPessoa;
// CTe1 uses Pessoa for five roles: Destinatario, Expedidor, Recebedor, Remetente and Tomador. Its
// Emitente is an Empresa2 instead, whereas the Emitente of DocumentoAnterior is a Pessoa.
extern const soap::RemotableClass Pessoa;
extern const TypeGroup kPartiesTypes;

// Fleet.
extern const soap::RemotableClass Equipamento;
extern const soap::RemotableClass Marca;
extern const soap::RemotableClass Modelo;
extern const soap::RemotableClass Proprietario;
extern const soap::RemotableClass SegmentoVeiculo;
extern const soap::RemotableClass TecnologiaRastreador;
extern const soap::RemotableClass TipoComunicacaoRastreador;
// DadosTransporte points to this contract from three fields, and ModalRodoviario reaches vehicles
// through ArrayOfVeiculo1, so a change here touches messages of two blocks.
extern const soap::RemotableClass Veiculo1;
extern const soap::RemotableClass Fronteira;
extern const soap::RemotableClass SubareaCliente;
extern const TypeGroup kFleetTypes;

// CT-e domain.
extern const soap::RemotableClass ApoliceSeguro;
// This contract goes by the name "CTe" in messages. It is a different object from CTe2 in the
// integration block, so the digit must be checked when a field type is chosen.
extern const soap::RemotableClass CTe1;
extern const soap::RemotableClass CTeAnulacao;
extern const soap::RemotableClass CTeComplementar1;
extern const soap::RemotableClass CTeSubstituicao;
extern const soap::RemotableClass DadosAverbacao;
extern const soap::RemotableClass DocumentoAnterior;
extern const soap::RemotableClass DocumentoAnteriorPapel;
extern const soap::RemotableClass Duplicata;
extern const soap::RemotableClass InformacaoCarga;
extern const soap::RemotableClass InformacaoModal;
extern const soap::RemotableClass ModalAereo;
extern const soap::RemotableClass ModalAereoManuseio;
extern const soap::RemotableClass ModalAquaviario;
extern const soap::RemotableClass ModalAquaviarioBalsa;
// The list of these containers sits directly in CTe1, beside ModalAquaviario and not inside it.
// ModalMultimodalContainer differs in this: its list is a field of ModalMultimodal.
extern const soap::RemotableClass ModalAquaviarioContainer;
extern const soap::RemotableClass ModalAquaviarioContainerDocumento;
extern const soap::RemotableClass ModalDutoviario;
extern const soap::RemotableClass ModalFerroviario;
extern const soap::RemotableClass ModalFerroviarioFerrovia;
extern const soap::RemotableClass ModalMultimodal;
extern const soap::RemotableClass ModalMultimodalContainer;
extern const soap::RemotableClass ModalMultimodalContainerDocumento;
extern const soap::RemotableClass ModalRodoviario;
extern const soap::RemotableClass NFe;
// NotaFiscal1, NotaFiscal2 and NotaFiscal3 are declared in three blocks. The list in CTe1 uses the
// first of them.
extern const soap::RemotableClass NotaFiscal1;
// Observacao2 and Observacao1 are both named "Observacao" in XML and are kept apart by namespace.
// Their fields differ too: Campo and Texto here, Descricao and Identificador in Observacao1.
extern const soap::RemotableClass Observacao2;
extern const soap::RemotableClass OutroDocumento;
extern const soap::RemotableClass ProdutoPerigoso;
extern const soap::RemotableClass QuantidadeCarga;
extern const soap::RemotableClass Seguradora;
extern const soap::RemotableClass Seguro;
extern const soap::RemotableClass TokenCte;
// UnidadeMedida1 has no declaration in this header. It is the type of the Unidade field in
// QuantidadeCarga, next to a field of this contract.
extern const soap::RemotableClass UnidadeMedida2;
extern const soap::RemotableClass Observacao1;
extern const soap::RemotableClass RetornoIntegracaoPagamento;
extern const soap::RemotableClass Ocorrencia;
// Pedido4 belongs to this block because Ocorrencia lists it; the other numbered Pedido contracts
// stand in later blocks.
extern const soap::RemotableClass Pedido4;
extern const TypeGroup kCTeDomainTypes;

// Cargo domain.
extern const soap::RemotableClass AgrupamentoCarga;
extern const soap::RemotableClass Anexo;
extern const soap::RemotableClass Averbacao;
extern const soap::RemotableClass BlocoCarregamento1;
extern const soap::RemotableClass CargaPedidoProduto;
extern const soap::RemotableClass Carregamento1;
extern const soap::RemotableClass CarregamentoPreCarga;
extern const soap::RemotableClass CentroCusto;
// CargaAtualizacaoRolagem nests this full contract. Other messages have a field called Container
// that is text, as in InformacaoCarga, or an int, as in ModalAquaviarioContainer.
extern const soap::RemotableClass Container;
extern const soap::RemotableClass Distribuicao;
extern const soap::RemotableClass DivisaoCapacidadeModeloVeicular;
extern const soap::RemotableClass Doca;
extern const soap::RemotableClass EDINotfis;
extern const soap::RemotableClass EmpresaResponsavel;
extern const soap::RemotableClass FaixaTemperatura;
extern const soap::RemotableClass FreteNegociado;
extern const soap::RemotableClass FreteNegociadoAprovador;
extern const soap::RemotableClass Funcionario;
extern const soap::RemotableClass ModeloVeicular;
extern const soap::RemotableClass Motorista2;
extern const soap::RemotableClass MotoristaContato;
extern const soap::RemotableClass Navio;
// CargaAtualizacaoRolagem nests Porto for both ends of the voyage, while InformacaoModal carries
// its PortoOrigem and PortoDestino as ints.
extern const soap::RemotableClass Porto;
extern const soap::RemotableClass PropostaComercial;
extern const soap::RemotableClass Schedule;
extern const soap::RemotableClass TerminalPorto;
extern const soap::RemotableClass TipoCargaEmbarcador;
extern const soap::RemotableClass TipoContainer;
extern const soap::RemotableClass TipoDetalhe;
extern const soap::RemotableClass TipoOperacao;
extern const soap::RemotableClass Transbordo;
extern const soap::RemotableClass UnidadeDeMedida;
// InformacaoModal also has a field named Viagem, but that one is an int and does not refer to this
// contract.
extern const soap::RemotableClass Viagem;
extern const soap::RemotableClass BlocoCarregamento2;
extern const TypeGroup kCargoDomainTypes;

// Branch, user and document.
extern const soap::RemotableClass Filial2;
extern const soap::RemotableClass PerfilAcesso;
extern const soap::RemotableClass Documentacao;
extern const soap::RemotableClass Protocolos1;
extern const TypeGroup kBranchUserDocumentTypes;

// NF-e domain.
extern const soap::RemotableClass Canhoto;
extern const soap::RemotableClass CanhotoAvulso;
extern const soap::RemotableClass CanhotoNotaFiscal;
extern const soap::RemotableClass Lote;
extern const soap::RemotableClass NotaFiscal2;
extern const soap::RemotableClass NotaFiscalChave;
extern const soap::RemotableClass NotaFiscalContabilizacao;
extern const soap::RemotableClass TokenNF;
extern const soap::RemotableClass Volume;
extern const TypeGroup kNFeDomainTypes;

// Order and product.
extern const soap::RemotableClass BlocosPedidosCarregamento;
extern const soap::RemotableClass CanalEntrega;
extern const soap::RemotableClass CanalVenda;
extern const soap::RemotableClass Deposito;
extern const soap::RemotableClass FinalidadeProduto;
extern const soap::RemotableClass LinhaSeparacao;
extern const soap::RemotableClass MarcaProduto;
extern const soap::RemotableClass Produto1;
extern const soap::RemotableClass ProdutoDivisaoCapacidade;
extern const soap::RemotableClass RateioFreteProduto;
extern const soap::RemotableClass RateioFreteProdutoComponentes;
extern const soap::RemotableClass TipoEmbalagem;
extern const soap::RemotableClass AlteracaoPedido;
extern const soap::RemotableClass Filiais;
extern const soap::RemotableClass Organizacao;
extern const soap::RemotableClass RetornoAlteracaoPedido;
extern const soap::RemotableClass EnderecoProduto;
extern const TypeGroup kOrderProductTypes;

// Cargo transport, toll and booking messages.
extern const soap::RemotableClass CargaAtualizacaoRolagem;
extern const soap::RemotableClass CargaPreCalculoFrete;
extern const soap::RemotableClass CargaPreCalculoFreteDadosPedido;
extern const soap::RemotableClass CargaRotaFrete;
extern const soap::RemotableClass DadosTransporte;
extern const soap::RemotableClass EmbarqueContainer;
extern const soap::RemotableClass PostagemCorreios;
extern const soap::RemotableClass PracaValePedagio;
extern const soap::RemotableClass RetornoBooking;
// ValePedagio1 is declared in the cancellation block further down. This one lists its toll plazas
// through PracasValePedagio.
extern const soap::RemotableClass ValePedagio2;
// Booking is the root of the records below it: it points to BookingStatus, BookingPortage and
// BookingContainer, and these point to the rest. Since the declarations come first, the field
// tables can refer to a record before its definition.
extern const soap::RemotableClass Booking;
extern const soap::RemotableClass BookingContainer;
extern const soap::RemotableClass BookingContainerDetails;
extern const soap::RemotableClass BookingPortage;
extern const soap::RemotableClass BookingPortageCargoDetails;
extern const soap::RemotableClass BookingPortageFreight;
extern const soap::RemotableClass BookingPortageRoutingInformation;
extern const soap::RemotableClass BookingStatus;
extern const soap::RemotableClass BookingStatusAir;
extern const soap::RemotableClass BookingStatusMaritme;
// The contracts and the group of this block are defined constexpr, so they are initialised before
// any dynamic initialiser runs and other static objects may use them without an order problem.
extern const TypeGroup kCargoTransportBookingTypes;

// CT-e integration messages.
extern const soap::RemotableClass CCe;
extern const soap::RemotableClass CTe2;
extern const soap::RemotableClass CTeAnterior;
extern const soap::RemotableClass CTeAnteriorNota;
extern const soap::RemotableClass CTeAverbacao;
extern const soap::RemotableClass CTeComplementar2;
extern const soap::RemotableClass CTeFatura;
extern const soap::RemotableClass CampoCCe;
extern const soap::RemotableClass CamposCCe;
extern const soap::RemotableClass DadosCTes;
extern const soap::RemotableClass DadosDoMercante;
extern const soap::RemotableClass DocumentosCTe;
extern const soap::RemotableClass Faturas;
extern const soap::RemotableClass FaturasCTe;
extern const soap::RemotableClass RequestAnulacaoGerencial;
extern const soap::RemotableClass SituacaoCTe;
extern const soap::RemotableClass Titulo;
extern const TypeGroup kCTeIntegrationTypes;

// Cargo integration messages.
extern const soap::RemotableClass CargaIntegracao;
extern const soap::RemotableClass CodigosIntegracao;
extern const soap::RemotableClass DadosTransporteMaritimo;
// The Despachante field in BookingPortageFreight is plain text and does not use this contract.
extern const soap::RemotableClass Despachante;
extern const soap::RemotableClass Especie;
extern const soap::RemotableClass InLand;
extern const soap::RemotableClass NavioViagem;
extern const soap::RemotableClass PortoViagem;
extern const soap::RemotableClass Protocolos2;
extern const soap::RemotableClass ViaTransporte;
extern const TypeGroup kCargoIntegrationTypes;

// Cargo load, order and summary messages.
extern const soap::RemotableClass AjusteDatasPedido;
extern const soap::RemotableClass Carga1;
extern const soap::RemotableClass CargaAgrupadaAguardandoIntegracao;
extern const soap::RemotableClass CargaCancelamento1;
extern const soap::RemotableClass CargaDocumentos;
extern const soap::RemotableClass CargaFilhaAguardandoIntegracao;
extern const soap::RemotableClass CargaIntegracaoCompleta;
extern const soap::RemotableClass CargaSituacao;
extern const soap::RemotableClass NotaFiscal3;
extern const soap::RemotableClass Pedido1;
extern const soap::RemotableClass Agrupador;
extern const soap::RemotableClass PedidoAgrupamento;
extern const soap::RemotableClass Roteirizacao;
extern const soap::RemotableClass Carga2;
extern const soap::RemotableClass Documento;
extern const soap::RemotableClass Pedido2;
extern const TypeGroup kCargoLoadOrderSummaryTypes;

// Cancellation, MDF-e, NF-e and other messages.
extern const soap::RemotableClass CargaCancelamento2;
extern const soap::RemotableClass EnvioCancelamentoAverbacaoCTe;
extern const soap::RemotableClass EnvioCancelamentoCTe;
extern const soap::RemotableClass EnvioCancelamentoCarga;
extern const soap::RemotableClass JustificativaCancelamento;
extern const soap::RemotableClass MDFe;
extern const soap::RemotableClass MDFeAquaviario;
extern const soap::RemotableClass MDFeManual;
extern const soap::RemotableClass ProtocoloMDFeManual;
// The CIOT field of ModalRodoviario is a string, so a change to this contract leaves that field as
// it is.
extern const soap::RemotableClass CIOT;
extern const soap::RemotableClass ValePedagio1;
extern const soap::RemotableClass DadosNotaFiscal;
extern const soap::RemotableClass InformacoesAdicionais;
extern const soap::RemotableClass MesoRegiao;
extern const soap::RemotableClass TipoDT;
extern const soap::RemotableClass TipoPercurso;
extern const soap::RemotableClass UnidadeNegocio;
extern const soap::RemotableClass DocumentoTransporte;
extern const soap::RemotableClass Motorista3;
extern const soap::RemotableClass Veiculo2;
// The five Pedido contracts are spread over several blocks with their digits out of sequence, so a
// new one needs a digit checked against the whole header, not just its neighbours.
extern const soap::RemotableClass Pedido5;
extern const soap::RemotableClass Stage;
extern const soap::RemotableClass AtualizacaoStatusEtapa;
extern const soap::RemotableClass Carregamento2;
extern const soap::RemotableClass Pedido3;
extern const soap::RemotableClass Produto2;
extern const TypeGroup kCancellationMDFeNFeTypes;

} // namespace tms
