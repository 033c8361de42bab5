// CT-e integration messages: the CT-e as the services report it, its documents, previous CT-es, invoices,
// titles, insurance endorsement, complementary CT-es and correction letter, and the small CT-e requests.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes CT-e message types as compile-time tables, so that the SOAP runtime can work from data
// instead of code written per type. Each row gives an element's XML name, its type and its flags,
// and array rows add the name of the repeated item. The tables are wrapped in RemotableClass
// objects, whose addresses are gathered in kTypes with a namespace and service flags, and
// kCTeIntegrationTypes offers that list as one group. No function runs here and no state changes.
// Types nest by naming one another, so a change to CTe2 also reaches the titles and complementary
// CT-es that contain it.
constexpr soap::Element kCCeElements[] = {
    {"CampoCCe", ArrayOfCampoCCe, opt | nil, "CampoCCe"},
    {"ChaveCTe", xs::String, opt | nil},
    {"CodigoErroSefaz", xs::Int, opt},
    {"CodigoIntegrador", xs::Int, opt},
    {"DataEmissao", xs::DateTime, opt | nil},
    {"DataRetornoSefaz", xs::DateTime, opt | nil},
    {"Log", xs::String, opt | nil},
    {"MensagemRetornoSefaz", xs::String, opt | nil},
    {"NumeroSequencialEvento", xs::Int, opt},
    {"Protocolo", xs::String, opt | nil},
    {"Status", StatusCCe, opt},
};

