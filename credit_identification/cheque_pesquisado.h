// The cheque search criteria of the credit screens' cheque tabs and the chosen cheque shown in their search
// edits.
#pragma once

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

} // namespace credit_identification
