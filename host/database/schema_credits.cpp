// Objects of the credit identification: bank histories and movement kinds, title kinds, settlement types,
// currency indexes, the customers with their addresses, receipts and pre-dated cheques, the
// unidentified credits with their sequence and their links to receipts, cheques and devolutions, the view
// of the permitted companies, the movement data a manual credit's bank movement is made from, the titles'
// bank instructions, the currency quotes, the titles' receipt currencies, the
// companies' sales export parameters, the sales chain from a title to its sales orders and the chart of
// accounts with the companies' branches.
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& CreditObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_FIN.ESPECIE_MOVIMENTO", {R"(CREATE TABLE VALMO_FIN.ESPECIE_MOVIMENTO (
               CODIGO_ESPECIE_MOVIMENTO  VARCHAR2(3) NOT NULL PRIMARY KEY,
               DESCRICAO                 VARCHAR2(40),
               TIPO                      VARCHAR2(1) NOT NULL
             ))"}},
        {"VALMO_FIN.HISTORICO_BANCARIO", {R"(CREATE TABLE VALMO_FIN.HISTORICO_BANCARIO (
               CODIGO_HISTORICO_BANCARIO  NUMBER(5) NOT NULL PRIMARY KEY,
               DESCRICAO                  VARCHAR2(40),
               CODIGO_ESPECIE_MOVIMENTO   VARCHAR2(3) NOT NULL,
               GERA_CREDITO_INDEFINIDO    NUMBER(1),
               TRANSFERENCIA_AUTOMATICA   NUMBER(1),
               TRANSFERENCIA              NUMBER(1),
               CODIGO_EMPENHO             NUMBER(10),
               CODIGO_OBJETO_CUSTO        NUMBER(10)
             ))"}},
        {"VALMO_FIN.ESPECIE_TITULO", {R"(CREATE TABLE VALMO_FIN.ESPECIE_TITULO (
               CODIGO_ESPECIE  VARCHAR2(3) NOT NULL PRIMARY KEY,
               DESCRICAO       VARCHAR2(40)
             ))"}},
        {"VALMO_FIN.TIPO_BAIXA", {R"(CREATE TABLE VALMO_FIN.TIPO_BAIXA (
               CODIGO_TIPO_BAIXA  NUMBER(5) NOT NULL PRIMARY KEY,
               DESCRICAO          VARCHAR2(40),
               TIPO               VARCHAR2(1),
               RECEBER            NUMBER(1),
               CALCULAR_JURO      NUMBER(1)
             ))"}},
        {"VALMO_FIN.INDICE", {R"(CREATE TABLE VALMO_FIN.INDICE (
               CODIGO_INDICE  NUMBER(5) NOT NULL PRIMARY KEY,
               DESCRICAO      VARCHAR2(40),
               CIFRA          VARCHAR2(5)
             ))"}},
        {"VALMO_FIN.CLIENTE", {R"(CREATE TABLE VALMO_FIN.CLIENTE (
               CODIGO_CLIENTE        NUMBER(10) NOT NULL PRIMARY KEY,
               RAZAO_SOCIAL          VARCHAR2(60),
               CGC                   VARCHAR2(18),
               CGC_MATRIZ            VARCHAR2(18),
               NOME_FANTASIA         VARCHAR2(40),
               ENDERECO              VARCHAR2(60),
               BAIRRO                VARCHAR2(40),
               CEP                   VARCHAR2(10),
               CIDADE                VARCHAR2(40),
               UF                    VARCHAR2(2),
               CODIGO_REPRESENTANTE  NUMBER(10),
               CODIGO_CONTA_CONTABIL NUMBER(10),
               NUMERO                VARCHAR2(10),
               TIPO_PESSOA           VARCHAR2(1),
               INSCRICAO_ESTADUAL    VARCHAR2(20),
               ENDERECO_COBRANCA     VARCHAR2(60),
               NUMERO_COBRANCA       VARCHAR2(10),
               BAIRRO_COBRANCA       VARCHAR2(40),
               CEP_COBRANCA          VARCHAR2(10),
               CIDADE_COBRANCA       VARCHAR2(40),
               UF_COBRANCA           VARCHAR2(2)
             ))"}},
        {"VALMO_FIN.CREDITO_INDEFINIDO",
         {R"(CREATE TABLE VALMO_FIN.CREDITO_INDEFINIDO (
               ID_CREDITO_INDEFINIDO           NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_MOVIMENTO_BANCARIO   NUMBER(15),
               CODIGO_TIPO_BAIXA               NUMBER(5),
               VALOR                           NUMBER(15,2),
               ORIGEM                          VARCHAR2(1),
               TIPO                            VARCHAR2(1),
               TIPO_CRIACAO                    VARCHAR2(1),
               DATA_ALTERACAO_TIPO             DATE,
               CODIGO_CLIENTE                  NUMBER(10),
               DATA_IDENTIFICACAO              DATE,
               USUARIO_ESTORNO                 VARCHAR2(30),
               DATA_ESTORNO                    DATE,
               HISTORICO_BANCARIO_DEVOLUCAO    NUMBER(5),
               ESPECIE_MOVIMENTO_DEVOLUCAO     VARCHAR2(3),
               DOCUMENTO_DEVOLUCAO             VARCHAR2(10),
               DATA_DEVOLUCAO                  DATE,
               SEQUENCIAL_MOVIMENTO_DEVOLUCAO  NUMBER(15),
               CLIENTE_PRIMEIRA_IDENTIFICACAO  NUMBER(10)
             ))",
          "CREATE INDEX VALMO_FIN.IX_CREDITO_INDEFINIDO_MOV ON VALMO_FIN.CREDITO_INDEFINIDO "
          "(SEQUENCIAL_MOVIMENTO_BANCARIO)",
          // A manual credit's bank movement follows the credit: it is made from the pending movement data
          // when the credit is inserted without one, and removed with the credit. (A saved credit's movement
          // data cannot be changed on the screens, so later hand-overs change nothing.)
          R"(CREATE TRIGGER IF NOT EXISTS "VALMO_FIN.TRG_CREDITO_MOVIMENTO_INS"
             AFTER INSERT ON "VALMO_FIN.CREDITO_INDEFINIDO"
             WHEN NEW.SEQUENCIAL_MOVIMENTO_BANCARIO IS NULL
              AND EXISTS (SELECT 1 FROM "VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE")
             BEGIN
               INSERT INTO "VALMO_FIN.MOVIMENTO_BANCARIO" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,
                      CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, ORIGEM, CODIGO_EMPRESA)
               SELECT p.SEQUENCIAL_MOVIMENTO_BANCARIO, p.SEQUENCIAL_CONTA_CORRENTE, p.CODIGO_ESPECIE_MOVIMENTO,
                      COALESCE(p.DOCUMENTO, CAST(NEW.ID_CREDITO_INDEFINIDO AS TEXT)), COALESCE(NEW.VALOR, 0), p.DATA,
                      p.CODIGO_HISTORICO, 'M', p.CODIGO_EMPRESA
                 FROM "VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE" p;
               UPDATE "VALMO_FIN.CREDITO_INDEFINIDO"
                  SET SEQUENCIAL_MOVIMENTO_BANCARIO = (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO
                                                         FROM "VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE")
                WHERE ID_CREDITO_INDEFINIDO = NEW.ID_CREDITO_INDEFINIDO;
               DELETE FROM "VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE";
             END)",
          R"(CREATE TRIGGER IF NOT EXISTS "VALMO_FIN.TRG_CREDITO_MOVIMENTO_DEL"
             AFTER DELETE ON "VALMO_FIN.CREDITO_INDEFINIDO"
             WHEN OLD.ORIGEM = 'M'
             BEGIN
               DELETE FROM "VALMO_FIN.MOVIMENTO_BANCARIO"
                WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = OLD.SEQUENCIAL_MOVIMENTO_BANCARIO;
             END)"}},
        {"VALMO_FIN.SQ_CREDITO_INDEFINIDO", {"CREATE SEQUENCE VALMO_FIN.SQ_CREDITO_INDEFINIDO START WITH 1000"}},
        // Receipts, as cheque movements, record the database user and the moment of their insert.
        {"VALMO_FIN.RECEBIMENTO_TITULO", {R"(CREATE TABLE VALMO_FIN.RECEBIMENTO_TITULO (
               ID_RECEBIMENTO_TITULO           NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_RECEBER       NUMBER(15) NOT NULL,
               SEQUENCIAL_MOVIMENTO_BANCARIO   NUMBER(15),
               CODIGO_CONTA_CONTABIL           NUMBER(10),
               CODIGO_TIPO_BAIXA               NUMBER(5),
               DATA                            DATE,
               NUMERO_COBRANCA                 VARCHAR2(20),
               VALOR_BRUTO                     NUMBER(15,2),
               VALOR_LIQUIDO                   NUMBER(15,2),
               ACRESCIMO1                      NUMBER(15,2),
               ACRESCIMO2                      NUMBER(15,2),
               DESCONTO1                       NUMBER(15,2),
               DESCONTO2                       NUMBER(15,2),
               CONTA_ACRESCIMO1                NUMBER(10),
               CONTA_ACRESCIMO2                NUMBER(10),
               CONTA_DESCONTO1                 NUMBER(10),
               CONTA_DESCONTO2                 NUMBER(10),
               JUROS_BANCO                     NUMBER(15,2),
               USUARIO                         VARCHAR2(30) DEFAULT USER,
               MOEDA_RECEBIMENTO               NUMBER(5),
               VALOR_COTACAO                   NUMBER(15,6),
               VALOR_BRUTO2                    NUMBER(15,2),
               TC_VALOR                        NUMBER(15,2),
               NUMERO_RECIBO                   NUMBER(15),
               DATA_CRIACAO                    DATE DEFAULT SYSDATE,
               NUMERO_CARTEIRA_COBRANCA        VARCHAR2(5),
               ID_INTEGRACAO_CONTABIL          NUMBER(15),
               ID_RECEBIMENTO_TITULO_MARCHANT  NUMBER(15),
               ID_INTEGRACAO_CONTABIL_2        NUMBER(15),
               ID_ROMANEIO_ACERTO_PASTA_DIN    NUMBER(15)
             ))"}},
        {"VALMO_FIN.CREDITO_IDENTIFICADO", {R"(CREATE TABLE VALMO_FIN.CREDITO_IDENTIFICADO (
               ID_CREDITO_IDENTIFICADO  NUMBER(15) NOT NULL PRIMARY KEY,
               ID_CREDITO_INDEFINIDO    NUMBER(15) NOT NULL,
               ID_RECEBIMENTO_TITULO    NUMBER(15) NOT NULL
             ))"}},
        // The pre-dated cheques received; DATA_BAIXA is set once a cheque is settled.
        {"VALMO_FIN.CHEQUE_PRE", {R"(CREATE TABLE VALMO_FIN.CHEQUE_PRE (
               SEQUENCIAL_CHEQUE_PRE  NUMBER(15) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA         NUMBER(5) NOT NULL,
               CODIGO_CLIENTE         NUMBER(10),
               CODIGO_ESPECIE         VARCHAR2(3),
               NUMERO_CHEQUE          NUMBER(10)  ,
               DATA_VENCIMENTO        DATE,
               VALOR                  NUMBER(15,2),
               VENCIMENTO             DATE,
               CODIGO_EMPRESA_LOCAL   NUMBER(5),
               CODIGO_BANCO           NUMBER(3),
               CODIGO_AGENCIA         VARCHAR2(5),
               NUMERO_CONTA           VARCHAR2(15),
               CODIGO_BARRA           VARCHAR2(60),
               DATA_BAIXA             DATE,
               CODIGO_INDICE          NUMBER(5),
               VALOR_BAIXADO          NUMBER(15,2),
               CODIGO_TIPO_BAIXA      NUMBER(5),
               CODIGO_EMPENHO         NUMBER(10)
             ))"}},
        // What settled a cheque: one movement a bank movement and cheque.
        {"VALMO_FIN.MOVIMENTO_CHEQUE_PRE", {R"(CREATE TABLE VALMO_FIN.MOVIMENTO_CHEQUE_PRE (
               SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(15) NOT NULL,
               SEQUENCIAL_CHEQUE_PRE          NUMBER(15) NOT NULL,
               DATA                           DATE,
               VALOR_BRUTO                    NUMBER(15,2),
               ACRESCIMO1                     NUMBER(15,2),
               ACRESCIMO2                     NUMBER(15,2),
               DESCONTO1                      NUMBER(15,2),
               DESCONTO2                      NUMBER(15,2),
               VALOR_LIQUIDO                  NUMBER(15,2),
               USUARIO                        VARCHAR2(30) DEFAULT USER,
               DATA_CRIACAO                   DATE DEFAULT SYSDATE,
               CODIGO_TIPO_BAIXA              NUMBER(5),
               TIPO                           VARCHAR2(1),
               CONTA_ACRESCIMO1               NUMBER(10),
               CONTA_ACRESCIMO2               NUMBER(10),
               CONTA_DESCONTO1                NUMBER(10),
               CONTA_DESCONTO2                NUMBER(10),
               PRIMARY KEY (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE)
             ))"}},
        {"VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE", {R"(CREATE TABLE VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE (
               ID_CREDITO_IDENTIFICADO_CHEQUE  NUMBER(15) NOT NULL PRIMARY KEY,
               ID_CREDITO_INDEFINIDO           NUMBER(15) NOT NULL,
               SEQUENCIAL_MOVIMENTO_BANCARIO   NUMBER(15),
               SEQUENCIAL_CHEQUE_PRE           NUMBER(15)
             ))"}},
        // The keys of receipts and of the links of receipts and cheques to credits.
        {"VALMO_FIN.SQ_RECEB_TITULO", {"CREATE SEQUENCE VALMO_FIN.SQ_RECEB_TITULO START WITH 10000"}},
        {"VALMO_FIN.SQ_CREDITO_IDENTIFICADO", {"CREATE SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO START WITH 1000"}},
        {"VALMO_FIN.SQ_CREDITO_IDENTIFICADO_CHEQUE",
         {"CREATE SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO_CHEQUE START WITH 1000"}},
        {"VALMO_FIN.SQ_CREDITO_IDENTIFICADO_DEV",
         {"CREATE SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO_DEV START WITH 1000"}},
        {"VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO", {R"(CREATE TABLE VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO (
               ID_CREDITO_IDENTIFICADO_DEV    NUMBER(15) NOT NULL PRIMARY KEY,
               ID_CREDITO_INDEFINIDO          NUMBER(15) NOT NULL,
               SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(15) NOT NULL,
               NOMINAL                        VARCHAR2(40)
             ))"}},
        // What SET_MOVIMENTO_BANCARIO received for the credit being saved; at most one row a session.
        {"VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE", {R"(CREATE TABLE VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE (
               SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(15) NOT NULL,
               SEQUENCIAL_CONTA_CORRENTE      NUMBER(10),
               DATA                           DATE,
               CODIGO_HISTORICO               NUMBER(5),
               CODIGO_ESPECIE_MOVIMENTO       VARCHAR2(3),
               DOCUMENTO                      VARCHAR2(10),
               CODIGO_EMPRESA                 NUMBER(5)
             ))"}},
        // The financial parameters of each company; DATA_IDENTIFICACAO_CI 'E' fixes the identification date
        // of a credit's titles and cheques to the credit's own date. A receipt's additions and discounts: the
        // default account (a CODIGO_CONTA_CONTABIL) of each, the switches (1 = on) of what each takes (fine,
        // interest, early-payment discount, abatement) and whether its account and value may be typed.
        {"VALMO_FIN.PARAMETROS", {R"(CREATE TABLE VALMO_FIN.PARAMETROS (
               CODIGO_EMPRESA                 NUMBER(5) NOT NULL PRIMARY KEY,
               DATA_IDENTIFICACAO_CI          VARCHAR2(1),
               REC_ACRESCIMO1                 NUMBER(10),
               REC_ACRESCIMO2                 NUMBER(10),
               REC_DESCONTO1                  NUMBER(10),
               REC_DESCONTO2                  NUMBER(10),
               REC_ACRESCIMO1_MULTA           NUMBER(1),
               REC_ACRESCIMO1_MORA            NUMBER(1),
               REC_ACRESCIMO2_MULTA           NUMBER(1),
               REC_ACRESCIMO2_MORA            NUMBER(1),
               REC_DESCONTO1_DESCONTO_ATE     NUMBER(1),
               REC_DESCONTO1_ABATIMENTO       NUMBER(1),
               REC_DESCONTO2_DESCONTO_ATE     NUMBER(1),
               REC_DESCONTO2_ABATIMENTO       NUMBER(1),
               REC_ACRESCIMO1_PERMITE_CONTA   NUMBER(1),
               REC_ACRESCIMO2_PERMITE_CONTA   NUMBER(1),
               REC_ACRESCIMO1_PERMITE_VALOR   NUMBER(1),
               REC_ACRESCIMO2_PERMITE_VALOR   NUMBER(1),
               REC_DESCONTO1_PERMITE_CONTA    NUMBER(1),
               REC_DESCONTO2_PERMITE_CONTA    NUMBER(1),
               REC_DESCONTO1_PERMITE_VALOR    NUMBER(1),
               REC_DESCONTO2_PERMITE_VALOR    NUMBER(1),
               IMPRIMIR_VALOR_EXTENSO         NUMBER(1)
             ))"}},
        // The bank movements' keys.
        {"VALMO_FIN.SQ_MOVIMENTO_BANCARIO", {"CREATE SEQUENCE VALMO_FIN.SQ_MOVIMENTO_BANCARIO START WITH 90000"}},
        {"VALMO.EMPRESAS_PERMITIDAS",
         {"CREATE VIEW VALMO.EMPRESAS_PERMITIDAS AS SELECT CODIGO_EMPRESA FROM VALMO_FIS.EMPRESA "
          "WHERE VALMO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"}},
        // The bank instructions of receivable titles: 1 collection, 2 withdrawal; SEQUENCIAL_REMESSA is set
        // once the remittance carried it to the bank.
        {"VALMO_FIN.INSTRUCAO_TITULO", {R"(CREATE TABLE VALMO_FIN.INSTRUCAO_TITULO (
               SEQUENCIAL_INSTRUCAO_TITULO  NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_RECEBER    NUMBER(15) NOT NULL,
               CODIGO_INSTRUCAO_COBRANCA    NUMBER(3) NOT NULL,
               SEQUENCIAL_REMESSA           NUMBER(15),
               DATA                         DATE
             ))"}},
        {"VALMO_FIN.SQ_INSTRUCAO_TITULO", {"CREATE SEQUENCE VALMO_FIN.SQ_INSTRUCAO_TITULO START WITH 1000"}},
        // The quotes of the currency indexes by date.
        {"VALMO_FIN.COTACAO_INDICE", {R"(CREATE TABLE VALMO_FIN.COTACAO_INDICE (
               CODIGO_INDICE  NUMBER(5) NOT NULL,
               DATA           DATE NOT NULL,
               VALOR          NUMBER(15,6) NOT NULL,
               PRIMARY KEY (CODIGO_INDICE, DATA)
             ))"}},
        // The currency each title is being received in (CHAVE = the title's key, MOEDA = the index).
        {"VALMO_FIN.TEMP_MOEDA_LIQUIDACAO", {R"(CREATE TABLE VALMO_FIN.TEMP_MOEDA_LIQUIDACAO (
               CHAVE  NUMBER(15) NOT NULL PRIMARY KEY,
               MOEDA  NUMBER(5)
             ))"}},
        // The sales export parameters of each company; ATIVA_CONTROLE_FINANCEIRO_OP 1 keeps the financial
        // control of payment orders.
        {"VALMO_VEN.PARAMETRO_EXPORTACAO", {R"(CREATE TABLE VALMO_VEN.PARAMETRO_EXPORTACAO (
               CODIGO_EMPRESA                NUMBER(5) NOT NULL PRIMARY KEY,
               ATIVA_CONTROLE_FINANCEIRO_OP  NUMBER(1)
             ))"}},
        // The sales chain from a title to its sales orders: the title's orders, the orders' products packed
        // in containers, the containers' invoices and the invoices' sales orders.
        {"VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER", {R"(CREATE TABLE VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER (
               SEQUENCIAL_TITULO_RECEBER  NUMBER(15) NOT NULL,
               SEQUENCIAL_PEDIDO          NUMBER(15),
               SEQUENCIAL_NOTA_SAIDA      NUMBER(15),
               ID_VENDA_PDV               NUMBER(15)
             ))"}},
        {"VALMO_VEN.CONTAINER_PRODUTO", {R"(CREATE TABLE VALMO_VEN.CONTAINER_PRODUTO (
               ID_CONTAINER_PRODUTO  NUMBER(15) NOT NULL PRIMARY KEY,
               ID_CONTAINER          NUMBER(15) NOT NULL,
               SEQUENCIAL_PEDIDO     NUMBER(15) NOT NULL
             ))"}},
        {"VALMO_VEN.CONTAINER", {R"(CREATE TABLE VALMO_VEN.CONTAINER (
               ID_CONTAINER  NUMBER(15) NOT NULL PRIMARY KEY,
               ID_INVOICE    NUMBER(15)
             ))"}},
        {"VALMO_VEN.INVOICE", {R"(CREATE TABLE VALMO_VEN.INVOICE (
               ID_INVOICE      NUMBER(15) NOT NULL PRIMARY KEY,
               ID_ORDEM_VENDA  NUMBER(15)
             ))"}},
        {"VALMO_VEN.ORDEM_VENDA", {R"(CREATE TABLE VALMO_VEN.ORDEM_VENDA (
               ID_ORDEM_VENDA                 NUMBER(15) NOT NULL PRIMARY KEY,
               NUMERO_REFERENCIA_FRIGORIFICO  VARCHAR2(30),
               NUMERO_REFERENCIA_CLIENTE      VARCHAR2(30)
             ))"}},
        // The chart of accounts of each company; CONTA is the account's number, CONTA_SUPERIOR the parent
        // account's key, ATIVA 1 for an account in use.
        {"VALMO_FIS.CONTA_CONTABIL", {R"(CREATE TABLE VALMO_FIS.CONTA_CONTABIL (
               CODIGO_CONTA_CONTABIL  NUMBER(10) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA         NUMBER(5) NOT NULL,
               CONTA                  NUMBER(15) NOT NULL,
               DESCRICAO              VARCHAR2(60),
               CONTA_SUPERIOR         NUMBER(10),
               ATIVA                  NUMBER(1)
             ))"}},
        // The branches of a company: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA and uses its chart
        // of accounts.
        {"VALMO_FIS.FILIAL", {R"(CREATE TABLE VALMO_FIS.FILIAL (
               CODIGO_EMPRESA         NUMBER(5) NOT NULL,
               CODIGO_EMPRESA_FILIAL  NUMBER(5) NOT NULL,
               PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)
             ))"}},
    };
    return objects;
}

} // namespace host::database
