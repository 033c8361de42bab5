// The result and paging wrappers of the transport-management services, all in the namespace DUD.WebService:
// a RetornoOf wrapper (status, message code and text, date, payload) and a PaginacaoOf page (items and total),
// one per payload type, under the exact generic names of the services.
#include "webservice_clients/tms/result_wrappers.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes the reply envelopes in three layers: row tables, the RemotableClass objects that take
// them, and kTypes, which lists those objects with namespace and service mask for
// kResultWrapperTypes. A paged reply nests from the outside in: the RetornoOf wrapper holds the
// page in Objeto, the page holds the array in Itens, and the fourth field of that row names the
// repeated element. An unpaged reply puts a class, an array or a simple value straight into
// Objeto. Everything is constexpr data, so there is no mutable state and no order of calls to
// respect.
constexpr soap::Element kPaginacaoOfCTeAverbacaopIzbOyUQElements[] = {
    {"Itens", ArrayOfCTeAverbacao, opt | nil, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// Both page rows are optional, so a reader has to cope with a page that lacks Itens, has it nil,
// or lacks the total. Nothing in the table ties the total to the number of items present.
constexpr soap::Element kPaginacaoOfCTeComplementarpIzbOyUQElements[] = {
    {"Itens", ArrayOfCTeComplementar, opt | nil, "CTeComplementar"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// The total is an xs::Int, a signed 32-bit number in XML Schema, so it cannot exceed 2147483647.
// It has no nil flag; a total that is not given can only be a missing element, which differs from
// a total of 0.
constexpr soap::Element kPaginacaoOfCTeFaturapIzbOyUQElements[] = {
    {"Itens", ArrayOfCTeFatura, opt | nil, "CTeFatura"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// The class name splits into CTe and pIzbOyUQ, so the p belongs to the suffix and not to the
// payload. The array type is ArrayOfCTe2, but the items are plain "CTe", without the digit.
constexpr soap::Element kPaginacaoOfCTepIzbOyUQElements[] = {
    {"Itens", ArrayOfCTe2, opt | nil, "CTe"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// The suffix 6G1AQy_Sx, underscore included, recurs on the CanhotoAvulso, NotaFiscal and
// CanhotoNotaFiscal wrappers. It is part of the contract name, so it has to be copied character by
// character.
constexpr soap::Element kPaginacaoOfCanhoto6G1AQy_SxElements[] = {
    {"Itens", ArrayOfCanhoto, opt | nil, "Canhoto"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// Sharing a suffix with the Canhoto page does not make the two interchangeable: the items here are
// elements named CanhotoAvulso, which a reader looking for Canhoto would not match.
constexpr soap::Element kPaginacaoOfCanhotoAvulso6G1AQy_SxElements[] = {
    {"Itens", ArrayOfCanhotoAvulso, opt | nil, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// Carregamento comes in pages, whereas CarregamentoPreCarga, whose wrapper has the same suffix, is
// a single object placed directly in Objeto.
constexpr soap::Element kPaginacaoOfCarregamentoYCIsJlsPElements[] = {
    {"Itens", ArrayOfCarregamento, opt | nil, "Carregamento"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfDadosNotaFiscalgj5B5PADElements[] = {
    {"Itens", ArrayOfDadosNotaFiscal, opt | nil, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfMDFeUBGeyIFJElements[] = {
    {"Itens", ArrayOfMDFe, opt | nil, "MDFe"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// ArrayOfModeloVeicular is declared as a PendingType, as are ArrayOfCTe2, ArrayOfNotaFiscal2,
// ArrayOfTipoOperacao, ArrayOfint and ArrayOfstring, which these tables use too. The constexpr row
// can refer to such an object but not look inside it, so no check on the array's contents can
// happen here.
constexpr soap::Element kPaginacaoOfModeloVeicularYCIsJlsPElements[] = {
    {"Itens", ArrayOfModeloVeicular, opt | nil, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// Three numbered NotaFiscal arrays are declared in pending_types.h, and this page needs number 2.
// Another number would compile, because the C++ type is the same, and would describe the items by
// a different array.
constexpr soap::Element kPaginacaoOfNotaFiscal6G1AQy_SxElements[] = {
    {"Itens", ArrayOfNotaFiscal2, opt | nil, "NotaFiscal"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// The suffix VQbIXuKl goes with ArrayOfProtocolos2, and oGuvdyq5 in the next table goes with
// ArrayOfProtocolos1. Both pages call their items "Protocolos", so the item name cannot tell them
// apart; the class name and the array reference have to be kept in step.
constexpr soap::Element kPaginacaoOfProtocolosVQbIXuKlElements[] = {
    {"Itens", ArrayOfProtocolos2, opt | nil, "Protocolos"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfProtocolosoGuvdyq5Elements[] = {
    {"Itens", ArrayOfProtocolos1, opt | nil, "Protocolos"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// Despite its prefix, RetornoAlteracaoPedido is an item type here and not an envelope. The page
// has no status or message rows of its own; those come from the RetornoOf wrapper around it.
constexpr soap::Element kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HElements[] = {
    {"Itens", ArrayOfRetornoAlteracaoPedido, opt | nil, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPElements[] = {
    {"Itens", ArrayOfTipoCargaEmbarcador, opt | nil, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfTipoOperacaoYCIsJlsPElements[] = {
    {"Itens", ArrayOfTipoOperacao, opt | nil, "TipoOperacao"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfTitulopIzbOyUQElements[] = {
    {"Itens", ArrayOfTitulo, opt | nil, "Titulo"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
constexpr soap::Element kPaginacaoOfValePedagioVQbIXuKlElements[] = {
    {"Itens", ArrayOfValePedagio2, opt | nil, "ValePedagio"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// A page can also hold simple values: its items are elements named "int", after the schema type.
// This page's name has no suffix, while the name of the wrapper around it ends in 51p1vPsU.
constexpr soap::Element kPaginacaoOfintElements[] = {
    {"Itens", ArrayOfint, opt | nil, "int"},
    {"NumeroTotalDeRegistro", xs::Int, opt},
};
// The RetornoOf tables share five rows in one order, CodigoMensagem, DataRetorno, Mensagem,
// Objeto, Status, and differ in the Objeto row. The order is alphabetical, as it is in the pages,
// and an XML Schema sequence depends on order. Keep it when editing, even where the layout puts
// two or three rows on one line.
constexpr soap::Element kRetornoOfAgrupamentoCargaYCIsJlsPElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", AgrupamentoCarga, opt | nil},
    {"Status", xs::Boolean, opt},
};
// A list without paging puts the array straight into Objeto, so this row carries the item name as
// its fourth field. There is no total row; the number of items is simply what the array contains.
constexpr soap::Element kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},
    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil},
    {"Objeto", ArrayOfCargaAgrupadaAguardandoIntegracao, opt | nil, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", xs::Boolean, opt},
};
// This list has the suffix g6I2ue_Sm, while the single reply RetornoOfCargaCancelamentoVQbIXuKl
// has another one and refers to CargaCancelamento1. Do not assume from the common name that the
// items here have the same rows as that payload.
constexpr soap::Element kRetornoOfArrayOfCargaCancelamentog6I2ue_SmElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfCargaCancelamento, opt | nil, "CargaCancelamento"},
    {"Status", xs::Boolean, opt},
};
// DataRetorno is typed as xs::String and not as a schema date type, so the contract puts no format
// on it. Code that needs a date has to parse the text itself and allow for a missing, nil or
// malformed value.
constexpr soap::Element kRetornoOfArrayOfCargaIntegracaoVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfCargaIntegracao, opt | nil, "CargaIntegracao"},
    {"Status", xs::Boolean, opt},
};
// Status is optional and has no nil flag, so a missing Status and a Status of false are different
// on the wire. In the same way, an absent Objeto, a nil Objeto and an empty array are three
// distinct cases for a reader.
constexpr soap::Element kRetornoOfArrayOfCargaSituacaoVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfCargaSituacao, opt | nil, "CargaSituacao"},
    {"Status", xs::Boolean, opt},
};
// The suffix VQbIXuKl links the name of this list with RetornoOfCargaVQbIXuKl, whose payload is
// Carga1, and not with RetornoOfCargapqvO6z3K, whose payload is Carga2.
constexpr soap::Element kRetornoOfArrayOfCargaVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfCarga, opt | nil, "Carga"},
    {"Status", xs::Boolean, opt},
};
// The underscore belongs to the suffix _S2VakUsz, which RetornoOfCTe_S2VakUsz shares. It has to
// stay single: C++ reserves identifiers that contain a double underscore.
constexpr soap::Element kRetornoOfArrayOfDadosAverbacao_S2VakUszElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfDadosAverbacao, opt | nil, "DadosAverbacao"},
    {"Status", xs::Boolean, opt},
};
// The doubled o in the name is correct: Documentacao ends in one and the suffix oGuvdyq5 starts
// with one. Dropping either from the string literal would change the contract name and not just a
// C++ identifier.
constexpr soap::Element kRetornoOfArrayOfDocumentacaooGuvdyq5Elements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfDocumentacao, opt | nil, "Documentacao"},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfArrayOfEDINotfisYCIsJlsPElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfEDINotfis, opt | nil, "EDINotfis"},
    {"Status", xs::Boolean, opt},
};
// ArrayOfProtocolos2 also fills Itens in PaginacaoOfProtocolosVQbIXuKl. Here the items lie
// directly below Objeto; there they lie one level deeper, with a total beside them. Code written
// for one shape therefore does not fit the other.
constexpr soap::Element kRetornoOfArrayOfProtocolosVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfProtocolos2, opt | nil, "Protocolos"},
    {"Status", xs::Boolean, opt},
};
// ArrayOfRateioFreteProduto is not the ArrayOfRateioFreteProdutoComponentes of pending_types.h,
// although the names start alike.
constexpr soap::Element kRetornoOfArrayOfRateioFreteProdutoknUzgH84Elements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfRateioFreteProduto, opt | nil, "RateioFreteProduto"},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfArrayOfSituacaoCTepIzbOyUQElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfSituacaoCTe, opt | nil, "SituacaoCTe"},
    {"Status", xs::Boolean, opt},
};
// The items are elements named "string", after the schema type. RetornoOfstring, by contrast, has
// a single text in Objeto, so the two wrappers need different handling even though both deliver
// strings.
constexpr soap::Element kRetornoOfArrayOfstringuHEDJ7DjElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ArrayOfstring, opt | nil, "string"},
    {"Status", xs::Boolean, opt},
};
// The payload is a class with rows of its own, so Objeto has no fourth field; in these tables an
// item name appears only where the row's type is an array. CTe1 goes with the suffix _S2VakUsz.
constexpr soap::Element kRetornoOfCTe_S2VakUszElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", CTe1, opt | nil},      {"Status", xs::Boolean, opt},
};
// This table differs from the one above only in naming CTe2 instead of CTe1. A mix-up would
// compile and leave the envelope looking right, but the payload would be described by the rows of
// the other CTe type.
constexpr soap::Element kRetornoOfCTepIzbOyUQElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", CTe2, opt | nil},      {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfCanhotoNotaFiscal6G1AQy_SxElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", CanhotoNotaFiscal, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfCargaCancelamentoVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", CargaCancelamento1, opt | nil},
    {"Status", xs::Boolean, opt},
};
// Carga1 goes with the suffix VQbIXuKl, and Carga2 with pqvO6z3K in the next table. The digit and
// the suffix form a pair, so a change to one calls for a change to the other.
constexpr soap::Element kRetornoOfCargaVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", Carga1, opt | nil},    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfCargapqvO6z3KElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", Carga2, opt | nil},    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfCarregamentoPreCargaYCIsJlsPElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", CarregamentoPreCarga, opt | nil},
    {"Status", xs::Boolean, opt},
};
// In spite of the plural name, DocumentosCTe is one object here: the row gives no item name, so
// Objeto does not hold repeated elements. ArrayOfDocumentosCTe in pending_types.h is a separate
// type.
constexpr soap::Element kRetornoOfDocumentosCTepIzbOyUQElements[] = {
    {"CodigoMensagem", xs::Int, opt},     {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", DocumentosCTe, opt | nil}, {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfFaturasCTepIzbOyUQElements[] = {
    {"CodigoMensagem", xs::Int, opt},  {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", FaturasCTe, opt | nil}, {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfMDFeUBGeyIFJElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", MDFe, opt | nil},      {"Status", xs::Boolean, opt},
};
// First of the tables whose payload is a page. The page object is named here but defined further
// down, so an included header has to declare it first, and this row can only refer to it. A page
// is a class and not an array, hence no item name; that name sits in the page's own Itens row.
constexpr soap::Element kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCTeAverbacaopIzbOyUQ, opt | nil},
    {"Status", xs::Boolean, opt},
};
// A reply with two items nests as Objeto, then Itens, then two CTeComplementar elements.
// NumeroTotalDeRegistro stands beside Itens inside the page, not beside Status in the envelope.
constexpr soap::Element kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCTeComplementarpIzbOyUQ, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCTeFaturapIzbOyUQ, opt | nil},
    {"Status", xs::Boolean, opt},
};
// The wrapper's name is built from RetornoOf, the page's whole name with its suffix, and then
// 51p1vPsU. That last part is the same on all the wrappers of pages, whatever the payload, so it
// does not identify the item type; the inner suffix does.
constexpr soap::Element kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCTepIzbOyUQ, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCanhoto6G1AQy_Sx, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCanhotoAvulso6G1AQy_Sx, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfCarregamentoYCIsJlsP, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfDadosNotaFiscalgj5B5PAD, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfMDFeUBGeyIFJ, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfModeloVeicularYCIsJlsP, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfNotaFiscal6G1AQy_Sx, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfProtocolosVQbIXuKl, opt | nil},
    {"Status", xs::Boolean, opt},
};
// The two fives in a row are both needed: the page suffix oGuvdyq5 ends in one and 51p1vPsU begins
// with one, which gives oGuvdyq551p1vPsU.
constexpr soap::Element kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfProtocolosoGuvdyq5, opt | nil},
    {"Status", xs::Boolean, opt},
};
// Retorno occurs twice in this name with two roles. The outer one is the envelope with status and
// message; the inner one is the item type, reached through Objeto and then Itens.
constexpr soap::Element kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfTipoOperacaoYCIsJlsP, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfTitulopIzbOyUQ, opt | nil},
    {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", PaginacaoOfValePedagioVQbIXuKl, opt | nil},
    {"Status", xs::Boolean, opt},
};
// Objeto is a page and not a number: it holds a list of ints plus an int total. A lone int comes
// in RetornoOfint instead.
constexpr soap::Element kRetornoOfPaginacaoOfint51p1vPsUElements[] = {
    {"CodigoMensagem", xs::Int, opt},      {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", PaginacaoOfint, opt | nil}, {"Status", xs::Boolean, opt},
};
constexpr soap::Element kRetornoOfProtocoloMDFeManualUBGeyIFJElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", ProtocoloMDFeManual, opt | nil},
    {"Status", xs::Boolean, opt},
};
// Protocolos2 carries the same digit as the ArrayOfProtocolos2 used by the list and the page with
// the suffix VQbIXuKl. Protocolos1 has no counterpart here: in these tables the suffix oGuvdyq5
// occurs with Protocolos only in paged form.
constexpr soap::Element kRetornoOfProtocolosVQbIXuKlElements[] = {
    {"CodigoMensagem", xs::Int, opt},   {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", Protocolos2, opt | nil}, {"Status", xs::Boolean, opt},
};
// Objeto has opt without nil, as in the StatusMDFe, boolean and int wrappers, whereas class, array
// and string payloads carry nil as well. "No value" can therefore only arrive as a missing
// element, and code must not fall back on a default that looks like a real answer.
constexpr soap::Element kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXElements[] = {
    {"CodigoMensagem", xs::Int, opt},    {"DataRetorno", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil}, {"Objeto", RetornoSolicitacaoCancelamento, opt},
    {"Status", xs::Boolean, opt},
};
// StatusMDFe is the payload and Status is the envelope's own boolean. The names are close, but the
// types differ, and a reader usually needs both.
constexpr soap::Element kRetornoOfStatusMDFeCgwIm_SdBElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", StatusMDFe, opt},      {"Status", xs::Boolean, opt},
};
// Two boolean rows stand side by side: Objeto is the answer and Status belongs to the envelope.
// Status true with Objeto false is a possible reply, so the two must not be merged into one flag.
constexpr soap::Element kRetornoOfbooleanElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", xs::Boolean, opt},     {"Status", xs::Boolean, opt},
};
// CodigoMensagem and Objeto are both ints with the same flags, so only the name separates them. In
// a reply with CodigoMensagem 0 and Objeto 15, the result is 15.
constexpr soap::Element kRetornoOfintElements[] = {
    {"CodigoMensagem", xs::Int, opt}, {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", xs::Int, opt},         {"Status", xs::Boolean, opt},
};
// Mensagem and Objeto have the same type and flags; a mix-up would return the message text as the
// result without any type error. Each can be absent, nil or an empty string.
constexpr soap::Element kRetornoOfstringElements[] = {
    {"CodigoMensagem", xs::Int, opt},  {"DataRetorno", xs::String, opt | nil}, {"Mensagem", xs::String, opt | nil},
    {"Objeto", xs::String, opt | nil}, {"Status", xs::Boolean, opt},
};
} // namespace

