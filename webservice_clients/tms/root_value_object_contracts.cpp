// The root value objects: customers, companies, branches, localities and drivers.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes five value classes as constant tables, from the single field up to the group. Each
// element array lists a class's fields with their XML type and flags, a RemotableClass binds that
// array to a unit and a name, and kTypes pairs the descriptor's address with a namespace and a set
// of services. The exported group then wraps kTypes. A new class has to pass through all of these
// steps: without its kTypes row it would still compile but be absent from the group. Within each
// array, fields run in character-code order, so RGIE comes before Raio.
constexpr soap::Element kClienteElements[] = {
    {"Area", xs::String, opt | nil},
    {"Bairro", xs::String, opt | nil},
    {"CEP", xs::String, opt | nil},
    {"CPFCNPJ", xs::String, opt | nil},
    {"Cidade", xs::String, opt | nil},
    {"Cidades", ArrayOfanyType, opt | nil, "anyType"},
    {"ClassificacaoPessoaCor", xs::String, opt | nil},
    {"Codigo", xs::Double, opt},
    {"CodigoAtividade", xs::Int, opt},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoPais", xs::Int, opt},
    {"Complemento", xs::String, opt | nil},
    {"DataCadastro", xs::String, opt | nil},
    {"DescricaoAtividade", xs::String, opt | nil},
    {"DescricaoPais", xs::String, opt | nil},
    {"Emails", xs::String, opt | nil},
    {"EmailsContador", xs::String, opt | nil},
    {"EmailsContato", xs::String, opt | nil},
    {"EmailsTransportador", xs::String, opt | nil},
    {"Endereco", xs::String, opt | nil},
    {"Exportacao", xs::Boolean, opt},
    {"IM", xs::String, opt | nil},
    {"InscricaoSuframa", xs::String, opt | nil},
    {"Latitude", xs::Double, opt},
    {"Localidade", xs::Int, opt},
    {"Longitude", xs::Double, opt},
    {"Nome", xs::String, opt | nil},
    {"NomeFantasia", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"NumeroDocumentoExportacao", xs::String, opt | nil},
    {"PontoTransbordo", xs::Boolean, opt},
    {"RGIE", xs::String, opt | nil},
    {"Raio", xs::Int, opt},
    {"RazaoSocial", xs::String, opt | nil},
    {"SalvarEndereco", xs::Boolean, opt},
    {"SiglaPais", xs::String, opt | nil},
    {"StatusEmails", xs::Boolean, opt},
    {"StatusEmailsContador", xs::Boolean, opt},
    {"StatusEmailsContato", xs::Boolean, opt},
    {"StatusEmailsTransportador", xs::Boolean, opt},
    {"Subareas", ArrayOfSubareaCliente, opt | nil, "SubareaCliente"},
    {"Telefone1", xs::String, opt | nil},
    {"Telefone2", xs::String, opt | nil},
    {"Tipo", xs::String, opt | nil},
    {"TipoArea", TipoArea, opt},
    {"UF", xs::String, opt | nil},
};

// Strings and the object or array fields in these tables carry opt | nil, while numbers, booleans
// and enumerations carry opt alone. OptanteSimplesNacional is the exception: a boolean that also
// accepts nil, so a reader must keep "no value" apart from false. Dates such as DataValidadeANTT
// are declared as plain strings, so the declared type does not enforce a date format.
constexpr soap::Element kEmpresa1Elements[] = {
    {"ANTT", xs::String, opt | nil},
    {"Bairro", xs::String, opt | nil},
    {"CEP", xs::String, opt | nil},
    {"CNAE", xs::String, opt | nil},
    {"CNPJ", xs::String, opt | nil},
    {"CodigoIBGECidade", xs::Int, opt},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Complemento", xs::String, opt | nil},
    {"Contato", xs::String, opt | nil},
    {"DataEmissaoANTT", xs::String, opt | nil},
    {"DataFinalCertificado", xs::String, opt | nil},
    {"DataInicialCertificado", xs::String, opt | nil},
    {"DataValidadeANTT", xs::String, opt | nil},
    {"Email", xs::String, opt | nil},
    {"EmailAdministrativo", xs::String, opt | nil},
    {"EmailContador", xs::String, opt | nil},
    {"Endereco", xs::String, opt | nil},
    {"Fax", xs::String, opt | nil},
    {"InscricaoEstadual", xs::String, opt | nil},
    {"Inscricao_ST", xs::String, opt | nil},
    {"NomeContador", xs::String, opt | nil},
    {"NomeFantasia", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"OptanteSimplesNacional", xs::Boolean, opt | nil},
    {"RazaoSocial", xs::String, opt | nil},
    {"Responsavel", xs::String, opt | nil},
    {"SenhaCertificado", xs::String, opt | nil},
    {"SerieCertificado", xs::String, opt | nil},
    {"Status", xs::String, opt | nil},
    {"StatusEmail", xs::Boolean, opt},
    {"StatusEmailAdministrativo", xs::Boolean, opt},
    {"StatusEmailContador", xs::Boolean, opt},
    {"Suframa", xs::String, opt | nil},
    {"Telefone", xs::String, opt | nil},
    {"TelefoneContador", xs::String, opt | nil},
    {"TelefoneContato", xs::String, opt | nil},
    {"TipoInclusaoPedagioBaseCalculoICMS", TipoInclusaoPedagioBaseCalculoICMS, opt},
};

