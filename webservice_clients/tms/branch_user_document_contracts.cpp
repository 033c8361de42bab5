// Contracts of the shipper's branch, a user's access profile and a cargo's documentation with its protocol.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Elements stand in ordinal alphabetical order, read row by row, as WCF data contracts expect; a
// new element has to be inserted in its place. Text and nested contracts are opt | nil, scalars
// and enumerations just opt.
constexpr soap::Element kFilial2Elements[] = {
    {"Ativo", xs::Boolean, opt},          {"CNPJ", xs::String, opt | nil},
    {"CodigoAtividade", xs::Int, opt},    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil}, {"Endereco", Endereco, opt | nil},
    {"TipoFilial", TipoFilial, opt},
};

// The access hours are plain text here, so no time conversion takes place. Protocolo is xs::Int,
// unlike the xs::Long in the two tables below.
constexpr soap::Element kPerfilAcessoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"HorarioFinalAcesso", xs::String, opt | nil},
    {"HorarioInicioAcesso", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"Situacao", xs::String, opt | nil},
};

// Ordinal order puts capitals before small letters, which is why CPFOperadorCarga precedes
// CargaIMO.
constexpr soap::Element kDocumentacaoElements[] = {
    {"CPFOperadorCarga", xs::String, opt | nil},
    {"CargaIMO", xs::Boolean, opt},
    {"DataGeracao", xs::String, opt | nil},
    {"EmailOperadorCarga", xs::String, opt | nil},
    {"EmailOperadorTrakingDocumentacao", xs::String, opt | nil},
    {"NomeOperadorCarga", xs::String, opt | nil},
    {"PortoDestino", Porto, opt | nil},
    {"PortoOrigem", Porto, opt | nil},
    {"Protocolo", xs::Long, opt},
    {"SituacaoTrackingDocumentacao", SituacaoTrackingDocumentacao, opt},
    {"TipoIMO", TipoIMO, opt},
    {"TipoTrackingDocumentacao", TipoTrackingDocumentacao, opt},
    {"Viagem", Viagem, opt | nil},
};

constexpr soap::Element kProtocolos1Elements[] = {
    {"Protocolo", xs::Long, opt},
};

} // namespace

// The number separates this class from another Filial in C++; the last argument restores the
// schema name.
constexpr soap::RemotableClass Filial2{kCargasUnit, "Filial2", kFilial2Elements, "Filial"};
constexpr soap::RemotableClass PerfilAcesso{kCargasUnit, "PerfilAcesso", kPerfilAcessoElements};
constexpr soap::RemotableClass Documentacao{kCargasUnit, "Documentacao", kDocumentacaoElements};
constexpr soap::RemotableClass Protocolos1{kCargasUnit, "Protocolos1", kProtocolos1Elements, "Protocolos"};

namespace {
// Documentacao and Protocolos1 are also the items of arrays whose rows hold kCargas alone.
// Widening the carriers of such an array means widening the item's row here too.
constexpr DataModelType kTypes[] = {
    {&Filial2, ns::EmbarcadorFilial, kCargas | kNFe},
    {&PerfilAcesso, ns::EmbarcadorUsuarios, kCargas},
    {&Documentacao, ns::EmbarcadorDocumentos, kCargas},
    {&Protocolos1, ns::EmbarcadorDocumentos, kCargas},
};
} // namespace

constexpr TypeGroup kBranchUserDocumentTypes{"branch, user and document", kTypes};

} // namespace tms
