// VALMO_FIN.PKG_INSTRUCAO_TITULO: the automatic withdrawal instruction (code 2) of a receivable title whose
// collection instruction (code 1) was already sent to the bank; it waits for the next remittance.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

void RegisterPkgInstrucaoTitulo() {
    // (title key); nothing when no collection instruction was sent or a withdrawal already waits.
    db::RegisterPackageFunction(
        {"VALMO_FIN.PKG_INSTRUCAO_TITULO.GERAR_INSTRUCAO_RETIRADA_AUTO",
         1,
         1,
         {},
         [](db::Connection& c, const std::vector<rtl::Variant>& a) {
             const rtl::Variant gerar = RunStatement(
                 c,
                 "SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM VALMO_FIN.INSTRUCAO_TITULO "
                 "WHERE SEQUENCIAL_TITULO_RECEBER = :A1 AND CODIGO_INSTRUCAO_COBRANCA = 1 AND SEQUENCIAL_REMESSA IS "
                 "NOT NULL) AND NOT EXISTS (SELECT 1 FROM VALMO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER "
                 "= :A1 AND CODIGO_INSTRUCAO_COBRANCA = 2 AND SEQUENCIAL_REMESSA IS NULL)",
                 a);
             if (!gerar.IsNull())
                 RunStatement(c,
                              "INSERT INTO VALMO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_TITULO, "
                              "SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, DATA) VALUES "
                              "(VALMO_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :A1, 2, TRUNC(SYSDATE))",
                              a);
             return rtl::Variant::Null();
         }});
}

} // namespace host::database
