// Contracts of the master data: salespeople, managers, supervisors and promoters (Pessoa), drivers,
// customers, carriers and products.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "webservice_clients/runtime/xs_types.h"

namespace route_monitoring {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// One contract stands for four roles. Nothing in it says which role a person has: that comes from
// the operation called, for example ImportarVendedor or ImportarGerente. Cargo is a free text and
// is not tied to the role.
constexpr soap::Element kPessoa[] = {
    {"Cargo", xs::String, opt}, {"Celular", xs::String, opt}, {"Codigo", xs::String, opt},
    {"Email", xs::String, opt}, {"Fone", xs::String, opt},    {"Nome", xs::String, opt},
};

// The flags follow the type: texts are opt, date-times nil, and the Boolean Ativo and the integer
// TempoServico req. A new field should be given the flag of its kind.
constexpr soap::Element kMotorista[] = {
    {"Apelido", xs::String, opt},
    {"Nome", xs::String, opt},
    {"Endereco", xs::String, opt},
    {"Complemento", xs::String, opt},
    {"Cep", xs::String, opt},
    {"Cidade", xs::String, opt},
    {"Estado", xs::String, opt},
    {"RG", xs::String, opt},
    {"CPF", xs::String, opt},
    {"CNH", xs::String, opt},
    {"Categoria", xs::String, opt},
    {"TelefoneCasa", xs::String, opt},
    {"Celular", xs::String, opt},
    {"Email", xs::String, opt},
    {"DataAdmissao", xs::DateTime, nil},
    {"DataDemissao", xs::DateTime, nil},
    {"Ativo", xs::Boolean, req},
    {"LicencaMotoristaVencimento", xs::DateTime, nil},
    {"DataLicenca", xs::DateTime, nil},
    {"NomePai", xs::String, opt},
    {"NomeMae", xs::String, opt},
    {"TempoServico", xs::Int, req},
    {"DataValidadeCNH", xs::DateTime, nil},
    {"TelefoneTrabalho", xs::String, opt},
};

// The coordinates are decimals marked req, whereas the decimals of kProduto are marked nil, so the
// flag cannot be derived from the type Decimal alone.
constexpr soap::Element kCliente[] = {
    {"Latitude", xs::Decimal, req}, {"Longitude", xs::Decimal, req}, {"Nome", xs::String, opt},
    {"Cidade", xs::String, opt},    {"Codigo", xs::String, opt},     {"Endereco", xs::String, opt},
    {"Email", xs::String, opt},     {"Telefone", xs::String, opt},   {"Cep", xs::String, opt},
    {"Bairro", xs::String, opt},
};

// The postal code is CEP here but Cep in kMotorista and kCliente. XML names are case-sensitive, so
// the spellings must not be unified.
constexpr soap::Element kTransportadora[] = {
    {"Nome", xs::String, opt},         {"NomeFantasia", xs::String, opt}, {"CNPJ", xs::String, opt},
    {"Endereco", xs::String, opt},     {"Complemento", xs::String, opt},  {"CEP", xs::String, opt},
    {"Cidade", xs::String, opt},       {"Estado", xs::String, opt},       {"Fone", xs::String, opt},
    {"Fax", xs::String, opt},          {"Celular", xs::String, opt},      {"Fone2", xs::String, opt},
    {"Email", xs::String, opt},        {"Skype", xs::String, opt},        {"Email2", xs::String, opt},
    {"EmailsPanico", xs::String, opt}, {"Observacoes", xs::String, opt},  {"Website", xs::String, opt},
    {"Unidade", xs::Boolean, req},     {"Cooperativa", xs::Boolean, req},
};

// Unidade is a text here and a Boolean in kTransportadora; the shared name does not mean a shared
// type.
constexpr soap::Element kProduto[] = {
    {"Codigo", xs::String, opt},   {"Descricao", xs::String, opt}, {"Peso", xs::Decimal, nil},
    {"Cubagem", xs::Decimal, nil}, {"Valor", xs::Decimal, nil},    {"Unidade", xs::String, opt},
    {"Status", xs::Int, req},
};

} // namespace

// The parameter tables in interfaces.cpp refer to these five objects. They can do so because
// route_monitoring.h, included above, declares them; a constexpr object without an earlier extern
// declaration would be private to this source file.
constexpr soap::RemotableClass Pessoa{kUnit, "Pessoa", kPessoa};
constexpr soap::RemotableClass Motorista{kUnit, "Motorista", kMotorista};
constexpr soap::RemotableClass Cliente{kUnit, "Cliente", kCliente};
constexpr soap::RemotableClass Transportadora{kUnit, "Transportadora", kTransportadora};
constexpr soap::RemotableClass Produto{kUnit, "Produto", kProduto};

} // namespace route_monitoring
