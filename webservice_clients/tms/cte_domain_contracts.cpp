// Contracts of the CT-e transport document with its modal, insurance, previous-document and cargo records, the CT-e
// observation, the payment integration answer and the cargo occurrence.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Rows are sorted by character code, as in the other tables of this source file. Two types need
// attention: Responsavel uses ResponsavelSeguro, not the TipoSeguro found in Seguro, and
// SeguradoraAverbacao has a type of its own name, while the field of that name in DadosAverbacao
// uses IntegradoraAverbacao. DataUltimoAlerta may be null; the two validity dates may just be left
// out.
constexpr soap::Element kApoliceSeguroElements[] = {
    {"DataUltimoAlerta", xs::DateTime, opt | nil},
    {"Empresa", Empresa2, opt | nil},
    {"FimVigencia", xs::DateTime, opt},
    {"GrupoPessoa", GrupoPessoa, opt | nil},
    {"InicioVigencia", xs::DateTime, opt},
    {"NumeroApolice", xs::String, opt | nil},
    {"NumeroAverbacao", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"Pessoa", Pessoa, opt | nil},
    {"Responsavel", ResponsavelSeguro, opt},
    {"Seguradora", Seguradora, opt | nil},
    {"SeguradoraAverbacao", SeguradoraAverbacao, opt},
    {"ValorLimiteApolice", xs::Decimal, opt},
};

