// Objects of the electronic payments: banks with their default account, the companies' and suppliers'
// addresses, the bank accounts with their agency and remessa parameters, the payments, the payable titles
// with their forms of payment, the transfers, the sequence both kinds of item take their number from, and
// the view of a payment's items.
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& PaymentObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_FIS.EMPRESA_ENDERECO", {R"(CREATE TABLE VALMO_FIS.EMPRESA_ENDERECO (
               CODIGO_EMPRESA   NUMBER(5) NOT NULL PRIMARY KEY,
               TIPO_INSCRICAO   NUMBER(1),
               CNPJ             VARCHAR2(18),
               ENDERECO         VARCHAR2(60),
               CIDADE           VARCHAR2(40),
               CEP              VARCHAR2(10),
               UF               VARCHAR2(2)
             ))"}},
        {"VALMO_MAT.FORNECEDOR_ENDERECO", {R"(CREATE TABLE VALMO_MAT.FORNECEDOR_ENDERECO (
               CODIGO_FORNECEDOR  NUMBER(10) NOT NULL PRIMARY KEY,
               TIPO_PESSOA        VARCHAR2(1),
               ENDERECO           VARCHAR2(60),
               BAIRRO             VARCHAR2(40),
               CIDADE             VARCHAR2(40),
               CEP                VARCHAR2(10),
               UF                 VARCHAR2(2)
             ))"}},
        {"VALMO_FIN.BANCO", {R"(CREATE TABLE VALMO_FIN.BANCO (
               CODIGO_BANCO                   NUMBER(3) NOT NULL PRIMARY KEY,
               NOME                           VARCHAR2(40),
               LEIAUTE_PAGFOR                 VARCHAR2(10),
               VERSAO_LEIAUTE_ARQUIVO_PAGFOR  VARCHAR2(3),
               DENSIDADE_GRAVACAO_PAGFOR      VARCHAR2(5),
               SEQUENCIAL_CONTA_CORRENTE      NUMBER(10),
               POS_ID_TITULO_CODIGO_BARRA     NUMBER(3),
               TAM_ID_TITULO_CODIGO_BARRA     NUMBER(3)
             ))"}},
        {"VALMO_FIN.CONTA_CORRENTE", {R"(CREATE TABLE VALMO_FIN.CONTA_CORRENTE (
               SEQUENCIAL_CONTA_CORRENTE  NUMBER(10) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA             NUMBER(5) NOT NULL,
               CODIGO_BANCO               NUMBER(3) NOT NULL,
               CODIGO_AGENCIA             VARCHAR2(5),
               DIGITO_AGENCIA             VARCHAR2(1),
               NUMERO_CONTA               VARCHAR2(12),
               DIGITO_CONTA               VARCHAR2(2),
               DESCRICAO                  VARCHAR2(40),
               SEQUENCIAL_AGENCIA         NUMBER(10),
               NOME                       VARCHAR2(40),
               ATIVA                      VARCHAR2(1),
               CODIGO_INDICE              NUMBER(5)
             ))"}},
        {"VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", {R"(CREATE TABLE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (
               SEQUENCIAL_CONTA_CORRENTE   NUMBER(10) NOT NULL PRIMARY KEY,
               CODIGO_CONVENIO_PAGAMENTO   VARCHAR2(20),
               DIRETORIO_ARQUIVO_REMESSA   VARCHAR2(250),
               SEQUENCIAL_PAGA_ELETRONICO  NUMBER(10)
             ))"}},
        {"VALMO_FIN.PAGAMENTO_ELETRONICO", {R"(CREATE TABLE VALMO_FIN.PAGAMENTO_ELETRONICO (
               SEQUENCIAL_PAGAMENTO       NUMBER(10) NOT NULL PRIMARY KEY,
               NUMERO_PAGAMENTO           NUMBER(10),
               CODIGO_EMPRESA             NUMBER(5) NOT NULL,
               SEQUENCIAL_CONTA_CORRENTE  NUMBER(10) NOT NULL,
               DATA_PAGAMENTO             DATE,
               DATA_PAGAMENTO_ARQUIVO     DATE,
               REMESSA_PIX                NUMBER(1),
               SITUACAO                   VARCHAR2(1),
               NOME_ARQUIVO               VARCHAR2(60)
             ))"}},
        {"VALMO_FIN.TITULO_PAGAR", {R"(CREATE TABLE VALMO_FIN.TITULO_PAGAR (
               SEQUENCIAL_TITULO_PAGAR   NUMBER(15) NOT NULL PRIMARY KEY,
               CODIGO_EMPRESA            NUMBER(5),
               CODIGO_FORNECEDOR         NUMBER(10),
               NUMERO_TITULO             VARCHAR2(20),
               TIPO_DOCUMENTO            VARCHAR2(2),
               DATA_VENCIMENTO           DATE,
               DATA_VENCIMENTO_ORIGINAL  DATE,
               VALOR_TITULO              NUMBER(15,2),
               ABATIMENTO                NUMBER(15,2),
               DESPESAS                  NUMBER(15,2),
               TAXA_BOLETO               NUMBER(15,2),
               VALOR_MORA                NUMBER(15,2),
               MULTA                     NUMBER(15,2),
               DESCONTO                  NUMBER(15,2),
               TIPO_DESCONTO             VARCHAR2(1),
               DATA_DESCONTO1            DATE,
               DESCONTO_DIARIO           NUMBER(15,2),
               DATA_BAIXA                DATE
             ))"}},
        // A title's form of payment in one electronic payment: the beneficiary's account, the boleto's bar
        // code or the tax guide's data.
        {"VALMO_FIN.TITULO_PAGAR_MODALIDADE",
         {R"(CREATE TABLE VALMO_FIN.TITULO_PAGAR_MODALIDADE (
               ID_TITULO_PAGAR_MODALIDADE     NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_PAGAR        NUMBER(15) NOT NULL,
               SEQUENCIAL_PAGAMENTO           NUMBER(10),
               VALOR_PAGAMENTO                NUMBER(15,2),
               MODALIDADE_PAGAMENTO           VARCHAR2(2),
               FINALIDADE_DOC                 VARCHAR2(5),
               CODIGO_COMPENSACAO             VARCHAR2(3),
               COMP_TIPO_SERVICO              VARCHAR2(2),
               CODIGO_BANCO_FORNECEDOR        VARCHAR2(3),
               CODIGO_AGENCIA_FORNECEDOR      VARCHAR2(5),
               DIGITO_AGENCIA_FORNECEDOR      VARCHAR2(1),
               CONTA_CORRENTE                 VARCHAR2(12),
               DIGITO_CONTA_CORRENTE          VARCHAR2(2),
               TIPO_CONTA                     VARCHAR2(2),
               CARTEIRA                       VARCHAR2(3),
               NOSSO_NUMERO                   VARCHAR2(20),
               CAMPO_LIVRE                    VARCHAR2(25),
               DIGITO_CODIGO_BARRA            VARCHAR2(1),
               CODIGO_INDICE                  VARCHAR2(2),
               FATOR_VENCIMENTO               VARCHAR2(4),
               VALOR_DOCUMENTO                NUMBER(15,2),
               CODIGO_BARRA_BOLETO            VARCHAR2(48),
               DATA_VENCIMENTO_BOLETO         DATE,
               DATA_PAGAMENTO_BOLETO          DATE,
               PAGAMENTO_FGTS                 NUMBER(1),
               NUMERO_LACRE_CONECT_SOCIAL     VARCHAR2(9),
               DIGITO_LACRE_CONECT_SOCIAL     VARCHAR2(2),
               TIPO_PESSOA_PAGADOR            VARCHAR2(1),
               CNPJ_CPF_PAGADOR               VARCHAR2(18),
               RAZAO_SOCIAL_PAGADOR           VARCHAR2(60),
               TIPO_PESSOA_SACADOR            VARCHAR2(1),
               CNPJ_CPF_SACADOR               VARCHAR2(18),
               RAZAO_SOCIAL_SACADOR           VARCHAR2(60),
               NOME_CONTRIBUINTE              VARCHAR2(60),
               CODIGO_RECEITA_TRIBUTO         VARCHAR2(6),
               TIPO_CONTRIBUINTE              VARCHAR2(2),
               ID_CONTRIBUINTE                VARCHAR2(18),
               EXERCICIO                      VARCHAR2(8),
               NUMERO_REFERENCIA_TRIBUTO      VARCHAR2(17),
               VALOR_OUTRAS_ENTIDADES         NUMBER(15,2),
               VALOR_RECEITA_BRUTA_ACUMULADA  NUMBER(15,2)
             ))",
          "CREATE INDEX VALMO_FIN.IX_TITULO_PAGAR_MODALIDADE_PAG ON VALMO_FIN.TITULO_PAGAR_MODALIDADE "
          "(SEQUENCIAL_PAGAMENTO)"}},
        {"VALMO_FIN.TRANSFERENCIA_PAGAMENTO",
         {R"(CREATE TABLE VALMO_FIN.TRANSFERENCIA_PAGAMENTO (
               SEQUENCIAL_ITEM_PAGAMENTO  NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_PAGAMENTO       NUMBER(10) NOT NULL,
               CODIGO_FORNECEDOR          NUMBER(10),
               VALOR                      NUMBER(15,2),
               DATA_VENCIMENTO            DATE,
               MODALIDADE_PAGAMENTO       VARCHAR2(2),
               FINALIDADE_DOC             VARCHAR2(5),
               CODIGO_COMPENSACAO         VARCHAR2(3),
               COMP_TIPO_SERVICO          VARCHAR2(2),
               CODIGO_BANCO_FORNECEDOR    VARCHAR2(3),
               CODIGO_AGENCIA_FORNECEDOR  VARCHAR2(5),
               DIGITO_AGENCIA_FORNECEDOR  VARCHAR2(1),
               CONTA_CORRENTE             VARCHAR2(12),
               DIGITO_CONTA_CORRENTE      VARCHAR2(2),
               TIPO_CONTA                 VARCHAR2(2)
             ))",
          "CREATE INDEX VALMO_FIN.IX_TRANSFERENCIA_PAGAMENTO_PAG ON VALMO_FIN.TRANSFERENCIA_PAGAMENTO "
          "(SEQUENCIAL_PAGAMENTO)"}},
        // Title items and transfers take their number from it, so that TIPO and number name one item only.
        {"VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO", {"CREATE SEQUENCE VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO"}},
        // Every item of every payment, titles ("D") and transfers ("T"), with what the writers read of it.
        {"VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO", {R"(CREATE VIEW VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO AS
             SELECT 'D' TIPO, I.SEQUENCIAL_ITEM_PAGAMENTO, M.SEQUENCIAL_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR,
                    M.ID_TITULO_PAGAR_MODALIDADE, T.CODIGO_FORNECEDOR, F.CGC_CPF CGC_FORNECEDOR,
                    M.MODALIDADE_PAGAMENTO, M.FINALIDADE_DOC, T.NUMERO_TITULO, T.TIPO_DOCUMENTO,
                    M.VALOR_PAGAMENTO VALOR_BRUTO, T.ABATIMENTO, T.DESPESAS, T.TAXA_BOLETO, T.VALOR_MORA, T.MULTA,
                    T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO1, T.DESCONTO_DIARIO, T.DATA_VENCIMENTO_ORIGINAL,
                    T.DATA_VENCIMENTO DATA_VENCIMENTO_SEM_FORMATO, M.CODIGO_COMPENSACAO, M.COMP_TIPO_SERVICO,
                    M.CODIGO_BANCO_FORNECEDOR, M.CODIGO_AGENCIA_FORNECEDOR, M.DIGITO_AGENCIA_FORNECEDOR,
                    M.CONTA_CORRENTE, M.DIGITO_CONTA_CORRENTE, M.TIPO_CONTA TIPO_CONTA_TITULO_PAGAR,
                    F.RAZAO_SOCIAL RAZAO_SOCIAL_FAVORECIDO, E.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO,
                    F.CGC_CPF CNPJ_FAVORECIDO, E.ENDERECO ENDERECO_FORNECEDOR, E.BAIRRO BAIRRO_FORNECEDOR,
                    E.CIDADE CIDADE_FORNECEDOR, E.CEP CEP_FORNECEDOR, E.UF UF_FORNECEDOR, M.CARTEIRA,
                    M.NOSSO_NUMERO, M.CAMPO_LIVRE, M.DIGITO_CODIGO_BARRA, M.CODIGO_INDICE, M.FATOR_VENCIMENTO,
                    M.VALOR_DOCUMENTO, M.TIPO_PESSOA_PAGADOR, M.CNPJ_CPF_PAGADOR, M.RAZAO_SOCIAL_PAGADOR,
                    M.TIPO_PESSOA_SACADOR, M.CNPJ_CPF_SACADOR, M.RAZAO_SOCIAL_SACADOR, M.CODIGO_BARRA_BOLETO,
                    M.DATA_VENCIMENTO_BOLETO, M.DATA_PAGAMENTO_BOLETO, M.PAGAMENTO_FGTS,
                    M.NUMERO_LACRE_CONECT_SOCIAL, M.DIGITO_LACRE_CONECT_SOCIAL, M.NOME_CONTRIBUINTE,
                    M.CODIGO_RECEITA_TRIBUTO, M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.EXERCICIO,
                    M.NUMERO_REFERENCIA_TRIBUTO, M.VALOR_OUTRAS_ENTIDADES, M.VALOR_RECEITA_BRUTA_ACUMULADA
               FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE M, VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO I,
                    VALMO_FIN.TITULO_PAGAR T, VALMO_MAT.FORNECEDOR F, VALMO_MAT.FORNECEDOR_ENDERECO E
              WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE
                AND T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
                AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
                AND E.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
             UNION ALL
             SELECT 'T', X.SEQUENCIAL_ITEM_PAGAMENTO, X.SEQUENCIAL_PAGAMENTO, 0, NULL,
                    X.CODIGO_FORNECEDOR, F.CGC_CPF, X.MODALIDADE_PAGAMENTO, X.FINALIDADE_DOC, NULL, NULL, X.VALOR,
                    0, 0, 0, 0, 0, 0, NULL, NULL, 0, X.DATA_VENCIMENTO, X.DATA_VENCIMENTO,
                    X.CODIGO_COMPENSACAO, X.COMP_TIPO_SERVICO, X.CODIGO_BANCO_FORNECEDOR,
                    X.CODIGO_AGENCIA_FORNECEDOR, X.DIGITO_AGENCIA_FORNECEDOR, X.CONTA_CORRENTE,
                    X.DIGITO_CONTA_CORRENTE, X.TIPO_CONTA, F.RAZAO_SOCIAL, E.TIPO_PESSOA, F.CGC_CPF, E.ENDERECO,
                    E.BAIRRO, E.CIDADE, E.CEP, E.UF, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
                    NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
                    NULL, NULL, 0, 0
               FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO X, VALMO_MAT.FORNECEDOR F, VALMO_MAT.FORNECEDOR_ENDERECO E
              WHERE F.CODIGO_FORNECEDOR (+) = X.CODIGO_FORNECEDOR
                AND E.CODIGO_FORNECEDOR (+) = X.CODIGO_FORNECEDOR)"}},
    };
    return objects;
}

} // namespace host::database
