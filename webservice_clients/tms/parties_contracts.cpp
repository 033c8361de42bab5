// Contracts of the parties: persons, companies, certificates, bank data, banks and groups of persons.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes people, companies and their bank data as constant element lists, wraps each list in a
// RemotableClass and collects the classes in one type group for all services. The records form a
// graph, not a tree: a person has bank data, and bank data names an account holder who is again a
// person. This works because elements refer to descriptors and do not contain them. Code that
// walks these descriptions has to remember the types it has visited, or it would never finish.
constexpr soap::Element kBancoElements[] = {
    {"CodigoBanco", xs::String, opt | nil},
    {"NomeBanco", xs::String, opt | nil},
};

// DataFim stands before DataInicio because the names are in alphabetical order, not in order of
// time. Neither date accepts nil, so a missing one is left out.
constexpr soap::Element kCertificadoElements[] = {
    {"CertificadoAtivo", xs::Boolean, opt},
    {"DataFim", xs::DateTime, opt},
    {"DataInicio", xs::DateTime, opt},
};

// PortadorConta closes the loop back to Pessoa, which has a DadosBancarios element itself. Account
// and agency numbers are strings, which preserves leading zeros and check characters.
constexpr soap::Element kDadosBancariosElements[] = {
    {"Agencia", xs::String, opt | nil},       {"Banco", Banco, opt | nil},
    {"DigitoAgencia", xs::String, opt | nil}, {"NumeroConta", xs::String, opt | nil},
    {"PortadorConta", Pessoa, opt | nil},     {"TipoContaBanco", TipoContaBanco, opt},
};

// Ativo is the only boolean here with nil, so it can be true, false, null or absent;
// SimplesNacional, for example, has no null state.
constexpr soap::Element kEmpresa2Elements[] = {
    {"Atividade", xs::Int, opt},
    {"Ativo", xs::Boolean, opt | nil},
    {"CNPJ", xs::String, opt | nil},
    {"Certificado", Certificado, opt | nil},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"DadosBancarios", DadosBancarios, opt | nil},
    {"Emails", xs::String, opt | nil},
    {"EmissaoDocumentosForaDoSistema", xs::Boolean, opt},
    {"Endereco", Endereco, opt | nil},
    {"IE", xs::String, opt | nil},
    {"InscricaoMunicipal", xs::String, opt | nil},
    {"InscricaoST", xs::String, opt | nil},
    {"LiberacaoParaPagamentoAutomatico", xs::Boolean, opt},
    {"NomeFantasia", xs::String, opt | nil},
    {"RNTRC", xs::String, opt | nil},
    {"RazaoSocial", xs::String, opt | nil},
    {"RegimeTributario", RegimeTributario, opt},
    {"SimplesNacional", xs::Boolean, opt},
};

// Both arrays give the name of their single item as fourth value: ModelosVeiculares contains
// ModeloVeicular elements.
constexpr soap::Element kGrupoPessoaElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"ModelosVeiculares", ArrayOfModeloVeicular, opt | nil, "ModeloVeicular"},
    {"TiposOperacaoes", ArrayOfTipoOperacao, opt | nil, "TipoOperacao"},
};

