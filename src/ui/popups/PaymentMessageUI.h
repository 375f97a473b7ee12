/*
 * Declares two boxes that ask the player to confirm a payment, one plain and one with the item
 * being bought. Both inherit the price rows and their filling from a common base, and each has its
 * own static instance.
 */
#pragma once

#include "ui/popups/BoxButtons.h"

namespace vosk {

class ClientItemInfo;
class CostView;
class Label;

/// A box that shows a price beside what the player owns.
class PaymentBox : public ChoiceBox {
    VOSK_COMPONENT(PaymentBox, ChoiceBox)

public:
    using Text = const std::string&;

    // Left out, the last four arguments give an empty confirm caption and a cancel choice with no
    // target.
    void PushMessageBox(Text text, int32_t paymentTID, int64_t amount, Component* okTarget, Text okMethod,
                        Text okText = {}, Component* cancelTarget = nullptr, Text cancelMethod = {},
                        Text cancelText = {});

private:
    Ref<Label> _message, Label_PaymentItem, Label_HaveItem;
    Ref<CostView> Cost_PaymentItem, Cost_HaveItem;
};

class PaymentMessageUI : public PaymentBox {
    VOSK_COMPONENT(PaymentMessageUI, PaymentBox)

public:
    static inline Ref<PaymentMessageUI> Instance;
};

/// The payment box for buying an item, which it shows too.
class ItemBuyMessageBoxUI : public PaymentBox {
    VOSK_COMPONENT(ItemBuyMessageBoxUI, PaymentBox)

public:
    static inline Ref<ItemBuyMessageBoxUI> Instance;

    // Hides the base's method of the same name, so a call through this type passes the item too; a
    // null one empties the slot and the name.
    void PushMessageBox(const std::shared_ptr<ClientItemInfo>& item, Text text, int32_t paymentTID, int64_t amount,
                        Component* okTarget, Text okMethod, Text okText = {}, Component* cancelTarget = nullptr,
                        Text cancelMethod = {}, Text cancelText = {});

private:
    Ref<SceneObject> ItemSlot;
    Ref<Label> Label_ItemName;
};

}  // namespace vosk
