// VALMO_FIN.PKG_CREDITO_IDENTIFICADO: undoing one title identification of a credit (its link and receipt go,
// and the title is open again).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"
#include "platform/rtl/exceptions.h"

namespace host::database {

// Registers a procedure that checks a receipt and its link together, deletes both rows and then
// clears the settlement date of the receipt's title. The title key is read first because it is
// found through the receipt row, which the later steps remove.
void RegisterPkgCreditoIdentificado() {
    // (receipt key, link key)
    db::RegisterPackageFunction(
        {"VALMO_FIN.PKG_CREDITO_IDENTIFICADO.EXCLUI_IDENTIFICACAO",
         2,
         2,
         {},
         [](db::Connection& c, const std::vector<rtl::Variant>& a) {
             // The join demands that the link belongs to this receipt, so two existing but
             // unrelated keys find nothing.
             const rtl::Variant titulo = RunStatement(
                 c,
                 "SELECT r.SEQUENCIAL_TITULO_RECEBER FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
                 "VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE r.ID_RECEBIMENTO_TITULO = :A1 "
                 "AND ci.ID_CREDITO_IDENTIFICADO = :A2 AND ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO",
                 a);
             // Thrown before the first change, so a mismatched pair leaves the tables untouched.
             if (titulo.IsNull())
                 throw rtl::Exception("ORA-20001: Identificação " + (a[1].IsNull() ? "" : a[1].AsString()) +
                                      " do recebimento " + (a[0].IsNull() ? "" : a[0].AsString()) + " não encontrada.");
             RunStatement(c, "DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_IDENTIFICADO = :A2", a);
             RunStatement(c, "DELETE FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE ID_RECEBIMENTO_TITULO = :A1", a);
             // Here :A1 is the title key, from a new one-item list, and no longer the receipt key.
             RunStatement(c,
                          "UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :A1",
                          {titulo});
             return rtl::Variant::Null();
         }});
}

} // namespace host::database
