// Cargo-insurance endorsement (ATMWebSvrPortType, module U_AverbacaoSeguroATM): endorsing CT-e and NF-e
// documents or a transport by its fields, the list of errors and a mail-back request; every operation begins
// with the credentials usuario and senha and the customer's code codatm, and every parameter and result is a
// text.
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using soap::Parameter;

// The unit name is given to both the interface type and the service module at the end of the
// namespace, so a change here keeps the two under one name.
constexpr std::string_view kUnit = "U_AverbacaoSeguroATM";
constexpr std::string_view kNamespace = "urn:ATMWebSvr";

// This is the whole parameter list of listaErros. The other lists open with the same three entries
// but spell them out again, because one array cannot be spliced into another's initialiser; a
// change to a credential must be repeated in each list below.
constexpr Parameter kCredentials[] = {{"usuario", xs::String}, {"senha", xs::String}, {"codatm", xs::String}};
// averbaCTe and averbaCTe20 both point at this table, so an edit changes both operations. The
// document travels as a text value, not as child elements, so its own markup has to be escaped
// inside the envelope.
constexpr Parameter kAverbaCTe[] = {
    {"usuario", xs::String}, {"senha", xs::String}, {"codatm", xs::String}, {"xmlCTe", xs::String}};
// Differs from the CT-e list in the last name alone, but needs its own table because the parameter
// name is part of the message.
constexpr Parameter kAverbaNFe[] = {
    {"usuario", xs::String}, {"senha", xs::String}, {"codatm", xs::String}, {"xmlNFe", xs::String}};
// All 49 entries are texts, the amounts, dates and times included, so nothing here converts or
// checks a value: the caller must pass each one already formatted. The names belong to the
// service's contract, so a spelling such as ValorContainner has to stay as it is.
constexpr Parameter kAverbaATM[] = {{"usuario", xs::String},
                                    {"senha", xs::String},
                                    {"codatm", xs::String},
                                    {"Serie", xs::String},
                                    {"Numero", xs::String},
                                    {"UFOrigem", xs::String},
                                    {"UFDestino", xs::String},
                                    {"Urbano", xs::String},
                                    {"TipoMercadoria", xs::String},
                                    {"ValorMercadoria", xs::String},
                                    {"Placa", xs::String},
                                    {"CodigoLiberacao", xs::String},
                                    {"CPFMotorista", xs::String},
                                    {"CNPJEmissor", xs::String},
                                    {"OCD", xs::String},
                                    {"IC", xs::String},
                                    {"RI", xs::String},
                                    {"TranspProprio", xs::String},
                                    {"DataEmissao", xs::String},
                                    {"TipoDocto", xs::String},
                                    {"TipoTransporte", xs::String},
                                    {"TipoMovimento", xs::String},
                                    {"TaxaRCFDC", xs::String},
                                    {"PercursoComplementar", xs::String},
                                    {"PercursoComplementarTransporte", xs::String},
                                    {"PercursoComplementarUFOrigem", xs::String},
                                    {"PercursoComplementarUFDestino", xs::String},
                                    {"RGMotorista", xs::String},
                                    {"Ramo", xs::String},
                                    {"Filial", xs::String},
                                    {"Rastreado", xs::String},
                                    {"Escolta", xs::String},
                                    {"Observacoes", xs::String},
                                    {"ValorContainner", xs::String},
                                    {"ValorAcessorios", xs::String},
                                    {"MeiosProprios", xs::String},
                                    {"DataEmbarque", xs::String},
                                    {"ValorFrete", xs::String},
                                    {"ValorDespesas", xs::String},
                                    {"ValorImpostos", xs::String},
                                    {"ValorLucrosEsperados", xs::String},
                                    {"ValorAvarias", xs::String},
                                    {"CodigoDaMercadoria", xs::String},
                                    {"HoraEmbarque", xs::String},
                                    {"CEPOrigem", xs::String},
                                    {"CEPDestino", xs::String},
                                    {"CNPJDDR", xs::String},
                                    {"MercadoriaNova", xs::String},
                                    {"TipoDeViagem", xs::String}};
// Senders and recipients are one text each, not arrays, so several addresses would have to share a
// single string.
constexpr Parameter kAddBackMail[] = {
    {"usuario", xs::String}, {"senha", xs::String},      {"codatm", xs::String},        {"aplicacao", xs::String},
    {"assunto", xs::String}, {"remetentes", xs::String}, {"destinatarios", xs::String}, {"corpo", xs::String},
    {"chave", xs::String},   {"chaveresp", xs::String}};
constexpr soap::Operation kOperations[] = {
    {"averbaCTe", kAverbaCTe, xs::String},    {"averbaCTe20", kAverbaCTe, xs::String},
    {"averbaNFe", kAverbaNFe, xs::String},    {"averbaNFe20", kAverbaNFe, xs::String},
    {"averbaATM", kAverbaATM, xs::String},    {"listaErros", kCredentials, xs::String},
    {"AddBackMail", kAddBackMail, xs::String}};

// Takes no arguments so that the module can hold its address. The work is in
// RegisterInsuranceEndorsement, which is given its registry and can therefore fill a different
// one.
void RegisterModule() { RegisterInsuranceEndorsement(soap::InvRegistry()); }

} // namespace

// A constexpr object at namespace scope has internal linkage unless it was declared extern before;
// the declaration in minor.h is what makes this one visible to other source files.
constexpr soap::InterfaceType ATMWebSvrPortType{kUnit, "ATMWebSvrPortType", {}, kOperations};

void RegisterInsuranceEndorsement(soap::TInvokableClassRegistry& interfaces) {
    // The encoding differs from the utf-8 of the postcode, custody and route modules: ISO-8859-1
    // has one byte per character and no code for characters beyond Latin-1.
    interfaces.RegisterInterface(ATMWebSvrPortType, kNamespace, "ISO-8859-1");
    // The placeholder stands for the name of the operation called, so averbaCTe gets the action
    // "urn:ATMWebSvr#averbaCTe".
    interfaces.RegisterDefaultSOAPAction(ATMWebSvrPortType, std::string(kNamespace) + "#%operationName%");
}

// constinit makes the compiler reject any initialiser that would have to run at start-up. The
// object is thus complete before dynamic initialisers such as the lifetime object in
// plugin_lifetime.cpp, whose constructor loads the service modules.
constinit soap::ServiceModule InsuranceEndorsementModule{kUnit, &RegisterModule};

} // namespace minor
