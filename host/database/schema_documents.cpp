// Objects of the printed documents: receivable titles with their notes, agencies and the bank movements
// whose cheques are printed (and whose credits the credit identification reads), and the invoices with
// what their duplicatas print (collection kinds, representatives, orders, point-of-sale sales, rural
// properties, collection instructions).
#include "host/database/schema.h"

namespace host::database {

// Hands CreateSchema the tables behind the printed documents; each entry here is one table with a
// single CREATE TABLE statement. No foreign key is declared, so the links hold by key value alone
// and the database accepts a row whose partner is absent. PAGAMENTO_TITULO, for one, names payable
// titles whose table PaymentObjects creates. Through RELACIONAMENTO_TITULO_RECEBER, of
// CreditObjects, a receivable title reaches its PEDIDO, NOTA_SAIDA or VENDA_PDV, and a sale leads
// on to its PROPRIEDADE_RURAL. An object that exists is left as it is, so a column added to a
// statement here reaches only databases that still lack the table.
const std::vector<SchemaObject>& DocumentObjects() {
    // MOVIMENTO_BANCARIO is also written by the trigger TRG_CREDITO_MOVIMENTO_INS in
    // CreditObjects, which names nine of its columns. A new NOT NULL column without a default has
    // to be added to that trigger too, or saving a manual credit fails with its insert. In
    // PAGAMENTO_TITULO the key is the row's own number, so one bank movement can pay several
    // titles: a cheque for three titles has three rows with the same
    // SEQUENCIAL_MOVIMENTO_BANCARIO. In TITULO_RECEBER, VALOR_DESCONTO is declared like the
    // amounts, NUMBER(15,2), while DESCONTO is NUMBER(7,4), three digits before the point and four
    // after, at most 999.9999.
    static const std::vector<SchemaObject> objects = {
        {"VALMO_FIN.TITULO_RECEBER", {R"(CREATE TABLE VALMO_FIN.TITULO_RECEBER (
               SEQUENCIAL_TITULO_RECEBER  NUMBER(15) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA             NUMBER(5) NOT NULL,
               CODIGO_CLIENTE             NUMBER(10) NOT NULL,
               NUMERO_TITULO              VARCHAR2(20),
               DATA_EMISSAO               DATE,
               DATA_VENCIMENTO            DATE,
               VALOR                      NUMBER(15,2),
               VALOR_DESCONTO             NUMBER(15,2),
               DATA_DESCONTO              DATE,
               NUMERO_TITULO_BANCO        NUMBER(15),
               SITUACAO                   VARCHAR2(1),
               CODIGO_ESPECIE             VARCHAR2(3),
               CODIGO_CEDENTE             NUMBER(10),
               DATA_BAIXA                 DATE,
               SITUACAO_APROVACAO         VARCHAR2(1),
               CODIGO_INDICE              NUMBER(5),
               CODIGO_BANCO               NUMBER(3),
               ABATIMENTO                 NUMBER(15,2),
               DESCONTO                   NUMBER(7,4),
               CODIGO_EMPRESA_LOCAL       NUMBER(5),
               DATA_VENCIMENTO_ORIGINAL   DATE,
               CODIGO_REPRESENTANTE       NUMBER(10),
               ID_ESPECIE_COBRANCA        NUMBER(5),
               SITUACAO_DUPLICATA         VARCHAR2(1)
             ))"}},
        {"VALMO_FIN.TITULO_RECEBER_OBSERVACAO", {R"(CREATE TABLE VALMO_FIN.TITULO_RECEBER_OBSERVACAO (
               ID_TITULO_RECEBER_OBSERVACAO  NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_RECEBER     NUMBER(15) NOT NULL,
               OBSERVACAO1                   VARCHAR2(10),
               OBSERVACAO2                   VARCHAR2(200),
               OBSERVACAO3                   VARCHAR2(20),
               OBSERVACAO4                   NUMBER(15,2)
             ))"}},
        {"VALMO_FIN.AGENCIA", {R"(CREATE TABLE VALMO_FIN.AGENCIA (
               SEQUENCIAL_AGENCIA  NUMBER(10) NOT NULL PRIMARY KEY,
               CODIGO_BANCO        NUMBER(3) NOT NULL,
               CODIGO_AGENCIA      VARCHAR2(5) NOT NULL,
               NOME                VARCHAR2(40)
             ))"}},
        {"VALMO_FIN.MOVIMENTO_BANCARIO", {R"(CREATE TABLE VALMO_FIN.MOVIMENTO_BANCARIO (
               SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_CONTA_CORRENTE      NUMBER(10) NOT NULL,
               CODIGO_ESPECIE_MOVIMENTO       VARCHAR2(3) NOT NULL,
               DOCUMENTO                      VARCHAR2(10) NOT NULL,
               NOMINAL                        VARCHAR2(40),
               VALOR                          NUMBER(12,2) NOT NULL,
               DATA                           DATE,
               IMPRIME_RECIBO                 NUMBER(1),
               CODIGO_HISTORICO               NUMBER(5),
               ORIGEM                         VARCHAR2(1),
               CODIGO_EMPRESA                 NUMBER(5),
               CODIGO_EMPENHO                 NUMBER(10),
               CODIGO_OBJETO_CUSTO            NUMBER(10),
               COMPLEMENTO                    VARCHAR2(60),
               ID_ORDEM_PAGAMENTO_ITEM        NUMBER(15)
             ))"}},
        // The payable titles that a bank movement (a cheque) pays, with the payment's additions and discounts
        // and their accounting accounts.
        {"VALMO_FIN.PAGAMENTO_TITULO", {R"(CREATE TABLE VALMO_FIN.PAGAMENTO_TITULO (
               SEQUENCIAL_PAGAMENTO_TITULO    NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_PAGAR        NUMBER(15) NOT NULL,
               SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(15) NOT NULL,
               VALOR_BRUTO                    NUMBER(15,2),
               ACRESCIMO1                     NUMBER(15,2),
               ACRESCIMO2                     NUMBER(15,2),
               DESCONTO1                      NUMBER(15,2),
               DESCONTO2                      NUMBER(15,2),
               VALOR_LIQUIDO                  NUMBER(15,2),
               CONTA_ACRESCIMO1               NUMBER(10),
               CONTA_ACRESCIMO2               NUMBER(10),
               CONTA_DESCONTO1                NUMBER(10),
               CONTA_DESCONTO2                NUMBER(10)
             ))"}},
        // The cost commitments that a cheque without titles may carry.
        {"VALMO_GER.EMPENHO", {R"(CREATE TABLE VALMO_GER.EMPENHO (
               CODIGO_EMPENHO  NUMBER(10) NOT NULL PRIMARY KEY,
               DESCRICAO       VARCHAR2(60)
             ))"}},
        // How a receivable title is collected (carteira, banco ...).
        {"VALMO_FIN.ESPECIE_COBRANCA", {R"(CREATE TABLE VALMO_FIN.ESPECIE_COBRANCA (
               ID_ESPECIE_COBRANCA  NUMBER(5) NOT NULL PRIMARY KEY,
               DESCRICAO            VARCHAR2(40)
             ))"}},
        {"VALMO_FIN.REPRESENTANTE", {R"(CREATE TABLE VALMO_FIN.REPRESENTANTE (
               CODIGO_REPRESENTANTE  NUMBER(10) NOT NULL PRIMARY KEY,
               RAZAO_SOCIAL          VARCHAR2(60)
             ))"}},
        // The collection instructions; CAMPO_MODIFICACAO names what an instruction changes ('A' the
        // abatement).
        {"VALMO_FIN.INSTRUCAO_COBRANCA", {R"(CREATE TABLE VALMO_FIN.INSTRUCAO_COBRANCA (
               CODIGO_INSTRUCAO_COBRANCA  NUMBER(3) NOT NULL PRIMARY KEY,
               DESCRICAO                  VARCHAR2(40),
               CAMPO_MODIFICACAO          VARCHAR2(1)
             ))"}},
        // The invoices (notas fiscais de saída), with the packing list (romaneio) they left with.
        {"VALMO_MAT.NOTA_SAIDA", {R"(CREATE TABLE VALMO_MAT.NOTA_SAIDA (
               SEQUENCIAL_NOTA_SAIDA  NUMBER(15) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA         NUMBER(5) NOT NULL,
               NOTA_SAIDA             NUMBER(10) NOT NULL,
               CODIGO_CLIENTE         NUMBER(10),
               DATA_EMISSAO           DATE,
               DATA_SAIDA             DATE,
               VALOR                  NUMBER(15,2),
               SEQUENCIAL_ROMANEIO    NUMBER(15)
             ))"}},
        // The sales orders with their packing list, and their items with the contractual discount.
        {"VALMO_VEN.PEDIDO", {R"(CREATE TABLE VALMO_VEN.PEDIDO (
               SEQUENCIAL_PEDIDO    NUMBER(15) NOT NULL PRIMARY KEY,
               CODIGO_CLIENTE       NUMBER(10),
               SEQUENCIAL_ROMANEIO  NUMBER(15)
             ))"}},
        {"VALMO_VEN.ITEM_PEDIDO", {R"(CREATE TABLE VALMO_VEN.ITEM_PEDIDO (
               SEQUENCIAL_ITEM_PEDIDO  NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_PEDIDO       NUMBER(15) NOT NULL,
               DESCONTO_CONTRATUAL     NUMBER(15,2)
             ))"}},
        // The cooperative's point-of-sale sales and the members' rural properties they deliver to.
        {"VALMO_COOP.PROPRIEDADE_RURAL", {R"(CREATE TABLE VALMO_COOP.PROPRIEDADE_RURAL (
               ID_PROPRIEDADE_RURAL  NUMBER(15) NOT NULL PRIMARY KEY,
               INSCRICAO_PRODUTOR    VARCHAR2(20),
               ENDERECO              VARCHAR2(60),
               CIDADE                VARCHAR2(40),
               CEP                   VARCHAR2(10),
               UF                    VARCHAR2(2)
             ))"}},
        {"VALMO_FIN.VENDA_PDV", {R"(CREATE TABLE VALMO_FIN.VENDA_PDV (
               ID_VENDA_PDV          NUMBER(15) NOT NULL PRIMARY KEY,
               ID_PROPRIEDADE_RURAL  NUMBER(15)
             ))"}},
    };
    // The list is static, so it is built on the first call and the same one is returned on later
    // calls. References and pointers to its entries therefore stay valid until the program's
    // static objects are destroyed, which a list returned by value would not give. A caller should
    // bind the result to a const reference, as a plain copy would duplicate the text of every
    // statement.
    return objects;
}

} // namespace host::database
