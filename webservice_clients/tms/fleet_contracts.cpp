// Contracts of the fleet (vehicles with their owners, equipment, brands, models, segments and trackers) and of
// logistics (borders and customer sub-areas).
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Each row gives an element name, its type and its flags: opt lets the element be absent, nil lets
// it be present but empty as xsi:nil. Numbers and booleans in this table take opt alone, so an
// unknown year is left out rather than sent as nil; strings and the nested class take both. Rows
// stand in byte order of their names, and a new row belongs in its sorted place. Marca and Modelo
// are plain text here, although classes with those names are defined below.
constexpr soap::Element kEquipamentoElements[] = {
    {"AnoFabricacao", xs::Int, opt},
    {"AnoModelo", xs::Int, opt},
    {"Ativo", xs::Boolean, opt},
    {"CapacidadeTanque", xs::Decimal, opt},
    {"CentroResultado", CentroResultado2, opt | nil},
    {"Chassi", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"Cor", xs::String, opt | nil},
    {"DataAquisicao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Hodometro", xs::Decimal, opt},
    {"Horimetro", xs::Decimal, opt},
    {"Marca", xs::String, opt | nil},
    {"Modelo", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"Renavan", xs::String, opt | nil},
    {"Segmento", xs::String, opt | nil},
};

// The quoted TipoVeiculo is the element name and the bare one is its type. Veiculo1 uses the same
// type, so a change to it reaches both tables.
constexpr soap::Element kMarcaElements[] = {
    {"Ativo", xs::Boolean, opt},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"TipoVeiculo", TipoVeiculo, opt},
};

