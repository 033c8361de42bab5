// Objects of the schema VALMO_FIS: the companies and the accounting inconsistencies that the on-line
// accounting records.
#include "host/database/schema.h"

namespace host::database {

// Builds the list of creation statements on the first call and returns a reference to that same
// list on later calls, so it stays valid for the rest of the run. Each entry pairs an object's
// qualified name with its statements. EMPRESA is keyed by company; INCONSISTENCIA_CONTABILIZACAO
// has no key, so repeated rows are accepted.
const std::vector<SchemaObject>& ValmoFisObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_FIS.EMPRESA",
         {R"(CREATE TABLE VALMO_FIS.EMPRESA (
               CODIGO_EMPRESA  NUMBER(5) NOT NULL PRIMARY KEY,
               RAZAO_SOCIAL    VARCHAR2(60),
               CIDADE          VARCHAR2(40),
               LOGOTIPO        BLOB
             ))"}},
        {"VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO",
         {R"(CREATE TABLE VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO (
               CODIGO_EMPRESA  NUMBER(5),
               DATA            DATE,
               CHAVE           VARCHAR2(60),
               ESPECIE         VARCHAR2(30),
               DOCUMENTO       VARCHAR2(30),
               DESCRICAO_ERRO  VARCHAR2(4000)
             ))"}},
    };
    return objects;
}

} // namespace host::database