// The classes have to stand below their row tables, because each initializer takes the table
// itself. Table name, identifier and string literal repeat the same text, but nothing compares
// them: a typo in the literal compiles and changes the contract name.
constexpr soap::RemotableClass PaginacaoOfCTeAverbacaopIzbOyUQ{kCTeUnit, "PaginacaoOfCTeAverbacaopIzbOyUQ",
                                                               kPaginacaoOfCTeAverbacaopIzbOyUQElements};
constexpr soap::RemotableClass PaginacaoOfCTeComplementarpIzbOyUQ{kCTeUnit, "PaginacaoOfCTeComplementarpIzbOyUQ",
                                                                  kPaginacaoOfCTeComplementarpIzbOyUQElements};
constexpr soap::RemotableClass PaginacaoOfCTeFaturapIzbOyUQ{kCTeUnit, "PaginacaoOfCTeFaturapIzbOyUQ",
                                                            kPaginacaoOfCTeFaturapIzbOyUQElements};
constexpr soap::RemotableClass PaginacaoOfCTepIzbOyUQ{kCTeUnit, "PaginacaoOfCTepIzbOyUQ",
                                                      kPaginacaoOfCTepIzbOyUQElements};
// The Canhoto pages carry kNFeUnit here and the mask kNFe in kTypes. The two settings are written
// in separate places, so moving a type to another service means looking at both.
constexpr soap::RemotableClass PaginacaoOfCanhoto6G1AQy_Sx{kNFeUnit, "PaginacaoOfCanhoto6G1AQy_Sx",
                                                           kPaginacaoOfCanhoto6G1AQy_SxElements};
