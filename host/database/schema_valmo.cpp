// Objects of the schema VALMO: the session rows the host leaves for the library, the one-row
// configuration, and the key lists that statements read back by CHAVE. The session rows and the key lists
// are each session's own (global temporary tables), so that two clerks' lists never meet.
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& ValmoObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO.VALMO_SESSION",
         {R"(CREATE GLOBAL TEMPORARY TABLE VALMO.VALMO_SESSION (
               NAME     VARCHAR2(100) NOT NULL,
               C_VALUE  VARCHAR2(2000),
               N_VALUE  NUMBER
             ) ON COMMIT PRESERVE ROWS)"}},
        {"VALMO.CONFIG_VALMO",
         {R"(CREATE TABLE VALMO.CONFIG_VALMO (
               VALIDAR_CNPJ_CPF           NUMBER(1),
               PLANO_CONTAS_UNIFICADO     NUMBER(1),
               MOEDA_ESTRANGEIRA1         NUMBER(5),
               CONTA_MOEDA_INTERNACIONAL  VARCHAR2(30),
               OBRIGATORIO_BANCO_PAGAR    NUMBER(1),
               CODIGO_COOPERATIVA         NUMBER(10),
               IMPRESSAO_VENCIMENTO_FAT   VARCHAR2(1)
             ))"}},
        {"VALMO.CLAUSULA_IN",
         {R"(CREATE GLOBAL TEMPORARY TABLE VALMO.CLAUSULA_IN (
               CHAVE     NUMBER(10) NOT NULL,
               NUMERO    NUMBER,
               DATA      DATE,
               CARACTER  VARCHAR2(4000)
             ) ON COMMIT PRESERVE ROWS)",
          "CREATE INDEX VALMO.IX_CLAUSULA_IN_CHAVE ON VALMO.CLAUSULA_IN (CHAVE)"}},
    };
    return objects;
}

} // namespace host::database
