// The cheque dialog of the credit detail screen: the values and accounts of one pre-dated cheque movement,
// its own Grava (the sums, the missing accounts, the movement date later than the cheque's last movement)
// and the link of a new identification to the credit written when the movement is saved.
#pragma once

#include "credit_identification/identificacao_valores.h"

namespace credit_identification {

class TF_Identificacao_Credito_Cheque : public TF_Identificacao_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Cheque)
public:
    explicit TF_Identificacao_Credito_Cheque(rtl::TComponent* owner);

    db::TQuery* Q_CreditoIdentificadoCheque = nullptr;
    db::TQuery* Q_UltimaData = nullptr;

    void FormShow(rtl::TComponent* sender);
    // The save of Grava and of Yes on close: the sums, then a positive amount without account is refused
    // ("Falta Conta Acréscimo 1 !" ...); a movement date the user does not bring past the cheque's last
    // movement is refused with "Data do movimento inválida. Baixa não efetuada." (False: nothing saved, the
    // dialog stays open); otherwise the base's save.
    bool GravaConfirmada() override;
    // The base's Sair, then the mode flag back to 0.
    void B_SairClick(rtl::TComponent* sender);
};

extern TF_Identificacao_Credito_Cheque* F_Identificacao_Credito_Cheque;

// The cheque dialog's commit hook: after a save of a new identification (Tag 0) links the cheque found by
// the cheques tab and the credit's movement to the current credit; nothing otherwise.
void InsereCreditoIdentificadoCheque(bool exclusao);

// True when the cheque movement's date is not before the cheque's last movement, or the user gave a date
// that is not (asked again after each date); False when the user declines or anything fails.
bool VerificaDataMovimentoCheque(rtl::TComponent& owner);

} // namespace credit_identification