// Marca is the nested class here, not the plain text that Equipamento carries under the same
// element name, so a value cannot be copied from one to the other as it stands.
constexpr soap::Element kModeloElements[] = {
    {"Ativo", xs::Boolean, opt},
    {"CodigoFIPE", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Marca", Marca, opt | nil},
    {"NumeroEixos", xs::Int, opt},
    {"PossuiArla32", xs::Boolean, opt},
};

// FornecedorValePedagio and ResponsavelValePedagio share the type Pessoa, so the element name
// alone tells the two roles apart. TransportadorTerceiro is an Empresa2 and cannot take a Pessoa.
constexpr soap::Element kProprietarioElements[] = {
    {"CIOT", xs::String, opt | nil},
    {"FornecedorValePedagio", Pessoa, opt | nil},
    {"NumeroCompraValePedagio", xs::String, opt | nil},
    {"ResponsavelValePedagio", Pessoa, opt | nil},
    {"TipoTACVeiculo", TipoProprietarioVeiculo, opt},
    {"TransportadorTerceiro", Empresa2, opt | nil},
    {"ValorValePedagio", xs::Decimal, opt},
};

constexpr soap::Element kSegmentoVeiculoElements[] = {
    {"Codigo", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

// CodigoIntegracao is text and keeps leading zeros, such as 007; CodigoInterno is an integer and
// would reduce the same input to 7.
constexpr soap::Element kTecnologiaRastreadorElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoInterno", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kTipoComunicacaoRastreadorElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Rows for arrays have a fourth value, the name of one item: Reboques holds elements called
// Veiculo, each described by this same table. A vehicle with two trailers is thus one Veiculo1
// with two nested ones, and leaving out Reboques in the inner ones ends the recursion.
// PossuiTagValePedagio takes nil, unlike the other booleans here, so it can say unknown as well as
// true or false. The sort is case-sensitive, which puts RNTC before Reboques.
constexpr soap::Element kVeiculo1Elements[] = {
    {"Anexos", ArrayOfAnexo, opt | nil, "Anexo"},
    {"AnoFabricacao", xs::Int, opt},
    {"AnoModelo", xs::Int, opt},
    {"Ativo", xs::Boolean, opt},
    {"CapacidadeKG", xs::Int, opt},
    {"CapacidadeM3", xs::Int, opt},
    {"CapacidadeMaximaTanque", xs::Decimal, opt},
    {"CentroResultado", CentroResultado2, opt | nil},
    {"Codigo", xs::Int, opt},
    {"Cor", xs::String, opt | nil},
    {"DataAquisicao", xs::String, opt | nil},
    {"DataRetiradaCtrn", xs::String, opt | nil},
    {"DataSuspensaoFim", xs::String, opt | nil},
    {"DataSuspensaoInicio", xs::String, opt | nil},
    {"DataValidadeGR", xs::String, opt | nil},
    {"DescricaoMarcaVeiculo", xs::String, opt | nil},
    {"DescricaoModeloVeiculo", xs::String, opt | nil},
    {"Equipamentos", ArrayOfEquipamento, opt | nil, "Equipamento"},
    {"GrupoPessoaSegmento", GrupoPessoa, opt | nil},
    {"KilometragemAtual", xs::Int, opt},
    {"MaxGross", xs::Int, opt},
    {"Modelo", Modelo, opt | nil},
    {"ModeloVeicular", ModeloVeicular, opt | nil},
    {"MotivoBloqueio", xs::String, opt | nil},
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"NumeroCartaoValePedagio", xs::String, opt | nil},
    {"NumeroChassi", xs::String, opt | nil},
    {"NumeroContainer", xs::String, opt | nil},
    {"NumeroEquipamentoRastreador", xs::String, opt | nil},
    {"NumeroFrota", xs::String, opt | nil},
    {"NumeroMotor", xs::String, opt | nil},
    {"OrdemReboque", xs::Int, opt},
    {"Placa", xs::String, opt | nil},
    {"PossuiRastreador", xs::Boolean, opt},
    {"PossuiTagValePedagio", xs::Boolean, opt | nil},
    {"Proprietario", Proprietario, opt | nil},
    {"RNTC", xs::String, opt | nil},
    {"Reboques", ArrayOfVeiculo1, opt | nil, "Veiculo"},
    {"Renavam", xs::String, opt | nil},
    {"SegmentoVeiculo", SegmentoVeiculo, opt | nil},
    {"Tara", xs::Int, opt},
    {"TaraContainer", xs::Int, opt},
    {"TecnologiaRastreador", TecnologiaRastreador, opt | nil},
    {"TipoCarroceria", TipoCarroceria, opt},
    {"TipoComunicacaoRastreador", TipoComunicacaoRastreador, opt | nil},
    {"TipoPropriedadeVeiculo", TipoPropriedadeVeiculo, opt},
    {"TipoRodado", TipoRodado, opt},
    {"TipoTagValePedagio", ModoCompraValePedagioTarget, opt | nil},
    {"TipoVeiculo", TipoVeiculo, opt},
    {"Transportador", Empresa2, opt | nil},
    {"UF", xs::String, opt | nil},
    {"ValorContainerAverbacao", xs::Decimal, opt},
    {"XCampo", xs::String, opt | nil},
    {"XTexto", xs::String, opt | nil},
};

// FronteiraOutroLado has the type being described, so a border can nest another one. No depth
// limit is set here; a chain ends where the inner border leaves the element out or sends it as
// nil.
constexpr soap::Element kFronteiraElements[] = {
    {"CodigoFronteiraEmbarcador", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"FronteiraOutroLado", Fronteira, opt | nil},
    {"Localidade", Localidade, opt | nil},
};

// CodigoCliente is a double, not an int, so it can pass 2147483647. Whole numbers stay exact up to
// 2^53, which is 9007199254740992; beyond that, neighbouring codes can merge into one value.
constexpr soap::Element kSubareaClienteElements[] = {
    {"Area", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"CodigoCliente", xs::Double, opt},
    {"Descricao", xs::String, opt | nil},
    {"TipoSubarea", TipoTipoSubareaCliente, opt},
};

} // namespace

// These definitions stand outside the unnamed namespace because other tables refer to them.
// constexpr alone would give them internal linkage, so each shared class needs an earlier extern
// declaration from an included header. The tables above already rely on one when they name Marca
// or Fronteira before its definition, which works because they need its address and not its
// contents.
constexpr soap::RemotableClass Equipamento{kCargasUnit, "Equipamento", kEquipamentoElements};
constexpr soap::RemotableClass Marca{kCargasUnit, "Marca", kMarcaElements};
constexpr soap::RemotableClass Modelo{kCargasUnit, "Modelo", kModeloElements};
constexpr soap::RemotableClass Proprietario{kCargasUnit, "Proprietario", kProprietarioElements};
constexpr soap::RemotableClass SegmentoVeiculo{kCargasUnit, "SegmentoVeiculo", kSegmentoVeiculoElements};
constexpr soap::RemotableClass TecnologiaRastreador{kCargasUnit, "TecnologiaRastreador", kTecnologiaRastreadorElements};
constexpr soap::RemotableClass TipoComunicacaoRastreador{kCargasUnit, "TipoComunicacaoRastreador",
                                                         kTipoComunicacaoRastreadorElements};
// The last argument gives the name without the digit, Veiculo, matching the item name in the
// Reboques row. Veiculo1 remains the identifier on the C++ side.
constexpr soap::RemotableClass Veiculo1{kCargasUnit, "Veiculo1", kVeiculo1Elements, "Veiculo"};
constexpr soap::RemotableClass Fronteira{kCargasUnit, "Fronteira", kFronteiraElements};
constexpr soap::RemotableClass SubareaCliente{kCargasUnit, "SubareaCliente", kSubareaClienteElements};

namespace {
// Each row ties a class to its XML namespace and to a set of service flags. A nested class needs
// at least the flags of the class that holds it: Veiculo1 is kAll, so Modelo is too, and so is
// Marca inside Modelo. A class defined above but not listed here would be absent from the group
// below.
constexpr DataModelType kTypes[] = {
    {&Equipamento, ns::EmbarcadorFrota, kAll},
    {&Marca, ns::EmbarcadorFrota, kAll},
    {&Modelo, ns::EmbarcadorFrota, kAll},
    {&Proprietario, ns::EmbarcadorFrota, kAll},
    {&SegmentoVeiculo, ns::EmbarcadorFrota, kAll},
    {&TecnologiaRastreador, ns::EmbarcadorFrota, kAll},
    {&TipoComunicacaoRastreador, ns::EmbarcadorFrota, kAll},
    {&Veiculo1, ns::EmbarcadorFrota, kAll},
    {&Fronteira, ns::EmbarcadorLogistica, kCargas},
    {&SubareaCliente, ns::EmbarcadorLogistica, kCargas},
};
} // namespace

constexpr TypeGroup kFleetTypes{"fleet", kTypes};

} // namespace tms
