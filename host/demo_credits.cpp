// The demo credits: two collection accounts of the first company sharing one number and one of the
// second, a customer network, titles (one reaching a sales order, one not approved), a pre-dated cheque, the
// first company's chart of accounts and receipt parameters, and credits pending, identified, reversed,
// partly identified by a cheque, by a devolution and by titles.
#include "host/demo_credits.h"

#include "host/demo_rows.h"

namespace host {

namespace {

// Holds a self-contained set of receivables data as table-and-values pairs, which FillDemoCredits
// hands as one array to InsertDemoRows. Each constant below pairs a table with its column list,
// and the rows in kDemoCredits supply values for those columns by position. The rows are tied
// together by literal keys: a bank movement backs a credit, and link rows tie the credit to the
// receipts, cheque movement or devolution that explain it. Those keys repeat across rows and in
// the header's constants, so a renumbering has to be carried through by hand.
constexpr const char* kIndice = "VALMO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA)";
constexpr const char* kEspecieTitulo = "VALMO_FIN.ESPECIE_TITULO (CODIGO_ESPECIE, DESCRICAO)";
constexpr const char* kEmpenho = "VALMO_FIN.EMPENHO (CODIGO_EMPENHO, DESCRICAO)";
// RECEBER is 1 for types 1 and 2, the two that the demo credits and receipts use, and 0 for type
// 3, which gives a case to be filtered out.
constexpr const char* kTipoBaixa = "VALMO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)";
// TIPO carries the direction of a movement, because the amounts themselves are unsigned: the
// devolution 80006 is stored as 300, and its kind DEV, a 'D', makes it a debit.
constexpr const char* kEspecieMovimento = "VALMO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO)";
// The three flags are set one at a time, on histories 11, 12 and 13, so each can be tested alone.
// A movement repeats its history's kind: 80002 has history 11 and kind TED, as the history does.
constexpr const char* kHistoricoBancario =
    "VALMO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
    "GERA_CREDITO_INDEFINIDO, TRANSFERENCIA_AUTOMATICA, TRANSFERENCIA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)";
constexpr const char* kAgencia = "VALMO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)";
// Bank and agency codes repeat those of the agency row named by SEQUENCIAL_AGENCIA, so change both
// together. Accounts 31 and 32 share the number '12345-6' and differ by bank, so a lookup by
// number alone is ambiguous; account 34 is the inactive case. NUMERO_CONTA already includes the
// digit that DIGITO_CONTA holds.
constexpr const char* kContaCorrente =
    "VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, "
    "NUMERO_CONTA, DIGITO_CONTA, DESCRICAO, SEQUENCIAL_AGENCIA, NOME, ATIVA, CODIGO_INDICE)";
// CGC_MATRIZ groups a network, and the head office 301 carries its own CGC there, so one equality
// finds both 301 and 302. Customer 303 has NULL, which an SQL equality never matches.
constexpr const char* kCliente = "VALMO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CGC_MATRIZ, ENDERECO, "
                                 "BAIRRO, CEP, CIDADE, UF, CODIGO_REPRESENTANTE, NOME_FANTASIA)";
// The optional columns vary by title: 6002 has a discount with a date two days before its due
// date, 6003 an abatement of 10, and 6001 neither. SITUACAO_APROVACAO is NULL for the first
// company's titles, 'A' for 6004 and 'P' for 6005.
constexpr const char* kTituloReceber =
    "VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
    "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_ESPECIE, CODIGO_CEDENTE, SITUACAO_APROVACAO, CODIGO_INDICE, "
    "CODIGO_BANCO, DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPRESA_LOCAL, DESCONTO, DATA_DESCONTO, ABATIMENTO)";
// Cheque 8001 belongs to customer 303, the customer credit 4 names. It falls due on 20/12/2026,
// while its movement 8101 is dated 15/12/2026. Both due-date columns hold the same day.
constexpr const char* kChequePre =
    "VALMO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_ESPECIE, NUMERO_CHEQUE, "
    "DATA_VENCIMENTO, VALOR, VENCIMENTO, CODIGO_EMPRESA_LOCAL)";
// CODIGO_EMPRESA repeats the company of the movement's account: 80007 is on account 33, so both
// say 2.
constexpr const char* kMovimentoBancario =
    "VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
    "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, ORIGEM, CODIGO_EMPRESA)";
// The reversal columns are filled for credit 3 alone, and DATA_IDENTIFICACAO for credit 2 alone;
// the partly identified credits 4, 5 and 6 keep it NULL. Credit and movement numbers run in step
// up to 5, but credit 6 uses movement 80007, since 80006 is the devolution's.
constexpr const char* kCreditoIndefinido =
    "VALMO_FIN.CREDITO_INDEFINIDO (ID_CREDITO_INDEFINIDO, SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, VALOR, "
    "ORIGEM, TIPO, TIPO_CRIACAO, CODIGO_CLIENTE, DATA_IDENTIFICACAO, USUARIO_ESTORNO, DATA_ESTORNO)";
// The net value is gross plus both additions minus both discounts. Receipt 7001 gives 830 + 20 +
// 3.5 - 8 - 0 = 845.5, the whole of credit 2, and 7011 gives 60 + 3.5 + 0 - 1 - 0 = 62.5. Keep the
// sum true when editing any of the amounts.
constexpr const char* kRecebimentoTitulo =
    "VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_MOVIMENTO_BANCARIO, "
    "DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO, USUARIO, DATA_CRIACAO, "
    "CODIGO_TIPO_BAIXA, CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, MOEDA_RECEBIMENTO, "
    "VALOR_COTACAO)";
// A credit may have several of these links: credit 6, of 99.9, has receipts 7011 and 7012, whose
// net values 62.5 + 20 = 82.5 leave 17.4 unexplained. Each linked receipt names the same bank
// movement as its credit.
constexpr const char* kCreditoIdentificado =
    "VALMO_FIN.CREDITO_IDENTIFICADO (ID_CREDITO_IDENTIFICADO, ID_CREDITO_INDEFINIDO, ID_RECEBIMENTO_TITULO)";
// The amounts follow the same sum as a title's receipt, here 2000 with no additions or discounts.
// The row names movement 80004, the one behind credit 4.
constexpr const char* kMovimentoChequePre =
    "VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_MOVIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, "
    "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO, "
    "USUARIO, DATA_CRIACAO)";
// The link goes to the cheque's movement 8101, not to the cheque 8001. It explains 2000 of credit
// 4's 3000, leaving 1000.
constexpr const char* kCreditoIdentificadoCheque =
    "VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE (ID_CREDITO_IDENTIFICADO_CHEQUE, ID_CREDITO_INDEFINIDO, "
    "SEQUENCIAL_MOVIMENTO_CHEQUE)";
// Unlike the other links, this one points to a separate bank movement: credit 5 came in by 80005
// with 780, and 80006 returned 300 from the same account, leaving 480.
constexpr const char* kCreditoIdentificadoDevolucao =
    "VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO (ID_CREDITO_IDENTIFICADO_DEV, ID_CREDITO_INDEFINIDO, "
    "SEQUENCIAL_MOVIMENTO_BANCARIO)";
// CONTA_SUPERIOR holds the parent's CODIGO_CONTA_CONTABIL, not its CONTA: accounts 3101 and 3102
// point to 500, the key of group 31.
constexpr const char* kContaContabil =
    "VALMO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, CONTA_SUPERIOR, ATIVA)";
// The owning company comes first and its branch second, so the row "2, 1" makes company 1 the
// branch. Swapping them would turn the relation round.
constexpr const char* kFilial = "VALMO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)";
// After the company come four accounts, eight flags that route each charge or reduction to a slot,
// and eight permissions. Fine and interest are both 1 for addition 1 and 0 for addition 2.
// Addition 2 has account 504, which belongs to company 2 and relies on the branch row.
constexpr const char* kParametros =
    "VALMO_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_ACRESCIMO2, REC_DESCONTO1, REC_DESCONTO2, "
    "REC_ACRESCIMO1_MULTA, REC_ACRESCIMO1_MORA, REC_ACRESCIMO2_MULTA, REC_ACRESCIMO2_MORA, "
    "REC_DESCONTO1_DESCONTO_ATE, REC_DESCONTO1_ABATIMENTO, REC_DESCONTO2_DESCONTO_ATE, REC_DESCONTO2_ABATIMENTO, "
    "REC_ACRESCIMO1_PERMITE_CONTA, REC_ACRESCIMO2_PERMITE_CONTA, REC_ACRESCIMO1_PERMITE_VALOR, "
    "REC_ACRESCIMO2_PERMITE_VALOR, REC_DESCONTO1_PERMITE_CONTA, REC_DESCONTO2_PERMITE_CONTA, "
    "REC_DESCONTO1_PERMITE_VALOR, REC_DESCONTO2_PERMITE_VALOR)";
// Starts the path from a title to its sales order: title 6004 to order 9101, container 9201,
// invoice 9301 and sales order 9401. Title 6005 has no such row, which gives the case where the
// path finds nothing.
constexpr const char* kRelacionamentoTitulo =
    "VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO)";
// Joins the path by SEQUENCIAL_PEDIDO on one side and ID_CONTAINER on the other; its own key 9151
// is not used by the other rows.
constexpr const char* kContainerProduto = "VALMO_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                                          "SEQUENCIAL_PEDIDO)";
constexpr const char* kContainer = "VALMO_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE)";
constexpr const char* kInvoice = "VALMO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA)";
// The end of the path, where title 6004 obtains the two references 'FRG-2026/118' and 'PO-55120'.
constexpr const char* kOrdemVenda =
    "VALMO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE)";

// Lookup rows, accounts and customers stand before the titles and movements that quote them, and
// credits and receipts before their links; keep new rows in that order. The sales path is the
// exception, listed from the title outwards, so its rows name keys that come later. Dates spell
// out their format in TO_DATE, so they don't depend on the session's date format.
const DemoRow kDemoCredits[] = {
    {kIndice, "1, 'REAL', 'R$'"},
    {kIndice, "2, 'DOLAR COMERCIAL', 'US$'"},
    {kEspecieTitulo, "'DM', 'DUPLICATA MERCANTIL'"},
    {kEspecieTitulo, "'CHP', 'CHEQUE PRE-DATADO'"},
    {kEmpenho, "7, 'DEVOLUCOES A CLIENTES'"},
    {kTipoBaixa, "1, 'BAIXA NORMAL', 'B', 1"},
    {kTipoBaixa, "2, 'DEPOSITO EM CONTA', 'B', 1"},
    {kTipoBaixa, "3, 'COMPENSACAO DE PAGAMENTO', 'B', 0"},
    // Movement kinds: C credit, D debit.
    {kEspecieMovimento, "'DEP', 'DEPOSITO', 'C'"},
    {kEspecieMovimento, "'TED', 'TRANSFERENCIA ELETRONICA', 'C'"},
    {kEspecieMovimento, "'CHQ', 'CHEQUE EMITIDO', 'D'"},
    {kEspecieMovimento, "'DEV', 'DEVOLUCAO DE CREDITO', 'D'"},
    {kHistoricoBancario, "10, 'DEPOSITO NAO IDENTIFICADO', 'DEP', 0, 0, 0, NULL, 40"},
    {kHistoricoBancario, "11, 'CREDITO DO EXTRATO', 'TED', 1, 0, 0, NULL, NULL"},
    {kHistoricoBancario, "12, 'TRANSFERENCIA ENTRE CONTAS', 'TED', 0, 1, 0, NULL, NULL"},
    {kHistoricoBancario, "13, 'TRANSFERENCIA PROGRAMADA', 'DEP', 0, 0, 1, NULL, NULL"},
    {kHistoricoBancario, "20, 'TARIFA BANCARIA', 'CHQ', 0, 0, 0, NULL, NULL"},
    {kHistoricoBancario, "21, 'DEVOLUCAO DE CREDITO INDEVIDO', 'DEV', 0, 0, 0, 7, 40"},
    {kAgencia, "301, 1, '3064', 'PASSO FUNDO CENTRO'"},
    {kAgencia, "302, 341, '0745', 'PASSO FUNDO'"},
    {kAgencia, "303, 104, '0432', 'CARAZINHO'"},
    {kContaCorrente, "31, 1, 1, '3064', '12345-6', '6', 'BB - COBRANCA', 301, 'BB COBRANCA', 'S', 1"},
    {kContaCorrente, "32, 1, 341, '0745', '12345-6', '6', 'ITAU - COBRANCA', 302, 'ITAU COBRANCA', 'S', 1"},
    {kContaCorrente, "33, 2, 104, '0432', '77001-2', '2', 'CAIXA - COBRANCA', 303, 'CAIXA COBRANCA', 'S', 1"},
    {kContaCorrente, "34, 1, 1, '3064', '99999-0', '0', 'BB - ENCERRADA', 301, 'BB ENCERRADA', 'N', 1"},
    // A network: the head office and its branch share CGC_MATRIZ; the cooperative stands alone.
    {kCliente, "301, 'AGROPECUARIA BOA VISTA LTDA', '11444777000161', '11444777000161', 'RUA DAS PALMEIRAS, 150', "
               "'CENTRO', '85851-000', 'FOZ DO IGUACU', 'PR', 7, 'BOA VISTA'"},
    {kCliente, "302, 'AGROPECUARIA BOA VISTA LTDA - FILIAL', '11444777000242', '11444777000161', "
               "'AV. JUSCELINO KUBITSCHEK, 870', 'CENTRO', '85851-210', 'FOZ DO IGUACU', 'PR', 7, 'BOA VISTA FILIAL'"},
    {kCliente, "303, 'COOPERATIVA MISTA SAO JOAO', '45723174000110', NULL, 'AV. BRASIL, 2000', 'JARDIM AMERICA', "
               "'87015-000', 'MARINGA', 'PR', 9, 'COOP SAO JOAO'"},
    {kTituloReceber, "6001, 1, 301, '004512-1', TO_DATE('14/11/2026', 'DD/MM/YYYY'), TO_DATE('14/12/2026', "
                     "'DD/MM/YYYY'), 845.5, 'DM', NULL, NULL, 1, 1, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 1, NULL, "
                     "NULL, NULL"},
    {kTituloReceber, "6002, 1, 302, '004513-1', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', "
                     "'DD/MM/YYYY'), 1200, 'DM', NULL, NULL, 1, 1, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1, 2, "
                     "TO_DATE('18/12/2026', 'DD/MM/YYYY'), NULL"},
    {kTituloReceber, "6003, 1, 303, '004514-1', TO_DATE('25/11/2026', 'DD/MM/YYYY'), TO_DATE('25/12/2026', "
                     "'DD/MM/YYYY'), 1500, 'DM', NULL, NULL, 1, 1, TO_DATE('25/12/2026', 'DD/MM/YYYY'), 1, NULL, "
                     "NULL, 10"},
    // Titles of the second company: one approved with a cedente, one still awaiting approval.
    {kTituloReceber, "6004, 2, 302, '004520-1', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('15/12/2026', "
                     "'DD/MM/YYYY'), 100, 'DM', 303, 'A', 1, 104, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2, NULL, NULL, NULL"},
    {kTituloReceber, "6005, 2, 302, '004521-1', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('15/12/2026', "
                     "'DD/MM/YYYY'), 50, 'DM', NULL, 'P', 1, 104, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2, NULL, NULL, NULL"},
    // The approved title was billed for the products of order 9101, shipped in a container of invoice 9301
    // of sales order 9401.
    {kRelacionamentoTitulo, "6004, 9101"},
    {kContainerProduto, "9151, 9201, 9101"},
    {kContainer, "9201, 9301"},
    {kInvoice, "9301, 9401"},
    {kOrdemVenda, "9401, 'FRG-2026/118', 'PO-55120'"},
    // The first company's chart: a group with two accounts under it (one no longer in use) and a discount
    // account; the first company is a branch of the second and uses its fee account too.
    {kContaContabil, "500, 1, 31, 'RECEITAS FINANCEIRAS', NULL, 1"},
    {kContaContabil, "501, 1, 3101, 'JUROS RECEBIDOS', 500, 1"},
    {kContaContabil, "502, 1, 4102, 'DESCONTOS CONCEDIDOS', NULL, 1"},
    {kContaContabil, "503, 1, 3102, 'MULTAS RECEBIDAS', 500, 0"},
    {kContaContabil, "504, 2, 4103, 'TARIFAS RECUPERADAS', NULL, 1"},
    {kFilial, "2, 1"},
    // The first company's receipts: fine and interest into addition 1, the early-payment discount into
    // discount 1, the abatement into discount 2; every account and value may be typed.
    {kParametros, "1, 501, 504, 502, 502, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1"},
    {kChequePre, "8001, 1, 303, 'CHP', '000457', TO_DATE('20/12/2026', 'DD/MM/YYYY'), 2000, "
                 "TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1"},
    // The credits' bank movements, then the devolution's own.
    {kMovimentoBancario, "80001, 31, 'DEP', '100201', 1500, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 10, 'M', 1"},
    {kMovimentoBancario, "80002, 31, 'TED', '558812', 845.5, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 11, 'B', 1"},
    {kMovimentoBancario, "80003, 32, 'DEP', '100202', 200, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 10, 'M', 1"},
    {kMovimentoBancario, "80004, 32, 'TED', '558813', 3000, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 11, 'B', 1"},
    {kMovimentoBancario, "80005, 31, 'DEP', '100198', 780, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 10, 'M', 1"},
    {kMovimentoBancario, "80006, 31, 'DEV', 'DV100198', 300, TO_DATE('11/12/2026', 'DD/MM/YYYY'), 21, 'B', 1"},
    {kMovimentoBancario, "80007, 33, 'DEP', '200001', 99.9, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 10, 'M', 2"},
    {kCreditoIndefinido, "1, 80001, 2, 1500, 'M', 'I', 'I', NULL, NULL, NULL, NULL"},
    {kCreditoIndefinido, "2, 80002, 1, 845.5, 'R', 'I', 'I', 301, TO_DATE('14/12/2026', 'DD/MM/YYYY'), NULL, NULL"},
    {kCreditoIndefinido, "3, 80003, 2, 200, 'M', 'I', 'I', NULL, NULL, 'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY')"},
    {kCreditoIndefinido, "4, 80004, 1, 3000, 'R', 'A', 'A', 303, NULL, NULL, NULL"},
    {kCreditoIndefinido, "5, 80005, 2, 780, 'M', 'I', 'I', NULL, NULL, NULL, NULL"},
    {kCreditoIndefinido, "6, 80007, 2, 99.9, 'M', 'I', 'I', NULL, NULL, NULL, NULL"},
    // What explains them: a receipt of the title 6001, a movement of the cheque 8001, a devolution.
    {kRecebimentoTitulo, "7001, 6001, 80002, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 830, 20, 3.5, 8, 0, 845.5, "
                         "'VALMO', TO_DATE('14/12/2026', 'DD/MM/YYYY'), 1, NULL, NULL, NULL, NULL, 1, 1"},
    {kCreditoIdentificado, "1, 2, 7001"},
    // Credit 6 in part by receipts of both second-company titles.
    {kRecebimentoTitulo, "7011, 6004, 80007, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 60, 3.5, 0, 1, 0, 62.5, "
                         "'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2, 501, NULL, 502, NULL, 1, 1"},
    {kCreditoIdentificado, "11, 6, 7011"},
    {kRecebimentoTitulo, "7012, 6005, 80007, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 20, 0, 0, 0, 0, 20, "
                         "'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2, NULL, NULL, NULL, NULL, 1, 1"},
    {kCreditoIdentificado, "12, 6, 7012"},
    {kMovimentoChequePre, "8101, 8001, 80004, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2000, 0, 0, 0, 0, 2000, "
                          "'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY')"},
    {kCreditoIdentificadoCheque, "1, 4, 8101"},
    {kCreditoIdentificadoDevolucao, "1, 5, 80006"},
};

} // namespace

// Passes the whole array in its written order. The keys are fixed literals, so a second call on
// the same database would present the same keys again.
void FillDemoCredits(db::TDatabase& database) { InsertDemoRows(database, kDemoCredits); }

} // namespace host
