// The enumerations of the transport-management data model, each defined once; a value goes on the wire as
// its identifier (see soap::ToWire and soap::FromWire).
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

namespace tms {

// Namespace Dominio.Enumeradores.
extern const soap::EnumerationType FormaAverbacaoCTE;
// Close to SeguradoraAverbacao below: both have six identifiers and differ only at position 2.
// They belong to different namespaces, so one cannot stand in for the other.
extern const soap::EnumerationType IntegradoraAverbacao;
extern const soap::EnumerationType OpcaoSimNao;
extern const soap::EnumerationType StatusAverbacaoCTe;
extern const soap::EnumerationType StatusCCe;
extern const soap::EnumerationType StatusMDFe;
extern const soap::EnumerationType TipoAmbiente;
extern const soap::EnumerationType TipoAverbacaoCTe;
extern const soap::EnumerationType TipoCampoCCe;
extern const soap::EnumerationType TipoCompraValePedagio;
extern const soap::EnumerationType TipoCTE;
extern const soap::EnumerationType TipoDocumentoAnulacao;
extern const soap::EnumerationType TipoDocumentoAverbacao;
extern const soap::EnumerationType TipoDocumentoCTe;
extern const soap::EnumerationType TipoImpressao;
// ModalidadePagamentoFrete below begins with the same three identifiers and adds NaoDefinido,
// which has no counterpart here; a conversion from that type to this one has to decide what to do
// with it.
extern const soap::EnumerationType TipoPagamento;
extern const soap::EnumerationType TipoPessoa;
extern const soap::EnumerationType TipoPropostaFeeder;
extern const soap::EnumerationType TipoProprietarioVeiculo;
extern const soap::EnumerationType TipoRateioProdutos;
extern const soap::EnumerationType TipoSeguro;
extern const soap::EnumerationType TipoServico;
extern const soap::EnumerationType TipoTomador;
// The trailing 1 belongs to the C++ name and to the type name given in the definition, which
// passes UnidadeMedida as a separate last argument.
extern const soap::EnumerationType UnidadeMedida1;
// The extern here gives the constexpr definition external linkage. Without it the object would be
// private to enumerations_dominio.cpp, and the address taken in data_model.cpp would not link.
extern const TypeGroup kDominioEnumerations;

// Namespace Dominio.ObjetosDeValor.Embarcador.Enumeradores.
extern const soap::EnumerationType AcondicionamentoCarga;
extern const soap::EnumerationType ClassificacaoNFe;
extern const soap::EnumerationType DiaSemana;
extern const soap::EnumerationType DirecaoViagemMultimodal;
extern const soap::EnumerationType Escolaridade;
extern const soap::EnumerationType EstadoCivil;
extern const soap::EnumerationType FerroviaResponsavel;
// PagamentoMaritimo below has the same three identifiers after a leading NaoDefinido, so Collect
// is at position 0 here and at position 1 there. Convert between the two by identifier, not by
// position.
extern const soap::EnumerationType FretePrepaid;
extern const soap::EnumerationType IndicadorIE;
extern const soap::EnumerationType IndicativoColetaEntrega;
extern const soap::EnumerationType InformacaoManuseio;
extern const soap::EnumerationType ModalidadePagamentoFrete;
extern const soap::EnumerationType ModalPropostaMultimodal;
extern const soap::EnumerationType ModeloNotaFiscal;
extern const soap::EnumerationType ModoCompraValePedagioTarget;
extern const soap::EnumerationType PagamentoMaritimo;
extern const soap::EnumerationType ParametroRateioFormula;
extern const soap::EnumerationType RegimeTributario;
extern const soap::EnumerationType ResponsavelSeguro;
extern const soap::EnumerationType RetornoSolicitacaoCancelamento;
extern const soap::EnumerationType SeguradoraAverbacao;
extern const soap::EnumerationType SituacaoAlteracaoPedido;
extern const soap::EnumerationType SituacaoAverbacaoFechamento;
extern const soap::EnumerationType SituacaoCancelamentoCarga;
extern const soap::EnumerationType SituacaoCanhoto;
extern const soap::EnumerationType SituacaoCarga;
extern const soap::EnumerationType SituacaoCTeSefaz;
extern const soap::EnumerationType SituacaoDigitalizacaoCanhoto;
extern const soap::EnumerationType SituacaoDocumento;
extern const soap::EnumerationType SituacaoFatura;
extern const soap::EnumerationType SituacaoFilial;
extern const soap::EnumerationType SituacaoNFeSefaz;
extern const soap::EnumerationType SituacaoRetornoFreteRota;
extern const soap::EnumerationType SituacaoTrackingDocumentacao;
extern const soap::EnumerationType StatusEXP;
// Not interchangeable with SituacaoNFeSefaz: this list has Autorizado and Cancelado, that one
// Autorizada, Cancelada and Denegada, so no identifier is common to both.
extern const soap::EnumerationType StatusNfe;
extern const soap::EnumerationType StatusPedidoEmbarcador;
extern const soap::EnumerationType StatusTitulo;
extern const soap::EnumerationType TipoArea;
extern const soap::EnumerationType TipoCalculoCargaFracionada;
extern const soap::EnumerationType TipoCancelamentoCarga;
extern const soap::EnumerationType TipoCanhoto;
extern const soap::EnumerationType TipoCarroceria;
extern const soap::EnumerationType TipoCobrancaMultimodal;
extern const soap::EnumerationType TipoComercial;
extern const soap::EnumerationType TipoComponenteFrete;
extern const soap::EnumerationType TipoContaBanco;
extern const soap::EnumerationType TipoDocumentoRetorno;
extern const soap::EnumerationType TipoEmbarcacao;
extern const soap::EnumerationType TipoEmissaoCTeDocumentos;
extern const soap::EnumerationType TipoFavorecidoCIOT;
extern const soap::EnumerationType TipoFilial;
extern const soap::EnumerationType TipoIMO;
extern const soap::EnumerationType TipoInclusaoPedagioBaseCalculoICMS;
extern const soap::EnumerationType TipoIntegracao;
extern const soap::EnumerationType TipoModal;
// Its three identifiers all occur in TipoModal too, but Aquaviario is at position 2 here and at
// position 3 there.
extern const soap::EnumerationType TipoModalMDFe;
extern const soap::EnumerationType TipoModeloVeicularCarga;
extern const soap::EnumerationType TipoMotorista;
extern const soap::EnumerationType TipoNotaFiscalIntegrada;
extern const soap::EnumerationType TipoOperacaoNotaFiscal;
extern const soap::EnumerationType TipoOutroDocumento;
extern const soap::EnumerationType TipoPagamentoCIOT;
extern const soap::EnumerationType TipoParentesco;
extern const soap::EnumerationType TipoPedido;
extern const soap::EnumerationType TipoProbe;
extern const soap::EnumerationType TipoPropostaMultimodal;
extern const soap::EnumerationType TipoPropriedadeContainer;
// Says Terceiros where TipoMotorista says Terceiro, so a text taken from one type does not match
// the other.
extern const soap::EnumerationType TipoPropriedadeVeiculo;
extern const soap::EnumerationType TipoRodado;
extern const soap::EnumerationType TipoServicoCarga;
extern const soap::EnumerationType TipoServicoMultimodal;
extern const soap::EnumerationType TipoTipoSubareaCliente;
extern const soap::EnumerationType TipoTrackingDocumentacao;
extern const soap::EnumerationType TipoTrafego;
extern const soap::EnumerationType TipoUltimoPontoRoteirizacao;
extern const soap::EnumerationType TipoVeiculo;
extern const soap::EnumerationType UnidadeDeMedidaCTeAereo;
extern const soap::EnumerationType UsoMaterial;
extern const soap::EnumerationType Vazio;
// Covers the 80 types of this section. A new enumeration needs its declaration here, its
// definition and a row in the group's table; without the row it still compiles but CarriedTypes
// does not return it.
extern const TypeGroup kEmbarcadorEnumerations;

// Namespace Dominio.ObjetosDeValor.Enumerador.
extern const soap::EnumerationType OrgaoEmissorRG;
// A group of a single type, kept apart because its namespace differs from that of the other two
// groups; it is defined in enumerations_dominio.cpp.
extern const TypeGroup kEnumeradorEnumerations;

} // namespace tms
