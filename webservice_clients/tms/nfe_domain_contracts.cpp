// Contracts of the NF-e invoice with its accounting data, volumes, batches, receipt stubs and the key and token
// messages.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// The image is declared as a string, so its base64 text must be ready before it is assigned; the
// type asks for no encoding of raw bytes. Dates and coordinates are strings too, which means this
// table enforces no format for them. The three enumerated rows take opt without nil and are left
// out when unknown.
constexpr soap::Element kCanhotoElements[] = {
    {"ChaveAcesso", xs::String, opt | nil},
    {"DataEntregaNota", xs::String, opt | nil},
    {"DataEnvioCanhoto", xs::String, opt | nil},
    {"ImagemCanhotoBase64", xs::String, opt | nil},
    {"Latitude", xs::String, opt | nil},
    {"Longitude", xs::String, opt | nil},
    {"NomeImagemCanhoto", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"SituacaoCanhoto", SituacaoCanhoto, opt},
    {"SituacaoDigitalizacaoCanhoto", SituacaoDigitalizacaoCanhoto, opt},
    {"TipoCanhoto", TipoCanhoto, opt},
};

// This table stands on its own: it shares the SituacaoCanhoto type with Canhoto but inherits
// nothing from it, so a row added there does not appear here.
constexpr soap::Element kCanhotoAvulsoElements[] = {
    {"DataEmissao", xs::String, opt | nil}, {"Destinatario", Pessoa, opt | nil},       {"Numero", xs::Int, opt},
    {"PDF", xs::String, opt | nil},         {"SituacaoCanhoto", SituacaoCanhoto, opt},
};

constexpr soap::Element kCanhotoNotaFiscalElements[] = {
    {"Arquivo", xs::String, opt | nil},
    {"Extensao", xs::String, opt | nil},
};

// The two dates are real DateTime values, unlike the text dates of Canhoto and NotaFiscal2. They
// lack nil, so a batch without an expiry date omits DataValidade instead of sending it empty.
constexpr soap::Element kLoteElements[] = {
    {"DataFabricacao", xs::DateTime, opt},
    {"DataValidade", xs::DateTime, opt},
    {"NumeroLote", xs::String, opt | nil},
    {"QuantidadeLote", xs::Decimal, opt},
};

