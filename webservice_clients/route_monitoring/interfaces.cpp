// The three bindings of the service: SOAP (27 operations) and HTTP GET and POST (the same 11 operations each,
// every parameter a string, results as element forms). Every operation takes the caller's Login and Senha
// first.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "webservice_clients/runtime/xs_types.h"

namespace route_monitoring {

namespace {
namespace xs = soap::xs;
using soap::Operation;
using soap::Parameter;

// Used for Autenticar in both the SOAP and the HTTP tables, which is possible because its
// parameters are strings in either case.
constexpr Parameter kLoginSenha[] = {{"Login", xs::String}, {"Senha", xs::String}};

// SOAP binding.
constexpr Parameter kProgramacao[] = {{"Login", xs::String},
                                      {"Senha", xs::String},
                                      {"CNPJUnidade", xs::String},
                                      {"IdUnidade", xs::Int},
                                      {"programacao", programacao}};
// The programme and reason codes are texts while the unit's identifier is an integer: a code such
// as "007" keeps its zeros, an IdUnidade would not.
constexpr Parameter kCancelaProgramacao[] = {{"Login", xs::String},
                                             {"Senha", xs::String},
                                             {"CNPJUnidade", xs::String},
                                             {"IdUnidade", xs::Int},
                                             {"cdProgramacao", xs::String},
                                             {"cdMotivoCancelaProg", xs::String},
                                             {"dsDetalhamentoCancela", xs::String},
                                             {"dsEmail", xs::String}};
// The period is sent as two typed date-times here; the HTTP table for the same operation has to
// pass them as strings.
constexpr Parameter kRetornaReservas[] = {{"Login", xs::String},       {"Senha", xs::String},
                                          {"CNPJUnidade", xs::String}, {"IdUnidade", xs::Int},
                                          {"dtInicial", xs::DateTime}, {"dtFinal", xs::DateTime}};
// ImportarViagem and ImportarViagemFaturada share this table, so the operation name alone tells
// the service which kind of import is meant. A parameter added for one of them would need a
// separate table.
constexpr Parameter kViagem[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Viagem", Viagem}};
// This table and the next three carry the same Pessoa contract. They cannot be merged, because the
// parameter name (Vendedor, Gerente, Supervisor or Promotor) is part of the message and has to
// match the operation.
constexpr Parameter kVendedor[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Vendedor", Pessoa}};
constexpr Parameter kGerente[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Gerente", Pessoa}};
constexpr Parameter kSupervisor[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Supervisor", Pessoa}};
constexpr Parameter kPromotor[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Promotor", Pessoa}};
// The contract Motorista is defined in master_data_contracts.cpp. The table refers to the object
// without reading it, so it can be a compile-time constant here and does not depend on the order
// in which source files are initialised.
constexpr Parameter kMotorista[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Motorista", Motorista}};
// Its parameters are all strings, so the HTTP bindings use this same table.
constexpr Parameter kGravarLog[] = {
    {"Login", xs::String}, {"Senha", xs::String}, {"Texto", xs::String}, {"Arquivo", xs::String}};
constexpr Parameter kCliente[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Cliente", Cliente}};
constexpr Parameter kTransportadora[] = {
    {"Login", xs::String}, {"Senha", xs::String}, {"Transportadora", Transportadora}};
constexpr Parameter kProduto[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Produto", Produto}};
// Returns of goods and anomalies are asked alike.
constexpr Parameter kRetornarPorEmissor[] = {{"Login", xs::String},
                                             {"Senha", xs::String},
                                             {"CNPJEmissor", xs::String},
                                             {"viagemFechadas", xs::Boolean},
                                             {"viagensCanceladas", xs::Boolean},
                                             {"periodoHoras", xs::Int}};
// A trip can be given by the integer IdViagem and by the text Identificador; the table carries
// both and sets no rule for which one applies.
constexpr Parameter kCancelarViagem[] = {{"Login", xs::String}, {"Senha", xs::String},
                                         {"IdViagem", xs::Int}, {"Identificador", xs::String},
                                         {"Cnpj", xs::String},  {"Anomalia", xs::String}};
// These parameters are all simple types, yet the operation is in the SOAP table alone, so there is
// no string version of this list to keep in step.
constexpr Parameter kConsultaIndicadores[] = {{"Login", xs::String},
                                              {"Senha", xs::String},
                                              {"IdUnidade", xs::Int},
                                              {"TipoRetorno", xs::String},
                                              {"CNPJTransportadora", xs::String},
                                              {"InicioPeriodo", xs::DateTime},
                                              {"FimPeriodo", xs::DateTime}};
constexpr Parameter kRoteiro[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Roteiro", RoteiroViagem}};
// Close to kRetornarPorEmissor but without viagensCanceladas, which is why RetornarNFsEntregues
// cannot share that table.
constexpr Parameter kNFsEntregues[] = {{"Login", xs::String},
                                       {"Senha", xs::String},
                                       {"CNPJEmissor", xs::String},
                                       {"viagemFechadas", xs::Boolean},
                                       {"periodoHoras", xs::Int}};
// Serves RetornarStatusVeiculo and ConsultarPlacaDisponivel in both bindings, four entries in all.
// The two operations also return the same type and so differ in name only.
constexpr Parameter kPlaca[] = {{"Login", xs::String}, {"Senha", xs::String}, {"Placa", xs::String}};
constexpr Parameter kViagemPlanejada[] = {
    {"Login", xs::String}, {"Senha", xs::String}, {"ViagemPlanejada", ViagemPlanejada}};
// Has the parameters of kCancelarViagem except Cnpj, so the two cancellations need separate
// tables.
constexpr Parameter kCancelarViagemPlanejada[] = {{"Login", xs::String},
                                                  {"Senha", xs::String},
                                                  {"IdViagem", xs::Int},
                                                  {"Identificador", xs::String},
                                                  {"Anomalia", xs::String}};

// Each row joins an operation name, its parameter table and its result type.
// sgrImportarProgramacao and sgrAdicionarProgramacao share the result
// sgrAdicionarProgramacaoResult, while sgrEditarProgramacao has its own. GravarLog leaves the
// third place out because it returns nothing, so its caller gets no Retorno to inspect.
constexpr Operation kSoapOperations[] = {
    {"sgrImportarProgramacao", kProgramacao, sgrAdicionarProgramacaoResult},
    {"sgrAdicionarProgramacao", kProgramacao, sgrAdicionarProgramacaoResult},
    {"sgrCancelaProgramacao", kCancelaProgramacao, sgrCancelaProgramacaoResult},
    {"sgrEditarProgramacao", kProgramacao, sgrEditarProgramacaoResult},
    {"sgrRetornaReservasCliente", kRetornaReservas, sgrRetornaReservasClienteResult},
    {"Autenticar", kLoginSenha, Retorno},
    {"ImportarViagem", kViagem, Retorno},
    {"ImportarVendedor", kVendedor, Retorno},
    {"ImportarGerente", kGerente, Retorno},
    {"ImportarSupervisor", kSupervisor, Retorno},
    {"ImportarPromotor", kPromotor, Retorno},
    {"ImportarMotorista", kMotorista, Retorno},
    {"GravarLog", kGravarLog},
    {"ImportarCliente", kCliente, Retorno},
    {"ImportarTransportadora", kTransportadora, Retorno},
    {"ImportarProduto", kProduto, Retorno},
    {"RetornarViagemDevolucao", kRetornarPorEmissor, ArrayOfRetornoDevolucao},
    {"CancelarViagem", kCancelarViagem, Retorno},
    {"ConsultaIndicadores", kConsultaIndicadores, ArrayOfIndicadores},
    {"ImportarRoteiroViagem", kRoteiro, Retorno},
    {"RetornarAnomalias", kRetornarPorEmissor, ArrayOfAnomalia},
    {"RetornarNFsEntregues", kNFsEntregues, ArrayOfNotaEntregue},
    {"RetornarStatusVeiculo", kPlaca, StatusVeiculo},
    {"ConsultarPlacaDisponivel", kPlaca, StatusVeiculo},
    {"ImportarViagemFaturada", kViagem, Retorno},
    {"ImportarViagemPlanejada", kViagemPlanejada, Retorno},
    {"CancelarViagemPlanejada", kCancelarViagemPlanejada, Retorno},
};

// HTTP bindings: every parameter is a string.
constexpr Parameter kHttpCancelaProgramacao[] = {{"Login", xs::String},
                                                 {"Senha", xs::String},
                                                 {"CNPJUnidade", xs::String},
                                                 {"IdUnidade", xs::String},
                                                 {"cdProgramacao", xs::String},
                                                 {"cdMotivoCancelaProg", xs::String},
                                                 {"dsDetalhamentoCancela", xs::String},
                                                 {"dsEmail", xs::String}};
// Names and order follow kRetornaReservas; IdUnidade and the two dates become strings, so the
// caller must write them out as text.
constexpr Parameter kHttpRetornaReservas[] = {{"Login", xs::String},       {"Senha", xs::String},
                                              {"CNPJUnidade", xs::String}, {"IdUnidade", xs::String},
                                              {"dtInicial", xs::String},   {"dtFinal", xs::String}};
// The string form of kRetornarPorEmissor, again shared by returns and anomalies. A period of 24
// hours is the integer 24 over SOAP and the text "24" here, and the two flags must likewise be
// spelled out. A parameter added to one form has to be added to the other.
constexpr Parameter kHttpRetornarPorEmissor[] = {{"Login", xs::String},
                                                 {"Senha", xs::String},
                                                 {"CNPJEmissor", xs::String},
                                                 {"viagemFechadas", xs::String},
                                                 {"viagensCanceladas", xs::String},
                                                 {"periodoHoras", xs::String}};
// Only IdViagem changes type against kCancelarViagem.
constexpr Parameter kHttpCancelarViagem[] = {{"Login", xs::String},    {"Senha", xs::String},
                                             {"IdViagem", xs::String}, {"Identificador", xs::String},
                                             {"Cnpj", xs::String},     {"Anomalia", xs::String}};
// Keeps the difference of the SOAP side: no viagensCanceladas, so it cannot share
// kHttpRetornarPorEmissor.
constexpr Parameter kHttpNFsEntregues[] = {{"Login", xs::String},
                                           {"Senha", xs::String},
                                           {"CNPJEmissor", xs::String},
                                           {"viagemFechadas", xs::String},
                                           {"periodoHoras", xs::String}};
// Differs from kCancelarViagemPlanejada in IdViagem alone, which is a text here.
constexpr Parameter kHttpCancelarViagemPlanejada[] = {{"Login", xs::String},
                                                      {"Senha", xs::String},
                                                      {"IdViagem", xs::String},
                                                      {"Identificador", xs::String},
                                                      {"Anomalia", xs::String}};

// Operations that take a structured contract, such as ImportarViagem, have no row here, since
// these bindings carry strings only. Single results use the Element objects where the SOAP table
// uses the plain types: Autenticar returns RetornoElement, not Retorno. The three array results
// are the same objects in both tables. GravarLog again has no result.
constexpr Operation kHttpOperations[] = {
    {"sgrCancelaProgramacao", kHttpCancelaProgramacao, sgrCancelaProgramacaoResultElement},
    {"sgrRetornaReservasCliente", kHttpRetornaReservas, sgrRetornaReservasClienteResultElement},
    {"Autenticar", kLoginSenha, RetornoElement},
    {"GravarLog", kGravarLog},
    {"RetornarViagemDevolucao", kHttpRetornarPorEmissor, ArrayOfRetornoDevolucao},
    {"CancelarViagem", kHttpCancelarViagem, RetornoElement},
    {"RetornarAnomalias", kHttpRetornarPorEmissor, ArrayOfAnomalia},
    {"RetornarNFsEntregues", kHttpNFsEntregues, ArrayOfNotaEntregue},
    {"RetornarStatusVeiculo", kPlaca, StatusVeiculoElement},
    {"ConsultarPlacaDisponivel", kPlaca, StatusVeiculoElement},
    {"CancelarViagemPlanejada", kHttpCancelarViagemPlanejada, RetornoElement},
};

} // namespace

// No interface identifier is known for these bindings; nothing looks one up.
constexpr soap::InterfaceType SiviraFullWebServiceSoap{kUnit, "SiviraFullWebServiceSoap", {}, kSoapOperations};
// GET and POST are given the same operation table, so a change to kHttpOperations reaches both
// bindings at once.
constexpr soap::InterfaceType SiviraFullWebServiceHttpGet{kUnit, "SiviraFullWebServiceHttpGet", {}, kHttpOperations};
// Differs from the GET binding in its name only; the name is what tells the two interfaces apart.
constexpr soap::InterfaceType SiviraFullWebServiceHttpPost{kUnit, "SiviraFullWebServiceHttpPost", {}, kHttpOperations};

} // namespace route_monitoring
