// Cargo messages of transport data, rollover, freight pre-calculation, route, toll voucher, container
// shipment and postal posting, and the transport booking with its status, portage and container records.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Each row gives an XML element name, its type and its flags, and array fields add a fourth string
// with the name of the repeated item. Strings and nested contracts carry opt | nil, so they may be
// left out or sent as null. ProtocoloCarga is an int with opt alone, so it can be left out but has
// no null form. Porto and TerminalPorto each serve two rows, which are told apart by element name
// alone.
constexpr soap::Element kCargaAtualizacaoRolagemElements[] = {
    {"Container", Container, opt | nil},
    {"Lacre1", xs::String, opt | nil},
    {"Lacre2", xs::String, opt | nil},
    {"Lacre3", xs::String, opt | nil},
    {"NumeroCarga", xs::String, opt | nil},
    {"PortoDestino", Porto, opt | nil},
    {"PortoOrigem", Porto, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"TerminalPortoDestino", TerminalPorto, opt | nil},
    {"TerminalPortoOrigem", TerminalPorto, opt | nil},
    {"Transbordo", ArrayOfTransbordo, opt | nil, "Transbordo"},
    {"Viagem", Viagem, opt | nil},
};

// The fourth string repeats the name under which CargaPreCalculoFreteDadosPedido is registered
// further down, so the two have to change together. ProtocoloTipoOperacao is text although
// ProtocoloCarga beside it is an int.
constexpr soap::Element kCargaPreCalculoFreteElements[] = {
    {"DadosPedidos", ArrayOfCargaPreCalculoFreteDadosPedido, opt | nil, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", xs::Int, opt},
    {"ProtocoloTipoOperacao", xs::String, opt | nil},
};

constexpr soap::Element kCargaPreCalculoFreteDadosPedidoElements[] = {
    {"PesoCargaPedido", xs::Decimal, opt},
    {"ProtocoloPedido", xs::Int, opt},
};

// TipoUltimoPontoRoteirizacao carries nil as well as opt, unlike TipoIntegradora in the toll
// voucher table, so null is a state of its own here, apart from the values of the type.
constexpr soap::Element kCargaRotaFreteElements[] = {
    {"Polilinha", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"TempoViagemMinutos", xs::Int, opt},
    {"TipoUltimoPontoRoteirizacao", TipoUltimoPontoRoteirizacao, opt | nil},
};

// Reboque1, Reboque2 and Veiculo share the contract Veiculo1, so a change to it reaches three
// fields of this message. The list type is ArrayOfMotorista2 but its item is called "Motorista":
// the digit separates C++ objects and stays out of the item name.
constexpr soap::Element kDadosTransporteElements[] = {
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"NumeroCarga", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"Reboque1", Veiculo1, opt | nil},
    {"Reboque2", Veiculo1, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// DataEmbarque is text, not xs::DateTime, so this table fixes no date format and the code that
// fills the field has to settle one.
constexpr soap::Element kEmbarqueContainerElements[] = {
    {"CodigoIntegracaoContainer", xs::String, opt | nil},
    {"DataEmbarque", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kPostagemCorreiosElements[] = {
    {"NumeroEtiqueta", xs::String, opt | nil},
    {"NumeroPedidoEmbarcador", xs::String, opt | nil},
    {"PLP", xs::String, opt | nil},
};

constexpr soap::Element kPracaValePedagioElements[] = {
    {"CodigoPraca", xs::Int, opt},
    {"ConcessionariaCodigo", xs::Int, opt},
    {"ConcessionariaNome", xs::String, opt | nil},
    {"NomePraca", xs::String, opt | nil},
    {"NomeRodovia", xs::String, opt | nil},
    {"Valor", xs::Decimal, opt},
};

constexpr soap::Element kRetornoBookingElements[] = {
    {"CodigoMensagem", xs::Int, opt},
    {"Mensagem", xs::String, opt | nil},
    {"ProtocoloReferencia", xs::String, opt | nil},
    {"Status", xs::Boolean, opt},
};

// The table gives the shape of the message and no arithmetic. With two entries in
// PracasValePedagio whose Valor is 10.50 and 7.25, nothing here turns ValorTotalValePedagio into
// 17.75; the total is a separate field that the caller fills.
constexpr soap::Element kValePedagio2Elements[] = {
    {"CompraComEixosSuspensos", xs::Boolean, opt},
    {"NumeroValePedagio", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"PracasValePedagio", ArrayOfPracaValePedagio, opt | nil, "PracaValePedagio"},
    {"ProtocoloCarga", xs::Int, opt},
    {"QuantidadeEixos", xs::Int, opt},
    {"TipoIntegradora", TipoIntegracao, opt},
    {"ValorTotalValePedagio", xs::Decimal, opt},
};

// From this table to the last one before the contracts, no row carries opt. Strings and nested
// records are nil alone, so a missing one is sent as null instead of being left out, and numbers
// and dates are req, with no null form. The rows also follow no alphabetical order, unlike the
// tables above, so a new field needs its place taken from the contract.
constexpr soap::Element kBookingElements[] = {
    {"ProtocolReferenceIntegration", xs::String, nil},
    {"ClientReference", xs::String, nil},
    {"Reference", xs::String, nil},
    {"ModeOfTransport", xs::Int, req},
    {"TypeOfTransport", xs::Int, req},
    {"Status", BookingStatus, nil},
    {"Portage", BookingPortage, nil},
    {"Container", BookingContainer, nil},
};

constexpr soap::Element kBookingContainerElements[] = {
    {"ContainerDetails", BookingContainerDetails, nil},
};

// Rows hold two entries each and are read left to right, then down: EmptyGate, TerminalName,
// ContainerAtCY, ContainerNumber, SealNumber, EmptyGateInDestination. Realigning them by column
// would change the sequence.
constexpr soap::Element kBookingContainerDetailsElements[] = {
    {"EmptyGate", xs::DateTime, req},     {"TerminalName", xs::String, nil},
    {"ContainerAtCY", xs::DateTime, req}, {"ContainerNumber", xs::String, nil},
    {"SealNumber", xs::String, nil},      {"EmptyGateInDestination", xs::DateTime, req},
};

constexpr soap::Element kBookingPortageElements[] = {
    {"Freight", BookingPortageFreight, nil},
    {"RoutingInformation", BookingPortageRoutingInformation, nil},
    {"CargoDetails", BookingPortageCargoDetails, nil},
};

constexpr soap::Element kBookingPortageCargoDetailsElements[] = {
    {"TotalNumberOfPackages", xs::Int, req},
};

// Each DateTime here is req, so even a date that is not yet known needs some value, because
// neither leaving it out nor null is declared for it.
constexpr soap::Element kBookingPortageFreightElements[] = {
    {"BookingDate", xs::DateTime, req},
    {"BookingNumber", xs::Int, req},
    {"Despachante", xs::String, nil},
    {"PortOfLoading", xs::String, nil},
    {"PortOfLoadingETS", xs::DateTime, req},
    {"PortOfDischargeETA", xs::DateTime, req},
    {"RevisionOfDeparture", xs::DateTime, req},
    {"Departure", xs::DateTime, req},
    {"RevisionArrival", xs::DateTime, req},
    {"FinalArrival", xs::DateTime, req},
    {"GateOutDestination", xs::DateTime, req},
    {"ShippingLineSCACCode", xs::String, nil},
    {"OceanBLNo", xs::String, nil},
    {"VoyageNo", xs::String, nil},
    {"VesselName", xs::String, nil},
    {"ShipmentMovement", xs::Int, req},
    {"CargoDeadline", xs::DateTime, req},
    {"DraftDeadline", xs::DateTime, req},
};

// The types differ from the freight table for equal names: VoyageNo is an int here and text there,
// and PortOfLoading is a DateTime here and text there. Values cannot be copied between the two
// records by name.
constexpr soap::Element kBookingPortageRoutingInformationElements[] = {
    {"RoutingCode", xs::Int, req},          {"VoyageNo", xs::Int, req},
    {"VesselName", xs::String, nil},        {"PortOfoadingLocation", xs::String, nil},
    {"PortOfLoading", xs::DateTime, req},   {"PortOfDischargLocation", xs::String, nil},
    {"PortOfDischarge", xs::DateTime, req},
};

// StatusMaritme and StatusAir are both nil without opt, so a booking with just one of them still
// carries the other as null. The table does not tie either one to ShipmentStatus.
constexpr soap::Element kBookingStatusElements[] = {
    {"ShipmentStatus", xs::Int, req},
    {"StatusMaritme", BookingStatusMaritme, nil},
    {"StatusAir", BookingStatusAir, nil},
};

constexpr soap::Element kBookingStatusAirElements[] = {
    {"StatusCode", xs::String, nil},
    {"StatusDateTime", xs::DateTime, req},
    {"UTCTimeDifference", xs::String, nil},
    {"StatusLocation", xs::String, nil},
};

// The first four fields equal those of BookingStatusAir, and StatusRemarks is the one addition.
// UTCTimeDifference travels as text beside StatusDateTime, so the table does not fold the offset
// into the date.
constexpr soap::Element kBookingStatusMaritmeElements[] = {
    {"StatusCode", xs::String, nil},     {"StatusDateTime", xs::DateTime, req}, {"UTCTimeDifference", xs::String, nil},
    {"StatusLocation", xs::String, nil}, {"StatusRemarks", xs::String, nil},
};

} // namespace

// The contracts stand outside the unnamed namespace because contracts.h declares them extern in
// tms. That earlier declaration gives them external linkage; a constexpr object without it would
// be private to this source file.
constexpr soap::RemotableClass CargaAtualizacaoRolagem{kCargasUnit, "CargaAtualizacaoRolagem",
                                                       kCargaAtualizacaoRolagemElements};
constexpr soap::RemotableClass CargaPreCalculoFrete{kCargasUnit, "CargaPreCalculoFrete", kCargaPreCalculoFreteElements};
constexpr soap::RemotableClass CargaPreCalculoFreteDadosPedido{kCargasUnit, "CargaPreCalculoFreteDadosPedido",
                                                               kCargaPreCalculoFreteDadosPedidoElements};
constexpr soap::RemotableClass CargaRotaFrete{kCargasUnit, "CargaRotaFrete", kCargaRotaFreteElements};
constexpr soap::RemotableClass DadosTransporte{kCargasUnit, "DadosTransporte", kDadosTransporteElements};
constexpr soap::RemotableClass EmbarqueContainer{kCargasUnit, "EmbarqueContainer", kEmbarqueContainerElements};
constexpr soap::RemotableClass PostagemCorreios{kCargasUnit, "PostagemCorreios", kPostagemCorreiosElements};
constexpr soap::RemotableClass PracaValePedagio{kCargasUnit, "PracaValePedagio", kPracaValePedagioElements};
constexpr soap::RemotableClass RetornoBooking{kCargasUnit, "RetornoBooking", kRetornoBookingElements};
// The fourth argument supplies the name without its digit, "ValePedagio", while the C++ object
// stays ValePedagio2 beside the separate ValePedagio1.
constexpr soap::RemotableClass ValePedagio2{kCargasUnit, "ValePedagio2", kValePedagio2Elements, "ValePedagio"};
constexpr soap::RemotableClass Booking{kCargasUnit, "Booking", kBookingElements};
constexpr soap::RemotableClass BookingContainer{kCargasUnit, "BookingContainer", kBookingContainerElements};
constexpr soap::RemotableClass BookingContainerDetails{kCargasUnit, "BookingContainerDetails",
                                                       kBookingContainerDetailsElements};
constexpr soap::RemotableClass BookingPortage{kCargasUnit, "BookingPortage", kBookingPortageElements};
constexpr soap::RemotableClass BookingPortageCargoDetails{kCargasUnit, "BookingPortageCargoDetails",
                                                          kBookingPortageCargoDetailsElements};
constexpr soap::RemotableClass BookingPortageFreight{kCargasUnit, "BookingPortageFreight",
                                                     kBookingPortageFreightElements};
constexpr soap::RemotableClass BookingPortageRoutingInformation{kCargasUnit, "BookingPortageRoutingInformation",
                                                                kBookingPortageRoutingInformationElements};
constexpr soap::RemotableClass BookingStatus{kCargasUnit, "BookingStatus", kBookingStatusElements};
constexpr soap::RemotableClass BookingStatusAir{kCargasUnit, "BookingStatusAir", kBookingStatusAirElements};
constexpr soap::RemotableClass BookingStatusMaritme{kCargasUnit, "BookingStatusMaritme", kBookingStatusMaritmeElements};

namespace {
// The rows take addresses, so each contract must be declared before this point. A contract left
// out here still compiles and still works as a field type, but the group would not list it, so a
// new contract needs a row as well as a definition.
constexpr DataModelType kTypes[] = {
    {&CargaAtualizacaoRolagem, ns::WebServiceCarga, kCargas},
    {&CargaPreCalculoFrete, ns::WebServiceCarga, kCargas},
    {&CargaPreCalculoFreteDadosPedido, ns::WebServiceCarga, kCargas},
    {&CargaRotaFrete, ns::WebServiceCarga, kCargas},
    {&DadosTransporte, ns::WebServiceCarga, kCargas},
    {&EmbarqueContainer, ns::WebServiceCarga, kCargas},
    {&PostagemCorreios, ns::WebServiceCarga, kCargas},
    {&PracaValePedagio, ns::WebServiceCarga, kCargas},
    {&RetornoBooking, ns::WebServiceCarga, kCargas},
    {&ValePedagio2, ns::WebServiceCarga, kCargas},
    {&Booking, ns::WebServiceCarga, kCargas},
    {&BookingContainer, ns::WebServiceCarga, kCargas},
    {&BookingContainerDetails, ns::WebServiceCarga, kCargas},
    {&BookingPortage, ns::WebServiceCarga, kCargas},
    {&BookingPortageCargoDetails, ns::WebServiceCarga, kCargas},
    {&BookingPortageFreight, ns::WebServiceCarga, kCargas},
    {&BookingPortageRoutingInformation, ns::WebServiceCarga, kCargas},
    {&BookingStatus, ns::WebServiceCarga, kCargas},
    {&BookingStatusAir, ns::WebServiceCarga, kCargas},
    {&BookingStatusMaritme, ns::WebServiceCarga, kCargas},
};
} // namespace

// This is the one object through which the private kTypes table can be reached from other source
// files.
constexpr TypeGroup kCargoTransportBookingTypes{"cargo transport, toll and booking messages", kTypes};

} // namespace tms
