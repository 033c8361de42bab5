// Objects of the schema VALMO_FIN: the payment writers' inconsistency log.
#include "host/database/schema.h"

namespace host::database {

const std::vector<SchemaObject>& ValmoFinObjects() {
    static const std::vector<SchemaObject> objects = {
        {"VALMO_FIN.LOG_REMESSA_PAGFOR",
         {R"(CREATE TABLE VALMO_FIN.LOG_REMESSA_PAGFOR (
               SEQUENCIAL_TITULO_PAGAR  NUMBER(15),
               CODIGO_FORNECEDOR        NUMBER(10),
               OBSERVACAO               VARCHAR2(500)
             ))"}},
    };
    return objects;
}

} // namespace host::database
