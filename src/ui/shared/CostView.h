#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

class Atlas;
class Label;
class Sprite;

/// An amount beside the icon of the currency or item that it counts: `<CostView name="_price"/>`.
class CostView : public Component {
    VOSK_COMPONENT(CostView, Component)

public:
    /// A template that the item table lacks shows the amount without an icon.
    void Show(int32_t paymentTID, int64_t amount);
    void ShowOwned(int32_t paymentTID) { Show(paymentTID, OwnedAmount(paymentTID)); }

    /// The player's gold or ruby, or else the count of that template's stack in the inventory.
    static int64_t OwnedAmount(int32_t paymentTID) { return Owned(paymentTID); }
    /// The template's name; empty when the item table lacks it.
    static std::string PaymentName(int32_t paymentTID) { return Payment(paymentTID).name; }

    /// What a template looks like, from the item table.
    struct Look {
        bool known = false;
        std::shared_ptr<Atlas> atlas;
        std::string icon, name;
    };
    /// Declared by the items feature: a template's look, and how much of it the player owns.
    static inline Hook<Look(int32_t paymentTID)> Payment;
    static inline Hook<int64_t(int32_t paymentTID)> Owned;

private:
    Ref<Sprite> _costIcon;
    Ref<Label> _costAmount;
};

}  // namespace vosk
