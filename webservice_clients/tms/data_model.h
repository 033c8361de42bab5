// The data model that the four transport-management services share (cargo, NF-e, CT-e, MDF-e): the
// data-contract namespaces, the services, and the groups in which each type is listed once with its
// namespace and the services whose modules carry it.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tms {

// Data-contract namespaces by name; on the wire a name stands after the WCF data-contract base.
namespace ns {
inline constexpr std::string_view CTe = "Dominio.ObjetosDeValor.CTe";
inline constexpr std::string_view DominioEnumeradores = "Dominio.Enumeradores";
inline constexpr std::string_view EmbarcadorCTe = "Dominio.ObjetosDeValor.Embarcador.CTe";
inline constexpr std::string_view EmbarcadorCarga = "Dominio.ObjetosDeValor.Embarcador.Carga";
inline constexpr std::string_view EmbarcadorCargaMontagemCarga =
    "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga";
inline constexpr std::string_view EmbarcadorConfiguracaoContabil =
    "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil";
inline constexpr std::string_view EmbarcadorDocumentos = "Dominio.ObjetosDeValor.Embarcador.Documentos";
inline constexpr std::string_view EmbarcadorEnumeradores = "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
inline constexpr std::string_view EmbarcadorEscrituracao = "Dominio.ObjetosDeValor.Embarcador.Escrituracao";
inline constexpr std::string_view EmbarcadorFilial = "Dominio.ObjetosDeValor.Embarcador.Filial";
inline constexpr std::string_view EmbarcadorFinanceiro = "Dominio.ObjetosDeValor.Embarcador.Financeiro";
inline constexpr std::string_view EmbarcadorFrete = "Dominio.ObjetosDeValor.Embarcador.Frete";
inline constexpr std::string_view EmbarcadorFrota = "Dominio.ObjetosDeValor.Embarcador.Frota";
inline constexpr std::string_view EmbarcadorICMS = "Dominio.ObjetosDeValor.Embarcador.ICMS";
inline constexpr std::string_view EmbarcadorISS = "Dominio.ObjetosDeValor.Embarcador.ISS";
inline constexpr std::string_view EmbarcadorLocalidade = "Dominio.ObjetosDeValor.Embarcador.Localidade";
inline constexpr std::string_view EmbarcadorLogistica = "Dominio.ObjetosDeValor.Embarcador.Logistica";
inline constexpr std::string_view EmbarcadorNFe = "Dominio.ObjetosDeValor.Embarcador.NFe";
inline constexpr std::string_view EmbarcadorPedido = "Dominio.ObjetosDeValor.Embarcador.Pedido";
inline constexpr std::string_view EmbarcadorPessoas = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
inline constexpr std::string_view EmbarcadorProdutos = "Dominio.ObjetosDeValor.Embarcador.Produtos";
inline constexpr std::string_view EmbarcadorUsuarios = "Dominio.ObjetosDeValor.Embarcador.Usuarios";
inline constexpr std::string_view Enumerador = "Dominio.ObjetosDeValor.Enumerador";
inline constexpr std::string_view MDFe = "Dominio.ObjetosDeValor.MDFe";
inline constexpr std::string_view ObjetosDeValor = "Dominio.ObjetosDeValor";
inline constexpr std::string_view WebService = "Dominio.ObjetosDeValor.WebService";
inline constexpr std::string_view WebServiceCTe = "Dominio.ObjetosDeValor.WebService.CTe";
inline constexpr std::string_view WebServiceCarga = "Dominio.ObjetosDeValor.WebService.Carga";
inline constexpr std::string_view WebServiceCargaAgrupamento = "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento";
inline constexpr std::string_view WebServiceCargaCancelamento = "Dominio.ObjetosDeValor.WebService.CargaCancelamento";
inline constexpr std::string_view WebServiceCargaResumo = "Dominio.ObjetosDeValor.WebService.Carga.Resumo";
inline constexpr std::string_view WebServiceCarregamentoEncaixeRetira =
    "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira";
inline constexpr std::string_view WebServiceGestaoPatio = "Dominio.ObjetosDeValor.WebService.GestaoPatio";
inline constexpr std::string_view WebServiceMDFe = "Dominio.ObjetosDeValor.WebService.MDFe";
inline constexpr std::string_view WebServiceNFe = "Dominio.ObjetosDeValor.WebService.NFe";
inline constexpr std::string_view WebServiceOcorrencia = "Dominio.ObjetosDeValor.WebService.Ocorrencia";
inline constexpr std::string_view WebServicePedido = "Dominio.ObjetosDeValor.WebService.Pedido";
inline constexpr std::string_view WebServiceRest = "Dominio.ObjetosDeValor.WebService.Rest";
inline constexpr std::string_view WebServiceRestUnilever = "Dominio.ObjetosDeValor.WebService.Rest.Unilever";
// The serializer's namespace of arrays of simple types, which stands under a URI of its own.
inline constexpr std::string_view SerializationArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
} // namespace ns

inline constexpr std::string_view kDataContractBase = "http://schemas.datacontract.org/2004/07/";
// The namespace URI of a data-contract namespace name; the serialization arrays namespace is its own URI.
std::string NamespaceURI(std::string_view name);

// The services whose modules carry a type, one bit each.
using Carriers = uint8_t;
inline constexpr Carriers kCargas = 1;
inline constexpr Carriers kNFe = 2;
inline constexpr Carriers kCTe = 4;
inline constexpr Carriers kMDFe = 8;
inline constexpr Carriers kAll = kCargas | kNFe | kCTe | kMDFe;

// The service modules, in their order of initialization; a type's declaring module is the first that
// carries it.
inline constexpr std::string_view kCargasUnit = "WSCargas";
inline constexpr std::string_view kNFeUnit = "WSNFe";
inline constexpr std::string_view kCTeUnit = "WSCTe";
inline constexpr std::string_view kMDFeUnit = "WSMDFe";

struct Service {
    Carriers bit;
    std::string_view unitName;
    std::string_view interfaceName;
};
inline constexpr Service kServices[] = {
    {kCargas, kCargasUnit, "ICargas"},
    {kNFe, kNFeUnit, "INFe"},
    {kCTe, kCTeUnit, "ICTe"},
    {kMDFe, kMDFeUnit, "IMDFe"},
};

// A type of the data model: an enumeration, a contract's type class or an array type, its namespace name and its
// carriers.
struct DataModelType {
    const soap::TypeInfo* type;
    std::string_view nameSpace;
    Carriers carriers;
};

// The types of one source, in the order they are listed there.
struct TypeGroup {
    std::string_view name;
    std::span<const DataModelType> types;
};

// Every group of the data model: enumerations first, then the contracts, then the array types.
std::span<const TypeGroup* const> TypeGroups();

// The types that the service carries, group by group, each once.
std::vector<const soap::TypeInfo*> CarriedTypes(Carriers service);

} // namespace tms
