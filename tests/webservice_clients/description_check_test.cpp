// The check of service descriptions: sound services pass, and each kind of fault is named.
#include "platform/rtl/exceptions.h"
#include "sample_service.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/runtime/xs_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace xs = soap::xs;
using namespace soap::flag;
using Faults = std::vector<std::string>;

// Soundness is an empty fault list, so when a description breaks, the failure prints the sentences
// that say what is wrong with it.
TEST(DescriptionCheck, ServicesOfTheLibraryAreSound) {
    EXPECT_EQ(soap::CheckDescription(route_monitoring::Description), Faults{});
    EXPECT_EQ(soap::CheckDescription(sample::Description), Faults{});
}

// Broken tables, each showing the faults the check names.
constexpr soap::Element kDuplicated[] = {{"A", xs::String, opt}, {"A", xs::Int, req}};
// Its two elements differ in type and flags, so the shared name alone makes the fault.
constexpr soap::RemotableClass Duplicated{"Broken", "Duplicated", kDuplicated};

constexpr soap::Element kOpen[] = {
    {"Parte", sample::Parte, opt},                 // not registered by the service
    {"Partes", sample::ArrayOfParte, opt, "Item"}, // wrong item name
    {"Nome", xs::String, opt, "string"},           // item name on no array
    {"Interface", sample::IAmostra, opt},          // an interface as an element type
};
constexpr soap::RemotableClass Open{"Broken", "Open", kOpen};
// An element form must follow its type class in the table. This one is listed ahead of Open, which
// is registered, so only the order is at fault.
constexpr soap::RemotableClass OpenElement = soap::RemotableClass::ElementForm(Open, "OpenElement");
constexpr soap::RemotableClass Lost{"Broken", "Lost", kDuplicated};
// Lost is left out of kBrokenTypes on purpose, so the check finds no type class for this element
// form.
constexpr soap::RemotableClass OrphanElement = soap::RemotableClass::ElementForm(Lost, "OrphanElement");

// Parameter names are compared without regard to letter case, so x and X collide, and the message
// shows the later spelling.
constexpr soap::Parameter kParams[] = {{"x", xs::String}, {"X", sample::Parte}};
// The second operation has no parameters and no result, so the clash of Op with OP is the one
// fault it adds.
constexpr soap::Operation kOperations[] = {{"Op", kParams, sample::Todo}, {"OP", {}}};
// The first string is the declaring module. It has to equal the service's name, which is Broken in
// the test below.
constexpr soap::InterfaceType IBroken{"Elsewhere", "IBroken", {}, kOperations};

// The order of this table sets the order of the expected faults. Duplicated stands in it twice, so
// its own fault on element A is reported at both places, the second time after the sentence on the
// double registration.
constexpr const soap::TypeInfo* kBrokenTypes[] = {&Duplicated, &OpenElement,   &Open,       &sample::ArrayOfParte,
                                                  &Duplicated, &OrphanElement, &xs::Decimal};
constexpr const soap::InterfaceType* kBrokenInterfaces[] = {&IBroken};

TEST(DescriptionCheck, NamesEachFault) {
    const soap::ServiceDescription broken{"Broken", kBrokenInterfaces, kBrokenTypes};
    // Comparing the whole list pins number and order as well as wording: eleven faults from the
    // types, in table order, then five from the interface.
    EXPECT_EQ(soap::CheckDescription(broken), (Faults{
                                                  "Duplicated has two elements named A",
                                                  "OpenElement comes before its type class Open",
                                                  "Open.Parte holds Parte, which the service does not register",
                                                  "Open.Partes names its items \"Item\", but ArrayOfParte holds Parte",
                                                  "Open.Nome names items but holds no array",
                                                  "Open.Interface holds the interface IAmostra",
                                                  "ArrayOfParte holds Parte, which the service does not register",
                                                  "Duplicated is registered twice",
                                                  "Duplicated has two elements named A",
                                                  "OrphanElement's type class Lost is not registered",
                                                  "TXSDecimal is no type a service registers",
                                                  "IBroken is declared by Elsewhere, not by Broken",
                                                  "IBroken.Op has two parameters named X",
                                                  "IBroken.Op.X takes Parte, which the service does not register",
                                                  "IBroken.Op returns Todo, which the service does not register",
                                                  "IBroken has two operations named OP",
                                              }));
}

} // namespace
