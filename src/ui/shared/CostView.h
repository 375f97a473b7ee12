#pragma once

#include "engine/scene/Component.h"

namespace vosk {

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
    static int64_t OwnedAmount(int32_t paymentTID);
    /// The template's name; empty when the item table lacks it.
    static std::string PaymentName(int32_t paymentTID);

private:
    Ref<Sprite> _costIcon;
    Ref<Label> _costAmount;
};

}  // namespace vosk
