// Objects of the schema VALMO_FIN: the payment writers' inconsistency log and the electronic payment items.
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
        {"VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO",
         {R"(CREATE TABLE VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (
               SEQUENCIAL_ITEM_PAGAMENTO   NUMBER(15) NOT NULL PRIMARY KEY,
               SEQUENCIAL_TITULO_PAGAR     NUMBER(15),
               ID_TITULO_PAGAR_MODALIDADE  NUMBER(15),
               RETORNO                     VARCHAR2(1)
             ))",
          // Payment items are found by their title's form of payment.
          "CREATE INDEX VALMO_FIN.IX_ITEM_PAGAMENTO_MODALIDADE ON VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO "
          "(ID_TITULO_PAGAR_MODALIDADE)"}},
    };
    return objects;
}

} // namespace host::database