// Codigo is an Int here and in Localidade and Motorista1, but a Double in Cliente, so code
// handling these records generically cannot assume one numeric type for it.
constexpr soap::Element kFilial1Elements[] = {
    {"CNPJ", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"NomeFantasia", xs::String, opt | nil},
    {"RazaoSocial", xs::String, opt | nil},
};

// Pais and Regiao refer to other type descriptors rather than xs types, so a Localidade can nest
// further objects. Both accept nil, and a reader must handle a locality without either.
constexpr soap::Element kLocalidadeElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"IBGE", xs::Int, opt},
    {"Pais", Pais, opt | nil},
    {"Regiao", Regiao, opt | nil},
    {"SiglaUF", xs::String, opt | nil},
};

// This table is packed several fields to a row, but the order still reads left to right and then
// down: Ativo, CPF, Codigo, Excluir, Nome.
constexpr soap::Element kMotorista1Elements[] = {
    {"Ativo", xs::Boolean, opt},   {"CPF", xs::String, opt | nil},  {"Codigo", xs::Int, opt},
    {"Excluir", xs::Boolean, opt}, {"Nome", xs::String, opt | nil},
};

} // namespace

// The array is passed whole, so its length comes from its type and adding a field needs no count
// to be updated. The arrays have static storage, which lets a constexpr descriptor refer to them.
constexpr soap::RemotableClass Cliente{kCargasUnit, "Cliente", kClienteElements};
// The classes whose name ends in 1 pass a further name without the digit, here Empresa beside
// Empresa1. Cliente and Localidade have no digit and omit that argument.
constexpr soap::RemotableClass Empresa1{kCargasUnit, "Empresa1", kEmpresa1Elements, "Empresa"};
constexpr soap::RemotableClass Filial1{kCargasUnit, "Filial1", kFilial1Elements, "Filial"};
// The unit is kCargasUnit for all five classes, even though this one is listed for every service
// in kTypes. Unit and service set are independent, so changing one does not change the other.
constexpr soap::RemotableClass Localidade{kCargasUnit, "Localidade", kLocalidadeElements};
constexpr soap::RemotableClass Motorista1{kCargasUnit, "Motorista1", kMotorista1Elements, "Motorista"};

namespace {
// The last column is a bit set of services combined with |. Empresa1 is listed for kCargas, kNFe
// and kMDFe but not kCTe, whereas Motorista1 has kCargas and kCTe, and Localidade uses kAll. Rows
// hold addresses, so they must point at the namespace-scope descriptors and not at temporary
// copies.
constexpr DataModelType kTypes[] = {
    {&Cliente, ns::ObjetosDeValor, kCargas},           {&Empresa1, ns::ObjetosDeValor, kCargas | kNFe | kMDFe},
    {&Filial1, ns::ObjetosDeValor, kCargas},           {&Localidade, ns::ObjetosDeValor, kAll},
    {&Motorista1, ns::ObjetosDeValor, kCargas | kCTe},
};
} // namespace

// This sits outside the unnamed namespace so that other translation units can reach it, while
// kTypes stays private to this one. A constexpr variable has internal linkage by default, so
// external use depends on an extern declaration being visible before this definition.
constexpr TypeGroup kRootValueObjectsTypes{"root value objects", kTypes};

} // namespace tms
