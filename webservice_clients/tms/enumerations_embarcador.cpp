// The enumerations of the namespace Dominio.ObjetosDeValor.Embarcador.Enumeradores.
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {

// Defines the 80 enumerations of one namespace as constant data that needs no set-up call.
// Identifier arrays come first, then the EnumerationType objects that tie each array to a type
// name and a declaring unit, then one table that gives every type its namespace and carriers, and
// last the group that data_model.cpp includes in its list. The identifiers travel on the wire as
// written, so unusual spellings, mixed case and accents have to stay as they are. Several lists
// resemble each other but differ in order or in a single letter, so values should move between
// types by a deliberate mapping.
constexpr std::string_view kAcondicionamentoCarga[] = {"NaoDefinido", "Paletizado", "Estivado",
                                                       "Pendurado",   "Granel",     "Outros"};
constexpr std::string_view kClassificacaoNFe[] = {"Todos",        "SemClassificacao", "Revenda",
                                                  "NaoRevenda",   "NFEletronicos",    "GrandesVolumes",
                                                  "MateriaPrima", "Retira",           "VM"};
// The week starts on Sunday: Domingo is position 0 and Sabado position 6, the numbering of tm_wday
// in the C library. A calendar that counts Monday as 1 and Sunday as 7 needs its day taken modulo
// 7 first, so 7 becomes 0.
constexpr std::string_view kDiaSemana[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
constexpr std::string_view kDirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
constexpr std::string_view kEscolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio",
                                              "EnsinoSuperior",     "PosGraduacao",      "Mestrado",
                                              "Doutorado"};
// The catch-all Outros comes first here, at position 0, whereas kTipoRodado and
// kAcondicionamentoCarga end with it.
constexpr std::string_view kEstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
constexpr std::string_view kFerroviaResponsavel[] = {"FerroviaOrigem", "FerroviaDestino"};
// Has no identifier for an undefined value; kPagamentoMaritimo below holds the same three after
// NaoDefinido. Prepaid is thus at position 1 here and at position 2 there.
constexpr std::string_view kFretePrepaid[] = {"Collect", "Prepaid", "PrepaidAbroad"};
// All three identifiers are definite statements; there is none for a value that is not known, so
// that case cannot be expressed through this list.
constexpr std::string_view kIndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
// Coleta comes before Entrega here, at positions 1 and 2, while kTipoPedido has Entrega at 0 and
// Coleta at 1. Matching the two by position would swap them or shift them.
constexpr std::string_view kIndicativoColetaEntrega[] = {"NaoInformado", "Coleta", "Entrega"};
// The number in an identifier is not its position. Im01 to Im15 occupy positions 0 to 14, one less
// than their number, and Im99 follows directly at position 15. Code that derives an index from the
// digits would be off by one for the first fifteen and far outside the sixteen entries for Im99.
constexpr std::string_view kInformacaoManuseio[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
                                                    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
// The first three identifiers equal those of TipoPagamento in the Dominio.Enumeradores namespace,
// underscore included; NaoDefinido is added at the end, at position 3, so the shared ones keep
// their positions.
constexpr std::string_view kModalidadePagamentoFrete[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
// The four combinations differ by one letter in either half: PortoPorta is at position 1,
// PortaPorto at 2, PortaPorta at 3 and PortoPorto at 4. Exchanging two of them compiles and
// reverses or alters the route that is sent.
constexpr std::string_view kModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta",
                                                         "PortoPorto"};
constexpr std::string_view kModeloNotaFiscal[] = {"NFModelo01Avulsa", "Produtor"};
constexpr std::string_view kModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe",
                                                             "PedagioTagMoveMais"};
constexpr std::string_view kPagamentoMaritimo[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
constexpr std::string_view kParametroRateioFormula[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume"};
constexpr std::string_view kRegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
constexpr std::string_view kResponsavelSeguro[] = {"Transportador", "Embarcador"};
// Describes the outcome of a request and not the state of a load: of the fourteen states in
// kSituacaoCancelamentoCarga only Cancelada and EmCancelamento appear here too, and in the
// opposite order.
constexpr std::string_view kRetornoSolicitacaoCancelamento[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado",
                                                                "AguardandoAprovacao"};
// Position 2 is the one place where this list departs from that of IntegradoraAverbacao in the
// other namespace, so a copy between the two types would go unnoticed for the remaining five
// identifiers.
constexpr std::string_view kSeguradoraAverbacao[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
// Two separate waiting states precede the decisions: AguardandoAprovacao at position 0 and
// AguardandoAprovacaoTransportador at position 1. The first text is a prefix of the second, so a
// comparison must cover the whole identifier.
constexpr std::string_view kSituacaoAlteracaoPedido[] = {"AguardandoAprovacao", "AguardandoAprovacaoTransportador",
                                                         "Aprovada", "Reprovada"};
constexpr std::string_view kSituacaoAverbacaoFechamento[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
// The order is not the order of progress: Cancelada is at position 2, yet FinalizandoCancelamento
// is at 11 and AgAprovacaoSolicitacao at 12. Test for named states and do not compare positions.
// Reprovada and SolicitacaoReprovada are also distinct, at positions 5 and 13.
constexpr std::string_view kSituacaoCancelamentoCarga[] = {"AgConfirmacao",
                                                           "EmCancelamento",
                                                           "Cancelada",
                                                           "RejeicaoCancelamento",
                                                           "Anulada",
                                                           "Reprovada",
                                                           "AgCancelamentoMDFe",
                                                           "AgCancelamentoAverbacaoMDFe",
                                                           "AgCancelamentoCTe",
                                                           "AgCancelamentoAverbacaoCTe",
                                                           "AgIntegracao",
                                                           "FinalizandoCancelamento",
                                                           "AgAprovacaoSolicitacao",
                                                           "SolicitacaoReprovada"};
// Uses the masculine Cancelado, at position 8, while kSituacaoDigitalizacaoCanhoto ends with
// Cancelada. The two types both concern the Canhoto but need separate comparisons.
constexpr std::string_view kSituacaoCanhoto[] = {
    "Todas",          "Pendente",        "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado"};
// Todas is at position 15, between the state Anulada and the last entry PermiteCTeManual, so it
// can be treated neither as the first nor as the last entry. Position 0 is NaLogistica, a state
// like the others. PendeciaDocumentos at position 5 is the exact text to match.
constexpr std::string_view kSituacaoCarga[] = {"NaLogistica",
                                               "Nova",
                                               "CalculoFrete",
                                               "AgTransportador",
                                               "AgNFe",
                                               "PendeciaDocumentos",
                                               "AgImpressaoDocumentos",
                                               "ProntoTransporte",
                                               "EmTransporte",
                                               "LiberadoPagamento",
                                               "Encerrada",
                                               "Cancelada",
                                               "AgIntegracao",
                                               "EmTransbordo",
                                               "Anulada",
                                               "Todas",
                                               "PermiteCTeManual"};
// Eighteen identifiers that mix endings: Autorizada, Cancelada and Inutilizada stand beside
// Anulado and AnuladoGerencialmente. Three identifiers start with AguardandoAssinatura, the plain
// one and those for Cancelamento and Inutilizacao, so a prefix test would merge three different
// states.
constexpr std::string_view kSituacaoCTeSefaz[] = {"Autorizada",
                                                  "Cancelada",
                                                  "Denegada",
                                                  "Rejeitada",
                                                  "Pendente",
                                                  "Enviada",
                                                  "Inutilizada",
                                                  "EmDigitacao",
                                                  "EmCancelamento",
                                                  "EmInutilizacao",
                                                  "Anulado",
                                                  "AguardandoAssinatura",
                                                  "AguardandoAssinaturaCancelamento",
                                                  "AguardandoAssinaturaInutilizacao",
                                                  "AguardandoEmissaoEmail",
                                                  "AguardandoNFSe",
                                                  "ContingenciaFSDA",
                                                  "AnuladoGerencialmente"};
// AgAprovocao is the text of position 2 and has to be matched in that spelling. Digitalizado and
// DigitalizacaoRejeitada are the two entries that follow it.
constexpr std::string_view kSituacaoDigitalizacaoCanhoto[] = {"Todas",        "PendenteDigitalizacao",  "AgAprovocao",
                                                              "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
constexpr std::string_view kSituacaoDocumento[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
// Finished and running states are interleaved: Fechado is at position 1 and EmFechamento at 4,
// Cancelado at 2 and EmCancelamento at 5. A greater position therefore does not mean a later
// stage. EmAntamento, at position 0, is sent in just this spelling.
constexpr std::string_view kSituacaoFatura[] = {
    "EmAntamento",    "Fechado",           "Cancelado",           "Liquidado",         "EmFechamento",
    "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
// SemSitaucao and RecibidoDeMRDR are the literal texts of positions 0 and 1; searching for a
// respelled form would find nothing. Descontinuado, at position 7, is separate from
// EmDescontinuacao at position 6.
constexpr std::string_view kSituacaoFilial[] = {
    "SemSitaucao",          "RecibidoDeMRDR",   "RequisitoDeCompra", "PrecoPadraoEstimado",    "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",     "DesativadoCriadoComErro"};
// The three identifiers are also the first three of kSituacaoCTeSefaz, at the same positions. That
// longer list has fifteen more, which cannot be expressed here.
constexpr std::string_view kSituacaoNFeSefaz[] = {"Autorizada", "Cancelada", "Denegada"};
// FreteValido, at position 1, is the one identifier that reports a valid result; the four after it
// name different reasons for having none. Finding no table (position 2) and finding more than one
// for the route (position 5) are kept apart.
constexpr std::string_view kSituacaoRetornoFreteRota[] = {"Todos",
                                                          "FreteValido",
                                                          "TabelaNaoEncontrada",
                                                          "NaoEncontrouTipoCarga",
                                                          "NaoEncontrouModeloVeicularCarga",
                                                          "MaisQueUmaTabelaParaRota"};
constexpr std::string_view kSituacaoTrackingDocumentacao[] = {"Todos", "SemRegistros", "TodosRegistros"};
// Partial and complete steps have entries of their own: PEParcialGerado is at position 4 but
// PEGerado already at 2, and EXPEXPParcialDistrib at 5 comes before Distrib at 6. The order
// therefore cannot be read as partial before complete. The doubled EXP is part of the identifier.
constexpr std::string_view kStatusEXP[] = {"NaoDefinido",     "AguardandoDistrib",    "PEGerado", "EXPCancelada",
                                           "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib",  "PVGerado"};
// Holds just two states; a note that is Denegada in the terms of kSituacaoNFeSefaz has no
// counterpart here.
constexpr std::string_view kStatusNfe[] = {"Autorizado", "Cancelado"};
constexpr std::string_view kStatusPedidoEmbarcador[] = {
    "Todos",    "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce",
    "Liberado", "Encerrado"};
// Atrazada, at position 2, is the spelling on the wire. Quitada beside it and Cancelado at
// position 4 have different endings, which also need to be matched as written.
constexpr std::string_view kStatusTitulo[] = {"Todos",     "EmAberto",     "Atrazada", "Quitada",
                                              "Cancelado", "EmNegociacao", "Bloqueado"};
constexpr std::string_view kTipoArea[] = {"Raio", "Poligono", "Ponto"};
// MetroCubito here and MetroCubico in kParametroRateioFormula differ in one letter, so the text of
// one is not found in the other list.
constexpr std::string_view kTipoCalculoCargaFracionada[] = {"Nenhum", "Tonelada", "MetroCubito"};
constexpr std::string_view kTipoCancelamentoCarga[] = {"Cancelamento", "Anulacao"};
// CTeSubcontratacao at position 3 begins with the whole of CTe at position 4; a search by prefix
// that stops at the first hit would return the wrong kind.
constexpr std::string_view kTipoCanhoto[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
constexpr std::string_view kTipoCarroceria[] = {"NaoAplicavel",   "Aberta",     "FechadaBau", "Graneleira",
                                                "PortaContainer", "Utilitario", "Sider",      "Todos"};
// The three CT-e entries do not share one spelling: CTeRodoviario and CTeMultimodal have a small
// e, CTEAquaviario a capital one. Composing the identifier from a common prefix would miss the
// last.
constexpr std::string_view kTipoCobrancaMultimodal[] = {"Nenhum",        "BLLongoCurso",  "NotaFiscalServico",
                                                        "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
// Gerente, at position 2, is the beginning of GerenteNacional, GerenteRede and GerenteArea, and
// Supervisor that of another entry, so roles have to be compared in full.
constexpr std::string_view kTipoComercial[] = {"NaoComercial", "Vendedor",        "Gerente",
                                               "Supervisor",   "GerenteNacional", "GerenteRede",
                                               "GerenteArea",  "Promotor",        "SupervisorDanone"};
constexpr std::string_view kTipoComponenteFrete[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",    "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE"};
// Poupança contains a non-ASCII letter: eight letters, but nine bytes when encoded as UTF-8, and
// size() of the string_view counts bytes. The source must be saved and compiled in the encoding
// that the wire layer expects, or this identifier alone would change.
constexpr std::string_view kTipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constexpr std::string_view kTipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
// Outros is in the middle, at position 38 of 56, with seventeen further vessel types after it, so
// it cannot be found by taking the last entry. LançamentoDeLinhas, at position 50, has a non-ASCII
// letter and depends on the source encoding. PortaConteiner is spelled with an e, unlike
// PortaContainer in kTipoCarroceria.
constexpr std::string_view kTipoEmbarcacao[] = {"Nenhum",
                                                "Alvarenga",
                                                "Barcaca",
                                                "BarcacaPropulsada",
                                                "Cargueiro",
                                                "CatamaraMisto",
                                                "CatamaraPassageiros",
                                                "ChataCargueira",
                                                "ChataGraneleira",
                                                "ChataMista",
                                                "ChataTanque",
                                                "Empurrador",
                                                "Estimulacao",
                                                "FerryBoat",
                                                "Flotel",
                                                "Flutuante",
                                                "CabreaGuindaste",
                                                "LanchaMista",
                                                "LanchaPassageiros",
                                                "LanchaPratico",
                                                "ManuseioDeEspias",
                                                "Pesquisa",
                                                "Rebocador",
                                                "Suprimento",
                                                "Transbordador",
                                                "CargaPesada",
                                                "Frigorifico",
                                                "Glp",
                                                "Graneleiro",
                                                "MineroPetroleiro",
                                                "MultiProposito",
                                                "NavioCisterna",
                                                "Passageiros",
                                                "Petroleiro",
                                                "PortaConteiner",
                                                "TanqueQuimico",
                                                "RoRo",
                                                "Draga",
                                                "Outros",
                                                "Balsa",
                                                "Dsv",
                                                "Swath",
                                                "Rov",
                                                "Ahts",
                                                "Ut4000",
                                                "Ut750",
                                                "Rsv",
                                                "TanqueGlp",
                                                "PatrolVessel",
                                                "TanqueGnl",
                                                "LançamentoDeLinhas",
                                                "BarcoAMotor",
                                                "BalsaMotorizada",
                                                "Mpsv",
                                                "Pesqueiro",
                                                "Psv"};
// The grouping and the source document vary independently: by order or by fiscal note, grouped or
// individual. EmitePorNotaFiscalAgrupada, at position 2, is a prefix of
// EmitePorNotaFiscalAgrupadaEntrePedidos at position 5, so only a whole comparison separates them.
constexpr std::string_view kTipoEmissaoCTeDocumentos[] = {"NaoInformado",
                                                          "EmitePorPedidoAgrupado",
                                                          "EmitePorNotaFiscalAgrupada",
                                                          "EmitePorNotaFiscalIndividual",
                                                          "EmitePorPedidoIndividual",
                                                          "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constexpr std::string_view kTipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
constexpr std::string_view kTipoFilial[] = {"Filial", "Matriz", "Agencia"};
constexpr std::string_view kTipoIMO[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
// Three choices and not a yes or no: UsarPadrao, at position 0, leaves the decision to a default,
// which a plain bool could not carry.
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMS[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
// The longest list of this source, with 117 identifiers in no alphabetical order. NaoInformada at
// position 0 and NaoPossuiIntegracao at position 1 are different answers, not stated and none.
// Several entries begin with the full text of another, for instance GPA, GPAMDFe and
// GPAEscrituracaoCTe, so matching has to use the entire identifier. Sorting the array would move
// nearly all positions.
constexpr std::string_view kTipoIntegracao[] = {"NaoInformada",
                                                "NaoPossuiIntegracao",
                                                "Avior",
                                                "FTP",
                                                "Email",
                                                "Avon",
                                                "Natura",
                                                "OpenTech",
                                                "AngelLira",
                                                "SemParar",
                                                "BrasilRisk",
                                                "Buonny",
                                                "NOX",
                                                "Carrefour",
                                                "GoldenService",
                                                "GPA",
                                                "CIOT",
                                                "BuonnyRNTRC",
                                                "Ortec",
                                                "APIGoogle",
                                                "VoredOzozudedudCIOT",
                                                "Magalog",
                                                "MundialRisk",
                                                "DiariaMotoristaProprio",
                                                "Piracanjuba",
                                                "OnixSat",
                                                "Trafegus",
                                                "Marfrig",
                                                "Minerva",
                                                "Sascar",
                                                "Logiun",
                                                "InteliPost",
                                                "GPAMDFe",
                                                "Target",
                                                "Raster",
                                                "GPAEscrituracaoCTe",
                                                "VoredOzozudedud",
                                                "MagalogMDFe",
                                                "Omnilink",
                                                "Autotrac",
                                                "UnileverFourKites",
                                                "Digibee",
                                                "Sighra",
                                                "Telerisco",
                                                "Krona",
                                                "CargoX",
                                                "BrasilRiskGestao",
                                                "PH",
                                                "Infolog",
                                                "Ravex",
                                                "SmartTracking",
                                                "MagalogEscrituracao",
                                                "Riachuelo",
                                                "Boticario",
                                                "MercadoLivre",
                                                "Repom",
                                                "MixTelematics",
                                                "SaintGobain",
                                                "Toledo",
                                                "A52",
                                                "Intercement",
                                                "Adagio",
                                                "PagBem",
                                                "Zovav",
                                                "ANTT",
                                                "Qbit",
                                                "AX",
                                                "Sefaz",
                                                "Positron",
                                                "Ultragaz",
                                                "GVSAT",
                                                "Kaboo",
                                                "SAD",
                                                "Correios",
                                                "SystemSat",
                                                "Getrak",
                                                "Michelin",
                                                "KuehneNagel",
                                                "Dansales",
                                                "DBTrans",
                                                "Emillenium",
                                                "DTe",
                                                "MicDta",
                                                "VTEX",
                                                "TelhaNorte",
                                                "Vtrack",
                                                "QualP",
                                                "CadastrosMulti",
                                                "Totvs",
                                                "Gadle",
                                                "Cobasi",
                                                "A2",
                                                "Pamcard",
                                                "Onetrust",
                                                "MarfrigOrdemEmbarque",
                                                "InforDoc",
                                                "Sintegra",
                                                "Isis",
                                                "Magalu",
                                                "GSW",
                                                "DPA",
                                                "DPACiot",
                                                "CTASmart",
                                                "Havan",
                                                "Frota162",
                                                "Dexco",
                                                "Spytruck",
                                                "Intercab",
                                                "Link",
                                                "RastreamentoCSX",
                                                "Traffilog",
                                                "Protheus",
                                                "Unilever",
                                                "NSTech",
                                                "Simonetti",
                                                "Marisa",
                                                "Deca"};
constexpr std::string_view kTipoModal[] = {"Todos",       "Rodoviario", "Aereo",     "Aquaviario",
                                           "Ferroviario", "Dutoviario", "Multimodal"};
constexpr std::string_view kTipoModalMDFe[] = {"Todos", "Rodoviario", "Aquaviario"};
constexpr std::string_view kTipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
// The singular Terceiro belongs to this list; kTipoPropriedadeVeiculo has the plural Terceiros.
// Proprio is spelled alike in both but is at position 1 here and at 0 there.
constexpr std::string_view kTipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
constexpr std::string_view kTipoNotaFiscalIntegrada[] = {"Faturamento", "RemessaPallet"};
constexpr std::string_view kTipoOperacaoNotaFiscal[] = {"Entrada", "Saida"};
// Dutoviario occurs in kTipoModal as well, at position 5 there and 1 here; the same text names a
// document kind in this type.
constexpr std::string_view kTipoOutroDocumento[] = {"Declaracao", "Dutoviario", "Outros"};
// SemPgto is the abbreviated text as sent; unlike the three payment forms after it, it says that
// there is no payment.
constexpr std::string_view kTipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
// Eighteen entries, with Nenhum at position 0 and the singular Outro directly after it, not Outros
// as in most lists here. Neto is also part of Bisneto, Trineto and SobrinhoNeto, and Avo part of
// TioAvo, which rules out searching by substring.
constexpr std::string_view kTipoParentesco[] = {"Nenhum", "Outro",   "Pai",     "Mae",      "Filhos",       "Irmao",
                                                "Avo",    "Neto",    "Tio",     "Sobrinho", "Bisavo",       "Bisneto",
                                                "Primo",  "Trisavo", "Trineto", "TioAvo",   "SobrinhoNeto", "Esposo"};
// Entrega is at position 0, so this list has no neutral first entry; an unset order type needs to
// be represented outside it.
constexpr std::string_view kTipoPedido[] = {"Entrega", "Coleta", "Reentrega"};
constexpr std::string_view kTipoProbe[] = {"NaoDefinido", "Probe", "Termografo"};
// TakePayFeeder and TAkePayCabotagem, at positions 5 and 6, differ in the case of their second
// letter. Both are literal wire texts; deriving one from the other by replacing the ending would
// produce an unknown identifier.
constexpr std::string_view kTipoPropostaMultimodal[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",         "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
constexpr std::string_view kTipoPropriedadeContainer[] = {"Nenhum", "Proprio", "Soc"};
constexpr std::string_view kTipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
// VAN is in capitals among names in mixed case, and Utilitario, at position 5 here, also is at
// position 5 of kTipoCarroceria although the types are unrelated.
constexpr std::string_view kTipoRodado[] = {"NaoAplicavel", "Truck",      "Toco",  "CavaloMecanico",
                                            "VAN",          "Utilitario", "Outros"};
// The undefined case is at the end: NaoInformado is at position 8, and position 0 is the real
// service Normal. NormalESubContratada, at position 2, is one identifier for both kinds together,
// so a check for subcontracting has to consider two entries.
constexpr std::string_view kTipoServicoCarga[] = {
    "Normal",      "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder",        "NaoInformado"};
// The same service kinds are ordered and spelled differently from kTipoServicoCarga: Redespacho is
// at position 6 here and at 3 there, RedespachoIntermediario at 3 here and at 4 there, and
// Subcontratacao stands where the other has SubContratada. A conversion needs an explicit table.
constexpr std::string_view kTipoServicoMultimodal[] = {"Nenhum",
                                                       "Normal",
                                                       "Subcontratacao",
                                                       "RedespachoIntermediario",
                                                       "VinculadoMultimodalTerceiro",
                                                       "VinculadoMultimodalProprio",
                                                       "Redespacho"};
// Carregamento is contained in Descarregamento apart from its capital, so a search that ignores
// case and looks for a substring would confuse positions 4 and 5.
constexpr std::string_view kTipoTipoSubareaCliente[] = {"Portaria", "Patio",        "Estacionamento",
                                                        "Balanca",  "Carregamento", "Descarregamento"};
constexpr std::string_view kTipoTrackingDocumentacao[] = {"Todos", "Cabotagem", "Feeder"};
// Rodoviario and Rodoferroviario are separate entries, at positions 3 and 2. Rodoviario is also an
// identifier of kTipoModal, at position 1, so the text alone does not tell which type is meant.
constexpr std::string_view kTipoTrafego[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
constexpr std::string_view kTipoUltimoPontoRoteirizacao[] = {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
// Two entries with Tracao first; in kTipoModeloVeicularCarga the same pair is at positions 4 and
// 3. Mapping by adding an offset would therefore swap tractor and trailer.
constexpr std::string_view kTipoVeiculo[] = {"Tracao", "Reboque"};
// Quilograma, at position 0, is a prefix of QuilogramaBruto at position 1; cutting or
// prefix-matching the text would confuse the two units.
constexpr std::string_view kUnidadeDeMedidaCTeAereo[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
constexpr std::string_view kUsoMaterial[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
constexpr std::string_view kVazio[] = {"Todos", "Ida", "Volta"};

} // namespace

// The extern declaration in enumerations.h gives this constexpr object external linkage; the
// identifier arrays above stay private to this source. The type name is a string of its own, so
// renaming the C++ object does not change it. The same applies to the definitions below.
constexpr soap::EnumerationType AcondicionamentoCarga{kCargasUnit, "AcondicionamentoCarga", kAcondicionamentoCarga};
constexpr soap::EnumerationType ClassificacaoNFe{kCargasUnit, "ClassificacaoNFe", kClassificacaoNFe};
constexpr soap::EnumerationType DiaSemana{kCargasUnit, "DiaSemana", kDiaSemana};
constexpr soap::EnumerationType DirecaoViagemMultimodal{kCargasUnit, "DirecaoViagemMultimodal",
                                                        kDirecaoViagemMultimodal};
constexpr soap::EnumerationType Escolaridade{kCargasUnit, "Escolaridade", kEscolaridade};
constexpr soap::EnumerationType EstadoCivil{kCargasUnit, "EstadoCivil", kEstadoCivil};
constexpr soap::EnumerationType FerroviaResponsavel{kCargasUnit, "FerroviaResponsavel", kFerroviaResponsavel};
constexpr soap::EnumerationType FretePrepaid{kCargasUnit, "FretePrepaid", kFretePrepaid};
constexpr soap::EnumerationType IndicadorIE{kCargasUnit, "IndicadorIE", kIndicadorIE};
constexpr soap::EnumerationType IndicativoColetaEntrega{kCargasUnit, "IndicativoColetaEntrega",
                                                        kIndicativoColetaEntrega};
constexpr soap::EnumerationType InformacaoManuseio{kCargasUnit, "InformacaoManuseio", kInformacaoManuseio};
constexpr soap::EnumerationType ModalidadePagamentoFrete{kCargasUnit, "ModalidadePagamentoFrete",
                                                         kModalidadePagamentoFrete};
constexpr soap::EnumerationType ModalPropostaMultimodal{kCargasUnit, "ModalPropostaMultimodal",
                                                        kModalPropostaMultimodal};
constexpr soap::EnumerationType ModeloNotaFiscal{kCargasUnit, "ModeloNotaFiscal", kModeloNotaFiscal};
constexpr soap::EnumerationType ModoCompraValePedagioTarget{kCargasUnit, "ModoCompraValePedagioTarget",
                                                            kModoCompraValePedagioTarget};
constexpr soap::EnumerationType PagamentoMaritimo{kCargasUnit, "PagamentoMaritimo", kPagamentoMaritimo};
constexpr soap::EnumerationType ParametroRateioFormula{kCargasUnit, "ParametroRateioFormula", kParametroRateioFormula};
constexpr soap::EnumerationType RegimeTributario{kCargasUnit, "RegimeTributario", kRegimeTributario};
// Declared by the CT-e unit because its row in the table has kCTe alone. Unit and carriers are
// written in two places and have to be changed together.
constexpr soap::EnumerationType ResponsavelSeguro{kCTeUnit, "ResponsavelSeguro", kResponsavelSeguro};
constexpr soap::EnumerationType RetornoSolicitacaoCancelamento{kCargasUnit, "RetornoSolicitacaoCancelamento",
                                                               kRetornoSolicitacaoCancelamento};
constexpr soap::EnumerationType SeguradoraAverbacao{kCTeUnit, "SeguradoraAverbacao", kSeguradoraAverbacao};
constexpr soap::EnumerationType SituacaoAlteracaoPedido{kCargasUnit, "SituacaoAlteracaoPedido",
                                                        kSituacaoAlteracaoPedido};
constexpr soap::EnumerationType SituacaoAverbacaoFechamento{kCTeUnit, "SituacaoAverbacaoFechamento",
                                                            kSituacaoAverbacaoFechamento};
constexpr soap::EnumerationType SituacaoCancelamentoCarga{kCargasUnit, "SituacaoCancelamentoCarga",
                                                          kSituacaoCancelamentoCarga};
constexpr soap::EnumerationType SituacaoCanhoto{kCargasUnit, "SituacaoCanhoto", kSituacaoCanhoto};
constexpr soap::EnumerationType SituacaoCarga{kCargasUnit, "SituacaoCarga", kSituacaoCarga};
constexpr soap::EnumerationType SituacaoCTeSefaz{kCargasUnit, "SituacaoCTeSefaz", kSituacaoCTeSefaz};
constexpr soap::EnumerationType SituacaoDigitalizacaoCanhoto{kCargasUnit, "SituacaoDigitalizacaoCanhoto",
                                                             kSituacaoDigitalizacaoCanhoto};
// SituacaoFatura and StatusTitulo below have the CT-e unit for the same reason as this type: no
// earlier service carries them.
constexpr soap::EnumerationType SituacaoDocumento{kCTeUnit, "SituacaoDocumento", kSituacaoDocumento};
constexpr soap::EnumerationType SituacaoFatura{kCTeUnit, "SituacaoFatura", kSituacaoFatura};
constexpr soap::EnumerationType SituacaoFilial{kCargasUnit, "SituacaoFilial", kSituacaoFilial};
constexpr soap::EnumerationType SituacaoNFeSefaz{kCargasUnit, "SituacaoNFeSefaz", kSituacaoNFeSefaz};
constexpr soap::EnumerationType SituacaoRetornoFreteRota{kCargasUnit, "SituacaoRetornoFreteRota",
                                                         kSituacaoRetornoFreteRota};
constexpr soap::EnumerationType SituacaoTrackingDocumentacao{kCargasUnit, "SituacaoTrackingDocumentacao",
                                                             kSituacaoTrackingDocumentacao};
constexpr soap::EnumerationType StatusEXP{kCargasUnit, "StatusEXP", kStatusEXP};
// Carried by NF-e alone, hence its unit. SituacaoNFeSefaz, despite the similar subject, is carried
// by the cargo service too and is declared there.
constexpr soap::EnumerationType StatusNfe{kNFeUnit, "StatusNfe", kStatusNfe};
constexpr soap::EnumerationType StatusPedidoEmbarcador{kCargasUnit, "StatusPedidoEmbarcador", kStatusPedidoEmbarcador};
constexpr soap::EnumerationType StatusTitulo{kCTeUnit, "StatusTitulo", kStatusTitulo};
constexpr soap::EnumerationType TipoArea{kCargasUnit, "TipoArea", kTipoArea};
constexpr soap::EnumerationType TipoCalculoCargaFracionada{kCargasUnit, "TipoCalculoCargaFracionada",
                                                           kTipoCalculoCargaFracionada};
constexpr soap::EnumerationType TipoCancelamentoCarga{kCargasUnit, "TipoCancelamentoCarga", kTipoCancelamentoCarga};
constexpr soap::EnumerationType TipoCanhoto{kCargasUnit, "TipoCanhoto", kTipoCanhoto};
constexpr soap::EnumerationType TipoCarroceria{kCargasUnit, "TipoCarroceria", kTipoCarroceria};
constexpr soap::EnumerationType TipoCobrancaMultimodal{kCargasUnit, "TipoCobrancaMultimodal", kTipoCobrancaMultimodal};
constexpr soap::EnumerationType TipoComercial{kCargasUnit, "TipoComercial", kTipoComercial};
constexpr soap::EnumerationType TipoComponenteFrete{kCargasUnit, "TipoComponenteFrete", kTipoComponenteFrete};
constexpr soap::EnumerationType TipoContaBanco{kCargasUnit, "TipoContaBanco", kTipoContaBanco};
// Carried by CT-e and MDF-e. With the order WSCargas, WSNFe, WSCTe, WSMDFe the first of its
// carriers is CT-e, which makes that the declaring unit.
constexpr soap::EnumerationType TipoDocumentoRetorno{kCTeUnit, "TipoDocumentoRetorno", kTipoDocumentoRetorno};
constexpr soap::EnumerationType TipoEmbarcacao{kCargasUnit, "TipoEmbarcacao", kTipoEmbarcacao};
constexpr soap::EnumerationType TipoEmissaoCTeDocumentos{kCargasUnit, "TipoEmissaoCTeDocumentos",
                                                         kTipoEmissaoCTeDocumentos};
constexpr soap::EnumerationType TipoFavorecidoCIOT{kCargasUnit, "TipoFavorecidoCIOT", kTipoFavorecidoCIOT};
constexpr soap::EnumerationType TipoFilial{kCargasUnit, "TipoFilial", kTipoFilial};
constexpr soap::EnumerationType TipoIMO{kCargasUnit, "TipoIMO", kTipoIMO};
constexpr soap::EnumerationType TipoInclusaoPedagioBaseCalculoICMS{kCargasUnit, "TipoInclusaoPedagioBaseCalculoICMS",
                                                                   kTipoInclusaoPedagioBaseCalculoICMS};
constexpr soap::EnumerationType TipoIntegracao{kCargasUnit, "TipoIntegracao", kTipoIntegracao};
constexpr soap::EnumerationType TipoModal{kCargasUnit, "TipoModal", kTipoModal};
// The one type of this source that MDF-e declares. MDF-e is last in the order of units, so a type
// gets this unit only when no other service carries it.
constexpr soap::EnumerationType TipoModalMDFe{kMDFeUnit, "TipoModalMDFe", kTipoModalMDFe};
constexpr soap::EnumerationType TipoModeloVeicularCarga{kCargasUnit, "TipoModeloVeicularCarga",
                                                        kTipoModeloVeicularCarga};
constexpr soap::EnumerationType TipoMotorista{kCargasUnit, "TipoMotorista", kTipoMotorista};
// Has the NF-e unit because kNFe is its single carrier; giving the cargo service this type as well
// would move the declaration to kCargasUnit.
constexpr soap::EnumerationType TipoNotaFiscalIntegrada{kNFeUnit, "TipoNotaFiscalIntegrada", kTipoNotaFiscalIntegrada};
constexpr soap::EnumerationType TipoOperacaoNotaFiscal{kCargasUnit, "TipoOperacaoNotaFiscal", kTipoOperacaoNotaFiscal};
constexpr soap::EnumerationType TipoOutroDocumento{kCargasUnit, "TipoOutroDocumento", kTipoOutroDocumento};
constexpr soap::EnumerationType TipoPagamentoCIOT{kCargasUnit, "TipoPagamentoCIOT", kTipoPagamentoCIOT};
constexpr soap::EnumerationType TipoParentesco{kCargasUnit, "TipoParentesco", kTipoParentesco};
constexpr soap::EnumerationType TipoPedido{kCargasUnit, "TipoPedido", kTipoPedido};
constexpr soap::EnumerationType TipoProbe{kCargasUnit, "TipoProbe", kTipoProbe};
constexpr soap::EnumerationType TipoPropostaMultimodal{kCargasUnit, "TipoPropostaMultimodal", kTipoPropostaMultimodal};
constexpr soap::EnumerationType TipoPropriedadeContainer{kCargasUnit, "TipoPropriedadeContainer",
                                                         kTipoPropriedadeContainer};
constexpr soap::EnumerationType TipoPropriedadeVeiculo{kCargasUnit, "TipoPropriedadeVeiculo", kTipoPropriedadeVeiculo};
constexpr soap::EnumerationType TipoRodado{kCargasUnit, "TipoRodado", kTipoRodado};
constexpr soap::EnumerationType TipoServicoCarga{kCargasUnit, "TipoServicoCarga", kTipoServicoCarga};
constexpr soap::EnumerationType TipoServicoMultimodal{kCargasUnit, "TipoServicoMultimodal", kTipoServicoMultimodal};
constexpr soap::EnumerationType TipoTipoSubareaCliente{kCargasUnit, "TipoTipoSubareaCliente", kTipoTipoSubareaCliente};
constexpr soap::EnumerationType TipoTrackingDocumentacao{kCargasUnit, "TipoTrackingDocumentacao",
                                                         kTipoTrackingDocumentacao};
constexpr soap::EnumerationType TipoTrafego{kCargasUnit, "TipoTrafego", kTipoTrafego};
constexpr soap::EnumerationType TipoUltimoPontoRoteirizacao{kCargasUnit, "TipoUltimoPontoRoteirizacao",
                                                            kTipoUltimoPontoRoteirizacao};
constexpr soap::EnumerationType TipoVeiculo{kCargasUnit, "TipoVeiculo", kTipoVeiculo};
constexpr soap::EnumerationType UnidadeDeMedidaCTeAereo{kCargasUnit, "UnidadeDeMedidaCTeAereo",
                                                        kUnidadeDeMedidaCTeAereo};
constexpr soap::EnumerationType UsoMaterial{kCargasUnit, "UsoMaterial", kUsoMaterial};
constexpr soap::EnumerationType Vazio{kCargasUnit, "Vazio", kVazio};

namespace {
// One row per enumeration, in the order of the declarations in the header; CarriedTypes keeps that
// order. A row with kAll has mask 15 and passes for each of the four services.
// TipoInclusaoPedagioBaseCalculoICMS omits CT-e: 1 | 2 | 8 = 11, and 11 & 4 is 0, so
// CarriedTypes(kCTe) leaves it out. The addresses are constant expressions because the objects
// have static storage, which lets the table be constexpr.
constexpr DataModelType kEmbarcadorEnumerationsEntries[] = {
    {&AcondicionamentoCarga, ns::EmbarcadorEnumeradores, kCargas},
    {&ClassificacaoNFe, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&DiaSemana, ns::EmbarcadorEnumeradores, kCargas},
    {&DirecaoViagemMultimodal, ns::EmbarcadorEnumeradores, kAll},
    {&Escolaridade, ns::EmbarcadorEnumeradores, kAll},
    {&EstadoCivil, ns::EmbarcadorEnumeradores, kAll},
    {&FerroviaResponsavel, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&FretePrepaid, ns::EmbarcadorEnumeradores, kCargas},
    {&IndicadorIE, ns::EmbarcadorEnumeradores, kAll},
    {&IndicativoColetaEntrega, ns::EmbarcadorEnumeradores, kCargas},
    {&InformacaoManuseio, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&ModalidadePagamentoFrete, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&ModalPropostaMultimodal, ns::EmbarcadorEnumeradores, kAll},
    {&ModeloNotaFiscal, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&ModoCompraValePedagioTarget, ns::EmbarcadorEnumeradores, kAll},
    {&PagamentoMaritimo, ns::EmbarcadorEnumeradores, kCargas},
    {&ParametroRateioFormula, ns::EmbarcadorEnumeradores, kAll},
    {&RegimeTributario, ns::EmbarcadorEnumeradores, kAll},
    {&ResponsavelSeguro, ns::EmbarcadorEnumeradores, kCTe},
    {&RetornoSolicitacaoCancelamento, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&SeguradoraAverbacao, ns::EmbarcadorEnumeradores, kCTe},
    {&SituacaoAlteracaoPedido, ns::EmbarcadorEnumeradores, kCargas},
    {&SituacaoAverbacaoFechamento, ns::EmbarcadorEnumeradores, kCTe},
    {&SituacaoCancelamentoCarga, ns::EmbarcadorEnumeradores, kCargas},
    {&SituacaoCanhoto, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&SituacaoCarga, ns::EmbarcadorEnumeradores, kCargas},
    {&SituacaoCTeSefaz, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&SituacaoDigitalizacaoCanhoto, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&SituacaoDocumento, ns::EmbarcadorEnumeradores, kCTe},
    {&SituacaoFatura, ns::EmbarcadorEnumeradores, kCTe},
    {&SituacaoFilial, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&SituacaoNFeSefaz, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&SituacaoRetornoFreteRota, ns::EmbarcadorEnumeradores, kCargas},
    {&SituacaoTrackingDocumentacao, ns::EmbarcadorEnumeradores, kCargas},
    {&StatusEXP, ns::EmbarcadorEnumeradores, kCargas},
    {&StatusNfe, ns::EmbarcadorEnumeradores, kNFe},
    {&StatusPedidoEmbarcador, ns::EmbarcadorEnumeradores, kCargas},
    {&StatusTitulo, ns::EmbarcadorEnumeradores, kCTe},
    {&TipoArea, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoCalculoCargaFracionada, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoCancelamentoCarga, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoCanhoto, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&TipoCarroceria, ns::EmbarcadorEnumeradores, kAll},
    {&TipoCobrancaMultimodal, ns::EmbarcadorEnumeradores, kAll},
    {&TipoComercial, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoComponenteFrete, ns::EmbarcadorEnumeradores, kCargas | kNFe | kCTe},
    {&TipoContaBanco, ns::EmbarcadorEnumeradores, kAll},
    {&TipoDocumentoRetorno, ns::EmbarcadorEnumeradores, kCTe | kMDFe},
    {&TipoEmbarcacao, ns::EmbarcadorEnumeradores, kAll},
    {&TipoEmissaoCTeDocumentos, ns::EmbarcadorEnumeradores, kAll},
    {&TipoFavorecidoCIOT, ns::EmbarcadorEnumeradores, kAll},
    {&TipoFilial, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&TipoIMO, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoInclusaoPedagioBaseCalculoICMS, ns::EmbarcadorEnumeradores, kCargas | kNFe | kMDFe},
    {&TipoIntegracao, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoModal, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&TipoModalMDFe, ns::EmbarcadorEnumeradores, kMDFe},
    {&TipoModeloVeicularCarga, ns::EmbarcadorEnumeradores, kAll},
    {&TipoMotorista, ns::EmbarcadorEnumeradores, kAll},
    {&TipoNotaFiscalIntegrada, ns::EmbarcadorEnumeradores, kNFe},
    {&TipoOperacaoNotaFiscal, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&TipoOutroDocumento, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&TipoPagamentoCIOT, ns::EmbarcadorEnumeradores, kAll},
    {&TipoParentesco, ns::EmbarcadorEnumeradores, kAll},
    {&TipoPedido, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoProbe, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoPropostaMultimodal, ns::EmbarcadorEnumeradores, kAll},
    {&TipoPropriedadeContainer, ns::EmbarcadorEnumeradores, kCargas | kNFe | kCTe},
    {&TipoPropriedadeVeiculo, ns::EmbarcadorEnumeradores, kAll},
    {&TipoRodado, ns::EmbarcadorEnumeradores, kAll},
    {&TipoServicoCarga, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&TipoServicoMultimodal, ns::EmbarcadorEnumeradores, kAll},
    {&TipoTipoSubareaCliente, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoTrackingDocumentacao, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoTrafego, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&TipoUltimoPontoRoteirizacao, ns::EmbarcadorEnumeradores, kCargas},
    {&TipoVeiculo, ns::EmbarcadorEnumeradores, kAll},
    {&UnidadeDeMedidaCTeAereo, ns::EmbarcadorEnumeradores, kCargas | kCTe},
    {&UsoMaterial, ns::EmbarcadorEnumeradores, kCargas | kNFe},
    {&Vazio, ns::EmbarcadorEnumeradores, kCargas},
};
} // namespace

// Views the table above without copying it; both have static storage, so the span stays valid for
// the whole run. The external linkage comes from the declaration in enumerations.h, and
// data_model.cpp places this group second, after kDominioEnumerations.
constexpr TypeGroup kEmbarcadorEnumerations{"enumerations of Embarcador.Enumeradores", kEmbarcadorEnumerationsEntries};

} // namespace tms
