/*
 * Fills a price box and then opens it with a confirm and a cancel choice, each naming a target
 * component and a method. The item version draws its item first and hands the rest to the shared
 * payment code, so both show price and holdings alike.
 */
#include "ui/popups/PaymentMessageUI.h"

#include "network/ConnectUI.h"
#include "ui/popups/PopupItem.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"

namespace vosk {

void PaymentBox::Declare(ClassInfo& type) {
    VOSK_FIELDS(_message, Label_PaymentItem, Label_HaveItem, Cost_PaymentItem, Cost_HaveItem);
}

// One currency, `paymentTID`, feeds both rows, so the price and the owned amount can be compared.
void PaymentBox::PushMessageBox(Text text, int32_t paymentTID, int64_t amount, Component* okTarget, Text okMethod,
                                Text okText, Component* cancelTarget, Text cancelMethod, Text cancelText) {
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    const std::string name = CostView::PaymentName(paymentTID);
    _message->SetText(text);
    Label_PaymentItem->SetText(GetText("PaymentItem", name));
    Cost_PaymentItem->Show(paymentTID, amount);
    Label_HaveItem->SetText(GetText("HaveItem", name));
    Cost_HaveItem->ShowOwned(paymentTID);
    // The cancel choice is passed even when the caller gave none; its target is then null and its
    // texts empty.
    Open({okTarget, okMethod, okText}, BoxChoice{cancelTarget, cancelMethod, cancelText});
}

void PaymentMessageUI::Declare(ClassInfo&) {}

void ItemBuyMessageBoxUI::Declare(ClassInfo& type) { VOSK_FIELDS(ItemSlot, Label_ItemName); }

void ItemBuyMessageBoxUI::PushMessageBox(const std::shared_ptr<ClientItemInfo>& item, Text text, int32_t paymentTID,
                                         int64_t amount, Component* okTarget, Text okMethod, Text okText,
                                         Component* cancelTarget, Text cancelMethod, Text cancelText) {
    PopupItem::Show(*ItemSlot, item, false);
    Label_ItemName->SetText(PopupItem::Name(item));
    PaymentBox::PushMessageBox(text, paymentTID, amount, okTarget, okMethod, okText, cancelTarget, cancelMethod,
                               cancelText);
}

}  // namespace vosk
