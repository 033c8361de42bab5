// Contracts of the cargo domain: vehicle models, drivers, loadings, maritime transport, reference records, insurance,
// negotiated freight and attachments.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Defines the XML shape of the shared cargo records, which refer to one another and are also used
// by other messages such as manifests and transport documents. Element tables come first, then the
// RemotableClass objects that wrap them, and finally kTypes, which assigns namespaces and service
// masks and feeds the closing TypeGroup. Larger records nest smaller ones: a voyage holds its
// ship, schedules, ports and terminals, and a vehicle model holds its capacity divisions.
// Everything is constant data, so changing a row changes the contract for each message that embeds
// the record.
constexpr soap::Element kAgrupamentoCargaElements[] = {
    {"ProtocoloCargaAgrupadora", xs::Int, opt},
    {"ProtocoloCargasAgrupadas", ArrayOfint, opt | nil, "int"},
};

// Arquivo is declared as text and not as a binary schema type, so binary content would need a text
// encoding before it is placed here.
constexpr soap::Element kAnexoElements[] = {
    {"Arquivo", xs::String, opt | nil},
    {"Extensao", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil},
};

// The rows are packed two per line and read across before down; the fifth stands alone. Keep that
// reading order when inserting an element.
constexpr soap::Element kAverbacaoElements[] = {
    {"CNPJResponsavel", xs::String, opt | nil}, {"CNPJSeguradora", xs::String, opt | nil},
    {"NomeSeguradora", xs::String, opt | nil},  {"NumeroApolice", xs::String, opt | nil},
    {"NumeroAverbacao", xs::String, opt | nil},
};

// One of two records that appear as "BlocoCarregamento" in XML. This one has a textual integration
// code and a description, while BlocoCarregamento2 has a block name and an integer code.
constexpr soap::Element kBlocoCarregamento1Elements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Produto is a plain string here and not a nested product record. Quantities, weights and values
// are all Decimal, so fractional quantities such as 2.5 can be represented.
constexpr soap::Element kCargaPedidoProdutoElements[] = {
    {"NumeroLotePedidoProdutoLote", xs::String, opt | nil},
    {"PesoTotalEmbalagem", xs::Decimal, opt},
    {"PesoUnitario", xs::Decimal, opt},
    {"Produto", xs::String, opt | nil},
    {"Quantidade", xs::Decimal, opt},
    {"QuantidadePlanejada", xs::Decimal, opt},
    {"Valor", xs::Decimal, opt},
    {"ValorUnitario", xs::Decimal, opt},
};

