// Objects of the printed documents: receivable titles with their notes, customers, agencies and the bank
// movements whose cheques are printed, and the columns the cheque screen reads from the banks and accounts.
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& DocumentObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_VEN.CLIENTE", {R"(CREATE TABLE VALMO_VEN.CLIENTE (
               CODIGO_CLIENTE        NUMBER(10) NOT NULL PRIMARY KEY,
               RAZAO_SOCIAL          VARCHAR2(60),
               CNPJ                  VARCHAR2(14),
               ENDERECO              VARCHAR2(60),
               BAIRRO                VARCHAR2(40),
               CEP                   VARCHAR2(10),
               CIDADE                VARCHAR2(40),
               UF                    VARCHAR2(2),
               CODIGO_REPRESENTANTE  NUMBER(10)
             ))"}},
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
               SITUACAO                   VARCHAR2(1)
             ))"}},
        {"VALMO_FIN.TITULO_RECEBER_OBSERVACAO", {R"(CREATE TABLE VALMO_FIN.TITULO_RECEBER_OBSERVACAO (
               SEQUENCIAL_TITULO_RECEBER  NUMBER(15) NOT NULL,
               OBSERVACAO2                VARCHAR2(200)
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
               IMPRIME_RECIBO                 NUMBER(1)
             ))"}},
    };
    return objects;
}

void AddDocumentColumns(db::Connection& connection) {
    AddMissingColumns(connection, {
                                      {"VALMO_FIN.BANCO", "SEQUENCIAL_CONTA_CORRENTE", "NUMBER(10)"},
                                      {"VALMO_FIN.CONTA_CORRENTE", "SEQUENCIAL_AGENCIA", "NUMBER(10)"},
                                      {"VALMO_FIN.CONTA_CORRENTE", "NOME", "VARCHAR2(40)"},
                                  });
}

} // namespace host::database
