// The host's payment-sending and confirmation forms as the payment writers see them, their members reached
// by name, never through host headers; and what one export's checks read of the payment's items. A writer
// makes one for each export.
#pragma once

#include "base/check_components.h"
#include "payment_files/itens_conferidos.h"
#include "payment_files/itens_escritos.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <array>
#include <string>

namespace payment_files {

class PaymentForms {
public:
    // Finds Q_Pagamento, Q_Parametro, Q_Arquivo, Q_Remessa, Q_Lote and SQL_Arquivo on the sending form and
    // OpenDialog1, CheckCGC1, CheckCPF1 and the four totals on the confirmation form; a missing one raises
    // rtl::Exception naming the form and the member.
    PaymentForms(ui::TForm& envio, ui::TForm& senha);

    ui::TForm& envio;
    ui::TForm& senha;
    db::TQuery& pagamento;
    db::TQuery& parametro;
    db::TQuery& arquivo;
    db::TQuery& remessa;
    db::TQuery& lote;
    ui::TOpenDialog& openDialog;
    base::TCheckCGC& checkCGC;
    base::TCheckCPF& checkCPF;
    // The items as this export's checks and batches read them: the marks compare them with the payment's.
    ItensConferidos itens;
    // How often a batch writer wrote each item the checks read.
    ItensEscritos escritos;

    std::string SqlArquivo() const { return envio.GetProperty("SQL_Arquivo").AsString(); }
    // The confirmation form's ValorPagar, ValorGerado, QtdePagar and QtdeGerada.
    double Total(const char* name) const;
    void SetTotal(const char* name, double value);
    void AddTotal(const char* name, double value) { SetTotal(name, Total(name) + value); }

private:
    // The totals' properties, found once: writers update them for every record.
    const rtl::PropertyInfo* TotalProperty(const char* name) const;
    std::array<const rtl::PropertyInfo*, 4> totals_{};
};

} // namespace payment_files