// Branch, cargo type, operation type and vehicle model are passed as string codes, while the
// driver and vehicles are nested records. ProtocoloPreCarga is a string, but ProtocoloCarregamento
// and ProtocoloIntegracaoCarga are integers that cannot be nil. Reboque1 is one separate vehicle
// element of the same Veiculo1 type as Veiculo, not a list, so this level has room for a single
// trailer.
constexpr soap::Element kCarregamento1Elements[] = {
    {"BlocosPedidosCarregamento", ArrayOfBlocosPedidosCarregamento, opt | nil, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", xs::String, opt | nil},
    {"CodigoIntegracaoTipoCarga", xs::String, opt | nil},
    {"CodigoIntegracaoTipoOperacao", xs::String, opt | nil},
    {"CodigoModeloVeicular", xs::String, opt | nil},
    {"Motorista", Motorista2, opt | nil},
    {"NumeroCarregamento", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"ProtocoloCarregamento", xs::Int, opt},
    {"ProtocoloIntegracaoCarga", xs::Int, opt},
    {"ProtocoloPreCarga", xs::String, opt | nil},
    {"ProtocolosPedidos", ArrayOfint, opt | nil, "int"},
    {"Reboque1", Veiculo1, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// Takes a list of drivers, unlike Carregamento1, which has room for one Motorista. Both use
// Motorista2, so the same driver record fits either message.
constexpr soap::Element kCarregamentoPreCargaElements[] = {
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"NumeroPreCarga", xs::String, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// EmpresaResponsavel, FaixaTemperatura and TipoDetalhe repeat this pair of elements. Each keeps
// its own table, so one can gain an element without altering the others.
constexpr soap::Element kCentroCustoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Tara is an integer here but a Decimal in the nested TipoContainer, so copying 2200.5 from the
// type to the container would lose the fraction. CodigoIntegracao is an integer as well, unlike
// the string codes of many other records. The three seals are numbered elements rather than a
// list, which caps them at three.
constexpr soap::Element kContainerElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoIntegracao", xs::Int, opt},
    {"DencidadeProduto", xs::Decimal, opt},
    {"Descricao", xs::String, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"Lacre1", xs::String, opt | nil},
    {"Lacre2", xs::String, opt | nil},
    {"Lacre3", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
    {"PesoLiquido", xs::Decimal, opt},
    {"Tara", xs::Int, opt},
    {"TipoContainer", TipoContainer, opt | nil},
    {"TipoPropriedade", TipoPropriedadeContainer, opt},
    {"Volume", xs::Decimal, opt},
};

constexpr soap::Element kDistribuicaoElements[] = {
    {"TipoOperacao", TipoOperacao, opt | nil},
    {"TransportadorDistribuidor", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// Three rows share each line and are read across before down. Piso and Coluna are nillable
// integers, so a division without a floor or column can be told apart from one at position 0.
// Capacidade and Codigo lack nil and can only be omitted.
constexpr soap::Element kDivisaoCapacidadeModeloVeicularElements[] = {
    {"Capacidade", xs::Decimal, opt},     {"Codigo", xs::Int, opt},     {"Coluna", xs::Int, opt | nil},
    {"Descricao", xs::String, opt | nil}, {"Piso", xs::Int, opt | nil}, {"UnidadeDeMedida", UnidadeDeMedida, opt | nil},
};

constexpr soap::Element kDocaElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
};

// EDI is carried as a string inside the message, so characters such as & and < need XML escaping
// when it is written.
constexpr soap::Element kEDINotfisElements[] = {
    {"DataCriacaoEDI", xs::String, opt | nil},
    {"EDI", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
};

constexpr soap::Element kEmpresaResponsavelElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kFaixaTemperaturaElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// The operator is given by two flat elements, while the approvers are a list of
// FreteNegociadoAprovador records holding the same kind of data. CPFOperador sorts after
// Aprovadores and before NomeOperador by ordinal order.
constexpr soap::Element kFreteNegociadoElements[] = {
    {"Aprovadores", ArrayOfFreteNegociadoAprovador, opt | nil, "FreteNegociadoAprovador"},
    {"CPFOperador", xs::String, opt | nil},
    {"NomeOperador", xs::String, opt | nil},
};

constexpr soap::Element kFreteNegociadoAprovadorElements[] = {
    {"CPF", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil},
};

// PerfilAcesso may be nil, but TipoComercial may only be left out. CNPJ and CPF come before
// CodigoIntegracao because uppercase letters sort ahead of lowercase ones.
constexpr soap::Element kFuncionarioElements[] = {
    {"CNPJ", xs::String, opt | nil},
    {"CPF", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Email", xs::String, opt | nil},
    {"Login", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil},
    {"PerfilAcesso", PerfilAcesso, opt | nil},
    {"RG", xs::String, opt | nil},
    {"Telefone", xs::String, opt | nil},
    {"TipoComercial", TipoComercial, opt},
};

// CodigoIntegracao is text and CodigoInterno an integer, so they are two separate identifiers.
// DivisaoCapacidade leads on to UnidadeDeMedida through each division, which is why all three
// types carry the kAll mask below.
constexpr soap::Element kModeloVeicularElements[] = {
    {"CodigoAgrupamentoCarga", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoInterno", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
    {"DivisaoCapacidade", ArrayOfDivisaoCapacidadeModeloVeicular, opt | nil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", xs::Decimal, opt},
    {"TipoModeloVeicular", TipoModeloVeicularCarga, opt},
};

// Dates in this record are strings, so the schema type does not enforce a format. Ativo is a
// nillable Boolean: absent, nil, true and false are four distinct cases on the wire, and treating
// the first two as false would lose information. Bank details can appear both in the single
// DadosBancarios and in ListaDadosBancarios, and nothing here links the two. tipoMotorista is last
// because its lowercase initial sorts after the uppercase names, and that casing is part of the
// element name.
constexpr soap::Element kMotorista2Elements[] = {
    {"Ativo", xs::Boolean, opt | nil},
    {"CPF", xs::String, opt | nil},
    {"CategoriaCNH", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"DadosBancarios", DadosBancarios, opt | nil},
    {"DataAdmissao", xs::String, opt | nil},
    {"DataEmissaoRG", xs::String, opt | nil},
    {"DataHabilitacao", xs::String, opt | nil},
    {"DataNascimento", xs::String, opt | nil},
    {"DataSuspensaoFim", xs::String, opt | nil},
    {"DataSuspensaoInicio", xs::String, opt | nil},
    {"DataValidadeGR", xs::String, opt | nil},
    {"DataVencimentoHabilitacao", xs::String, opt | nil},
    {"Email", xs::String, opt | nil},
    {"Endereco", Endereco, opt | nil},
    {"Escolaridade", Escolaridade, opt | nil},
    {"EstadoCivil", EstadoCivil, opt | nil},
    {"EstadoRG", xs::String, opt | nil},
    {"ListaContatos", ArrayOfMotoristaContato, opt | nil, "MotoristaContato"},
    {"ListaDadosBancarios", ArrayOfDadosBancarios, opt | nil, "DadosBancarios"},
    {"MotivoBloqueio", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil},
    {"NumeroCartao", xs::String, opt | nil},
    {"NumeroHabilitacao", xs::String, opt | nil},
    {"NumeroPISPASEP", xs::String, opt | nil},
    {"OrgaoEmissorRG", OrgaoEmissorRG, opt | nil},
    {"RG", xs::String, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"tipoMotorista", TipoMotorista, opt},
};

// Three rows share each line, read across before down. TipoParentesco has no nil flag, so an
// unknown relationship is expressed by omitting the element.
constexpr soap::Element kMotoristaContatoElements[] = {
    {"CPF", xs::String, opt | nil},  {"DataNascimento", xs::String, opt | nil}, {"Email", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil}, {"Telefone", xs::String, opt | nil},       {"TipoParentesco", TipoParentesco, opt},
};

// CodigoIMO and CodigoIRIN come before CodigoIntegracao because 'M' and 'R' sort ahead of 'n'.
// Atualizar and InativarCadastro are optional Booleans, so omitting one is a different message
// from sending false.
constexpr soap::Element kNavioElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoEmbarcacao", xs::String, opt | nil},
    {"CodigoIMO", xs::String, opt | nil},
    {"CodigoIRIN", xs::String, opt | nil},
    {"CodigoIntegracao", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"TipoEmbarcacao", TipoEmbarcacao, opt},
};

// Localidade uses the Endereco type here, although MDFeAquaviario uses a type called Localidade
// for its origin and destination. DiasAntesDoPodParaEnvioDaDocumentacao is a nillable integer, so
// "not set" can be kept apart from 0 days; QuantidadeHorasFaturamentoAutomatico offers no nil and
// can only be left out.
constexpr soap::Element kPortoElements[] = {
    {"AtivarDespachanteComoConsignatario", xs::Boolean, opt},
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoIATA", xs::String, opt | nil},
    {"CodigoIntegracao", xs::Int, opt},
    {"CodigoMercante", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", xs::Int, opt | nil},
    {"Empresa", Empresa2, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"Localidade", Endereco, opt | nil},
    {"QuantidadeHorasFaturamentoAutomatico", xs::Int, opt},
};

// Has the names of the simple code records, but CodigoIntegracao is an integer, so a code such as
// "A10" that fits CentroCusto does not fit here.
constexpr soap::Element kPropostaComercialElements[] = {
    {"CodigoIntegracao", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

// Describes one port call. Viagem repeats these elements at its own level and also holds a list of
// Schedule, so a date or port may occur both on the voyage and on its schedules; nothing here
// keeps the two in agreement.
constexpr soap::Element kScheduleElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"DataDeadLine", xs::String, opt | nil},
    {"DataPrevisaoChegadaNavio", xs::String, opt | nil},
    {"DataPrevisaoSaidaNavio", xs::String, opt | nil},
    {"ETAConfirmado", xs::Boolean, opt},
    {"ETSConfirmado", xs::Boolean, opt},
    {"InativarCadastro", xs::Boolean, opt},
    {"PortoAtracacao", Porto, opt | nil},
    {"TerminalAtracacao", TerminalPorto, opt | nil},
};

// Terminal is a Pessoa, not another terminal. Elsewhere, as in Transbordo, an element named
// Terminal is a whole TerminalPorto, so the name alone does not tell the type. Porto is nested
// here, but Porto has no reference back, so the two form no cycle.
constexpr soap::Element kTerminalPortoElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoIntegracao", xs::Int, opt},
    {"CodigoMercante", xs::String, opt | nil},
    {"CodigoObservacaoContribuinte", xs::String, opt | nil},
    {"CodigoTerminal", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"Porto", Porto, opt | nil},
    {"QuantidadeDiasEnvioDocumentacao", xs::Int, opt},
    {"Terminal", Pessoa, opt | nil},
};

// CNPJsDoTipoCargaNoEmbarcador is a list of plain strings with items named "string", so it needs
// no record type of its own.
constexpr soap::Element kTipoCargaEmbarcadorElements[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", ArrayOfstring, opt | nil, "string"},
    {"ClasseONU", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"CodigoPSNONU", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"ObservacaoONU", xs::String, opt | nil},
    {"SequenciaONU", xs::String, opt | nil},
};

// Weights, volume and tare are Decimal, while FFE and TEU are strings and have to be parsed before
// any arithmetic.
constexpr soap::Element kTipoContainerElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumento", xs::String, opt | nil},
    {"CodigoIntegracao", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
    {"FFE", xs::String, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"MetrosCubicos", xs::Decimal, opt},
    {"PesoLiquido", xs::Decimal, opt},
    {"PesoMaximo", xs::Decimal, opt},
    {"TEU", xs::String, opt | nil},
    {"Tara", xs::Decimal, opt},
    {"Valor", xs::Decimal, opt},
};

constexpr soap::Element kTipoDetalheElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// The four multimodal elements each have their own type and may be omitted but not nil. Both CNPJ
// lists use the same string array, so mixing up the permitted and the unauthorised recipients
// would not be caught by type: only the element name separates them.
constexpr soap::Element kTipoOperacaoElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"BloquearEmissaoDeEntidadeSemCadastro", xs::Boolean, opt},
    {"BloquearEmissaoDosDestinatario", xs::Boolean, opt},
    {"CNPJsDaOperacao", ArrayOfstring, opt | nil, "string"},
    {"CNPJsDestinatariosNaoAutorizados", ArrayOfstring, opt | nil, "string"},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"ModalPropostaMultimodal", ModalPropostaMultimodal, opt},
    {"TipoCobrancaMultimodal", TipoCobrancaMultimodal, opt},
    {"TipoPropostaMultimodal", TipoPropostaMultimodal, opt},
    {"TipoServicoMultimodal", TipoServicoMultimodal, opt},
};

// Navio, Porto and Terminal stand beside a Viagem that has its own ship, port and terminal, so a
// ship may appear as Transbordo.Navio and again as Transbordo.Viagem.Navio. The contract does not
// require them to match. Sequencia is an explicit number, so the position of a transshipment need
// not be inferred from list order.
constexpr soap::Element kTransbordoElements[] = {
    {"CodigoIntegracao", xs::Int, opt},
    {"Navio", Navio, opt | nil},
    {"Porto", Porto, opt | nil},
    {"Sequencia", xs::Int, opt},
    {"Terminal", TerminalPorto, opt | nil},
    {"Viagem", Viagem, opt | nil},
};

// The record is UnidadeDeMedida, while its UnidadeMedida element has the separate type
// UnidadeMedida1; the names differ only slightly and must not be swapped.
constexpr soap::Element kUnidadeDeMedidaElements[] = {
    {"Codigo", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
    {"UnidadeMedida", UnidadeMedida1, opt},
};

// Schedules is the list of port calls, with items named "Schedule", each carrying its own port,
// terminal and dates. The three date elements are strings even though the confirmation flags
// beside them are Booleans. Schedule does not refer back to Viagem, so the nesting stays finite.
constexpr soap::Element kViagemElements[] = {
    {"Atualizar", xs::Boolean, opt},
    {"Codigo", xs::Int, opt},
    {"CodigoIntegracao", xs::Int, opt},
    {"DataDeadLine", xs::String, opt | nil},
    {"DataPrevisaoChegadaNavio", xs::String, opt | nil},
    {"DataPrevisaoSaidaNavio", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Direcao", DirecaoViagemMultimodal, opt},
    {"ETAConfirmado", xs::Boolean, opt},
    {"ETSConfirmado", xs::Boolean, opt},
    {"InativarCadastro", xs::Boolean, opt},
    {"Navio", Navio, opt | nil},
    {"NumeroViagem", xs::Int, opt},
    {"PortoAtracacao", Porto, opt | nil},
    {"Schedules", ArrayOfSchedule, opt | nil, "Schedule"},
    {"TerminalAtracacao", TerminalPorto, opt | nil},
};

constexpr soap::Element kBlocoCarregamento2Elements[] = {
    {"Bloco", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
};

} // namespace

// Arguments are the unit, the class name and the element table. The class name is repeated as a
// string and should stay equal to the C++ identifier, since the compiler does not check that they
// agree.
constexpr soap::RemotableClass AgrupamentoCarga{kCargasUnit, "AgrupamentoCarga", kAgrupamentoCargaElements};
constexpr soap::RemotableClass Anexo{kCargasUnit, "Anexo", kAnexoElements};
constexpr soap::RemotableClass Averbacao{kCargasUnit, "Averbacao", kAverbacaoElements};
// The last argument drops the number for XML. BlocoCarregamento2 below uses the same XML name,
// which works because kTypes puts the two in different namespaces.
constexpr soap::RemotableClass BlocoCarregamento1{kCargasUnit, "BlocoCarregamento1", kBlocoCarregamento1Elements,
                                                  "BlocoCarregamento"};
constexpr soap::RemotableClass CargaPedidoProduto{kCargasUnit, "CargaPedidoProduto", kCargaPedidoProdutoElements};
constexpr soap::RemotableClass Carregamento1{kCargasUnit, "Carregamento1", kCarregamento1Elements, "Carregamento"};
constexpr soap::RemotableClass CarregamentoPreCarga{kCargasUnit, "CarregamentoPreCarga", kCarregamentoPreCargaElements};
constexpr soap::RemotableClass CentroCusto{kCargasUnit, "CentroCusto", kCentroCustoElements};
constexpr soap::RemotableClass Container{kCargasUnit, "Container", kContainerElements};
constexpr soap::RemotableClass Distribuicao{kCargasUnit, "Distribuicao", kDistribuicaoElements};
constexpr soap::RemotableClass DivisaoCapacidadeModeloVeicular{kCargasUnit, "DivisaoCapacidadeModeloVeicular",
                                                               kDivisaoCapacidadeModeloVeicularElements};
constexpr soap::RemotableClass Doca{kCargasUnit, "Doca", kDocaElements};
constexpr soap::RemotableClass EDINotfis{kCargasUnit, "EDINotfis", kEDINotfisElements};
constexpr soap::RemotableClass EmpresaResponsavel{kCargasUnit, "EmpresaResponsavel", kEmpresaResponsavelElements};
constexpr soap::RemotableClass FaixaTemperatura{kCargasUnit, "FaixaTemperatura", kFaixaTemperaturaElements};
constexpr soap::RemotableClass FreteNegociado{kCargasUnit, "FreteNegociado", kFreteNegociadoElements};
constexpr soap::RemotableClass FreteNegociadoAprovador{kCargasUnit, "FreteNegociadoAprovador",
                                                       kFreteNegociadoAprovadorElements};
constexpr soap::RemotableClass Funcionario{kCargasUnit, "Funcionario", kFuncionarioElements};
constexpr soap::RemotableClass ModeloVeicular{kCargasUnit, "ModeloVeicular", kModeloVeicularElements};
// Lists of this type must name their items "Motorista", the XML name given here, as the Motoristas
// row in CarregamentoPreCarga does.
constexpr soap::RemotableClass Motorista2{kCargasUnit, "Motorista2", kMotorista2Elements, "Motorista"};
constexpr soap::RemotableClass MotoristaContato{kCargasUnit, "MotoristaContato", kMotoristaContatoElements};
constexpr soap::RemotableClass Navio{kCargasUnit, "Navio", kNavioElements};
constexpr soap::RemotableClass Porto{kCargasUnit, "Porto", kPortoElements};
constexpr soap::RemotableClass PropostaComercial{kCargasUnit, "PropostaComercial", kPropostaComercialElements};
constexpr soap::RemotableClass Schedule{kCargasUnit, "Schedule", kScheduleElements};
constexpr soap::RemotableClass TerminalPorto{kCargasUnit, "TerminalPorto", kTerminalPortoElements};
constexpr soap::RemotableClass TipoCargaEmbarcador{kCargasUnit, "TipoCargaEmbarcador", kTipoCargaEmbarcadorElements};
constexpr soap::RemotableClass TipoContainer{kCargasUnit, "TipoContainer", kTipoContainerElements};
constexpr soap::RemotableClass TipoDetalhe{kCargasUnit, "TipoDetalhe", kTipoDetalheElements};
constexpr soap::RemotableClass TipoOperacao{kCargasUnit, "TipoOperacao", kTipoOperacaoElements};
constexpr soap::RemotableClass Transbordo{kCargasUnit, "Transbordo", kTransbordoElements};
constexpr soap::RemotableClass UnidadeDeMedida{kCargasUnit, "UnidadeDeMedida", kUnidadeDeMedidaElements};
constexpr soap::RemotableClass Viagem{kCargasUnit, "Viagem", kViagemElements};
constexpr soap::RemotableClass BlocoCarregamento2{kCargasUnit, "BlocoCarregamento2", kBlocoCarregamento2Elements,
                                                  "BlocoCarregamento"};

namespace {
// Masks reach at least as far as the records that embed a type. Container is kCargas | kNFe | kCTe
// and so is its TipoContainer; Transbordo is kCargas | kNFe and refers to Navio, Porto,
// TerminalPorto and Viagem, which are kAll. Narrowing a nested type's mask would leave a service
// with a record whose element type is not marked for it. BlocoCarregamento2 alone uses
// ns::EmbarcadorCargaMontagemCarga, which keeps it apart from BlocoCarregamento1. The unnamed
// namespace lets another source file define its own kTypes.
constexpr DataModelType kTypes[] = {
    {&AgrupamentoCarga, ns::EmbarcadorCarga, kCargas},
    {&Anexo, ns::EmbarcadorCarga, kAll},
    {&Averbacao, ns::EmbarcadorCarga, kCargas | kNFe},
    {&BlocoCarregamento1, ns::EmbarcadorCarga, kCargas},
    {&CargaPedidoProduto, ns::EmbarcadorCarga, kCargas | kNFe},
    {&Carregamento1, ns::EmbarcadorCarga, kCargas},
    {&CarregamentoPreCarga, ns::EmbarcadorCarga, kCargas},
    {&CentroCusto, ns::EmbarcadorCarga, kCargas | kNFe},
    {&Container, ns::EmbarcadorCarga, kCargas | kNFe | kCTe},
    {&Distribuicao, ns::EmbarcadorCarga, kCargas},
    {&DivisaoCapacidadeModeloVeicular, ns::EmbarcadorCarga, kAll},
    {&Doca, ns::EmbarcadorCarga, kCargas},
    {&EDINotfis, ns::EmbarcadorCarga, kCargas},
    {&EmpresaResponsavel, ns::EmbarcadorCarga, kCargas},
    {&FaixaTemperatura, ns::EmbarcadorCarga, kCargas},
    {&FreteNegociado, ns::EmbarcadorCarga, kCargas},
    {&FreteNegociadoAprovador, ns::EmbarcadorCarga, kCargas},
    {&Funcionario, ns::EmbarcadorCarga, kCargas},
    {&ModeloVeicular, ns::EmbarcadorCarga, kAll},
    {&Motorista2, ns::EmbarcadorCarga, kAll},
    {&MotoristaContato, ns::EmbarcadorCarga, kAll},
    {&Navio, ns::EmbarcadorCarga, kAll},
    {&Porto, ns::EmbarcadorCarga, kAll},
    {&PropostaComercial, ns::EmbarcadorCarga, kCargas | kNFe},
    {&Schedule, ns::EmbarcadorCarga, kAll},
    {&TerminalPorto, ns::EmbarcadorCarga, kAll},
    {&TipoCargaEmbarcador, ns::EmbarcadorCarga, kCargas | kNFe},
    {&TipoContainer, ns::EmbarcadorCarga, kCargas | kNFe | kCTe},
    {&TipoDetalhe, ns::EmbarcadorCarga, kCargas},
    {&TipoOperacao, ns::EmbarcadorCarga, kAll},
    {&Transbordo, ns::EmbarcadorCarga, kCargas | kNFe},
    {&UnidadeDeMedida, ns::EmbarcadorCarga, kAll},
    {&Viagem, ns::EmbarcadorCarga, kAll},
    {&BlocoCarregamento2, ns::EmbarcadorCargaMontagemCarga, kCargas},
};
} // namespace

// Takes the whole kTypes array, so a row added there joins the group without any change here. The
// definition has to follow the table because it refers to it by name.
constexpr TypeGroup kCargoDomainTypes{"cargo domain", kTypes};

} // namespace tms
