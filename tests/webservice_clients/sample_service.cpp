// The sample service's tables.
#include "sample_service.h"

#include "webservice_clients/runtime/xs_types.h"

namespace sample {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes a complete service as constant tables that point at one another. The element tables
// feed the contracts, the parameter tables feed the operations, and the final description gathers
// the lists of interfaces and types. The tables can name contracts defined further down because
// the header declares them and only their addresses are needed.
constexpr std::string_view kCores[] = {"Azul", "Verde"};

constexpr soap::Element kParte[] = {
    {"Nome", xs::String, opt},
    {"Peso", xs::Decimal, nil},
    {"Quando", xs::DateTime, nil},
};

// The fourth value of an array element is its item name, which type registration turns into an
// ArrayItemName attribute.
constexpr soap::Element kTodo[] = {
    {"Codigo", xs::Int, req},
    {"Nome", xs::String, opt},
    {"Ativo", xs::Boolean, req},
    {"Longo", xs::Long, req},
    {"Curto", xs::Short, req},
    {"Octeto", xs::UnsignedByte, req},
    {"Real", xs::Double, req},
    {"Cor", Cor, opt},
    {"Livre", xs::AnyType, opt},
    {"Peso", xs::Decimal, opt},
    {"Quando", xs::DateTime, nil},
    {"Principal", Parte, opt},
    {"Partes", ArrayOfParte, opt, "Parte"},
    {"Nomes", ArrayOfstring, opt, "string"},
    {"Reserva", Parte, opt},
    {"Documento", soap::XMLDocumentType, ref},
};

constexpr soap::Parameter kBuscar[] = {{"codigo", xs::Int}};
constexpr soap::Parameter kGravar[] = {{"todo", Todo}};
// Gravar gives no third value, so it has no result.
constexpr soap::Operation kOperations[] = {{"Buscar", kBuscar, Todo}, {"Gravar", kGravar}};

constexpr const soap::InterfaceType* kInterfaces[] = {&IAmostra};
constexpr const soap::TypeInfo* kTypes[] = {&Cor, &ArrayOfParte, &ArrayOfstring, &Parte, &Todo, &TodoElement};

} // namespace

constexpr soap::EnumerationType Cor{kUnit, "Cor", kCores};
constexpr soap::RemotableClass Parte{kUnit, "Parte", kParte};
constexpr soap::ArrayType ArrayOfParte{kUnit, "ArrayOfParte", Parte};
constexpr soap::ArrayType ArrayOfstring{kUnit, "ArrayOfstring", xs::String};
constexpr soap::RemotableClass Todo{kUnit, "Todo", kTodo};
constexpr soap::RemotableClass TodoElement = soap::RemotableClass::ElementForm(Todo, "TodoElement");
constexpr soap::RemotableClass Todo2{kUnit, "Todo2", kTodo, "Todo"};
constexpr soap::InterfaceType IAmostra{
    kUnit, "IAmostra", {0x84AE44A1, 0xD31A, 0x3469, {2, 0x50, 7, 0xF8, 0x92, 0x24, 0xBC, 0x94}}, kOperations};
constexpr soap::InterfaceType IOutra{kUnit, "IOutra", {}, kOperations};
constexpr soap::ServiceDescription Description{kUnit, kInterfaces, kTypes};

} // namespace sample
