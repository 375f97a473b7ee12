#include "ui/popups/PopupMessageNormal.h"

#include "foundation/sound/SoundManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "social/party/PartyUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

constexpr int32_t kSettingsMenuRow = 19;

/// An empty note takes no room.
void SetNote(Label& label, std::string_view text) {
    label.SetText(text);
    label.SetActive(!text.empty());
}

void ShowAsIcon(ItemSlotUI& slot, const PopupMessageNormal::Item& item) {
    slot.SetSlotInfo(item);
    slot.SetOnlyIcon();
}

}  // namespace

void PopupMessageNormal::Declare(ClassInfo& type) {
    VOSK_FIELDS(Lab_TypeA_Contents, Btn_TypeA_Confirm);
    VOSK_FIELDS(Lab_TypeB_Contents, Lab_TypeB_Tip, Btn_TypeB_Confirm, Btn_TypeB_Cancel);
    VOSK_FIELDS(Lab_TypeC_Contents, Lab_TypeC_Property, Cost_TypeC_Price, Cost_TypeC_Owned, Btn_TypeC_Confirm);
    VOSK_FIELDS(Lab_TypeD_Contents, Lab_TypeD_Tip, Input_TypeD, Btn_TypeD_Confirm, Btn_TypeD_Cancel);
    VOSK_FIELDS(_itemSlot, Lab_TypeR_Contents, Cost_TypeR_Price, Cost_TypeR_Owned, Btn_TypeR_Confirm);
    VOSK_FIELDS(Label_TypeT_Contents, Label_TypeT_SubContents, Sprite_TypeT_Timer, Btn_TypeT_Confirm, Btn_TypeT_Cancel);
    VOSK_FIELDS(_itemSlotUI_Collection, Label_Collection_Name, Label_Collection_Warring, Label_Collection_Head,
                Btn_Collection_Confirm, Btn_Collection_Cancel);
    VOSK_METHODS(OnClickInpupConfirm, OnClickBtn_PartyInvite);
}

void PopupMessageNormal::ShowMessagePopup(Text title, Text contents, Action confirm) {
    ShowMessagePopup(title, contents, {}, std::move(confirm));
}

