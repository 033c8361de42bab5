// Objects of the schema VALMO_MAT: the suppliers, each a person ("F") or a company ("J").
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& ValmoMatObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_MAT.FORNECEDOR", {R"(CREATE TABLE VALMO_MAT.FORNECEDOR (
               CODIGO_FORNECEDOR  NUMBER(10) NOT NULL PRIMARY KEY,
               RAZAO_SOCIAL       VARCHAR2(60),
               CGC_CPF            VARCHAR2(14),
               ENDERECO           VARCHAR2(60),
               NUMERO             VARCHAR2(10),
               CIDADE             VARCHAR2(40),
               UF                 VARCHAR2(2),
               CGC                VARCHAR2(18),
               CODIGO_CONTA_CONTABIL NUMBER(10),
               TIPO_PESSOA        VARCHAR2(1)
             ))"}},
    };
    return objects;
}

} // namespace host::database
