// The groups of the transport-management data model and the types each service carries.
#include "webservice_clients/tms/data_model.h"

#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {

// Joins the groups of enumerations, contracts and arrays, defined in other sources, into one fixed
// list that CarriedTypes filters by service bit; the order here is the order of its result.
constexpr const TypeGroup* kGroups[] = {
    &kDominioEnumerations,
    &kEmbarcadorEnumerations,
    &kEnumeradorEnumerations,
    &kFreightTaxAccountingTypes,
    &kPlacesTypes,
    &kRootValueObjectsTypes,
    &kPartiesTypes,
    &kFleetTypes,
    &kCTeDomainTypes,
    &kCargoDomainTypes,
    &kBranchUserDocumentTypes,
    &kNFeDomainTypes,
    &kOrderProductTypes,
    &kCargoTransportBookingTypes,
    &kCTeIntegrationTypes,
    &kCargoIntegrationTypes,
    &kCargoLoadOrderSummaryTypes,
    &kCancellationMDFeNFeTypes,
    &kArrayTypes,
};

} // namespace

// The array namespace is returned unchanged because it is already a full URI; prefixing
// kDataContractBase would join two URIs.
std::string NamespaceURI(std::string_view name) {
    if (name == ns::SerializationArrays) return std::string(name);
    return std::string(kDataContractBase) + std::string(name);
}

std::span<const TypeGroup* const> TypeGroups() { return kGroups; }

// A mask of several bits selects types carried by at least one of them; 0 selects nothing.
std::vector<const soap::TypeInfo*> CarriedTypes(Carriers service) {
    std::vector<const soap::TypeInfo*> types;
    for (const TypeGroup* group : kGroups)
        for (const DataModelType& entry : group->types)
            if (entry.carriers & service) types.push_back(entry.type);
    return types;
}

} // namespace tms
