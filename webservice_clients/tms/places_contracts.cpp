// Contracts of places: addresses with their complementary data, countries and regions.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes four address and location types as compile-time tables. An Element row gives a name, a
// type and flags; each RemotableClass ties such a table to a unit and a name, and kTypes lists the
// classes with namespace and service mask for kPlacesTypes. The rows of Endereco refer to
// EnderecoDadosComplementares before its definition below, so its declaration has to come from an
// included header.
constexpr soap::Element kEnderecoElements[] = {
    {"Bairro", xs::String, opt | nil},
    {"CEP", xs::String, opt | nil},
    {"CEPSemFormato", xs::String, opt | nil},
    {"Cidade", Localidade, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoTelefonicoPais", xs::String, opt | nil},
    {"Complemento", xs::String, opt | nil},
    {"DDDTelefone", xs::String, opt | nil},
    {"DadosComplementares", EnderecoDadosComplementares, opt | nil},
    {"EnderecoConcatenado", xs::String, opt | nil},
    {"InscricaoEstadual", xs::String, opt | nil},
    {"Latitude", xs::String, opt | nil},
    {"Logradouro", xs::String, opt | nil},
    {"Longitude", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"Telefone", xs::String, opt | nil},
    {"Telefone2", xs::String, opt | nil},
    {"UF", xs::String, opt | nil},
};

constexpr soap::Element kEnderecoDadosComplementaresElements[] = {
    {"Bairro", xs::String, opt | nil},
    {"Complemento", xs::String, opt | nil},
    {"Endereco", xs::String, opt | nil},
    {"NumeroLote", xs::String, opt | nil},
};

// The int row has opt without nil: the value can be left out but not sent as nil, while the string
// rows allow both. IBGELocalidadePolo in the next table follows the same rule.
constexpr soap::Element kPaisElements[] = {
    {"CodigoPais", xs::Int, opt},
    {"NomePais", xs::String, opt | nil},
    {"SiglaPais", xs::String, opt | nil},
};

constexpr soap::Element kRegiaoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoIntegracaoLocalidadePolo", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"IBGELocalidadePolo", xs::Int, opt},
};

} // namespace

constexpr soap::RemotableClass Endereco{kCargasUnit, "Endereco", kEnderecoElements};
constexpr soap::RemotableClass EnderecoDadosComplementares{kCargasUnit, "EnderecoDadosComplementares",
                                                           kEnderecoDadosComplementaresElements};
constexpr soap::RemotableClass Pais{kCargasUnit, "Pais", kPaisElements};
constexpr soap::RemotableClass Regiao{kCargasUnit, "Regiao", kRegiaoElements};

namespace {
// The mask is kAll although the classes carry kCargasUnit, so the unit does not tell which
// services use a type.
constexpr DataModelType kTypes[] = {
    {&Endereco, ns::EmbarcadorLocalidade, kAll},
    {&EnderecoDadosComplementares, ns::EmbarcadorLocalidade, kAll},
    {&Pais, ns::EmbarcadorLocalidade, kAll},
    {&Regiao, ns::EmbarcadorLocalidade, kAll},
};
} // namespace

constexpr TypeGroup kPlacesTypes{"places", kTypes};

} // namespace tms
