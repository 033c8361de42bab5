// Objects of the electronic payments: banks with their default account, the companies' and suppliers'
// addresses, the bank accounts with their agency and remessa parameters, the payments, the payable titles
// with their forms of payment, the transfers with their items, the descriptions of the forms of payment and
// the sequence both kinds of item take their number from. The view of a payment's items is in
// schema_payment_items.cpp.
#include "host/database/schema.h"

namespace host::database {

// Hands CreateSchema the objects of the electronic payments. A PAGAMENTO_ELETRONICO row is the
// head of a payment, tied to one bank account; its items lie in two tables that carry its
// SEQUENCIAL_PAGAMENTO, TITULO_PAGAR_MODALIDADE for payable titles and TRANSFERENCIA_PAGAMENTO for
// transfers. That column may be null for a title, whose form of payment can exist outside a
// payment, but not for a transfer. The view of the items comes from PaymentItemObjects, which must
// run later. No foreign keys are declared, so deleting a payment neither removes its items nor is
// stopped by them.
const std::vector<SchemaObject>& PaymentObjects() {
    // Where an entry has two statements, the table comes first because its index needs it. The
    // index text is two adjacent literals joined by the compiler: a comma between them would make
    // two broken statements. In a raw literal's closing ))", the first parenthesis ends the SQL
    // column list and the second, with the quote, ends the literal. BANCO and CONTA_CORRENTE name
    // each other, which works in this order only because neither declares a foreign key. Bank
    // codes are numbers in BANCO but text in CODIGO_BANCO_FORNECEDOR, so bank 001 is 1 in one and
    // can be '001' in the other; comparing them needs a conversion.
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
               UF                 VARCHAR2(2),
               EMAIL              VARCHAR2(100),
               FONE               VARCHAR2(20)
             ))"}},
        // CODIGO_ISPB: the bank's number in the instant payment system, which PIX transfers name.
        {"VALMO_FIN.BANCO", {R"(CREATE TABLE VALMO_FIN.BANCO (
               CODIGO_BANCO                   NUMBER(3) NOT NULL PRIMARY KEY,
               NOME                           VARCHAR2(40),
               CODIGO_ISPB                    VARCHAR2(8),
               VERSAO_LEIAUTE_ARQUIVO_PAGFOR  VARCHAR2(3),
               DENSIDADE_GRAVACAO_PAGFOR      VARCHAR2(5),
               SEQUENCIAL_CONTA_CORRENTE      NUMBER(10),
               LARGURA                        NUMBER(5),
               QUANTIDADE_CHEQUES             NUMBER(2),
               QUANTIDADE_LINHAS              NUMBER(5),
               IMPRESSAO_OITAVOS              NUMBER(1),
               LINHA_VALOR                    NUMBER(5),
               COLUNA_VALOR                   NUMBER(5),
               LINHA_EXTENSO1                 NUMBER(5),
               COLUNA_EXTENSO1                NUMBER(5),
               LINHA_EXTENSO2                 NUMBER(5),
               COLUNA_EXTENSO2                NUMBER(5),
               LINHA_NOMINAL                  NUMBER(5),
               COLUNA_NOMINAL                 NUMBER(5),
               LINHA_DATA                     NUMBER(5),
               COLUNA_DATA                    NUMBER(5),
               LINHA_ANO                      NUMBER(5),
               COLUNA_ANO                     NUMBER(5),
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
        // An account's remessa parameters. LEIAUTE_PAGFOR is the file layout the bank takes from this account
        // ("CNAB 240", "CNAB 500" ...): one bank can take two, as Bradesco takes Pagfor and CNAB 240.
        // IDENTIFICACAO_EMPRESA is the company's code at the bank; the HSBC and Santander columns hold the
        // account and agreement in those banks' own forms; CONTA_COMPLEMENTAR is Pagfor's complementary account.
        {"VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", {R"(CREATE TABLE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (
               SEQUENCIAL_CONTA_CORRENTE   NUMBER(10) NOT NULL PRIMARY KEY,
               CODIGO_CONVENIO_PAGAMENTO   VARCHAR2(20),
               DIRETORIO_ARQUIVO_REMESSA   VARCHAR2(250),
               SEQUENCIAL_PAGA_ELETRONICO  NUMBER(10),
               LEIAUTE_PAGFOR              VARCHAR2(10),
               IDENTIFICACAO_EMPRESA       VARCHAR2(20),
               CODIGO_CONVENIO_SANTANDER   VARCHAR2(20),
               NUMERO_CONTA_HSBC           VARCHAR2(12),
               DIGITO_CONTA_HSBC           VARCHAR2(1),
               CONTA_COMPLEMENTAR          VARCHAR2(7)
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
               DATA_BAIXA                DATE,
               NUMERO_TITULO_BANCO       VARCHAR2(20),
               CODIGO_CLIENTE            NUMBER(10),
               CODIGO_ESPECIE            VARCHAR2(3),
               CODIGO_BANCO              NUMBER(3),
               ORIGEM                    VARCHAR2(1)
             ))"}},
        // A title's form of payment in one electronic payment: the favoured party paid in the supplier's
        // place (none when the supplier is paid itself), the beneficiary's account (also in HSBC's form) or PIX
        // key, the boleto's bar code and tracking code, the bill's or tax guide's data, and what the
        // payment files carry of the title itself (its issue date, daily interest, the bank's title number).
        {"VALMO_FIN.TITULO_PAGAR_MODALIDADE",
         {R"(CREATE TABLE VALMO_FIN.TITULO_PAGAR_MODALIDADE (
               ID_TITULO_PAGAR_MODALIDADE     NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_PAGAR        NUMBER(15) NOT NULL,
               SEQUENCIAL_PAGAMENTO           NUMBER(10),
               VALOR_PAGAMENTO                NUMBER(15,2),
               CODIGO_FORNECEDOR_FAVORECIDO   NUMBER(10),
               MODALIDADE_PAGAMENTO           VARCHAR2(3),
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
               VALOR_RECEITA_BRUTA_ACUMULADA  NUMBER(15,2),
               CONTA_CORRENTE_HSBC            VARCHAR2(12),
               DIGITO_CONTA_CORRENTE_HSBC     VARCHAR2(1),
               TIPO_CHAVE                     VARCHAR2(3),
               CHAVE_PIX                      VARCHAR2(99),
               PIX_QRCODE                     VARCHAR2(500),
               INFORMACAO_PIX                 VARCHAR2(65),
               LINHA_DIGITAVEL_BOLETO         VARCHAR2(50),
               CODIGO_RASTREAMENTO            VARCHAR2(16),
               MOEDA                          VARCHAR2(1),
               RECONHECIMENTO_DIVIDA          VARCHAR2(2),
               CODIGO_MOTIVO_ALEGACAO         VARCHAR2(4),
               INDICATIVO_FORMA_PAGAMENTO     VARCHAR2(2),
               CODIGO_FILIAL                  VARCHAR2(3),
               INSTRUCAO                      VARCHAR2(40),
               OBSERVACAO_PAGFOR              VARCHAR2(40),
               HORA_CONSULTA_SALDO            VARCHAR2(4),
               ORIGEM                         VARCHAR2(1),
               NUMERO_TITULO_BANCO            VARCHAR2(15),
               DATA_EMISSAO                   DATE,
               MORA_DIARIA                    NUMBER(15,2),
               CODIGO_PARAMETRO_PAG_INSS      VARCHAR2(4),
               VALOR_HONORARIO                NUMBER(15,2),
               INSCRICAO_ESTADUAL_TRIBUTO     VARCHAR2(14),
               CODIGO_DIVIDA_ATIVA            VARCHAR2(13),
               NUMERO_PARCELA_NOTIFICACAO     VARCHAR2(13),
               ID_FGTS                        VARCHAR2(16),
               RENAVAM                        VARCHAR2(9),
               NOVO_RENAVAM                   VARCHAR2(12),
               PLACA                          VARCHAR2(8),
               UNIDADE_FEDERATIVA             VARCHAR2(2),
               CODIGO_MUNICIPIO               VARCHAR2(7)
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
               MODALIDADE_PAGAMENTO       VARCHAR2(3),
               FINALIDADE_DOC             VARCHAR2(5),
               CODIGO_COMPENSACAO         VARCHAR2(3),
               COMP_TIPO_SERVICO          VARCHAR2(2),
               CODIGO_BANCO_FORNECEDOR    VARCHAR2(3),
               CODIGO_AGENCIA_FORNECEDOR  VARCHAR2(5),
               DIGITO_AGENCIA_FORNECEDOR  VARCHAR2(1),
               CONTA_CORRENTE             VARCHAR2(12),
               DIGITO_CONTA_CORRENTE      VARCHAR2(2),
               TIPO_CONTA                 VARCHAR2(2),
               CONTA_CORRENTE_HSBC        VARCHAR2(12),
               DIGITO_CONTA_CORRENTE_HSBC VARCHAR2(1),
               TIPO_CHAVE                 VARCHAR2(3),
               CHAVE_PIX                  VARCHAR2(99),
               INFORMACAO_PIX             VARCHAR2(65)
             ))",
          "CREATE INDEX VALMO_FIN.IX_TRANSFERENCIA_PAGAMENTO_PAG ON VALMO_FIN.TRANSFERENCIA_PAGAMENTO "
          "(SEQUENCIAL_PAGAMENTO)"}},
        // A transfer's item as the return readers look it up: its number is the transfer's
        // SEQUENCIAL_ITEM_PAGAMENTO; an item whose RETORNO is 'O' is matched no more.
        {"VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA", {R"(CREATE TABLE VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (
               ID_ITEM_PAGAMENTO_TRANSF  NUMBER(15) NOT NULL PRIMARY KEY,
               RETORNO                   VARCHAR2(1)
             ))"}},
        {"VALMO_FIN.MODALIDADE_PAGAMENTO_ELETRONICO",
         {R"(CREATE TABLE VALMO_FIN.MODALIDADE_PAGAMENTO_ELETRONICO (
               MODALIDADE_PAGAMENTO  VARCHAR2(3) NOT NULL PRIMARY KEY,
               DESCRICAO             VARCHAR2(60)
             ))"}},
        // Title items and transfers take their number from it, so that TIPO and number name one item only.
        {"VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO", {"CREATE SEQUENCE VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO"}},
    };
    // SEQ_ITEM_PAGAMENTO_ELETRONICO, last in the list, guards what the tables cannot: a primary
    // key is unique within its own table only, so title items and transfers stay apart just as
    // long as both draw from this sequence. With no START WITH it begins at 1 on Oracle: if a
    // title item takes 1, the next transfer takes 2, and neither number comes up again in the
    // other table. A row numbered in another way could repeat a number without an error. The
    // returned list is static and shared, so callers may keep pointers to its entries but cannot
    // change them.
    return objects;
}

} // namespace host::database
