// The transport-management data model as data: sound for every service, every type listed once, and the
// contracts following the family rules of element order and flags.
#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/data_model.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace soap::flag;

// The booking types keep a declared order of their own, and none of their elements is optional.
const std::set<std::string_view> kBookingTypes = {"Booking",
                                                  "BookingContainer",
                                                  "BookingContainerDetails",
                                                  "BookingPortage",
                                                  "BookingPortageCargoDetails",
                                                  "BookingPortageFreight",
                                                  "BookingPortageRoutingInformation",
                                                  "BookingStatus",
                                                  "BookingStatusAir",
                                                  "BookingStatusMaritme"};

bool NillableKind(soap::TypeKind kind) {
    return kind == soap::TypeKind::String || kind == soap::TypeKind::Contract || kind == soap::TypeKind::Array ||
           kind == soap::TypeKind::AnyType;
}

std::vector<const soap::RemotableClass*> Contracts() {
    std::vector<const soap::RemotableClass*> all;
    for (const tms::TypeGroup* group : tms::TypeGroups())
        for (const tms::DataModelType& entry : group->types)
            if (entry.type->kind == soap::TypeKind::Contract)
                all.push_back(static_cast<const soap::RemotableClass*>(entry.type));
    return all;
}

// The validator passes over every service's description of the data model, with no reference left pending.
TEST(TmsContracts, EveryServiceIsSound) {
    for (const tms::Service& service : tms::kServices) {
        const std::vector<const soap::TypeInfo*> types = tms::CarriedTypes(service.bit);
        const soap::ServiceDescription description{service.unitName, {}, types};
        EXPECT_EQ(soap::CheckDescription(description), std::vector<std::string>{}) << service.interfaceName;
        EXPECT_EQ(soap::PendingReferences(description), std::vector<std::string>{}) << service.interfaceName;
    }
}

// The data model: 227 contracts, 105 enumerations and 108 array types, each listed once.
TEST(TmsContracts, TheModelHoldsEveryTypeOnce) {
    std::map<soap::TypeKind, int> perKind;
    std::set<const soap::TypeInfo*> seen;
    for (const tms::TypeGroup* group : tms::TypeGroups())
        for (const tms::DataModelType& entry : group->types) {
            EXPECT_TRUE(seen.insert(entry.type).second) << entry.type->name;
            ++perKind[entry.type->kind];
        }
    EXPECT_EQ(perKind,
              (std::map<soap::TypeKind, int>{
                  {soap::TypeKind::Enumeration, 105}, {soap::TypeKind::Array, 108}, {soap::TypeKind::Contract, 227}}));
}

// The wire order is the ordinal order of the element names, capitals before small letters; every element is
// optional, and every text, contract, array and anyType element is nillable as well.
TEST(TmsContracts, ElementsFollowTheFamilyRules) {
    for (const soap::RemotableClass* cls : Contracts()) {
        if (kBookingTypes.contains(cls->name)) continue;
        for (size_t i = 0; i < cls->elements.size(); ++i) {
            const soap::Element& element = cls->elements[i];
            SCOPED_TRACE(std::string(cls->name) + "." + std::string(element.name));
            if (i > 0) {
                EXPECT_LT(cls->elements[i - 1].name, element.name);
            }
            if (NillableKind(element.type->kind)) {
                EXPECT_EQ(element.flags, opt | nil);
            } else {
                EXPECT_TRUE(element.flags == opt || element.flags == (opt | nil)) << element.flags;
            }
        }
    }
}

// The booking types: no element optional, texts and contracts nillable, numbers and dates plain.
TEST(TmsContracts, BookingElementsAreRequired) {
    int found = 0;
    for (const soap::RemotableClass* cls : Contracts()) {
        if (!kBookingTypes.contains(cls->name)) continue;
        ++found;
        for (const soap::Element& element : cls->elements) {
            SCOPED_TRACE(std::string(cls->name) + "." + std::string(element.name));
            EXPECT_EQ(element.flags, NillableKind(element.type->kind) ? nil : req);
        }
    }
    EXPECT_EQ(found, 10);
}

// What a message owns, counted by kind: contracts, decimals and dateTimes it frees, arrays whose items it frees,
// and arrays of plain values it only releases, as the messages' descriptions state them.
TEST(TmsContracts, OwnedValuesAreThoseStated) {
    struct Owned {
        int contracts, decimals, dateTimes, arraysOfObjects, arraysOfValues;
        bool operator==(const Owned&) const = default;
    };
    const auto count = [](const soap::RemotableClass& cls) {
        Owned owned{};
        for (const soap::Element& element : cls.elements) {
            switch (element.type->kind) {
            case soap::TypeKind::Contract:
                ++owned.contracts;
                break;
            case soap::TypeKind::Decimal:
                ++owned.decimals;
                break;
            case soap::TypeKind::DateTime:
                ++owned.dateTimes;
                break;
            case soap::TypeKind::Array:
                ++(static_cast<const soap::ArrayType&>(*element.type).item->kind == soap::TypeKind::Contract
                       ? owned.arraysOfObjects
                       : owned.arraysOfValues);
                break;
            default:
                break;
            }
        }
        return owned;
    };
    const std::pair<const soap::RemotableClass*, Owned> stated[] = {
        {&tms::CargaIntegracao, {61, 24, 0, 7, 4}},
        {&tms::Pedido1, {25, 7, 0, 4, 1}},
        {&tms::NotaFiscal3, {2, 3, 1, 1, 0}},
        {&tms::CTe2, {14, 23, 0, 6, 1}},
        {&tms::DocumentoTransporte, {8, 0, 0, 2, 1}},
        {&tms::MDFeManual, {1, 0, 0, 3, 1}},
        {&tms::BookingPortageFreight, {0, 0, 10, 0, 0}},
        {&tms::BookingContainerDetails, {0, 0, 3, 0, 0}},
        {&tms::ValePedagio2, {0, 1, 0, 1, 0}},
    };
    for (const auto& [cls, owned] : stated)
        EXPECT_TRUE(count(*cls) == owned) << cls->name;
}

} // namespace