constexpr soap::RemotableClass PaginacaoOfCanhotoAvulso6G1AQy_Sx{kNFeUnit, "PaginacaoOfCanhotoAvulso6G1AQy_Sx",
                                                                 kPaginacaoOfCanhotoAvulso6G1AQy_SxElements};
constexpr soap::RemotableClass PaginacaoOfCarregamentoYCIsJlsP{kCargasUnit, "PaginacaoOfCarregamentoYCIsJlsP",
                                                               kPaginacaoOfCarregamentoYCIsJlsPElements};
constexpr soap::RemotableClass PaginacaoOfDadosNotaFiscalgj5B5PAD{kNFeUnit, "PaginacaoOfDadosNotaFiscalgj5B5PAD",
                                                                  kPaginacaoOfDadosNotaFiscalgj5B5PADElements};
// Five classes in this list carry kMDFeUnit, and the same five have the mask kMDFe alone in
// kTypes.
constexpr soap::RemotableClass PaginacaoOfMDFeUBGeyIFJ{kMDFeUnit, "PaginacaoOfMDFeUBGeyIFJ",
                                                       kPaginacaoOfMDFeUBGeyIFJElements};
constexpr soap::RemotableClass PaginacaoOfModeloVeicularYCIsJlsP{kCargasUnit, "PaginacaoOfModeloVeicularYCIsJlsP",
                                                                 kPaginacaoOfModeloVeicularYCIsJlsPElements};
