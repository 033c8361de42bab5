// The enumerations of the namespaces Dominio.Enumeradores and Dominio.ObjetosDeValor.Enumerador.
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {

// Builds the enumerations of two namespaces as constant data in three layers. The arrays at the
// top hold the identifiers, the EnumerationType objects join an array to a type name and a
// declaring unit, and the entry tables add namespace and carriers for the groups that
// data_model.cpp collects. The identifiers are what goes on the wire, so their spelling, case and
// underscores are part of the service contract. Everything is constexpr, so the data is ready
// before any dynamic initialization runs.
constexpr std::string_view kFormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
constexpr std::string_view kIntegradoraAverbacao[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
constexpr std::string_view kOpcaoSimNao[] = {"Nao", "Sim", "Todos"};
constexpr std::string_view kStatusAverbacaoCTe[] = {"Pendente",  "Sucesso",        "Cancelado", "Enviado",
                                                    "AgEmissao", "AgCancelamento", "Rejeicao",  "Todos"};
constexpr std::string_view kStatusCCe[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
constexpr std::string_view kStatusMDFe[] = {"Todos",
                                            "EmDigitacao",
                                            "Pendente",
                                            "Enviado",
                                            "Autorizado",
                                            "EmEncerramento",
                                            "Encerrado",
                                            "EmCancelamento",
                                            "Cancelado",
                                            "Rejeicao",
                                            "EmitidoContingencia",
                                            "AguardandoCompraValePedagio",
                                            "EventoInclusaoMotoristaEnviado"};
constexpr std::string_view kTipoAmbiente[] = {"Nenhum", "Producao", "Homologacao"};
constexpr std::string_view kTipoAverbacaoCTe[] = {"Autorizacao", "Cancelamento"};
constexpr std::string_view kTipoCampoCCe[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
constexpr std::string_view kTipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
constexpr std::string_view kTipoCTE[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
constexpr std::string_view kTipoDocumentoAnulacao[] = {"NFe", "CTe", "CTouNF"};
constexpr std::string_view kTipoDocumentoAverbacao[] = {"Conhecimento", "OrdemServico"};
constexpr std::string_view kTipoDocumentoCTe[] = {"NFe", "NF", "Outros"};
constexpr std::string_view kTipoImpressao[] = {"Retrato", "Paisagem"};
// The underscore in A_Pagar is part of the identifier, as in Emitente_CTE, Tomador_Servico and
// M3_ST below; removing it would change the text on the wire.
constexpr std::string_view kTipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
constexpr std::string_view kTipoPessoa[] = {"Fisica", "Juridica"};
constexpr std::string_view kTipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
constexpr std::string_view kTipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
constexpr std::string_view kTipoRateioProdutos[] = {"Nenhum", "Peso", "Valor"};
// Begins with the same four parties as TipoTomador, which puts NaoInformado first: Destinatario is
// at position 3 here and at position 4 there.
constexpr std::string_view kTipoSeguro[] = {"Remetente",    "Expedidor",    "Recebedor",
                                            "Destinatario", "Emitente_CTE", "Tomador_Servico"};
constexpr std::string_view kTipoServico[] = {"Normal",
                                             "SubContratacao",
                                             "Redespacho",
                                             "RedIntermediario",
                                             "ServVinculadoMultimodal",
                                             "TransporteDePessoas",
                                             "TransporteDeValores",
                                             "ExcessoDeBagagem"};
constexpr std::string_view kTipoTomador[] = {"NaoInformado", "Remetente",     "Expedidor", "Recebedor",
                                             "Destinatario", "Intermediario", "Outros"};
constexpr std::string_view kUnidadeMedida1[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
// Seventeen identifiers, from Nenhum at position 0 to SEJUSP at position 16. SJS and SJ are
// separate entries, so a lookup must compare the whole text and not a prefix.
constexpr std::string_view kOrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",   "IPF",
                                                "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP"};

} // namespace

// A constexpr object at namespace scope has internal linkage by default; the extern declaration in
// enumerations.h, seen first, makes this one visible to other sources. The same holds for the
// definitions that follow.
constexpr soap::EnumerationType FormaAverbacaoCTE{kCargasUnit, "FormaAverbacaoCTE", kFormaAverbacaoCTE};
// The unit is that of the first service, in the order of kServices, whose bit is in the type's
// table row. The row here has kCTe alone, hence kCTeUnit; adding kCargas there would call for
// kCargasUnit here.
constexpr soap::EnumerationType IntegradoraAverbacao{kCTeUnit, "IntegradoraAverbacao", kIntegradoraAverbacao};
constexpr soap::EnumerationType OpcaoSimNao{kCargasUnit, "OpcaoSimNao", kOpcaoSimNao};
constexpr soap::EnumerationType StatusAverbacaoCTe{kCargasUnit, "StatusAverbacaoCTe", kStatusAverbacaoCTe};
constexpr soap::EnumerationType StatusCCe{kCTeUnit, "StatusCCe", kStatusCCe};
constexpr soap::EnumerationType StatusMDFe{kCargasUnit, "StatusMDFe", kStatusMDFe};
constexpr soap::EnumerationType TipoAmbiente{kCargasUnit, "TipoAmbiente", kTipoAmbiente};
constexpr soap::EnumerationType TipoAverbacaoCTe{kCargasUnit, "TipoAverbacaoCTe", kTipoAverbacaoCTe};
constexpr soap::EnumerationType TipoCampoCCe{kCTeUnit, "TipoCampoCCe", kTipoCampoCCe};
// Carried by NF-e and MDF-e; NF-e comes first in kServices, so it is the declaring unit.
constexpr soap::EnumerationType TipoCompraValePedagio{kNFeUnit, "TipoCompraValePedagio", kTipoCompraValePedagio};
constexpr soap::EnumerationType TipoCTE{kCargasUnit, "TipoCTE", kTipoCTE};
constexpr soap::EnumerationType TipoDocumentoAnulacao{kCargasUnit, "TipoDocumentoAnulacao", kTipoDocumentoAnulacao};
constexpr soap::EnumerationType TipoDocumentoAverbacao{kCargasUnit, "TipoDocumentoAverbacao", kTipoDocumentoAverbacao};
constexpr soap::EnumerationType TipoDocumentoCTe{kCargasUnit, "TipoDocumentoCTe", kTipoDocumentoCTe};
constexpr soap::EnumerationType TipoImpressao{kCargasUnit, "TipoImpressao", kTipoImpressao};
constexpr soap::EnumerationType TipoPagamento{kCargasUnit, "TipoPagamento", kTipoPagamento};
constexpr soap::EnumerationType TipoPessoa{kCargasUnit, "TipoPessoa", kTipoPessoa};
constexpr soap::EnumerationType TipoPropostaFeeder{kCargasUnit, "TipoPropostaFeeder", kTipoPropostaFeeder};
constexpr soap::EnumerationType TipoProprietarioVeiculo{kCargasUnit, "TipoProprietarioVeiculo",
                                                        kTipoProprietarioVeiculo};
constexpr soap::EnumerationType TipoRateioProdutos{kCargasUnit, "TipoRateioProdutos", kTipoRateioProdutos};
constexpr soap::EnumerationType TipoSeguro{kCargasUnit, "TipoSeguro", kTipoSeguro};
constexpr soap::EnumerationType TipoServico{kCargasUnit, "TipoServico", kTipoServico};
constexpr soap::EnumerationType TipoTomador{kCargasUnit, "TipoTomador", kTipoTomador};
// The only definition in this source with a fourth argument: the type name keeps the 1, while
// UnidadeMedida is handed over without it.
constexpr soap::EnumerationType UnidadeMedida1{kCargasUnit, "UnidadeMedida1", kUnidadeMedida1, "UnidadeMedida"};
constexpr soap::EnumerationType OrgaoEmissorRG{kCargasUnit, "OrgaoEmissorRG", kOrgaoEmissorRG};

namespace {
// Each mask is an OR of service bits: kCargas | kCTe is 1 | 4 = 5, so CarriedTypes(kNFe) tests 5 &
// 2 = 0 and skips the row, while CarriedTypes(kCTe) gets 4 and takes it. The OR yields an int,
// which fits Carriers without a narrowing error because the value is constant. A type listed twice
// would be returned twice, as nothing removes duplicates.
constexpr DataModelType kDominioEnumerationsEntries[] = {
    {&FormaAverbacaoCTE, ns::DominioEnumeradores, kCargas | kNFe | kCTe},
    {&IntegradoraAverbacao, ns::DominioEnumeradores, kCTe},
    {&OpcaoSimNao, ns::DominioEnumeradores, kCargas | kCTe},
    {&StatusAverbacaoCTe, ns::DominioEnumeradores, kCargas | kCTe},
    {&StatusCCe, ns::DominioEnumeradores, kCTe},
    {&StatusMDFe, ns::DominioEnumeradores, kCargas | kCTe | kMDFe},
    {&TipoAmbiente, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoAverbacaoCTe, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoCampoCCe, ns::DominioEnumeradores, kCTe},
    {&TipoCompraValePedagio, ns::DominioEnumeradores, kNFe | kMDFe},
    {&TipoCTE, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoDocumentoAnulacao, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoDocumentoAverbacao, ns::DominioEnumeradores, kCargas | kNFe},
    {&TipoDocumentoCTe, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoImpressao, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoPagamento, ns::DominioEnumeradores, kCargas | kNFe | kCTe},
    {&TipoPessoa, ns::DominioEnumeradores, kAll},
    {&TipoPropostaFeeder, ns::DominioEnumeradores, kCargas | kNFe | kCTe},
    {&TipoProprietarioVeiculo, ns::DominioEnumeradores, kAll},
    {&TipoRateioProdutos, ns::DominioEnumeradores, kCargas},
    {&TipoSeguro, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoServico, ns::DominioEnumeradores, kCargas | kCTe},
    {&TipoTomador, ns::DominioEnumeradores, kCargas | kNFe | kCTe},
    {&UnidadeMedida1, ns::DominioEnumeradores, kAll},
};
} // namespace

// Must follow the table it views. The span takes its length from the array, so a new row needs no
// count changed here.
constexpr TypeGroup kDominioEnumerations{"enumerations of Dominio.Enumeradores", kDominioEnumerationsEntries};

namespace {
// OrgaoEmissorRG is defined among the types above but listed here, because a row's namespace has
// to be the type's own and this one is ns::Enumerador.
constexpr DataModelType kEnumeradorEnumerationsEntries[] = {
    {&OrgaoEmissorRG, ns::Enumerador, kAll},
};
} // namespace

constexpr TypeGroup kEnumeradorEnumerations{"enumerations of Dominio.ObjetosDeValor.Enumerador",
                                            kEnumeradorEnumerationsEntries};

} // namespace tms
