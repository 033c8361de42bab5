// The result and paging wrappers of the four transport-management services.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

namespace tms {

// Declares the type descriptors for two layers of generic wrapper: PaginacaoOf names for pages and
// RetornoOf names for results, where the result's payload may itself be a page. Nothing is built
// here. Each extern refers to one shared descriptor, so code that stores or compares descriptor
// addresses sees the same object in every translation unit. The closing TypeGroup presents the
// wrappers as one unit. Names run in character-code order, capitals before lower case, which is
// why CTe entries precede Canhoto.
extern const soap::RemotableClass PaginacaoOfCTeAverbacaopIzbOyUQ;
extern const soap::RemotableClass PaginacaoOfCTeComplementarpIzbOyUQ;
extern const soap::RemotableClass PaginacaoOfCTeFaturapIzbOyUQ;
// The tail after the element name is part of the identifier and follows it without a separator:
// this is CTe plus pIzbOyUQ. The character-code order therefore puts it after CTeAverbacao,
// CTeComplementar and CTeFatura, because lower-case p sorts after capitals.
extern const soap::RemotableClass PaginacaoOfCTepIzbOyUQ;
extern const soap::RemotableClass PaginacaoOfCanhoto6G1AQy_Sx;
extern const soap::RemotableClass PaginacaoOfCanhotoAvulso6G1AQy_Sx;
extern const soap::RemotableClass PaginacaoOfCarregamentoYCIsJlsP;
extern const soap::RemotableClass PaginacaoOfDadosNotaFiscalgj5B5PAD;
extern const soap::RemotableClass PaginacaoOfMDFeUBGeyIFJ;
extern const soap::RemotableClass PaginacaoOfModeloVeicularYCIsJlsP;
extern const soap::RemotableClass PaginacaoOfNotaFiscal6G1AQy_Sx;
// Two paging wrappers share the element name Protocolos and differ only in their tails, VQbIXuKl
// and oGuvdyq5. They are separate descriptors, so picking one by its readable part alone can
// select the wrong type and still compile.
extern const soap::RemotableClass PaginacaoOfProtocolosVQbIXuKl;
extern const soap::RemotableClass PaginacaoOfProtocolosoGuvdyq5;
extern const soap::RemotableClass PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
extern const soap::RemotableClass PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
extern const soap::RemotableClass PaginacaoOfTipoOperacaoYCIsJlsP;
extern const soap::RemotableClass PaginacaoOfTitulopIzbOyUQ;
extern const soap::RemotableClass PaginacaoOfValePedagioVQbIXuKl;
// The built-in int takes no tail, unlike the class elements above.
extern const soap::RemotableClass PaginacaoOfint;
extern const soap::RemotableClass RetornoOfAgrupamentoCargaYCIsJlsP;
extern const soap::RemotableClass RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl;
extern const soap::RemotableClass RetornoOfArrayOfCargaCancelamentog6I2ue_Sm;
extern const soap::RemotableClass RetornoOfArrayOfCargaIntegracaoVQbIXuKl;
extern const soap::RemotableClass RetornoOfArrayOfCargaSituacaoVQbIXuKl;
extern const soap::RemotableClass RetornoOfArrayOfCargaVQbIXuKl;
extern const soap::RemotableClass RetornoOfArrayOfDadosAverbacao_S2VakUsz;
extern const soap::RemotableClass RetornoOfArrayOfDocumentacaooGuvdyq5;
extern const soap::RemotableClass RetornoOfArrayOfEDINotfisYCIsJlsP;
extern const soap::RemotableClass RetornoOfArrayOfProtocolosVQbIXuKl;
extern const soap::RemotableClass RetornoOfArrayOfRateioFreteProdutoknUzgH84;
extern const soap::RemotableClass RetornoOfArrayOfSituacaoCTepIzbOyUQ;
extern const soap::RemotableClass RetornoOfArrayOfstringuHEDJ7Dj;
// CTe results come in two forms, told apart by the tail. The pIzbOyUQ form matches the tail of
// PaginacaoOfCTepIzbOyUQ, while _S2VakUsz is shared with the DadosAverbacao array result.
extern const soap::RemotableClass RetornoOfCTe_S2VakUsz;
extern const soap::RemotableClass RetornoOfCTepIzbOyUQ;
extern const soap::RemotableClass RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
extern const soap::RemotableClass RetornoOfCargaCancelamentoVQbIXuKl;
extern const soap::RemotableClass RetornoOfCargaVQbIXuKl;
// Differs from RetornoOfCargaVQbIXuKl only by its tail; the array result for Carga exists with
// VQbIXuKl alone.
extern const soap::RemotableClass RetornoOfCargapqvO6z3K;
extern const soap::RemotableClass RetornoOfCarregamentoPreCargaYCIsJlsP;
extern const soap::RemotableClass RetornoOfDocumentosCTepIzbOyUQ;
extern const soap::RemotableClass RetornoOfFaturasCTepIzbOyUQ;
extern const soap::RemotableClass RetornoOfMDFeUBGeyIFJ;
// From here each of the 19 paging wrappers has a matching result wrapper, in the same order. The
// name is RetornoOf, then the full paging name with its own tail, then 51p1vPsU. For example,
// PaginacaoOfint becomes RetornoOfPaginacaoOfint51p1vPsU. A new paged result therefore needs both
// descriptors, the page and the result around it.
extern const soap::RemotableClass RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU;
extern const soap::RemotableClass RetornoOfPaginacaoOfint51p1vPsU;
extern const soap::RemotableClass RetornoOfProtocoloMDFeManualUBGeyIFJ;
extern const soap::RemotableClass RetornoOfProtocolosVQbIXuKl;
extern const soap::RemotableClass RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
extern const soap::RemotableClass RetornoOfStatusMDFeCgwIm_SdB;
extern const soap::RemotableClass RetornoOfboolean;
extern const soap::RemotableClass RetornoOfint;
extern const soap::RemotableClass RetornoOfstring;
// A group is an object of its own, separate from the descriptors, so declaring another wrapper
// above does not by itself make it a member.
extern const TypeGroup kResultWrapperTypes;

} // namespace tms