// The character-code order puts capitals before small letters, which is why CFOP and CTeAnulacao
// come before Chave, and ChaveCTEReferenciado before ChaveCTeComplementado. Each transport mode
// has its own nullable record, and TipoModal is a separate value. The table does not require that
// the filled record agrees with TipoModal, nor that just one is filled, so code that builds the
// message has to see to it.
constexpr soap::Element kCTe1Elements[] = {
    {"CFOP", xs::Int, opt},
    {"CTeAnulacao", CTeAnulacao, opt | nil},
    {"CTeComplementar", CTeComplementar1, opt | nil},
    {"CTeSubstituicao", CTeSubstituicao, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"ChaveCTEReferenciado", xs::String, opt | nil},
    {"ChaveCTeComplementado", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"CodigoDuplicado", xs::Int, opt},
    {"Containers", ArrayOfModalAquaviarioContainer, opt | nil, "ModalAquaviarioContainer"},
    {"DataCancelamento", xs::DateTime, opt | nil},
    {"DataEmissao", xs::DateTime, opt},
    {"Destinatario", Pessoa, opt | nil},
    {"DetalhesRetira", xs::String, opt | nil},
    {"DocumentosAnteriores", ArrayOfDocumentoAnterior, opt | nil, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", ArrayOfDocumentoAnteriorPapel, opt | nil, "DocumentoAnteriorPapel"},
    {"Duplicata", Duplicata, opt | nil},
    {"Emitente", Empresa2, opt | nil},
    {"Expedidor", Pessoa, opt | nil},
    {"IndicadorGlobalizado", OpcaoSimNao, opt},
    {"IndicadorIETomador", IndicadorIE, opt | nil},
    {"InformacaoAdicionalContribuinte", xs::String, opt | nil},
    {"InformacaoAdicionalFisco", xs::String, opt | nil},
    {"InformacaoCarga", InformacaoCarga, opt | nil},
    {"InformacaoModal", InformacaoModal, opt | nil},
    {"LocalidadeFimPrestacao", Localidade, opt | nil},
    {"LocalidadeInicioPrestacao", Localidade, opt | nil},
    {"MensagemRetornoSefaz", xs::String, opt | nil},
    {"ModalAereo", ModalAereo, opt | nil},
    {"ModalAquaviario", ModalAquaviario, opt | nil},
    {"ModalDutoviario", ModalDutoviario, opt | nil},
    {"ModalFerroviario", ModalFerroviario, opt | nil},
    {"ModalMultimodal", ModalMultimodal, opt | nil},
    {"ModalRodoviario", ModalRodoviario, opt | nil},
    {"NFEs", ArrayOfNFe, opt | nil, "NFe"},
    {"NaturezaOP", xs::String, opt | nil},
    {"NotasFiscais", ArrayOfNotaFiscal1, opt | nil, "NotaFiscal"},
    {"Numero", xs::Int, opt},
    {"NumeroPedido", xs::String, opt | nil},
    {"NumeroRomaneio", xs::String, opt | nil},
    {"NumeroViagem", xs::String, opt | nil},
    {"ObservacoesContribuinte", ArrayOfObservacao2, opt | nil, "Observacao"},
    {"ObservacoesFisco", ArrayOfObservacao2, opt | nil, "Observacao"},
    {"ObservacoesGeral", Observacao2, opt | nil},
    {"OutrosDocumentos", ArrayOfOutroDocumento, opt | nil, "OutroDocumento"},
    {"PesoTotal", xs::Decimal, opt},
    {"ProdutosPerigosos", ArrayOfProdutoPerigoso, opt | nil, "ProdutoPerigoso"},
    {"Protocolo", xs::String, opt | nil},
    {"ProtocoloCancelamentoInutilizacao", xs::String, opt | nil},
    {"QuantidadesCarga", ArrayOfQuantidadeCarga, opt | nil, "QuantidadeCarga"},
    {"Recebedor", Pessoa, opt | nil},
    {"Remetente", Pessoa, opt | nil},
    {"Retira", xs::Boolean, opt},
    {"Seguros", ArrayOfSeguro, opt | nil, "Seguro"},
    {"Serie", xs::String, opt | nil},
    {"SituacaoCTeSefaz", SituacaoCTeSefaz, opt},
    {"TipoAmbiente", TipoAmbiente, opt},
    {"TipoCTE", TipoCTE, opt},
    {"TipoImpressao", TipoImpressao, opt},
    {"TipoModal", TipoModal, opt},
    {"TipoPagamento", TipoPagamento, opt},
    {"TipoServico", TipoServico, opt},
    {"TipoTomador", TipoTomador, opt},
    {"Tomador", Pessoa, opt | nil},
    {"ValorFrete", FreteValor, opt | nil},
    {"Versao", xs::String, opt | nil},
    {"Xml", xs::String, opt | nil},
};

// DataAnulacao has opt without nil, so a missing date is expressed by leaving the element out,
// while the key beside it may also be null.
constexpr soap::Element kCTeAnulacaoElements[] = {
    {"ChaveCTeAnulado", xs::String, opt | nil},
    {"DataAnulacao", xs::DateTime, opt},
};

// CTe1 has a field called ChaveCTeComplementado as well. The two are independent entries, and
// filling one does not fill the other.
constexpr soap::Element kCTeComplementar1Elements[] = {
    {"ChaveCTeComplementado", xs::String, opt | nil},
};

// Emitente is a double here, not a Pessoa or Empresa2 as in other records. A double keeps whole
// numbers exact up to 2^53, which is 9007199254740992, and holds no leading zeros, so an
// identifier needs padding again when it is turned back into text. Numero is text, unlike the int
// Numero of CTe1.
constexpr soap::Element kCTeSubstituicaoElements[] = {
    {"Chave", xs::String, opt | nil},
    {"ChaveCTeSubstituido", xs::String, opt | nil},
    {"ContribuinteICMS", OpcaoSimNao, opt},
    {"DataEmissao", xs::DateTime, opt},
    {"Emitente", xs::Double, opt},
    {"ModeloDocumentoFiscal", xs::Int, opt},
    {"Numero", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
    {"Subserie", xs::String, opt | nil},
    {"Tipo", TipoDocumentoAnulacao, opt},
    {"Valor", xs::Decimal, opt},
};

// This record joins both halves of the file, since it nests a whole CTe1 and the ApoliceSeguro
// that covers it. It also carries ChaveCTe as plain text, so the key can be given without the
// nested document. Percentual may be null, while Adicional, Desconto and IOF have no null form.
// The lowercase tentativasIntegracao comes last because small letters sort after capitals.
constexpr soap::Element kDadosAverbacaoElements[] = {
    {"Adicional", xs::Decimal, opt},
    {"ApoliceSeguroAverbacao", ApoliceSeguro, opt | nil},
    {"Averbacao", xs::String, opt | nil},
    {"CTe", CTe1, opt | nil},
    {"ChaveCTe", xs::String, opt | nil},
    {"ChaveNFe", xs::String, opt | nil},
    {"CodigoIntegracao", xs::Int, opt},
    {"CodigoRetorno", xs::String, opt | nil},
    {"DataRetorno", xs::DateTime, opt | nil},
    {"Desconto", xs::Decimal, opt},
    {"Forma", FormaAverbacaoCTE, opt},
    {"IOF", xs::Decimal, opt},
    {"MensagemRetorno", xs::String, opt | nil},
    {"NumeroCarga", xs::String, opt | nil},
    {"NumeroOS", xs::String, opt | nil},
    {"NummeroBooking", xs::String, opt | nil},
    {"Percentual", xs::Decimal, opt | nil},
    {"Protocolo", xs::String, opt | nil},
    {"SeguradoraAverbacao", IntegradoraAverbacao, opt},
    {"SituacaoFechamento", SituacaoAverbacaoFechamento, opt},
    {"Status", StatusAverbacaoCTe, opt},
    {"Tipo", TipoAverbacaoCTe, opt},
    {"tentativasIntegracao", xs::Int, opt},
};

// A previous document with an access key needs just that key and its issuer. Those on paper have
// no key field and use the longer record that follows.
constexpr soap::Element kDocumentoAnteriorElements[] = {
    {"ChaveAcesso", xs::String, opt | nil},
    {"Emitente", Pessoa, opt | nil},
};

// In place of a key, number, series and issue date describe the document.
// TipoDocumentoTransportaAnteriorPapel is free text here, so the table does not limit its values.
constexpr soap::Element kDocumentoAnteriorPapelElements[] = {
    {"DataEmissao", xs::DateTime, opt},
    {"Emitente", Pessoa, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
    {"TipoDocumentoTransportaAnteriorPapel", xs::String, opt | nil},
};

// CTe1 holds one Duplicata and not a list, so Parcela is a number inside a single record and
// several instalments cannot be sent side by side in one CTe1.
constexpr soap::Element kDuplicataElements[] = {
    {"DataDuplicata", xs::DateTime, opt},
    {"Parcela", xs::Int, opt},
    {"ValorDuplicata", xs::Decimal, opt},
};

// Container is text in this record, whereas the modal container records use an int and a separate
// list. ValorCargaAverbacao and ValorTotalCarga are independent decimals; neither is derived from
// the other here.
constexpr soap::Element kInformacaoCargaElements[] = {
    {"CaracteristicaServico", xs::String, opt | nil},
    {"CaracteristicaTransporte", xs::String, opt | nil},
    {"Container", xs::String, opt | nil},
    {"DataEntregaContainer", xs::DateTime, opt},
    {"NumeroLacreContainer", xs::String, opt | nil},
    {"OutrasCaracteristicas", xs::String, opt | nil},
    {"ProdutoPredominante", xs::String, opt | nil},
    {"ValorCargaAverbacao", xs::Decimal, opt},
    {"ValorTotalCarga", xs::Decimal, opt},
};

// The alphabetical order scatters the five intermediate ports: Cinco, Dois, Quatro, Tres, Um,
// which is 5, 2, 4, 3, 1. Code that walks the route must pick the fields by name, not by their
// position in the table. Each port has an int field and a separate text field starting with
// CodigoDocumentacao, and both have to be filled for the same stop.
constexpr soap::Element kInformacaoModalElements[] = {
    {"CodigoDocumentacaoPortoDestino", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoOrigem", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoPassagemCinco", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoPassagemDois", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoPassagemQuatro", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoPassagemTres", xs::String, opt | nil},
    {"CodigoDocumentacaoPortoPassagemUm", xs::String, opt | nil},
    {"CodigoDocumentacaoTerminalDestino", xs::String, opt | nil},
    {"CodigoDocumentacaoTerminalOrigem", xs::String, opt | nil},
    {"DescricaoCarrier", xs::String, opt | nil},
    {"DescricaoViagem", xs::String, opt | nil},
    {"NumeroBooking", xs::String, opt | nil},
    {"NumeroControle", xs::String, opt | nil},
    {"OcorreuSinistroAvaria", xs::Boolean, opt},
    {"PortoDestino", xs::Int, opt},
    {"PortoOrigem", xs::Int, opt},
    {"PortoPassagemCinco", xs::Int, opt},
    {"PortoPassagemDois", xs::Int, opt},
    {"PortoPassagemQuatro", xs::Int, opt},
    {"PortoPassagemTres", xs::Int, opt},
    {"PortoPassagemUm", xs::Int, opt},
    {"TerminalDestino", xs::Int, opt},
    {"TerminalOrigem", xs::Int, opt},
    {"TipoPropostaFeeder", TipoPropostaFeeder, opt},
    {"Viagem", xs::Int, opt},
};

// Both document numbers are xs::Long, so they can exceed the 32-bit limit of 2147483647. They and
// ValorTarifa may be null, which keeps "not given" apart from zero.
constexpr soap::Element kModalAereoElements[] = {
    {"ClasseTarifa", xs::String, opt | nil},
    {"CodigoTarifa", xs::String, opt | nil},
    {"DataPrevistaEntrega", xs::DateTime, opt},
    {"Dimensao", xs::String, opt | nil},
    {"Manuseios", ArrayOfModalAereoManuseio, opt | nil, "ModalAereoManuseio"},
    {"NumeroMinuta", xs::Long, opt | nil},
    {"NumeroOperacionalConhecimentoAereo", xs::Long, opt | nil},
    {"ValorTarifa", xs::Decimal, opt | nil},
};

// The record wraps a single value because ArrayOfModalAereoManuseio repeats contracts, so each
// handling code becomes one item with one field.
constexpr soap::Element kModalAereoManuseioElements[] = {
    {"InformacaoManuseio", InformacaoManuseio, opt},
};

// This record has no container list, since the containers hang directly on CTe1. The two Afrmm
// amounts may be null, but Navio, an int, may just be left out.
constexpr soap::Element kModalAquaviarioElements[] = {
    {"Balsas", ArrayOfModalAquaviarioBalsa, opt | nil, "ModalAquaviarioBalsa"},
    {"Direcao", xs::String, opt | nil},
    {"Navio", xs::Int, opt},
    {"NumeroViagem", xs::String, opt | nil},
    {"ValorAdicionalAfrmm", xs::Decimal, opt | nil},
    {"ValorPrestacaoAfrmm", xs::Decimal, opt | nil},
};

constexpr soap::Element kModalAquaviarioBalsaElements[] = {
    {"Balsa", xs::String, opt | nil},
};

// Container is an int and NumeroContainer is text, so the record can identify a container in two
// ways. The multimodal container record lacks NumeroContainer but otherwise has the same scalar
// fields.
constexpr soap::Element kModalAquaviarioContainerElements[] = {
    {"Container", xs::Int, opt},
    {"Documentos", ArrayOfModalAquaviarioContainerDocumento, opt | nil, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", xs::String, opt | nil},
    {"Lacre2", xs::String, opt | nil},
    {"Lacre3", xs::String, opt | nil},
    {"NumeroContainer", xs::String, opt | nil},
};

// Two entries share most rows, and the order runs across before it runs down. The five fields
// equal those of ModalMultimodalContainerDocumento, but the contracts are separate, so a field
// added to one does not appear in the other.
constexpr soap::Element kModalAquaviarioContainerDocumentoElements[] = {
    {"Chave", xs::String, opt | nil},           {"Numero", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},           {"TipoDocumento", TipoDocumentoCTe, opt},
    {"UnidadeMedidaRateada", xs::Decimal, opt},
};

// Both service dates may be null here, unlike most dates in this file, so a period with an open
// end can be sent as a start date and a null end.
constexpr soap::Element kModalDutoviarioElements[] = {
    {"DataFimPrestacaoServico", xs::DateTime, opt | nil},
    {"DataInicioPrestacaoServico", xs::DateTime, opt | nil},
    {"ValorTarifa", xs::Decimal, opt | nil},
};

// FerroviaEmitente and ResponsavelFaturamento share the type FerroviaResponsavel and accept null,
// while TipoTrafego may just be left out. ValorFrete is a bare decimal, not the FreteValor
// contract that CTe1 uses for its field of that name.
constexpr soap::Element kModalFerroviarioElements[] = {
    {"ChaveCTeFerroviaOrigem", xs::String, opt | nil},
    {"FerroviaEmitente", FerroviaResponsavel, opt | nil},
    {"Ferrovias", ArrayOfModalFerroviarioFerrovia, opt | nil, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", xs::String, opt | nil},
    {"ResponsavelFaturamento", FerroviaResponsavel, opt | nil},
    {"TipoTrafego", TipoTrafego, opt},
    {"ValorFrete", xs::Decimal, opt},
};

// Ferrovia is a double like Emitente in CTeSubstituicao, so the same bound for exact whole numbers
// and the same loss of leading zeros apply.
constexpr soap::Element kModalFerroviarioFerroviaElements[] = {
    {"Ferrovia", xs::Double, opt},
};

// IndicadorNegociavel uses OpcaoSimNao with nil, so it has three states: yes, no and null. The
// fields of that type in CTe1 and CTeSubstituicao have no null form.
constexpr soap::Element kModalMultimodalElements[] = {
    {"Containers", ArrayOfModalMultimodalContainer, opt | nil, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", OpcaoSimNao, opt | nil},
    {"NumeroCOTM", xs::String, opt | nil},
};

// The documents are nested inside each container, so the same document in two containers appears
// twice, once under each, with its own UnidadeMedidaRateada.
constexpr soap::Element kModalMultimodalContainerElements[] = {
    {"Container", xs::Int, opt},
    {"Documentos", ArrayOfModalMultimodalContainerDocumento, opt | nil, "ModalMultimodalContainerDocumento"},
    {"Lacre1", xs::String, opt | nil},
    {"Lacre2", xs::String, opt | nil},
    {"Lacre3", xs::String, opt | nil},
};

constexpr soap::Element kModalMultimodalContainerDocumentoElements[] = {
    {"Chave", xs::String, opt | nil},           {"Numero", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},           {"TipoDocumento", TipoDocumentoCTe, opt},
    {"UnidadeMedidaRateada", xs::Decimal, opt},
};

// DataEntrega is text here, although DataPrevistaEntrega in ModalAereo is a DateTime, so the
// caller decides the date format. Motoristas and Veiculos use numbered list types with item names
// that have no digit.
constexpr soap::Element kModalRodoviarioElements[] = {
    {"CIOT", xs::String, opt | nil},  {"DataEntrega", xs::String, opt | nil},
    {"Lotacao", xs::Boolean, opt},    {"Motoristas", ArrayOfMotorista1, opt | nil, "Motorista"},
    {"RNTRC", xs::String, opt | nil}, {"Veiculos", ArrayOfVeiculo1, opt | nil, "Veiculo"},
};

// Numero is an int and there is no series field; Chave identifies the invoice. CFOP is text here
// but an int in CTe1, so the value needs converting when it passes from one to the other.
constexpr soap::Element kNFeElements[] = {
    {"CFOP", xs::String, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"DataEmissao", xs::DateTime, opt},
    {"NCMPredominante", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroControleCliente", xs::String, opt | nil},
    {"NumeroPedido", xs::String, opt | nil},
    {"NumeroReferenciaEDI", xs::String, opt | nil},
    {"NumeroRomaneio", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},
    {"Peso", xs::Decimal, opt},
    {"PesoCubado", xs::Decimal, opt},
    {"Protocolo", xs::String, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Valor", xs::Decimal, opt},
    {"Volumes", xs::Decimal, opt},
};

// This is the invoice record without an access key: Serie and a text Numero take its place, and
// the ICMS bases and amounts are spelled out. PIN and PINSuframa are two separate fields, so
// filling one leaves the other empty.
constexpr soap::Element kNotaFiscal1Elements[] = {
    {"BaseCalculoICMS", xs::Decimal, opt},
    {"BaseCalculoICMSST", xs::Decimal, opt},
    {"CFOP", xs::String, opt | nil},
    {"DataEmissao", xs::DateTime, opt},
    {"ModeloNotaFiscal", ModeloNotaFiscal, opt},
    {"NCMPredominante", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"NumeroControleCliente", xs::String, opt | nil},
    {"NumeroReferenciaEDI", xs::String, opt | nil},
    {"PIN", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},
    {"Peso", xs::Decimal, opt},
    {"Serie", xs::String, opt | nil},
    {"Valor", xs::Decimal, opt},
    {"ValorICMS", xs::Decimal, opt},
    {"ValorICMSST", xs::Decimal, opt},
    {"ValorProdutos", xs::Decimal, opt},
};

// CTe1 uses this pair in two lists, ObservacoesContribuinte and ObservacoesFisco, and once as the
// single ObservacoesGeral. The record does not say which one it came from; the enclosing element
// does.
constexpr soap::Element kObservacao2Elements[] = {
    {"Campo", xs::String, opt | nil},
    {"Texto", xs::String, opt | nil},
};

// Documents that are neither NFe nor NotaFiscal go here. Tipo has opt without nil, so a kind that
// is not known is left out, and Descricao can still describe the document in words.
constexpr soap::Element kOutroDocumentoElements[] = {
    {"CFOP", xs::String, opt | nil},
    {"DataEmissao", xs::DateTime, opt},
    {"Descricao", xs::String, opt | nil},
    {"NCMPredominante", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"NumeroControleCliente", xs::String, opt | nil},
    {"NumeroReferenciaEDI", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},
    {"Peso", xs::Decimal, opt},
    {"Tipo", TipoOutroDocumento, opt},
    {"Valor", xs::Decimal, opt},
};

// Quantidade and Volumes are text, while QuantidadeTotal is a nullable decimal, so sums can be
// taken on QuantidadeTotal but not on the other two without parsing them.
constexpr soap::Element kProdutoPerigosoElements[] = {
    {"ClasseRisco", xs::String, opt | nil},      {"Grupo", xs::String, opt | nil},
    {"NomeApropriado", xs::String, opt | nil},   {"NumeroONU", xs::Int, opt},
    {"PontoFulgor", xs::String, opt | nil},      {"Quantidade", xs::String, opt | nil},
    {"QuantidadeTotal", xs::Decimal, opt | nil}, {"UnidadeDeMedida", UnidadeDeMedidaCTeAereo, opt | nil},
    {"Volumes", xs::String, opt | nil},
};

// The unit appears twice with different types: Unidade takes a value of UnidadeMedida1, and
// UnidadeMedida nests the record UnidadeMedida2 with a code and a description. Nothing in the
// table keeps the two in agreement.
constexpr soap::Element kQuantidadeCargaElements[] = {
    {"Medida", xs::String, opt | nil},
    {"Quantidade", xs::Decimal, opt},
    {"Unidade", UnidadeMedida1, opt},
    {"UnidadeMedida", UnidadeMedida2, opt | nil},
};

// The insurer is a record with a nested Pessoa when it belongs to ApoliceSeguro. In Seguro, by
// contrast, Seguradora is just a text field.
constexpr soap::Element kSeguradoraElements[] = {
    {"ClienteSeguradora", Pessoa, opt | nil},
    {"Nome", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
};

// This is the flat form of insurance data that travels inside CTe1: policy, insurer and CNPJ are
// plain text. The fuller ApoliceSeguro is reached through DadosAverbacao instead.
constexpr soap::Element kSeguroElements[] = {
    {"Apolice", xs::String, opt | nil},        {"Averbacao", xs::String, opt | nil},
    {"CNPJSeguradora", xs::String, opt | nil}, {"ResponsavelSeguro", TipoSeguro, opt},
    {"Seguradora", xs::String, opt | nil},     {"Valor", xs::Decimal, opt},
};

constexpr soap::Element kTokenCteElements[] = {
    {"Token", xs::String, opt | nil},
};

constexpr soap::Element kUnidadeMedida2Elements[] = {
    {"Codigo", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

// Despite the shared XML name, this record has nothing in common with Observacao2 but a pair of
// nullable strings, so one cannot stand in for the other.
constexpr soap::Element kObservacao1Elements[] = {
    {"Descricao", xs::String, opt | nil},
    {"Identificador", xs::String, opt | nil},
};

// ProcessadoSucesso has opt alone, so the element can be absent. A reader that treats a missing
// flag as false cannot tell a reported failure from an answer without the flag.
constexpr soap::Element kRetornoIntegracaoPagamentoElements[] = {
    {"MensagemRetorno", xs::String, opt | nil},
    {"ProcessadoSucesso", xs::Boolean, opt},
    {"ProtolocoIntegracao", xs::Int, opt},
};

// Pedidos takes its items from ArrayOfPedido4 and names them "Pedido". Protocolo and
// ProtocoloCarga are two different ints in the same record and easy to mix up: in this table the
// second carries the cargo in its name.
constexpr soap::Element kOcorrenciaElements[] = {
    {"CPFResponsavel", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"NomeResponsavel", xs::String, opt | nil},
    {"NumeroCargaEmbarcador", xs::String, opt | nil},
    {"NumeroOcorrencia", xs::Int, opt},
    {"Pedidos", ArrayOfPedido4, opt | nil, "Pedido"},
    {"Protocolo", xs::Int, opt},
    {"ProtocoloCarga", xs::Int, opt},
};

constexpr soap::Element kPedido4Elements[] = {
    {"NumeroEmbarcador", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
};

} // namespace

// The unit in the first argument goes with the services listed in kTypes. Contracts marked kCTe
// alone sit in kCTeUnit, and those marked kCargas | kCTe sit in kCargasUnit. A contract that moves
// from one set to the other needs both places changed.
constexpr soap::RemotableClass ApoliceSeguro{kCTeUnit, "ApoliceSeguro", kApoliceSeguroElements};
// The second string repeats the C++ name with its digit, and the fourth gives the name without it,
// "CTe". Contracts whose C++ name has no such digit leave the fourth argument out.
constexpr soap::RemotableClass CTe1{kCargasUnit, "CTe1", kCTe1Elements, "CTe"};
constexpr soap::RemotableClass CTeAnulacao{kCargasUnit, "CTeAnulacao", kCTeAnulacaoElements};
constexpr soap::RemotableClass CTeComplementar1{kCargasUnit, "CTeComplementar1", kCTeComplementar1Elements,
                                                "CTeComplementar"};
constexpr soap::RemotableClass CTeSubstituicao{kCargasUnit, "CTeSubstituicao", kCTeSubstituicaoElements};
constexpr soap::RemotableClass DadosAverbacao{kCTeUnit, "DadosAverbacao", kDadosAverbacaoElements};
constexpr soap::RemotableClass DocumentoAnterior{kCargasUnit, "DocumentoAnterior", kDocumentoAnteriorElements};
constexpr soap::RemotableClass DocumentoAnteriorPapel{kCargasUnit, "DocumentoAnteriorPapel",
                                                      kDocumentoAnteriorPapelElements};
constexpr soap::RemotableClass Duplicata{kCargasUnit, "Duplicata", kDuplicataElements};
constexpr soap::RemotableClass InformacaoCarga{kCargasUnit, "InformacaoCarga", kInformacaoCargaElements};
constexpr soap::RemotableClass InformacaoModal{kCargasUnit, "InformacaoModal", kInformacaoModalElements};
constexpr soap::RemotableClass ModalAereo{kCargasUnit, "ModalAereo", kModalAereoElements};
constexpr soap::RemotableClass ModalAereoManuseio{kCargasUnit, "ModalAereoManuseio", kModalAereoManuseioElements};
constexpr soap::RemotableClass ModalAquaviario{kCargasUnit, "ModalAquaviario", kModalAquaviarioElements};
constexpr soap::RemotableClass ModalAquaviarioBalsa{kCargasUnit, "ModalAquaviarioBalsa", kModalAquaviarioBalsaElements};
constexpr soap::RemotableClass ModalAquaviarioContainer{kCargasUnit, "ModalAquaviarioContainer",
                                                        kModalAquaviarioContainerElements};
constexpr soap::RemotableClass ModalAquaviarioContainerDocumento{kCargasUnit, "ModalAquaviarioContainerDocumento",
                                                                 kModalAquaviarioContainerDocumentoElements};
constexpr soap::RemotableClass ModalDutoviario{kCargasUnit, "ModalDutoviario", kModalDutoviarioElements};
constexpr soap::RemotableClass ModalFerroviario{kCargasUnit, "ModalFerroviario", kModalFerroviarioElements};
constexpr soap::RemotableClass ModalFerroviarioFerrovia{kCargasUnit, "ModalFerroviarioFerrovia",
                                                        kModalFerroviarioFerroviaElements};
constexpr soap::RemotableClass ModalMultimodal{kCargasUnit, "ModalMultimodal", kModalMultimodalElements};
constexpr soap::RemotableClass ModalMultimodalContainer{kCargasUnit, "ModalMultimodalContainer",
                                                        kModalMultimodalContainerElements};
constexpr soap::RemotableClass ModalMultimodalContainerDocumento{kCargasUnit, "ModalMultimodalContainerDocumento",
                                                                 kModalMultimodalContainerDocumentoElements};
constexpr soap::RemotableClass ModalRodoviario{kCargasUnit, "ModalRodoviario", kModalRodoviarioElements};
constexpr soap::RemotableClass NFe{kCargasUnit, "NFe", kNFeElements};
// The fourth string equals the item name that CTe1 gives for its NotasFiscais list. The two are
// written separately, so a change to one has to be made in the other.
constexpr soap::RemotableClass NotaFiscal1{kCargasUnit, "NotaFiscal1", kNotaFiscal1Elements, "NotaFiscal"};
constexpr soap::RemotableClass Observacao2{kCargasUnit, "Observacao2", kObservacao2Elements, "Observacao"};
constexpr soap::RemotableClass OutroDocumento{kCargasUnit, "OutroDocumento", kOutroDocumentoElements};
constexpr soap::RemotableClass ProdutoPerigoso{kCargasUnit, "ProdutoPerigoso", kProdutoPerigosoElements};
constexpr soap::RemotableClass QuantidadeCarga{kCargasUnit, "QuantidadeCarga", kQuantidadeCargaElements};
constexpr soap::RemotableClass Seguradora{kCTeUnit, "Seguradora", kSeguradoraElements};
constexpr soap::RemotableClass Seguro{kCargasUnit, "Seguro", kSeguroElements};
constexpr soap::RemotableClass TokenCte{kCTeUnit, "TokenCte", kTokenCteElements};
constexpr soap::RemotableClass UnidadeMedida2{kCargasUnit, "UnidadeMedida2", kUnidadeMedida2Elements, "UnidadeMedida"};
// Observacao1 and Observacao2 both end up as "Observacao", so the namespace given in kTypes is
// what separates them: ns::CTe for this one and ns::EmbarcadorCTe for the other.
constexpr soap::RemotableClass Observacao1{kCargasUnit, "Observacao1", kObservacao1Elements, "Observacao"};
constexpr soap::RemotableClass RetornoIntegracaoPagamento{kCTeUnit, "RetornoIntegracaoPagamento",
                                                          kRetornoIntegracaoPagamentoElements};
constexpr soap::RemotableClass Ocorrencia{kCTeUnit, "Ocorrencia", kOcorrenciaElements};
constexpr soap::RemotableClass Pedido4{kCTeUnit, "Pedido4", kPedido4Elements, "Pedido"};

namespace {
// The third value is a set of services joined with |. CTe1 is kCargas | kCTe, so the contracts it
// nests from this file carry both as well; a nested contract with kCTe alone would leave the cargo
// service without a part of CTe1. The reverse is fine: DadosAverbacao is kCTe alone and nests the
// wider CTe1. The namespace is chosen row by row, and the last four rows leave ns::EmbarcadorCTe.
constexpr DataModelType kTypes[] = {
    {&ApoliceSeguro, ns::EmbarcadorCTe, kCTe},
    {&CTe1, ns::EmbarcadorCTe, kCargas | kCTe},
    {&CTeAnulacao, ns::EmbarcadorCTe, kCargas | kCTe},
    {&CTeComplementar1, ns::EmbarcadorCTe, kCargas | kCTe},
    {&CTeSubstituicao, ns::EmbarcadorCTe, kCargas | kCTe},
    {&DadosAverbacao, ns::EmbarcadorCTe, kCTe},
    {&DocumentoAnterior, ns::EmbarcadorCTe, kCargas | kCTe},
    {&DocumentoAnteriorPapel, ns::EmbarcadorCTe, kCargas | kCTe},
    {&Duplicata, ns::EmbarcadorCTe, kCargas | kCTe},
    {&InformacaoCarga, ns::EmbarcadorCTe, kCargas | kCTe},
    {&InformacaoModal, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAereo, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAereoManuseio, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAquaviario, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAquaviarioBalsa, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAquaviarioContainer, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalAquaviarioContainerDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalDutoviario, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalFerroviario, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalFerroviarioFerrovia, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalMultimodal, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalMultimodalContainer, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalMultimodalContainerDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ModalRodoviario, ns::EmbarcadorCTe, kCargas | kCTe},
    {&NFe, ns::EmbarcadorCTe, kCargas | kCTe},
    {&NotaFiscal1, ns::EmbarcadorCTe, kCargas | kCTe},
    {&Observacao2, ns::EmbarcadorCTe, kCargas | kCTe},
    {&OutroDocumento, ns::EmbarcadorCTe, kCargas | kCTe},
    {&ProdutoPerigoso, ns::EmbarcadorCTe, kCargas | kCTe},
    {&QuantidadeCarga, ns::EmbarcadorCTe, kCargas | kCTe},
    {&Seguradora, ns::EmbarcadorCTe, kCTe},
    {&Seguro, ns::EmbarcadorCTe, kCargas | kCTe},
    {&TokenCte, ns::EmbarcadorCTe, kCTe},
    {&UnidadeMedida2, ns::EmbarcadorCTe, kCargas | kCTe},
    {&Observacao1, ns::CTe, kCargas | kCTe},
    {&RetornoIntegracaoPagamento, ns::EmbarcadorEscrituracao, kCTe},
    {&Ocorrencia, ns::WebServiceOcorrencia, kCTe},
    {&Pedido4, ns::WebServiceOcorrencia, kCTe},
};
} // namespace

// The table name kTypes is also used in other source files of this namespace. The unnamed
// namespace keeps each one private, so merging two of these source files into one would make the
// names clash, while the group object has a name unique in contracts.h.
constexpr TypeGroup kCTeDomainTypes{"CT-e domain", kTypes};

} // namespace tms