constexpr soap::RemotableClass PaginacaoOfNotaFiscal6G1AQy_Sx{kNFeUnit, "PaginacaoOfNotaFiscal6G1AQy_Sx",
                                                              kPaginacaoOfNotaFiscal6G1AQy_SxElements};
// The unit is a single value although kTypes gives this page the mask kCargas | kNFe. The types
// here that are shared between services are all under kCargasUnit, so the unit cannot be used to
// find out which services know a type.
constexpr soap::RemotableClass PaginacaoOfProtocolosVQbIXuKl{kCargasUnit, "PaginacaoOfProtocolosVQbIXuKl",
                                                             kPaginacaoOfProtocolosVQbIXuKlElements};
constexpr soap::RemotableClass PaginacaoOfProtocolosoGuvdyq5{kCargasUnit, "PaginacaoOfProtocolosoGuvdyq5",
                                                             kPaginacaoOfProtocolosoGuvdyq5Elements};
constexpr soap::RemotableClass PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H{
    kCargasUnit, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HElements};
constexpr soap::RemotableClass PaginacaoOfTipoCargaEmbarcadorYCIsJlsP{
    kCargasUnit, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPElements};
constexpr soap::RemotableClass PaginacaoOfTipoOperacaoYCIsJlsP{kCargasUnit, "PaginacaoOfTipoOperacaoYCIsJlsP",
                                                               kPaginacaoOfTipoOperacaoYCIsJlsPElements};
