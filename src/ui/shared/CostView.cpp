/*
 * Draws an amount beside its payment's icon, asking the Payment hook for the look on each call.
 */
#include "ui/shared/CostView.h"

#include "engine/text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {

void CostView::Declare(ClassInfo& type) { VOSK_FIELDS(_costIcon, _costAmount); }

void CostView::Show(int32_t paymentTID, int64_t amount) {
    const Look payment = Payment(paymentTID);
    // Set either way, so an icon hidden earlier comes back.
    _costIcon->SetActive(payment.known);
    if (payment.known) _costIcon->SetSprite(payment.atlas, payment.icon);
    _costAmount->SetText(FormatAmount(amount));
}

}  // namespace vosk