// Rows follow ordinal order, in which capitals sort before small letters: CFOP, then
// CTeFaturadoExclusivamente, then CentroResultado. The other tables keep the same order, so a new
// row goes in its ordinal place, not at the end. The date rows are String here, so the type layer
// does not parse them and a caller that needs a real date must convert the text. The names are the
// XML contract and have to match it letter for letter.
constexpr soap::Element kCTe2Elements[] = {
    {"Afretamento", xs::Boolean, opt},
    {"AliquotaCofins", xs::Decimal, opt},
    {"AliquotaISS", xs::Decimal, opt},
    {"AliquotaIcmsDestinatario", xs::Decimal, opt},
    {"AliquotaIcmsPobreza", xs::Decimal, opt},
    {"AliquotaIcmsRemetente", xs::Decimal, opt},
    {"AliquotaPis", xs::Decimal, opt},
    {"CFOP", xs::Int, opt},
    {"CTeFaturadoExclusivamente", xs::Boolean, opt},
    {"CentroResultado", CentroResultado1, opt | nil},
    {"CentroResultadoDestinatario", CentroResultado1, opt | nil},
    {"CentroResultadoEscrituracao", CentroResultado1, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"ChaveCTeVinculado", xs::String, opt | nil},
    {"Containeres", ArrayOfContainer, opt | nil, "Container"},
    {"ContasContabeis", ArrayOfContaContabil, opt | nil, "ContaContabil"},
    {"DataAnulacao", xs::String, opt | nil},
    {"DataAutorizacao", xs::String, opt | nil},
    {"DataCancelamento", xs::String, opt | nil},
    {"DataColeta", xs::String, opt | nil},
    {"DataETA", xs::String, opt | nil},
    {"DataEmbarque", xs::String, opt | nil},
    {"DataEmissao", xs::String, opt | nil},
    {"DataEmissaoBoleto", xs::String, opt | nil},
    {"DataEmissaoFatura", xs::String, opt | nil},
    {"DataEmissaoMDFeVinculado", xs::String, opt | nil},
    {"DataEntrega", xs::String, opt | nil},
    {"DataPreviaVencimento", xs::String, opt | nil},
    {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"Destinatario", Pessoa, opt | nil},
    {"DocumentoGlobalizado", xs::Boolean, opt},
    {"Documentos", ArrayOfDocumentosCTe, opt | nil, "DocumentosCTe"},
    {"DocumentosAnterior", ArrayOfCTeAnterior, opt | nil, "CTeAnterior"},
    {"Expedidor", Pessoa, opt | nil},
    {"FlagDebitoIcms", xs::Boolean, opt},
    {"FlagDebitoPisCofins", xs::Boolean, opt},
    {"FlagIsendoContribuicoes", xs::Boolean, opt},
    {"FlagIsentoIcms", xs::Boolean, opt},
    {"FlagIsentoPisCofins", xs::Boolean, opt},
    {"InticativoRetencaoIss", xs::Boolean, opt},
    {"ItemServico", xs::String, opt | nil},
    {"LocalidadeFimPrestacao", Localidade, opt | nil},
    {"LocalidadeInicioPrestacao", Localidade, opt | nil},
    {"Lotacao", xs::Boolean, opt},
    {"MensagemRetornoSefaz", xs::String, opt | nil},
    {"Modelo", xs::String, opt | nil},
    {"MotivoCancelamento", xs::String, opt | nil},
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"MunicipioColeta", xs::String, opt | nil},
    {"MunicipioEntrega", xs::String, opt | nil},
    {"MunicipioRemetente", xs::String, opt | nil},
    {"NaturezaOperacao", xs::String, opt | nil},
    {"NaturezaServico", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroBoleto", xs::String, opt | nil},
    {"NumeroCEFEEDER", xs::String, opt | nil},
    {"NumeroCEMercante", xs::String, opt | nil},
    {"NumeroCTeAnulacao", xs::String, opt | nil},
    {"NumeroCTeComplementar", xs::String, opt | nil},
    {"NumeroCTeDuplicado", xs::String, opt | nil},
    {"NumeroCTeOriginal", xs::String, opt | nil},
    {"NumeroCTeSubstituto", xs::String, opt | nil},
    {"NumeroCarga", xs::String, opt | nil},
    {"NumeroControle", xs::String, opt | nil},
    {"NumeroControleCTeAnulacao", xs::String, opt | nil},
    {"NumeroControleCTeComplementar", xs::String, opt | nil},
    {"NumeroControleCTeDuplicado", xs::String, opt | nil},
    {"NumeroControleCTeOriginal", xs::String, opt | nil},
    {"NumeroControleCTeSubstituto", xs::String, opt | nil},
    {"NumeroMDFeVinculado", xs::String, opt | nil},
    {"NumeroManifesto", xs::String, opt | nil},
    {"NumeroManifestoFEEDER", xs::String, opt | nil},
    {"NumeroManifestoTransbordo", xs::String, opt | nil},
    {"NumeroNFSePrefeitura", xs::String, opt | nil},
    {"NumeroProtocoloANTAQ", xs::String, opt | nil},
    {"NumeroTitulo", xs::Int, opt},
    {"ObservacoesContribuinte", ArrayOfObservacao1, opt | nil, "Observacao"},
    {"OcorreuSinistroAvaria", xs::Boolean, opt},
    {"PDF", xs::String, opt | nil},
    {"PDFBoleto", xs::String, opt | nil},
    {"PercentualIcmsDestinatario", xs::Decimal, opt},
    {"PercentualIcmsRemetente", xs::Decimal, opt},
    {"Peso", xs::Decimal, opt},
    {"PesoCubado", xs::Decimal, opt},
    {"PesoFaturado", xs::Decimal, opt},
    {"PossuiCTeComplementar", xs::Boolean, opt},
    {"PrazoPgtoCliente", xs::String, opt | nil},
    {"PrazoPgtoSacado", xs::String, opt | nil},
    {"ProdutoPredominante", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"ProtocoloAutorizacao", xs::String, opt | nil},
    {"ProtocoloCancelamentoInutilizacao", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"ProtocolosDePedidos", ArrayOfint, opt | nil, "int"},
    {"Recebedor", Pessoa, opt | nil},
    {"Remetente", Pessoa, opt | nil},
    {"SFCSacado", xs::String, opt | nil},
    {"Serie", xs::Int, opt},
    {"SituacaoCTeSefaz", SituacaoCTeSefaz, opt},
    {"StatusMDFeVinculado", StatusMDFe, opt},
    {"TipoCTE", TipoCTE, opt},
    {"TipoDocumentoFiscal", xs::String, opt | nil},
    {"TipoIcms", xs::String, opt | nil},
    {"TipoModal", TipoModal, opt},
    {"TipoOperacao", TipoOperacao, opt | nil},
    {"TipoServico", TipoServico, opt},
    {"TipoTomador", TipoTomador, opt},
    {"Tomador", Pessoa, opt | nil},
    {"TransportadoraEmitente", Empresa2, opt | nil},
    {"ValorBaseIcms", xs::Decimal, opt},
    {"ValorBaseIcmsDestinatario", xs::Decimal, opt},
    {"ValorBaseIcmsPobreza", xs::Decimal, opt},
    {"ValorBaseIcmsRemetente", xs::Decimal, opt},
    {"ValorFrete", FreteValor, opt | nil},
    {"ValorIcmsDestinatario", xs::Decimal, opt},
    {"ValorIcmsPobreza", xs::Decimal, opt},
    {"ValorIcmsReduzido", xs::Decimal, opt},
    {"ValorIcmsRemetente", xs::Decimal, opt},
    {"ValorIss", xs::Decimal, opt},
    {"ValorReducao", xs::Decimal, opt},
    {"ValorTaxaFeeder", xs::Decimal, opt},
    {"ValorTotalMercadoria", xs::Decimal, opt},
    {"Veiculo", Veiculo1, opt | nil},
    {"VersaoCTE", xs::String, opt | nil},
    {"XML", xs::String, opt | nil},
    {"XMLAutorizacao", xs::String, opt | nil},
    {"XMLCancelamento", xs::String, opt | nil},
};

