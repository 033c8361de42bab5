// The contracts of the transport-management data model as data: sound for every service but the references
// to types that later descriptions define, and following the family rules of element order and flags.
#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/tms/data_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace soap::flag;

// The contracts that later descriptions define; the other pending types are the array types.
const std::set<std::string> kPendingContracts = {"MesoRegiao"};

std::vector<const soap::RemotableClass*> Contracts() {
    std::vector<const soap::RemotableClass*> all;
    for (const tms::TypeGroup* group : tms::TypeGroups())
        for (const tms::DataModelType& entry : group->types)
            if (entry.type->kind == soap::TypeKind::Contract)
                all.push_back(static_cast<const soap::RemotableClass*>(entry.type));
    return all;
}

TEST(TmsContracts, EveryServiceIsSoundButForPendingReferences) {
    for (const tms::Service& service : tms::kServices) {
        const std::vector<const soap::TypeInfo*> types = tms::CarriedTypes(service.bit);
        const soap::ServiceDescription description{service.unitName, {}, types};
        EXPECT_EQ(soap::CheckDescription(description), std::vector<std::string>{}) << service.interfaceName;
        for (const std::string& reference : soap::PendingReferences(description)) {
            const size_t start = reference.find(" holds ") + 7;
            const std::string type = reference.substr(start, reference.find(',', start) - start);
            EXPECT_TRUE(type.starts_with("ArrayOf") || kPendingContracts.contains(type)) << reference;
        }
    }
}

// The wire order is the ordinal order of the element names, capitals before small letters; every element is
// optional, and every text, contract, array and anyType element is nillable as well.
TEST(TmsContracts, ElementsFollowTheFamilyRules) {
    for (const soap::RemotableClass* cls : Contracts()) {
        for (size_t i = 0; i < cls->elements.size(); ++i) {
            const soap::Element& element = cls->elements[i];
            SCOPED_TRACE(std::string(cls->name) + "." + std::string(element.name));
            if (i > 0) {
                EXPECT_LT(cls->elements[i - 1].name, element.name);
            }
            const soap::TypeKind kind = element.type->kind;
            if (kind == soap::TypeKind::String || kind == soap::TypeKind::Contract || kind == soap::TypeKind::Array ||
                kind == soap::TypeKind::AnyType) {
                EXPECT_EQ(element.flags, opt | nil);
            } else {
                EXPECT_TRUE(element.flags == opt || element.flags == (opt | nil)) << element.flags;
            }
        }
    }
}

} // namespace
