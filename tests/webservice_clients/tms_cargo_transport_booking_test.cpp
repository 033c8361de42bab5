// The cargo transport, toll and booking messages: counts, element samples, the booking types' plain elements, and a
// booking releasing its tree.
#include "platform/rtl/exceptions.h"
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// Counts and nillable values are both looked up under this text, and a mismatch throws instead of
// giving an empty group.
constexpr std::string_view kGroup = "cargo transport, toll and booking messages";

// The zeros are checked too: a contract of this group that is also given to INFe, ICTe or IMDFe
// makes the test fail.
TEST(TmsCargoTransportBooking, CountsAreThoseStated) { ExpectCounts(kGroup, {20, 20, 0, 0, 0}); }

TEST(TmsCargoTransportBooking, SamplesOfElements) {
    // The booking rows carry no opt flag: integers and date-times are req, strings and contracts
    // nil. Like-named elements differ between booking contracts, so each needs its own row:
    // VoyageNo is a string in BookingPortageFreight and an int in
    // BookingPortageRoutingInformation, while PortOfLoading is a string in the first and a
    // date-time in the second.
    const ElementSample samples[] = {
        {tms::DadosTransporte, ns::WebServiceCarga, "Motoristas", 0, "ArrayOfMotorista", "", opt | nil, "Motorista"},
        {tms::DadosTransporte, ns::WebServiceCarga, "Transportador", 5, "Empresa", ns::EmbarcadorPessoas, opt | nil,
         ""},
        {tms::ValePedagio2, ns::WebServiceCarga, "TipoIntegradora", 6, "TipoIntegracao", ns::EmbarcadorEnumeradores,
         opt, ""},
        {tms::CargaPreCalculoFrete, ns::WebServiceCarga, "ProtocoloTipoOperacao", 2, "string", "", opt | nil, ""},
        {tms::CargaRotaFrete, ns::WebServiceCarga, "TipoUltimoPontoRoteirizacao", 3, "TipoUltimoPontoRoteirizacao",
         ns::EmbarcadorEnumeradores, opt | nil, ""},
        {tms::Booking, ns::WebServiceCarga, "ProtocolReferenceIntegration", 0, "string", "", nil, ""},
        {tms::Booking, ns::WebServiceCarga, "ModeOfTransport", 3, "int", "", req, ""},
        {tms::Booking, ns::WebServiceCarga, "Container", 7, "BookingContainer", ns::WebServiceCarga, nil, ""},
        {tms::BookingPortageFreight, ns::WebServiceCarga, "PortOfLoading", 3, "string", "", nil, ""},
        {tms::BookingPortageFreight, ns::WebServiceCarga, "VoyageNo", 13, "string", "", nil, ""},
        {tms::BookingPortageFreight, ns::WebServiceCarga, "DraftDeadline", 17, "TXSDateTime", "", req, ""},
        {tms::BookingPortageRoutingInformation, ns::WebServiceCarga, "VoyageNo", 1, "int", "", req, ""},
        {tms::BookingPortageRoutingInformation, ns::WebServiceCarga, "PortOfoadingLocation", 3, "string", "", nil, ""},
        {tms::BookingPortageRoutingInformation, ns::WebServiceCarga, "PortOfLoading", 4, "TXSDateTime", "", req, ""},
        {tms::BookingStatus, ns::WebServiceCarga, "StatusMaritme", 1, "BookingStatusMaritme", ns::WebServiceCarga, nil,
         ""},
    };
    ExpectSamples(samples);
    // The sampled integers and date-times of the booking types are req without nil, so they do not
    // appear; the one entry comes from CargaRotaFrete.
    ExpectNillableValues(kGroup, {"CargaRotaFrete.TipoUltimoPontoRoteirizacao"});
}

TEST(TmsCargoTransportBooking, TollVoucherIsApartFromTheManifestOne) {
    // The shared XSD name is the reason for the namespace check: the manifest voucher belongs to
    // the MDF-e messages.
    EXPECT_EQ(tms::ValePedagio2.XsdName(), tms::ValePedagio1.XsdName());
    EXPECT_NE(Entry(tms::ValePedagio2).nameSpace, Entry(tms::ValePedagio1).nameSpace);
}

// A booking element has no specified flag: every element is written, assigned or not.
TEST(TmsCargoTransportBooking, BookingElementsAreAlwaysStored) {
    // Nothing is assigned to this booking, so what the checks below read is its initial state.
    soap::Contract booking(tms::Booking);
    for (const soap::Element& element : tms::Booking.elements)
        EXPECT_TRUE(booking.Stored(element.name)) << element.name;
    // An element written without being assigned needs a defined value: an integer starts at zero
    // and a held contract at null.
    EXPECT_EQ(booking.Get<int32_t>("ModeOfTransport"), 0);
    EXPECT_EQ(booking.Held<soap::Contract>("Status"), nullptr);
    // The exception is caught by hand so that its text can be compared. The failure line is
    // reached only when reading the flag does not throw, and an exception of another type leaves
    // the test and fails it.
    try {
        (void)booking.Specified("Reference");
        ADD_FAILURE() << "a flag was read";
    } catch (const rtl::Exception& e) {
        // The message must name both the contract and the element, since it is what a caller sees
        // after asking for a flag that does not exist.
        EXPECT_STREQ(e.what(), "Booking.Reference is not optional and has no specified flag");
    }
}

TEST(TmsCargoTransportBooking, BookingReleasesItsTree) {
    // Container is given first but must be released last, and StatusMaritme goes before StatusAir
    // although it is given after it. Each branch is finished before the next begins, so everything
    // under Status is logged before Portage appears.
    const Release releases[] = {
        {tms::Booking,
         {{"Container", {{"ContainerDetails", {{"EmptyGate", {}}, {"ContainerAtCY", {}}}}}},
          {"Status", {{"StatusAir", {{"StatusDateTime", {}}}}, {"StatusMaritme", {}}}},
          {"Portage", {{"Freight", {{"BookingDate", {}}, {"DraftDeadline", {}}}}, {"CargoDetails", {}}}}},
         {"Booking", "Booking.Status", "Booking.Status.StatusMaritme", "Booking.Status.StatusAir",
          "Booking.Status.StatusAir.StatusDateTime", "Booking.Portage", "Booking.Portage.Freight",
          "Booking.Portage.Freight.BookingDate", "Booking.Portage.Freight.DraftDeadline",
          "Booking.Portage.CargoDetails", "Booking.Container", "Booking.Container.ContainerDetails",
          "Booking.Container.ContainerDetails.EmptyGate", "Booking.Container.ContainerDetails.ContainerAtCY"}},
        {tms::DadosTransporte,
         {{"Veiculo", {}}, {"Reboque1", {}}, {"Transportador", {}}},
         {"DadosTransporte", "DadosTransporte.Reboque1", "DadosTransporte.Transportador", "DadosTransporte.Veiculo"}},
    };
    ExpectReleases(releases);
}

} // namespace