constexpr soap::RemotableClass PaginacaoOfTitulopIzbOyUQ{kCTeUnit, "PaginacaoOfTitulopIzbOyUQ",
                                                         kPaginacaoOfTitulopIzbOyUQElements};
constexpr soap::RemotableClass PaginacaoOfValePedagioVQbIXuKl{kCargasUnit, "PaginacaoOfValePedagioVQbIXuKl",
                                                              kPaginacaoOfValePedagioVQbIXuKlElements};
// Another shared page: it is under kCargasUnit, but its mask also includes kCTe.
constexpr soap::RemotableClass PaginacaoOfint{kCargasUnit, "PaginacaoOfint", kPaginacaoOfintElements};

// A constexpr object at namespace scope is local to its file unless an earlier declaration makes
// it extern. Other files can therefore use these wrappers only through a matching extern
// declaration that is seen before this definition, so a new wrapper needs one as well.
constexpr soap::RemotableClass RetornoOfAgrupamentoCargaYCIsJlsP{kCargasUnit, "RetornoOfAgrupamentoCargaYCIsJlsP",
                                                                 kRetornoOfAgrupamentoCargaYCIsJlsPElements};
constexpr soap::RemotableClass RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl{
    kCargasUnit, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl",
    kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfArrayOfCargaCancelamentog6I2ue_Sm{
    kCargasUnit, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kRetornoOfArrayOfCargaCancelamentog6I2ue_SmElements};
constexpr soap::RemotableClass RetornoOfArrayOfCargaIntegracaoVQbIXuKl{
    kCargasUnit, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kRetornoOfArrayOfCargaIntegracaoVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfArrayOfCargaSituacaoVQbIXuKl{
    kCargasUnit, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", kRetornoOfArrayOfCargaSituacaoVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfArrayOfCargaVQbIXuKl{kCargasUnit, "RetornoOfArrayOfCargaVQbIXuKl",
                                                             kRetornoOfArrayOfCargaVQbIXuKlElements};
// DadosAverbacao and SituacaoCTe are the two array replies under kCTeUnit; the other ten are under
// kCargasUnit.
constexpr soap::RemotableClass RetornoOfArrayOfDadosAverbacao_S2VakUsz{
    kCTeUnit, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", kRetornoOfArrayOfDadosAverbacao_S2VakUszElements};
constexpr soap::RemotableClass RetornoOfArrayOfDocumentacaooGuvdyq5{kCargasUnit, "RetornoOfArrayOfDocumentacaooGuvdyq5",
                                                                    kRetornoOfArrayOfDocumentacaooGuvdyq5Elements};
constexpr soap::RemotableClass RetornoOfArrayOfEDINotfisYCIsJlsP{kCargasUnit, "RetornoOfArrayOfEDINotfisYCIsJlsP",
                                                                 kRetornoOfArrayOfEDINotfisYCIsJlsPElements};
constexpr soap::RemotableClass RetornoOfArrayOfProtocolosVQbIXuKl{kCargasUnit, "RetornoOfArrayOfProtocolosVQbIXuKl",
                                                                  kRetornoOfArrayOfProtocolosVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfArrayOfRateioFreteProdutoknUzgH84{
    kCargasUnit, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", kRetornoOfArrayOfRateioFreteProdutoknUzgH84Elements};
constexpr soap::RemotableClass RetornoOfArrayOfSituacaoCTepIzbOyUQ{kCTeUnit, "RetornoOfArrayOfSituacaoCTepIzbOyUQ",
                                                                   kRetornoOfArrayOfSituacaoCTepIzbOyUQElements};
constexpr soap::RemotableClass RetornoOfArrayOfstringuHEDJ7Dj{kCargasUnit, "RetornoOfArrayOfstringuHEDJ7Dj",
                                                              kRetornoOfArrayOfstringuHEDJ7DjElements};
// The two CTe replies are registered in the same namespace, so without their suffixes both would
// be called RetornoOfCTe and collide. The same holds for the two Carga replies below.
constexpr soap::RemotableClass RetornoOfCTe_S2VakUsz{kCTeUnit, "RetornoOfCTe_S2VakUsz", kRetornoOfCTe_S2VakUszElements};
constexpr soap::RemotableClass RetornoOfCTepIzbOyUQ{kCTeUnit, "RetornoOfCTepIzbOyUQ", kRetornoOfCTepIzbOyUQElements};
constexpr soap::RemotableClass RetornoOfCanhotoNotaFiscal6G1AQy_Sx{kNFeUnit, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx",
                                                                   kRetornoOfCanhotoNotaFiscal6G1AQy_SxElements};
constexpr soap::RemotableClass RetornoOfCargaCancelamentoVQbIXuKl{kCargasUnit, "RetornoOfCargaCancelamentoVQbIXuKl",
                                                                  kRetornoOfCargaCancelamentoVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfCargaVQbIXuKl{kCargasUnit, "RetornoOfCargaVQbIXuKl",
                                                      kRetornoOfCargaVQbIXuKlElements};
constexpr soap::RemotableClass RetornoOfCargapqvO6z3K{kCargasUnit, "RetornoOfCargapqvO6z3K",
                                                      kRetornoOfCargapqvO6z3KElements};
constexpr soap::RemotableClass RetornoOfCarregamentoPreCargaYCIsJlsP{
    kCargasUnit, "RetornoOfCarregamentoPreCargaYCIsJlsP", kRetornoOfCarregamentoPreCargaYCIsJlsPElements};
constexpr soap::RemotableClass RetornoOfDocumentosCTepIzbOyUQ{kCTeUnit, "RetornoOfDocumentosCTepIzbOyUQ",
                                                              kRetornoOfDocumentosCTepIzbOyUQElements};
constexpr soap::RemotableClass RetornoOfFaturasCTepIzbOyUQ{kCTeUnit, "RetornoOfFaturasCTepIzbOyUQ",
                                                           kRetornoOfFaturasCTepIzbOyUQElements};
constexpr soap::RemotableClass RetornoOfMDFeUBGeyIFJ{kMDFeUnit, "RetornoOfMDFeUBGeyIFJ",
                                                     kRetornoOfMDFeUBGeyIFJElements};
// From here to RetornoOfPaginacaoOfint51p1vPsU there is one wrapper for each of the nineteen pages
// above, in the same order and under the same unit as its page. A new page used as a reply needs
// its wrapper too, with both parts kept in step.
constexpr soap::RemotableClass RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU{
    kCTeUnit, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
    kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU{
    kCTeUnit, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU",
    kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU{
    kCTeUnit, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU{
    kCTeUnit, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU{
    kNFeUnit, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU{
    kNFeUnit, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU",
    kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU",
    kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU{
    kNFeUnit, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU",
    kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU{
    kMDFeUnit, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU",
    kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU{
    kNFeUnit, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
    kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
    kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU",
    kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU",
    kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU",
    kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
    kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU{
    kCTeUnit, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU{
    kCargasUnit, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU",
    kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfPaginacaoOfint51p1vPsU{kCargasUnit, "RetornoOfPaginacaoOfint51p1vPsU",
                                                               kRetornoOfPaginacaoOfint51p1vPsUElements};
constexpr soap::RemotableClass RetornoOfProtocoloMDFeManualUBGeyIFJ{kMDFeUnit, "RetornoOfProtocoloMDFeManualUBGeyIFJ",
                                                                    kRetornoOfProtocoloMDFeManualUBGeyIFJElements};
constexpr soap::RemotableClass RetornoOfProtocolosVQbIXuKl{kCargasUnit, "RetornoOfProtocolosVQbIXuKl",
                                                           kRetornoOfProtocolosVQbIXuKlElements};
// The payload's own name starts with Retorno, so the repetition in
// RetornoOfRetornoSolicitacaoCancelamento is intended and part of the contract name.
constexpr soap::RemotableClass RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX{
    kCargasUnit, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
    kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXElements};
constexpr soap::RemotableClass RetornoOfStatusMDFeCgwIm_SdB{kMDFeUnit, "RetornoOfStatusMDFeCgwIm_SdB",
                                                            kRetornoOfStatusMDFeCgwIm_SdBElements};
// The three wrappers of simple values have no suffix. They share kCargasUnit, but their masks
// differ: boolean and string have kAll, while int has kCargas | kNFe.
constexpr soap::RemotableClass RetornoOfboolean{kCargasUnit, "RetornoOfboolean", kRetornoOfbooleanElements};
constexpr soap::RemotableClass RetornoOfint{kCargasUnit, "RetornoOfint", kRetornoOfintElements};
constexpr soap::RemotableClass RetornoOfstring{kCargasUnit, "RetornoOfstring", kRetornoOfstringElements};

namespace {
// Lists all sixty-eight classes defined above, nineteen pages and forty-nine replies. One that is
// left out still compiles but is missing from the group. A page and its wrapper carry the same
// mask, because a service that knows the wrapper also needs the page inside it; widen both
// together. Masks do not follow from the payload alone: PaginacaoOfint has kCargas | kCTe, while
// RetornoOfint has kCargas | kNFe.
constexpr DataModelType kTypes[] = {
    {&PaginacaoOfCTeAverbacaopIzbOyUQ, ns::DUDWebService, kCTe},
    {&PaginacaoOfCTeComplementarpIzbOyUQ, ns::DUDWebService, kCTe},
    {&PaginacaoOfCTeFaturapIzbOyUQ, ns::DUDWebService, kCTe},
    {&PaginacaoOfCTepIzbOyUQ, ns::DUDWebService, kCTe},
    {&PaginacaoOfCanhoto6G1AQy_Sx, ns::DUDWebService, kNFe},
    {&PaginacaoOfCanhotoAvulso6G1AQy_Sx, ns::DUDWebService, kNFe},
    {&PaginacaoOfCarregamentoYCIsJlsP, ns::DUDWebService, kCargas},
    {&PaginacaoOfDadosNotaFiscalgj5B5PAD, ns::DUDWebService, kNFe},
    {&PaginacaoOfMDFeUBGeyIFJ, ns::DUDWebService, kMDFe},
    {&PaginacaoOfModeloVeicularYCIsJlsP, ns::DUDWebService, kCargas},
    {&PaginacaoOfNotaFiscal6G1AQy_Sx, ns::DUDWebService, kNFe},
    {&PaginacaoOfProtocolosVQbIXuKl, ns::DUDWebService, kCargas | kNFe},
    {&PaginacaoOfProtocolosoGuvdyq5, ns::DUDWebService, kCargas},
    {&PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, ns::DUDWebService, kCargas},
    {&PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, ns::DUDWebService, kCargas},
    {&PaginacaoOfTipoOperacaoYCIsJlsP, ns::DUDWebService, kCargas},
    {&PaginacaoOfTitulopIzbOyUQ, ns::DUDWebService, kCTe},
    {&PaginacaoOfValePedagioVQbIXuKl, ns::DUDWebService, kCargas},
    {&PaginacaoOfint, ns::DUDWebService, kCargas | kCTe},
    {&RetornoOfAgrupamentoCargaYCIsJlsP, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfCargaIntegracaoVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfCargaSituacaoVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfCargaVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfDadosAverbacao_S2VakUsz, ns::DUDWebService, kCTe},
    {&RetornoOfArrayOfDocumentacaooGuvdyq5, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfEDINotfisYCIsJlsP, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfProtocolosVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfRateioFreteProdutoknUzgH84, ns::DUDWebService, kCargas},
    {&RetornoOfArrayOfSituacaoCTepIzbOyUQ, ns::DUDWebService, kCTe},
    {&RetornoOfArrayOfstringuHEDJ7Dj, ns::DUDWebService, kCargas},
    {&RetornoOfCTe_S2VakUsz, ns::DUDWebService, kCTe},
    {&RetornoOfCTepIzbOyUQ, ns::DUDWebService, kCTe},
    {&RetornoOfCanhotoNotaFiscal6G1AQy_Sx, ns::DUDWebService, kNFe},
    {&RetornoOfCargaCancelamentoVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfCargaVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfCargapqvO6z3K, ns::DUDWebService, kCargas},
    {&RetornoOfCarregamentoPreCargaYCIsJlsP, ns::DUDWebService, kCargas},
    {&RetornoOfDocumentosCTepIzbOyUQ, ns::DUDWebService, kCTe},
    {&RetornoOfFaturasCTepIzbOyUQ, ns::DUDWebService, kCTe},
    {&RetornoOfMDFeUBGeyIFJ, ns::DUDWebService, kMDFe},
    {&RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, ns::DUDWebService, kCTe},
    {&RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, ns::DUDWebService, kCTe},
    {&RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, ns::DUDWebService, kCTe},
    {&RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, ns::DUDWebService, kCTe},
    {&RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, ns::DUDWebService, kNFe},
    {&RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, ns::DUDWebService, kNFe},
    {&RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, ns::DUDWebService, kNFe},
    {&RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, ns::DUDWebService, kMDFe},
    {&RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, ns::DUDWebService, kNFe},
    {&RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, ns::DUDWebService, kCargas | kNFe},
    {&RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, ns::DUDWebService, kCTe},
    {&RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, ns::DUDWebService, kCargas},
    {&RetornoOfPaginacaoOfint51p1vPsU, ns::DUDWebService, kCargas | kCTe},
    {&RetornoOfProtocoloMDFeManualUBGeyIFJ, ns::DUDWebService, kMDFe},
    {&RetornoOfProtocolosVQbIXuKl, ns::DUDWebService, kCargas},
    {&RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, ns::DUDWebService, kCargas | kNFe},
    {&RetornoOfStatusMDFeCgwIm_SdB, ns::DUDWebService, kMDFe},
    {&RetornoOfboolean, ns::DUDWebService, kAll},
    {&RetornoOfint, ns::DUDWebService, kCargas | kNFe},
    {&RetornoOfstring, ns::DUDWebService, kAll},
};
} // namespace

constexpr TypeGroup kResultWrapperTypes{"result wrappers", kTypes};

} // namespace tms