// Whether a flag accepts nil varies from one to the next: ExigeAgendamento and GerarCIOT do,
// Cliente and GerarCIOT's neighbour Fornecedor do not. The same holds for the coded values, where
// TipoPagamentoCIOT takes nil and TipoPessoa does not. Check the single row before sending a null.
// Codigo is a string here, although it is an integer in the product record.
constexpr soap::Element kPessoaElements[] = {
    {"AdicionarComoOutroEndereco", xs::Boolean, opt},
    {"AtualizarEnderecoPessoa", xs::Boolean, opt},
    {"CNAE", xs::String, opt | nil},
    {"CPFCNPJ", xs::String, opt | nil},
    {"Cliente", xs::Boolean, opt},
    {"ClienteExterior", xs::Boolean, opt},
    {"Codigo", xs::String, opt | nil},
    {"CodigoAtividade", xs::Int, opt},
    {"CodigoCategoria", xs::String, opt | nil},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoDocumentoFornecedor", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"DadosBancarios", DadosBancarios, opt | nil},
    {"Email", xs::String, opt | nil},
    {"EmailFatura", xs::String, opt | nil},
    {"Endereco", Endereco, opt | nil},
    {"ExigeAgendamento", xs::Boolean, opt | nil},
    {"ExigirNumeroControleCliente", xs::Boolean, opt},
    {"ExigirNumeroNumeroReferenciaCliente", xs::Boolean, opt},
    {"Fornecedor", xs::Boolean, opt},
    {"GerarCIOT", xs::Boolean, opt | nil},
    {"GrupoPessoa", GrupoPessoa, opt | nil},
    {"IM", xs::String, opt | nil},
    {"InativarCliente", xs::Boolean, opt},
    {"IndicadorIE", IndicadorIE, opt | nil},
    {"MesoRegiao", MesoRegiao, opt | nil},
    {"NaoEObrigatorioInformarNfeNaColeta", xs::Boolean, opt | nil},
    {"NaoEnviarParaDocsys", xs::Boolean, opt},
    {"NaoExigePreenchimentoDeChecklistEntrega", xs::Boolean, opt | nil},
    {"NomeFantasia", xs::String, opt | nil},
    {"NumeroCUITRUIT", xs::String, opt | nil},
    {"NumeroCartaoCIOT", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"ParametroRateioFormulaExclusivo", ParametroRateioFormula, opt},
    {"RGIE", xs::String, opt | nil},
    {"RNTRC", xs::String, opt | nil},
    {"RaioEmMetros", xs::Int, opt},
    {"RazaoSocial", xs::String, opt | nil},
    {"RegimeTributario", RegimeTributario, opt},
    {"TipoEmissaoCTeDocumentosExclusivo", TipoEmissaoCTeDocumentos, opt},
    {"TipoFavorecidoCIOT", TipoFavorecidoCIOT, opt | nil},
    {"TipoPagamentoCIOT", TipoPagamentoCIOT, opt | nil},
    {"TipoPessoa", TipoPessoa, opt},
};

} // namespace

// Banco, DadosBancarios and Pessoa are already named in the lists above, so their declarations
// come from an included header and only the definitions stand here.
constexpr soap::RemotableClass Banco{kCargasUnit, "Banco", kBancoElements};
constexpr soap::RemotableClass Certificado{kCargasUnit, "Certificado", kCertificadoElements};
constexpr soap::RemotableClass DadosBancarios{kCargasUnit, "DadosBancarios", kDadosBancariosElements};
// Empresa2 is the name in code and Empresa the name in the XML; changing the fourth argument would
// change what is exchanged.
constexpr soap::RemotableClass Empresa2{kCargasUnit, "Empresa2", kEmpresa2Elements, "Empresa"};
constexpr soap::RemotableClass GrupoPessoa{kCargasUnit, "GrupoPessoa", kGrupoPessoaElements};
constexpr soap::RemotableClass Pessoa{kCargasUnit, "Pessoa", kPessoaElements};

namespace {
// All rows use kAll. Since Pessoa reaches DadosBancarios, Banco and GrupoPessoa, narrowing one of
// those to fewer services would leave a gap wherever Pessoa is still used.
constexpr DataModelType kTypes[] = {
    {&Banco, ns::EmbarcadorPessoas, kAll},          {&Certificado, ns::EmbarcadorPessoas, kAll},
    {&DadosBancarios, ns::EmbarcadorPessoas, kAll}, {&Empresa2, ns::EmbarcadorPessoas, kAll},
    {&GrupoPessoa, ns::EmbarcadorPessoas, kAll},    {&Pessoa, ns::EmbarcadorPessoas, kAll},
};
} // namespace

// kTypes exists under the same name in other source files; the anonymous namespace keeps them
// apart, and this group is the public way to this one.
constexpr TypeGroup kPartiesTypes{"parties", kTypes};

} // namespace tms
