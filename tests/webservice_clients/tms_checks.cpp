// Checks over groups of transport-management contracts.
#include "tms_checks.h"

#include "ownership_probe.h"
#include "platform/rtl/exceptions.h"
#include "webservice_clients/runtime/contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tms_test {

namespace {

// Decimals and date-times count as values here, although Fill treats them as objects. That is why
// dates such as DataCancelamento appear in the lists of nillable values while nillable strings do
// not.
bool IsValue(soap::TypeKind kind) {
    return kind != soap::TypeKind::String && kind != soap::TypeKind::Contract && kind != soap::TypeKind::Array &&
           kind != soap::TypeKind::AnyType;
}

// Declared ahead because Fill and Filled call each other, one level of the tree at a time.
std::unique_ptr<soap_test::Probe> Filled(const soap::RemotableClass& cls, const std::vector<Held>& held,
                                         const std::string& path, soap_test::Log& log);

// Gives the holder each object, every object logging its path when it is destroyed; an array element gets one
// contract item per entry (entries without an element name), its path the element's with the item's index.
void Fill(soap::Contract& holder, const std::vector<Held>& held, const std::string& path, soap_test::Log& log) {
    for (const Held& h : held) {
        const soap::RemotableClass& cls = holder.Class();
        const int index = cls.IndexOf(h.element);
        // The test has to come before the index is converted to size_t, where a negative one would
        // become a huge position. Throwing also makes a misspelt element name in a test table
        // visible.
        if (index < 0) throw rtl::Exception(std::string(cls.name) + " has no element " + std::string(h.element));
        const soap::TypeInfo& type = *cls.elements[static_cast<size_t>(index)].type;
        // The path grows with the depth and gives names such as
        // "Pedido.NotasFiscais[0].Produtos[0]", which is the form the expected lists use.
        const std::string name = path + "." + std::string(h.element);
        // Decimals and date-times are leaves: they get a logging object of their own, and entries
        // held beneath them are not looked at.
        if (type.kind == soap::TypeKind::Decimal) {
            holder.Set(h.element, std::make_unique<soap_test::LoggedDecimal>(log, name));
        } else if (type.kind == soap::TypeKind::DateTime) {
            holder.Set(h.element, std::make_unique<soap_test::LoggedDateTime>(log, name));
        } else if (type.kind == soap::TypeKind::Array) {
            const auto& arrayType = static_cast<const soap::ArrayType&>(type);
            // The length comes from the number of entries, so an element without entries gets an
            // empty array and adds nothing to the log.
            auto array = std::make_unique<soap::Array>(arrayType, h.held.size());
            for (size_t i = 0; i < h.held.size(); ++i) {
                // Items are identified by index, so a name here means that the table nests an
                // element where an item belongs.
                if (!h.held[i].element.empty())
                    throw rtl::Exception(name + ": its items are given without element names");
                // The item type is cast without a check, so entries may be given only for arrays
                // of contracts. Each item is filled completely before the array takes it over.
                array->Set(i, Filled(static_cast<const soap::RemotableClass&>(*arrayType.item), h.held[i].held,
                                     name + "[" + std::to_string(i) + "]", log));
            }
            holder.Set(h.element, std::move(array));
        } else {
            // What is left is taken to be a contract, again without a check; a test table must
            // therefore not name strings, numbers or enumerations as held objects.
            holder.Set(h.element, Filled(static_cast<const soap::RemotableClass&>(type), h.held, name, log));
        }
    }
}

std::unique_ptr<soap_test::Probe> Filled(const soap::RemotableClass& cls, const std::vector<Held>& held,
                                         const std::string& path, soap_test::Log& log) {
    // The object is owned from the start, so if Fill throws on a bad table, the part already built
    // is freed.
    auto object = std::make_unique<soap_test::Probe>(cls, log, path);
    Fill(*object, held, path, log);
    return object;
}

} // namespace

const tms::TypeGroup& Group(std::string_view name) {
    for (const tms::TypeGroup* group : tms::TypeGroups())
        if (group->name == name) return *group;
    // Throwing keeps a misspelt name from looking like an empty group, for which checks that loop
    // over the types would pass without testing anything.
    throw rtl::Exception("no group " + std::string(name));
}

