// Contracts of the loading schedules: the schedule with its destinations, the results of adding, editing and
// cancelling one, and a customer's reservations as rows of Table1.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "webservice_clients/runtime/xs_types.h"

namespace route_monitoring {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// The destinations hang below the schedule as one array, whose fourth field repeats the item
// type's name. The tax numbers are text, which keeps leading zeros that a number would lose.
constexpr soap::Element kprogramacao[] = {
    {"nrProgramacao", xs::String, opt},
    {"cdProduto", xs::String, opt},
    {"vlPeso", xs::Decimal, nil},
    {"cdTipoCarga", xs::String, opt},
    {"nrCGCCPFLocalCarregamento", xs::String, opt},
    {"dtPrevIniCarreg", xs::DateTime, req},
    {"dtPrevFimCarreg", xs::DateTime, req},
    {"dtConfirmacao", xs::DateTime, req},
    {"destinatarios", ArrayOfDestinatarioProgramacao, opt, "DestinatarioProgramacao"},
};

// flTrocaNota is text, not a Boolean, so it has to be read and set as a string; asking for a
// Boolean fails the kind check.
constexpr soap::Element kDestinatarioProgramacao[] = {
    {"nrCGCCPFLocalDescarga", xs::String, opt},
    {"dsCliDestino", xs::String, opt},
    {"cdCidDestino", xs::String, opt},
    {"dtPrevChegada", xs::DateTime, req},
    {"cdProdutoDestinatario", xs::String, opt},
    {"vlProdutoDestinatario", xs::Decimal, nil},
    {"nrControleProgramacao1", xs::String, opt},
    {"Observacao", xs::String, opt},
    {"flTrocaNota", xs::String, opt},
};

// The single element holds an XML document instead of a contract with named fields, so this table
// says nothing about the columns inside it. It is the only row here marked ref.
constexpr soap::Element kReturnDataset[] = {
    {"schema", soap::XMLDocumentType, ref},
};

// Adding and editing a schedule answer alike.
constexpr soap::Element kProgramacaoResult[] = {
    {"ReturnID", xs::Int, req},
    {"ReturnDescription", xs::String, opt},
    {"ReturnDataset", ReturnDataset, opt},
};

// Cancelling answers with Codigo and Mensagem, not the ReturnID and ReturnDescription of adding
// and editing. Code that handles all three answers must pick the names by class, since an unknown
// name raises an exception.
constexpr soap::Element ksgrCancelaProgramacaoResult[] = {
    {"Codigo", xs::Int, req},
    {"Mensagem", xs::String, opt},
};

// One reservation row: four DateTime elements marked req, and text for the rest. The numbered
// controls go from 4 to 6, so a loop that builds the names from 1 to 6 would raise an exception at
// NRCONTROLEPROGRAMACAO5.
constexpr soap::Element kTable1[] = {
    {"CDMONIT", xs::String, opt},
    {"CDPROGRAMACAO", xs::String, opt},
    {"NRPLACA", xs::String, opt},
    {"CARRETA1", xs::String, opt},
    {"NRCPFMOT", xs::String, opt},
    {"DSMOT", xs::String, opt},
    {"FLSITUACAO", xs::String, opt},
    {"DSFLSITUACAO", xs::String, opt},
    {"CDCIDORIG", xs::String, opt},
    {"DSNOMECIDORIG", xs::String, opt},
    {"CDCIDDEST", xs::String, opt},
    {"DSNOMECIDDEST", xs::String, opt},
    {"NRCONTROLEPROGRAMACAO1", xs::String, opt},
    {"NRCONTROLEPROGRAMACAO2", xs::String, opt},
    {"NRCONTROLEPROGRAMACAO3", xs::String, opt},
    {"NRCONTROLEPROGRAMACAO4", xs::String, opt},
    {"NRCONTROLEPROGRAMACAO6", xs::String, opt},
    {"DTINCL", xs::DateTime, req},
    {"CARACTERISTICAVEICULO", xs::String, opt},
    {"DSNOMEDESTINATARIO", xs::String, opt},
    {"DTPREVORIG", xs::DateTime, req},
    {"DTPREVCHEGADA", xs::DateTime, req},
    {"DTULTPOS", xs::DateTime, req},
    {"PROGRAMADORINCLUSAO", xs::String, opt},
};

// The element is called Table, while its items are Table1; the two names are not interchangeable
// in a lookup.
constexpr soap::Element ksgrRetornaReservasCliente[] = {
    {"Table", ArrayOfTable1, opt, "Table1"},
};

// Outer layer of the reservations answer. A reader goes from the result to
// sgrRetornaReservasCliente, from there to Table, and then by index to a Table1 row. Both steps
// before the index are marked opt, so either object may be absent.
constexpr soap::Element ksgrRetornaReservasClienteResult[] = {
    {"sgrRetornaReservasCliente", sgrRetornaReservasCliente, opt},
};

} // namespace

// The class name string is what the runtime puts in its exception texts, as in "programacao has no
// element x".
constexpr soap::RemotableClass programacao{kUnit, "programacao", kprogramacao};
constexpr soap::RemotableClass DestinatarioProgramacao{kUnit, "DestinatarioProgramacao", kDestinatarioProgramacao};
constexpr soap::ArrayType ArrayOfDestinatarioProgramacao{kUnit, "ArrayOfDestinatarioProgramacao",
                                                         DestinatarioProgramacao};
constexpr soap::RemotableClass ReturnDataset{kUnit, "ReturnDataset", kReturnDataset};
// This class and sgrEditarProgramacaoResult share kProgramacaoResult. Changing a row there changes
// both answers; if only one of them is to differ, it needs a table of its own.
constexpr soap::RemotableClass sgrAdicionarProgramacaoResult{kUnit, "sgrAdicionarProgramacaoResult",
                                                             kProgramacaoResult};
constexpr soap::RemotableClass sgrEditarProgramacaoResult{kUnit, "sgrEditarProgramacaoResult", kProgramacaoResult};
constexpr soap::RemotableClass sgrCancelaProgramacaoResult{kUnit, "sgrCancelaProgramacaoResult",
                                                           ksgrCancelaProgramacaoResult};
// Derived from the class above, so it follows that class's table without a second list of elements
// to maintain. The registration list puts it after its type class.
constexpr soap::RemotableClass sgrCancelaProgramacaoResultElement =
    soap::RemotableClass::ElementForm(sgrCancelaProgramacaoResult, "sgrCancelaProgramacaoResultElement");
constexpr soap::RemotableClass Table1{kUnit, "Table1", kTable1};
// Table1 is the item type, so each slot of such an array holds an owned Table1 object or is empty.
constexpr soap::ArrayType ArrayOfTable1{kUnit, "ArrayOfTable1", Table1};
constexpr soap::RemotableClass sgrRetornaReservasCliente{kUnit, "sgrRetornaReservasCliente",
                                                         ksgrRetornaReservasCliente};
constexpr soap::RemotableClass sgrRetornaReservasClienteResult{kUnit, "sgrRetornaReservasClienteResult",
                                                               ksgrRetornaReservasClienteResult};
// The element form belongs to the outer result, not to sgrRetornaReservasCliente inside it.
constexpr soap::RemotableClass sgrRetornaReservasClienteResultElement =
    soap::RemotableClass::ElementForm(sgrRetornaReservasClienteResult, "sgrRetornaReservasClienteResultElement");

} // namespace route_monitoring
