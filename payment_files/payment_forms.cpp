// Binding the host's payment forms by the names of their members.
#include "payment_files/payment_forms.h"

#include <cstring>

namespace payment_files {

namespace {

// The order here is the order of totals_: TotalProperty finds a name's index in this list and
// returns the entry at the same index, so both arrays need the same length.
constexpr std::array<const char*, 4> kTotals = {"ValorPagar", "ValorGerado", "QtdePagar", "QtdeGerada"};

} // namespace

PaymentForms::PaymentForms(ui::TForm& envio, ui::TForm& senha)
    : envio(envio), senha(senha), pagamento(envio.Member<db::TQuery>("Q_Pagamento")),
      parametro(envio.Member<db::TQuery>("Q_Parametro")), arquivo(envio.Member<db::TQuery>("Q_Arquivo")),
      remessa(envio.Member<db::TQuery>("Q_Remessa")), lote(envio.Member<db::TQuery>("Q_Lote")),
      openDialog(senha.Member<ui::TOpenDialog>("OpenDialog1")), checkCGC(senha.Member<base::TCheckCGC>("CheckCGC1")),
      checkCPF(senha.Member<base::TCheckCPF>("CheckCPF1")) {
    // The text is dropped; the read makes an absent SQL_Arquivo fail at construction instead of in
    // the middle of an export.
    SqlArquivo();
    for (size_t i = 0; i < kTotals.size(); ++i) {
        // totals_[i] is still null here, so Total falls through to GetProperty, which raises for
        // an absent total before a null property could be stored.
        Total(kTotals[i]);
        totals_[i] = senha.GetClassInfo().FindProperty(kTotals[i]);
    }
}

const rtl::PropertyInfo* PaymentForms::TotalProperty(const char* name) const {
    for (size_t i = 0; i < kTotals.size(); ++i)
        if (std::strcmp(kTotals[i], name) == 0) return totals_[i];
    // Any other name sends Total and SetTotal through the lookup by name.
    return nullptr;
}

double PaymentForms::Total(const char* name) const {
    if (const rtl::PropertyInfo* p = TotalProperty(name)) return p->get(senha).AsDouble();
    return senha.GetProperty(name).AsDouble();
}

void PaymentForms::SetTotal(const char* name, double value) {
    if (const rtl::PropertyInfo* p = TotalProperty(name)) return p->set(senha, rtl::Variant(value));
    senha.SetProperty(name, rtl::Variant(value));
}

} // namespace payment_files