// The search compares addresses, not names, which is what lets callers tell Pedido1 from Pedido2.
// It goes through the groups in order and returns the first match.
const tms::DataModelType& Entry(const soap::TypeInfo& type) {
    for (const tms::TypeGroup* group : tms::TypeGroups())
        for (const tms::DataModelType& entry : group->types)
            if (entry.type == &type) return entry;
    throw rtl::Exception(std::string(type.name) + " is in no group");
}

void ExpectCounts(std::string_view group, Counts expected) {
    // The braces set every count to zero before the loop adds to them.
    Counts found{};
    for (const tms::DataModelType& entry : Group(group).types) {
        EXPECT_EQ(entry.type->kind, soap::TypeKind::Contract) << entry.type->name;
        ++found.total;
        // Each comparison adds 1 or 0, independently of the others. A contract carried by ICargas
        // and INFe raises both counts but the total only once.
        found.cargas += (entry.carriers & tms::kCargas) != 0;
        found.nfe += (entry.carriers & tms::kNFe) != 0;
        found.cte += (entry.carriers & tms::kCTe) != 0;
        found.mdfe += (entry.carriers & tms::kMDFe) != 0;
    }
    EXPECT_EQ(found.total, expected.total) << group;
    EXPECT_EQ(found.cargas, expected.cargas) << group << ": ICargas";
    EXPECT_EQ(found.nfe, expected.nfe) << group << ": INFe";
    EXPECT_EQ(found.cte, expected.cte) << group << ": ICTe";
    EXPECT_EQ(found.mdfe, expected.mdfe) << group << ": IMDFe";
}

void ExpectSamples(std::span<const ElementSample> samples) {
    for (const ElementSample& s : samples) {
        SCOPED_TRACE(std::string(s.cls.name) + "." + std::string(s.element));
        EXPECT_EQ(Entry(s.cls).nameSpace, s.nameSpace);
        // This has to be an assertion that stops, because the position is used as an index just
        // below. It also catches a missing element, for which IndexOf is negative. It leaves only
        // this function: the remaining samples are skipped, but the calling test goes on.
        ASSERT_EQ(s.cls.IndexOf(s.element), s.position);
        const soap::Element& element = s.cls.elements[static_cast<size_t>(s.position)];
        EXPECT_EQ(element.type->XsdName(), s.type);
        // Simple types and arrays are given without a namespace, and Entry, which throws for a
        // type in no group, is then not called for them.
        if (!s.typeNamespace.empty()) {
            EXPECT_EQ(Entry(*element.type).nameSpace, s.typeNamespace);
        }
        EXPECT_EQ(element.flags, s.flags);
        EXPECT_EQ(element.itemName, s.itemName);
    }
}

void ExpectNillableValues(std::string_view group, const Texts& expected) {
    Texts found;
    for (const tms::DataModelType& entry : Group(group).types) {
        // The cast relies on the group holding contracts only, which ExpectCounts checks for the
        // groups passed to it.
        const auto& cls = static_cast<const soap::RemotableClass&>(*entry.type);
        for (const soap::Element& element : cls.elements)
            if (IsValue(element.type->kind) && (element.flags & soap::flag::nil))
                found.push_back(std::string(cls.XsdName()) + "." + std::string(element.name));
    }
    // Sorting makes the result independent of the order of contracts and elements, but the
    // expected list must be sorted in the same byte order.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << group;
}

void ExpectReleases(std::span<const Release> releases) {
    for (const Release& r : releases) {
        // The log is declared outside the inner block because the objects write to it while they
        // are destroyed, so it has to outlive the owner.
        soap_test::Log log;
        {
            const std::string name(r.owner.XsdName());
            soap_test::Probe owner(r.owner, log, name);
            Fill(owner, r.held, name, log);
            // Nothing may be released while the tree is still held; a path logged this early would
            // mean that an object was destroyed during filling.
            EXPECT_TRUE(log.empty());
        }
        // The owner went out of scope at the end of the block, so the log is complete. Comparing
        // it whole checks order and number together: an object that was not freed is missing from
        // it, and one freed too early is out of place.
        EXPECT_EQ(log, r.released) << r.owner.XsdName();
    }
}

} // namespace tms_test
