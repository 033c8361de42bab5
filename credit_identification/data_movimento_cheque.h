// The date dialog of a cheque movement: a later movement date for a cheque that already moved after the
// credit's date.
#pragma once

#include "base/forms/filter.h"
#include "platform/ui/edits.h"

namespace credit_identification {

class TF_DataMovimentoCheque : public base::TFilter {
    VALMO_COMPONENT_CLASS(TF_DataMovimentoCheque)
public:
    explicit TF_DataMovimentoCheque(rtl::TComponent* owner) : base::TFilter(owner) {}

    ui::TDateTimeEdit* DATA = nullptr;
    ui::TLabel* Label15 = nullptr;

    // Writes the date into the cheque dialog's movement (a date that cannot be written is ignored), then
    // closes.
    void B_OKClick(rtl::TComponent* sender);
};

extern TF_DataMovimentoCheque* F_DataMovimentoCheque;

} // namespace credit_identification
