// The cheque search criteria of the credit screens' cheque tabs, the search of the open cheque they name and the
// chosen cheque shown in their search edits.
#pragma once

#include "platform/db/query.h"
#include "platform/rtl/variant.h"
#include "platform/ui/stdctrls.h"

namespace credit_identification {

// The items of the cheque tabs' criterion box.
constexpr int kChave = 0, kNumeroCheque = 1, kCodigoBarra = 2;

// The search edits shown for the cheque that `chave` (SEQUENCIAL_CHEQUE_PRE) names, by `criterio`: its number
// with bank, agency and account; its bar code; or the key itself (empty for Null).
struct EdicoesDoCheque {
    ui::TEdit& pesquisa;
    ui::TEdit& banco;
    ui::TEdit& agencia;
    ui::TEdit& conta;
};
void MostraChequeEscolhido(const rtl::Variant& chave, int criterio, const EdicoesDoCheque& edicoes);

// Opens `pesquisa` on the open cheques of the company that the edits name by `criterio` (no criterion counts as the
// key): the key, the number with bank, agency and account, or the bar code, every typed text a bind. The statement is
// the screen's: its :Empresa, :SEQUENCIAL and :CHEQUE, the number's conditions in the section CRITERIO1 and the bar
// code's in CRITERIO2. A key or number that is no whole number raises the conversion error.
void PesquisaChequeAberto(db::TQuery& pesquisa, int criterio, const EdicoesDoCheque& edicoes, double empresa);

} // namespace credit_identification