// Several names hide a type that differs from other contracts: ModeloVeicular is text here but a
// nested class in Veiculo1, and TipoCarga is a nested contract while TipoDeCarga is text. Chave is
// a string because an NF-e key has 44 digits, far more than an integer type holds. Volumes and
// VolumesTotal are separate elements with no link in the table, so adding a third item to Volumes
// does not turn a total of 2 into 3; whoever fills the invoice sets both. Upper case sorts first,
// hence CFOPPredominante before Canhoto.
constexpr soap::Element kNotaFiscal2Elements[] = {
    {"AliquotaICMS", xs::Decimal, opt},
    {"BaseCalculoICMS", xs::Decimal, opt},
    {"BaseCalculoST", xs::Decimal, opt},
    {"CFOPPredominante", xs::String, opt | nil},
    {"Canhoto", Canhoto, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"ChaveCTe", xs::String, opt | nil},
    {"ClassificacaoNFe", ClassificacaoNFe, opt | nil},
    {"CodigoIntegracaoCliente", xs::String, opt | nil},
    {"CodigoProduto", xs::String, opt | nil},
    {"Contabilizacao", NotaFiscalContabilizacao, opt | nil},
    {"Containeres", ArrayOfContainer, opt | nil, "Container"},
    {"Cubagem", xs::Decimal, opt},
    {"DataEmissao", xs::String, opt | nil},
    {"DataEmissaoDT", xs::String, opt | nil},
    {"DataHoraCriacaoEmbrcador", xs::String, opt | nil},
    {"DataPrevisao", xs::String, opt | nil},
    {"DescricaoMercadoria", xs::String, opt | nil},
    {"Destinatario", Pessoa, opt | nil},
    {"DocumentoRecebidoViaNOTFIS", xs::Boolean, opt},
    {"Emitente", Pessoa, opt | nil},
    {"Expedidor", Pessoa, opt | nil},
    {"GrauRisco", xs::String, opt | nil},
    {"IBGEInicioPrestacao", xs::String, opt | nil},
    {"InformacoesComplementares", xs::String, opt | nil},
    {"KMRota", xs::Decimal, opt},
    {"MasterBL", xs::String, opt | nil},
    {"MetroCubico", xs::Decimal, opt},
    {"ModalidadeFrete", ModalidadePagamentoFrete, opt},
    {"Modelo", xs::String, opt | nil},
    {"ModeloVeicular", xs::String, opt | nil},
    {"NCMPredominante", xs::String, opt | nil},
    {"NaturezaOP", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroCanhoto", xs::String, opt | nil},
    {"NumeroCarregamento", xs::String, opt | nil},
    {"NumeroControleCliente", xs::String, opt | nil},
    {"NumeroDT", xs::String, opt | nil},
    {"NumeroDocumentoEmbarcador", xs::String, opt | nil},
    {"NumeroOutroDocumento", xs::String, opt | nil},
    {"NumeroPedido", xs::String, opt | nil},
    {"NumeroReferenciaEDI", xs::String, opt | nil},
    {"NumeroRomaneio", xs::String, opt | nil},
    {"NumeroSolicitacao", xs::String, opt | nil},
    {"NumeroTransporte", xs::String, opt | nil},
    {"ObsPlaca", xs::String, opt | nil},
    {"ObsTransporte", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},
    {"PesoAferido", xs::Decimal, opt},
    {"PesoBruto", xs::Decimal, opt},
    {"PesoLiquido", xs::Decimal, opt},
    {"PesoMiligrama", xs::String, opt | nil},
    {"Produtos", ArrayOfProduto1, opt | nil, "Produto"},
    {"Protocolo", xs::Int, opt},
    {"QuantidadePallets", xs::Decimal, opt},
    {"Recebedor", Pessoa, opt | nil},
    {"Rota", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
    {"SituacaoNFeSefaz", SituacaoNFeSefaz, opt},
    {"SubRota", xs::String, opt | nil},
    {"TipoCarga", TipoCargaEmbarcador, opt | nil},
    {"TipoDeCarga", xs::String, opt | nil},
    {"TipoDocumento", xs::String, opt | nil},
    {"TipoOperacao", xs::String, opt | nil},
    {"TipoOperacaoNotaFiscal", TipoOperacaoNotaFiscal, opt},
    {"Tomador", Pessoa, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Ultimos7DigitosNumeroPedido", xs::String, opt | nil},
    {"Valor", xs::Decimal, opt},
    {"ValorCOFINS", xs::Decimal, opt},
    {"ValorComponenteAdValorem", xs::Decimal, opt},
    {"ValorComponenteAdicionalEntrega", xs::Decimal, opt},
    {"ValorComponenteDescarga", xs::Decimal, opt},
    {"ValorComponenteFreteCrossDocking", xs::Decimal, opt},
    {"ValorComponentePedagio", xs::Decimal, opt},
    {"ValorDesconto", xs::Decimal, opt},
    {"ValorFrete", xs::Decimal, opt},
    {"ValorFreteLiquido", xs::Decimal, opt},
    {"ValorICMS", xs::Decimal, opt},
    {"ValorIPI", xs::Decimal, opt},
    {"ValorImpostoImportacao", xs::Decimal, opt},
    {"ValorOutros", xs::Decimal, opt},
    {"ValorPIS", xs::Decimal, opt},
    {"ValorST", xs::Decimal, opt},
    {"ValorSeguro", xs::Decimal, opt},
    {"ValorTotalProdutos", xs::Decimal, opt},
    {"Veiculo", Veiculo1, opt | nil},
    {"Volumes", ArrayOfVolume, opt | nil, "Volume"},
    {"VolumesTotal", xs::Decimal, opt},
};

// The invoice is referred to by its key as text and not by a nested NotaFiscal2, so this message
// stays small and carries no invoice data. TokenNF below uses the same TipoNotaFiscalIntegrada
// type, and a change to it affects both messages.
constexpr soap::Element kNotaFiscalChaveElements[] = {
    {"ChaveNFe", xs::String, opt | nil},
    {"NumeroFatura", xs::String, opt | nil},
    {"Status", StatusNfe, opt},
    {"TipoNotaFiscalIntegrada", TipoNotaFiscalIntegrada, opt},
};

// NotaFiscal2 nests this block under the shorter element name Contabilizacao. Its dates are
// strings, so they must be parsed before they can be compared reliably. NumeroRecebimento and
// CodigoEmpresa are integers without nil: when unknown they are omitted, because a 0 would count
// as a real value.
constexpr soap::Element kNotaFiscalContabilizacaoElements[] = {
    {"CFOPEntrada", xs::String, opt | nil},
    {"CalcularPisCofins", xs::Boolean, opt},
    {"CodigoEmpresa", xs::Int, opt},
    {"CodigoTransacaoRecebimento", xs::String, opt | nil},
    {"CodigoUnicoNF", xs::String, opt | nil},
    {"ContaTransacao", xs::String, opt | nil},
    {"DataContabilizacao", xs::String, opt | nil},
    {"DataOrdemVenda", xs::String, opt | nil},
    {"DataRecebimentoFisico", xs::String, opt | nil},
    {"Especie", xs::String, opt | nil},
    {"EstruturaVenda", xs::String, opt | nil},
    {"ItemFrete", xs::String, opt | nil},
    {"NomeEmpresa", xs::String, opt | nil},
    {"NumeroRecebimento", xs::Int, opt},
    {"OrdemVenda", xs::String, opt | nil},
    {"ReversaoRecebimento", xs::Boolean, opt},
    {"TransacaoRecebimento", xs::String, opt | nil},
    {"UC", xs::String, opt | nil},
};

// The element is called AverbacaoNF but its type is Averbacao, so look up the contract by the type
// column and not by the element name.
constexpr soap::Element kTokenNFElements[] = {
    {"AverbacaoNF", Averbacao, opt | nil},
    {"TipoNotaFiscalIntegrada", TipoNotaFiscalIntegrada, opt},
    {"Token", xs::String, opt | nil},
};

// Quantidade is a whole number while the weights are decimals, so 2.5 fits PesoBruto but not
// Quantidade. NotaFiscal2 has weights of its own under the same names; those describe the invoice,
// these a single Volumes item.
constexpr soap::Element kVolumeElements[] = {
    {"Especie", xs::String, opt | nil},   {"MarcaVolume", xs::String, opt | nil},
    {"Numeracao", xs::String, opt | nil}, {"NumeroLacre", xs::String, opt | nil},
    {"PesoBruto", xs::Decimal, opt},      {"PesoLiquido", xs::Decimal, opt},
    {"Quantidade", xs::Int, opt},
};

} // namespace

// The unit argument follows the flags in the list below: classes flagged kNFe alone are placed in
// kNFeUnit, and those that also have kCargas in kCargasUnit. Check the unit whenever a class gains
// or loses kCargas, or the two lists will disagree.
constexpr soap::RemotableClass Canhoto{kCargasUnit, "Canhoto", kCanhotoElements};
constexpr soap::RemotableClass CanhotoAvulso{kNFeUnit, "CanhotoAvulso", kCanhotoAvulsoElements};
constexpr soap::RemotableClass CanhotoNotaFiscal{kNFeUnit, "CanhotoNotaFiscal", kCanhotoNotaFiscalElements};
constexpr soap::RemotableClass Lote{kCargasUnit, "Lote", kLoteElements};
// The trailing NotaFiscal is the name without the digit, so searching for NotaFiscal2 finds the
// C++ uses and not the outer name.
constexpr soap::RemotableClass NotaFiscal2{kCargasUnit, "NotaFiscal2", kNotaFiscal2Elements, "NotaFiscal"};
constexpr soap::RemotableClass NotaFiscalChave{kNFeUnit, "NotaFiscalChave", kNotaFiscalChaveElements};
constexpr soap::RemotableClass NotaFiscalContabilizacao{kCargasUnit, "NotaFiscalContabilizacao",
                                                        kNotaFiscalContabilizacaoElements};
constexpr soap::RemotableClass TokenNF{kNFeUnit, "TokenNF", kTokenNFElements};
constexpr soap::RemotableClass Volume{kCargasUnit, "Volume", kVolumeElements};

namespace {
// The list stores addresses, not copies, which is sound because the classes have static lifetime.
// NotaFiscal2 has kCargas and kNFe, and the classes it nests from this file, Canhoto,
// NotaFiscalContabilizacao and Volume, have the same two. Reducing Volume to kNFe would leave the
// kCargas side with an invoice whose Volumes items are not covered. All the classes share the
// EmbarcadorNFe namespace, so their outer names must differ from one another.
constexpr DataModelType kTypes[] = {
    {&Canhoto, ns::EmbarcadorNFe, kCargas | kNFe},
    {&CanhotoAvulso, ns::EmbarcadorNFe, kNFe},
    {&CanhotoNotaFiscal, ns::EmbarcadorNFe, kNFe},
    {&Lote, ns::EmbarcadorNFe, kCargas | kNFe},
    {&NotaFiscal2, ns::EmbarcadorNFe, kCargas | kNFe},
    {&NotaFiscalChave, ns::EmbarcadorNFe, kNFe},
    {&NotaFiscalContabilizacao, ns::EmbarcadorNFe, kCargas | kNFe},
    {&TokenNF, ns::EmbarcadorNFe, kNFe},
    {&Volume, ns::EmbarcadorNFe, kCargas | kNFe},
};
} // namespace

// constexpr makes this object internal by default, so other files can reach the group only while
// an included header declares it extern. The array is complete at this point, and a row added to
// it joins the group without a change here.
constexpr TypeGroup kNFeDomainTypes{"NF-e domain", kTypes};

} // namespace tms