// Reached from CTe2 through DocumentosAnterior, and leads on to CTeAnteriorNota through Notas, so
// a previous CT-e's invoices sit two array levels below the CT-e. Serie is text here but an Int in
// CTe2, so the two values can't be compared without a conversion.
constexpr soap::Element kCTeAnteriorElements[] = {
    {"CNPJCPF", xs::String, opt | nil},
    {"ChaveCTe", xs::String, opt | nil},
    {"DataHoraEmissao", xs::String, opt | nil},
    {"IERG", xs::String, opt | nil},
    {"Notas", ArrayOfCTeAnteriorNota, opt | nil, "CTeAnteriorNota"},
    {"Numero", xs::Int, opt},
    {"PesoTotal", xs::Decimal, opt},
    {"Serie", xs::String, opt | nil},
    {"TipoDocumento", xs::String, opt | nil},
    {"ValorMercadoria", xs::Decimal, opt},
    {"ValorTotal", xs::Decimal, opt},
};

// Numero and Serie are both text, unlike Numero in the enclosing CTeAnterior, which is an Int. The
// rows run left to right and then down, and that reading order is the ordinal one to keep when
// adding an element.
constexpr soap::Element kCTeAnteriorNotaElements[] = {
    {"ChaveNFe", xs::String, opt | nil},        {"CodigoProduto", xs::String, opt | nil},
    {"NCMPredominante", xs::String, opt | nil}, {"Numero", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},      {"ReferenciaEDI", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
};

// The definitive and the provisional endorsement XML travel as two separate nillable strings, so
// either can be present without the other. Both hold a document as text inside the message, not as
// nested elements.
constexpr soap::Element kCTeAverbacaoElements[] = {
    {"Chave", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroControle", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"XMLAverbacaoDefinitiva", xs::String, opt | nil},
    {"XMLAverbacaoProvisoria", xs::String, opt | nil},
};

// Wraps a whole CTe2 instead of repeating its fields. ProtocoloCTeComplementado sits beside it
// because the nested CTe has a Protocolo of its own; the two numbers must not be swapped.
constexpr soap::Element kCTeComplementar2Elements[] = {
    {"CTe", CTe2, opt | nil},
    {"Ocorrencia", Ocorrencia, opt | nil},
    {"ProtocoloCTeComplementado", xs::Int, opt},
};

// Flat form, with the CT-e's data and the data of a single invoice side by side in one record.
// DataEmissaoFatura is the only DateTime among the dates; DataEmissao and DataVencimento are
// strings, as are the Formatado variants. FaturasCTe carries the same data with the invoice part
// moved into a list, so a field added here may be needed there or in Faturas as well.
constexpr soap::Element kCTeFaturaElements[] = {
    {"Banco", xs::String, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"DataEmissao", xs::String, opt | nil},
    {"DataEmissaoFatura", xs::DateTime, opt | nil},
    {"DataEmissaoFaturaFormatado", xs::String, opt | nil},
    {"DataEmissaoFormatado", xs::String, opt | nil},
    {"DataVencimento", xs::String, opt | nil},
    {"DataVencimentoFormatado", xs::String, opt | nil},
    {"Desconto", xs::Decimal, opt},
    {"Empresa", Empresa2, opt | nil},
    {"Favorecido", Pessoa, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroBoleto", xs::String, opt | nil},
    {"NumeroControle", xs::String, opt | nil},
    {"NumeroFaturaAgrupado", xs::Int, opt},
    {"NumeroFaturaIndividual", xs::Int, opt},
    {"PDFBoleto", xs::String, opt | nil},
    {"PDFCTe", xs::String, opt | nil},
    {"PDFFatura", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"SituacaoFatura", SituacaoFatura, opt | nil},
    {"ValorAgrupado", xs::Decimal, opt},
    {"ValorIndividual", xs::Decimal, opt},
    {"ValorTotal", xs::Decimal, opt},
    {"Viagem", Viagem, opt | nil},
};

// ValorAlterado is text whatever TipoCampo says, so the type and the digit and length counts are
// carried beside the value and do not change how it is serialised.
constexpr soap::Element kCampoCCeElements[] = {
    {"Descricao", xs::String, opt | nil},     {"GrupoCampo", xs::String, opt | nil},
    {"IndicadorRepeticao", xs::Boolean, opt}, {"NomeCampo", xs::String, opt | nil},
    {"NumeroItemAlterado", xs::Int, opt},     {"QuantidadeCaracteres", xs::Int, opt},
    {"QuantidadeDecimais", xs::Int, opt},     {"QuantidadeInteiros", xs::Int, opt},
    {"TipoCampo", TipoCampoCCe, opt},         {"ValorAlterado", xs::String, opt | nil},
};

// Holds just the list of changed fields, with the same array type and item name as in CCe.
// GerarCCe takes this small form together with a protocol number, while EnviarCCe takes the full
// CCe.
constexpr soap::Element kCamposCCeElements[] = {
    {"CampoCCe", ArrayOfCampoCCe, opt | nil, "CampoCCe"},
};

// The list is built from CTe1, not from the CTe2 described above, although its items are also
// written as CTe. Replacing one with the other would change the element layout while the item name
// stayed the same.
constexpr soap::Element kDadosCTesElements[] = {
    {"ListaCte", ArrayOfCTe1, opt | nil, "CTe"},
    {"ProtocoloDaCarga", xs::Int, opt},
};

// The keys are spelled ChaveCte here and ChaveCTe in CCe and SituacaoCTe. XML names are case
// sensitive, so the spellings can't be unified without changing the message.
constexpr soap::Element kDadosDoMercanteElements[] = {
    {"ChaveCte", xs::String, opt | nil},
    {"NumeroCe", xs::String, opt | nil},
    {"NumeroManifesto", xs::String, opt | nil},
    {"NumeroManifestoTransbordo", xs::String, opt | nil},
};

// Item type of Documentos in CTe2, and also the payload of BuscarNotaFiscal's reply, so a change
// here affects both. Numero and Serie are text, which keeps any leading zeros.
constexpr soap::Element kDocumentosCTeElements[] = {
    {"ChaveNFe", xs::String, opt | nil},
    {"CodigoProduto", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"NCMPredominante", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"NumeroCanhoto", xs::String, opt | nil},
    {"NumeroControleCliente", xs::String, opt | nil},
    {"NumeroReferenciaEDI", xs::String, opt | nil},
    {"PINSuframa", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
    {"XML", xs::String, opt | nil},
};

// Holds the six invoice-level fields that CTeFatura has inline. As list items they can occur
// several times for one CT-e, which the flat form can't express.
constexpr soap::Element kFaturasElements[] = {
    {"DataEmissaoFatura", xs::DateTime, opt | nil}, {"DataEmissaoFaturaFormatado", xs::String, opt | nil},
    {"NumeroFaturaAgrupado", xs::Int, opt},         {"PDFFatura", xs::String, opt | nil},
    {"SituacaoFatura", SituacaoFatura, opt | nil},  {"ValorAgrupado", xs::Decimal, opt},
};

// CTeFatura regrouped: of its 25 elements, the six that describe the invoice are moved to Faturas
// and one list element takes their place, giving 25 - 6 + 1 = 20 rows. NumeroFaturaIndividual and
// ValorIndividual stay at this level, while NumeroFaturaAgrupado and ValorAgrupado are found in
// each list item.
constexpr soap::Element kFaturasCTeElements[] = {
    {"Banco", xs::String, opt | nil},
    {"Chave", xs::String, opt | nil},
    {"DataEmissao", xs::String, opt | nil},
    {"DataEmissaoFormatado", xs::String, opt | nil},
    {"DataVencimento", xs::String, opt | nil},
    {"DataVencimentoFormatado", xs::String, opt | nil},
    {"Desconto", xs::Decimal, opt},
    {"Empresa", Empresa2, opt | nil},
    {"Faturas", ArrayOfFaturas, opt | nil, "Faturas"},
    {"Favorecido", Pessoa, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroBoleto", xs::String, opt | nil},
    {"NumeroControle", xs::String, opt | nil},
    {"NumeroFaturaIndividual", xs::Int, opt},
    {"PDFBoleto", xs::String, opt | nil},
    {"PDFCTe", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"ValorIndividual", xs::Decimal, opt},
    {"ValorTotal", xs::Decimal, opt},
    {"Viagem", Viagem, opt | nil},
};

// All three elements are optional, so the description itself does not force a caller to give a
// key, a reason or a load protocol. A request without them is still well formed at this layer.
constexpr soap::Element kRequestAnulacaoGerencialElements[] = {
    {"ChaveCte", xs::String, opt | nil},
    {"Motivo", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
};

// Each entry carries its own key and protocol, so entries in the array returned by
// VerificarSituacaoCTe can be matched by ChaveCTe instead of by position.
constexpr soap::Element kSituacaoCTeElements[] = {
    {"ChaveCTe", xs::String, opt | nil},
    {"ProtocoloCTe", xs::Int, opt},
    {"SituacaoDocumento", SituacaoDocumento, opt},
};

// The title embeds the complete CTe2, so one page of titles also carries the data of their CT-es.
// The element StatusPagamento is typed by StatusTitulo; the element name and the type name are
// independent, and only the element name comes from this row.
constexpr soap::Element kTituloElements[] = {
    {"CTe", CTe2, opt | nil},
    {"DataPagamento", xs::String, opt | nil},
    {"DataVencimento", xs::String, opt | nil},
    {"StatusPagamento", StatusTitulo, opt},
    {"ValorTitulo", xs::Decimal, opt},
};

} // namespace

// These class objects stand outside the unnamed namespace because other files refer to them, while
// their tables stay private. Tables above already use names such as CTe2 and CampoCCe, which works
// only because an included header declares them first.
constexpr soap::RemotableClass CCe{kCTeUnit, "CCe", kCCeElements};
// The last argument gives the XML type name where it differs from the C++ one: the type is CTe2 in
// the program and CTe in messages. The unit is kCargasUnit because the cargo service shares the
// type, as its flags in kTypes show.
constexpr soap::RemotableClass CTe2{kCargasUnit, "CTe2", kCTe2Elements, "CTe"};
constexpr soap::RemotableClass CTeAnterior{kCargasUnit, "CTeAnterior", kCTeAnteriorElements};
constexpr soap::RemotableClass CTeAnteriorNota{kCargasUnit, "CTeAnteriorNota", kCTeAnteriorNotaElements};
constexpr soap::RemotableClass CTeAverbacao{kCTeUnit, "CTeAverbacao", kCTeAverbacaoElements};
// Needs the same split as CTe2: the suffix keeps the C++ name distinct, while the message type is
// called CTeComplementar.
constexpr soap::RemotableClass CTeComplementar2{kCTeUnit, "CTeComplementar2", kCTeComplementar2Elements,
                                                "CTeComplementar"};
constexpr soap::RemotableClass CTeFatura{kCTeUnit, "CTeFatura", kCTeFaturaElements};
constexpr soap::RemotableClass CampoCCe{kCTeUnit, "CampoCCe", kCampoCCeElements};
constexpr soap::RemotableClass CamposCCe{kCTeUnit, "CamposCCe", kCamposCCeElements};
constexpr soap::RemotableClass DadosCTes{kCTeUnit, "DadosCTes", kDadosCTesElements};
constexpr soap::RemotableClass DadosDoMercante{kCTeUnit, "DadosDoMercante", kDadosDoMercanteElements};
// Belongs to kCargasUnit although its neighbours belong to kCTeUnit. It is one of four such types
// here, with CTe2, CTeAnterior and CTeAnteriorNota, and these four are also the ones flagged
// kCargas | kCTe below.
constexpr soap::RemotableClass DocumentosCTe{kCargasUnit, "DocumentosCTe", kDocumentosCTeElements};
constexpr soap::RemotableClass Faturas{kCTeUnit, "Faturas", kFaturasElements};
constexpr soap::RemotableClass FaturasCTe{kCTeUnit, "FaturasCTe", kFaturasCTeElements};
constexpr soap::RemotableClass RequestAnulacaoGerencial{kCTeUnit, "RequestAnulacaoGerencial",
                                                        kRequestAnulacaoGerencialElements};
constexpr soap::RemotableClass SituacaoCTe{kCTeUnit, "SituacaoCTe", kSituacaoCTeElements};
constexpr soap::RemotableClass Titulo{kCTeUnit, "Titulo", kTituloElements};

namespace {
// Lists every class object defined above, 17 in all. A new type needs a row here as well as its
// definition, or it will not be part of the group. The flags combine as bits, so kCargas | kCTe
// assigns one row to two services and no second row is needed. The namespace is ns::WebServiceCTe
// even for types whose unit is kCargasUnit, so it can't be worked out from the unit.
constexpr DataModelType kTypes[] = {
    {&CCe, ns::WebServiceCTe, kCTe},
    {&CTe2, ns::WebServiceCTe, kCargas | kCTe},
    {&CTeAnterior, ns::WebServiceCTe, kCargas | kCTe},
    {&CTeAnteriorNota, ns::WebServiceCTe, kCargas | kCTe},
    {&CTeAverbacao, ns::WebServiceCTe, kCTe},
    {&CTeComplementar2, ns::WebServiceCTe, kCTe},
    {&CTeFatura, ns::WebServiceCTe, kCTe},
    {&CampoCCe, ns::WebServiceCTe, kCTe},
    {&CamposCCe, ns::WebServiceCTe, kCTe},
    {&DadosCTes, ns::WebServiceCTe, kCTe},
    {&DadosDoMercante, ns::WebServiceCTe, kCTe},
    {&DocumentosCTe, ns::WebServiceCTe, kCargas | kCTe},
    {&Faturas, ns::WebServiceCTe, kCTe},
    {&FaturasCTe, ns::WebServiceCTe, kCTe},
    {&RequestAnulacaoGerencial, ns::WebServiceCTe, kCTe},
    {&SituacaoCTe, ns::WebServiceCTe, kCTe},
    {&Titulo, ns::WebServiceCTe, kCTe},
};
} // namespace

// The group is the way out for kTypes, which is itself private to this file. The text is only a
// label for the group.
constexpr TypeGroup kCTeIntegrationTypes{"CT-e integration messages", kTypes};

} // namespace tms