void PopupMessageNormal::ShowMessagePopup(Text title, Text contents, Text confirmText, Action confirm) {
    Open(MessagePopup, title, false, std::move(confirm));
    Lab_TypeA_Contents->SetText(contents);
    Btn_TypeA_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageNormal::ShowConfirmPopup(Text title, Text contents, Action confirm, Action cancel) {
    ShowConfirmPopup(title, contents, {}, std::move(confirm), std::move(cancel));
}

void PopupMessageNormal::ShowConfirmPopup(Text title, Text contents, Text tip, Action confirm, Action cancel) {
    ShowConfirmPopup(title, contents, tip, {}, std::move(confirm), {}, std::move(cancel));
}

void PopupMessageNormal::ShowConfirmPopup(Text title, Text contents, Text tip, Text confirmText, Action confirm,
                                          Text cancelText, Action cancel) {
    Open(ConfirmPopup, title, false, std::move(confirm), std::move(cancel));
    Lab_TypeB_Contents->SetText(contents);
    SetNote(*Lab_TypeB_Tip, tip);
    Btn_TypeB_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    Btn_TypeB_Cancel->Caption()->SetText(CancelCaption(cancelText));
}

void PopupMessageNormal::ShowPaymentPopup(Text title, Text contents, int32_t paymentTID, int64_t amount,
                                          Action confirm) {
    ShowPaymentPopup(title, contents, paymentTID, amount, {}, std::move(confirm));
}

void PopupMessageNormal::ShowPaymentPopup(Text title, Text contents, int32_t paymentTID, int64_t amount,
                                          Text confirmText, Action confirm) {
    Open(PaymentPopup, title, true, std::move(confirm));
    Lab_TypeC_Contents->SetText(contents);
    Lab_TypeC_Property->SetText(GetText("HaveItem", CostView::PaymentName(paymentTID)));
    Cost_TypeC_Owned->ShowOwned(paymentTID);
    Cost_TypeC_Price->Show(paymentTID, amount);
    Btn_TypeC_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageNormal::ShowInputPopup(Text title, Text contents, InputAction confirm, Action cancel) {
    ShowInputPopup(title, contents, {}, std::move(confirm), std::move(cancel));
}

void PopupMessageNormal::ShowInputPopup(Text title, Text contents, Text placeholder, InputAction confirm,
                                        Action cancel) {
    ShowInputPopup(title, contents, placeholder, {}, std::move(confirm), std::move(cancel));
}

void PopupMessageNormal::ShowInputPopup(Text title, Text contents, Text placeholder, Text tip, InputAction confirm,
                                        Action cancel) {
    ShowInputPopup(title, contents, placeholder, tip, {}, std::move(confirm), {}, std::move(cancel));
}

void PopupMessageNormal::ShowInputPopup(Text title, Text contents, Text placeholder, Text tip, Text confirmText,
                                        InputAction confirm, Text cancelText, Action cancel) {
    Open(InputPopup, title, false, {}, std::move(cancel));
    _actionInputConfirm = std::move(confirm);
    Lab_TypeD_Contents->SetText(contents);
    SetNote(*Lab_TypeD_Tip, tip);
    Input_TypeD->SetPlaceholder(placeholder);
    Input_TypeD->SetText({});
    Btn_TypeD_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    Btn_TypeD_Cancel->Caption()->SetText(CancelCaption(cancelText));
}

void PopupMessageNormal::ShowItemBuyPopup(Text title, Text contents, const Item& item, int32_t paymentTID,
                                          int64_t amount, Action confirm) {
    ShowItemBuyPopup(title, contents, item, paymentTID, amount, {}, std::move(confirm));
}

void PopupMessageNormal::ShowItemBuyPopup(Text title, Text contents, const Item& item, int32_t paymentTID,
                                          int64_t amount, Text confirmText, Action confirm) {
    Open(ItemBuyPopup, title, true, std::move(confirm));
    ShowAsIcon(*_itemSlot, item);
    Lab_TypeR_Contents->SetText(contents);
    Cost_TypeR_Owned->ShowOwned(paymentTID);
    Cost_TypeR_Price->Show(paymentTID, amount);
    Btn_TypeR_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageNormal::ShowTimerPopup(Text title, Text contents, Text subContents, float seconds, Action confirm,
                                        Action cancel) {
    ShowTimerPopup(title, contents, subContents, seconds, {}, std::move(confirm), {}, std::move(cancel));
}

void PopupMessageNormal::ShowTimerPopup(Text title, Text contents, Text subContents, float seconds, Text confirmText,
                                        Action confirm, Text cancelText, Action cancel) {
    Open(TimerPopup, title, false, std::move(confirm), std::move(cancel));
    Label_TypeT_Contents->SetText(contents);
    SetNote(*Label_TypeT_SubContents, subContents);
    Btn_TypeT_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    Btn_TypeT_Cancel->Caption()->SetText(CancelCaption(cancelText));
    StartRoutine(CountDown(seconds));
}

void PopupMessageNormal::ShowItemCollectionPopup(Text title, const Item& item, Action confirm, Action cancel) {
    ShowItemCollectionPopup(title, item, {}, {}, {}, std::move(confirm), {}, std::move(cancel));
}

void PopupMessageNormal::ShowItemCollectionPopup(Text title, const Item& item, Text contents, Text head,
                                                 Text confirmText, Action confirm, Text cancelText, Action cancel) {
    Open(ItemCollectionPopup, title, false, std::move(confirm), std::move(cancel));
    Label_Collection_Warring->SetText(contents.empty() ? GetText("PopUp_ItemCollectionRegister_RegisterDelete")
                                                       : contents);
    Label_Collection_Head->SetText(head.empty() ? GetText("PopUp_ItemCollectionRegister_RegisterCheck") : head);
    ShowAsIcon(*_itemSlotUI_Collection, item);
    Label_Collection_Name->SetText(item && item->TableData() ? item->TableData()->GetName() : "");
    Btn_Collection_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    Btn_Collection_Cancel->Caption()->SetText(CancelCaption(cancelText));
}

void PopupMessageNormal::AddChainFunc(ActionChainType eType, Action AddFuncs) {
    if (!AddFuncs || (eType != ActionChain_Confirm && eType != ActionChain_Cancle)) return;
    Action& action = eType == ActionChain_Confirm ? _actionConfirm : _actionCancel;
    action = [first = action, second = std::move(AddFuncs)] {
        if (first) first();
        second();
    };
}

Routine PopupMessageNormal::CountDown(float seconds) {
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) {
        Sprite_TypeT_Timer->SetFillAmount(static_cast<float>(end - Time::RealNow()) / seconds);
        co_await NextFrame();
    }
    OnClickCancel();
}

void PopupMessageNormal::OnClickInpupConfirm() {
    HideAndRun([confirm = _actionInputConfirm, text = Input_TypeD->Text()] {
        if (confirm) confirm(text);
    });
}

void PopupMessageNormal::OnClickBtn_PartyInvite() {
    TopInfoUI::Instance->AllHideShowWindow();
    SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kSoundTab, SettingUI::kNotificationPage);
    HideAndRun([] { PartyUI::Instance->OnClick_InviteReject(); });
    SoundManager::Instance->PlaySound(MenuInfoTable::GetSoundRes(kSettingsMenuRow));
}

}  // namespace vosk
