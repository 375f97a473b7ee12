/*
 * Turns one request into a visible pop-up: Show picks a method by the request's kind, which opens
 * the matching content group and fills it. Confirm and cancel actions go to the base class; the
 * input's confirm has its own field because it also takes the typed text. A button hides the
 * pop-up before its action runs, so an action can show the next request. The timer kind adds a
 * routine that takes the cancel path when time is up.
 */
#include "ui/popups/PopupMessageNormal.h"

#include "ui/popups/PopupItem.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

/// An empty note takes no room.
void SetNote(Label& label, std::string_view text) {
    label.SetText(text);
    label.SetActive(!text.empty());
}

void ShowAsIcon(SceneObject& slot, const PopupMessageNormal::Item& item) { PopupItem::Show(slot, item, true); }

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

void PopupMessageNormal::Show(PopupRequest request) {
    // Set for each request, so one that kept the back key does not pass that on to the next.
    _keepsBackKey = request.keepsBackKey;
    switch (request.kind) {
        case PopupRequest::kMessage:
            return ShowMessage(request);
        case PopupRequest::kConfirm:
            return ShowConfirm(request);
        case PopupRequest::kPayment:
            return ShowPayment(request);
        case PopupRequest::kInput:
            return ShowInput(request);
        case PopupRequest::kItemBuy:
            return ShowItemBuy(request);
        case PopupRequest::kTimer:
            return ShowTimer(request);
        case PopupRequest::kItemCollection:
            return ShowItemCollection(request);
    }
}

void PopupMessageNormal::ShowMessage(PopupRequest& request) {
    Open(MessagePopup, request.title, false, std::move(request.confirm));
    Lab_TypeA_Contents->SetText(request.text);
    Btn_TypeA_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
}

void PopupMessageNormal::ShowConfirm(PopupRequest& request) {
    Open(ConfirmPopup, request.title, false, std::move(request.confirm), std::move(request.cancel));
    // A question closed by the back key runs no chain, so each question starts with its text at home.
    ResetContentsLabelPostion();
    Lab_TypeB_Contents->SetText(request.text);
    SetNote(*Lab_TypeB_Tip, request.note);
    Btn_TypeB_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
    Btn_TypeB_Cancel->Caption()->SetText(CancelCaption(request.cancelText));
}

void PopupMessageNormal::ShowPayment(PopupRequest& request) {
    const auto [paymentTID, amount] = request.payment;
    // A payment has a close button instead of a cancel one, so leaving it that way runs no action.
    Open(PaymentPopup, request.title, true, std::move(request.confirm));
    Lab_TypeC_Contents->SetText(request.text);
    Lab_TypeC_Property->SetText(GetText("HaveItem", CostView::PaymentName(paymentTID)));
    Cost_TypeC_Owned->ShowOwned(paymentTID);
    Cost_TypeC_Price->Show(paymentTID, amount);
    Btn_TypeC_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
}

void PopupMessageNormal::ShowInput(PopupRequest& request) {
    // The base's confirm stays empty, as the typed text is handed on by OnClickInpupConfirm.
    Open(InputPopup, request.title, false, {}, std::move(request.cancel));
    _actionInputConfirm = std::move(request.confirmInput);
    Lab_TypeD_Contents->SetText(request.text);
    SetNote(*Lab_TypeD_Tip, request.note);
    Input_TypeD->SetPlaceholder(request.placeholder);
    // Clears what was typed for an earlier request.
    Input_TypeD->SetText({});
    Btn_TypeD_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
    Btn_TypeD_Cancel->Caption()->SetText(CancelCaption(request.cancelText));
}

void PopupMessageNormal::ShowItemBuy(PopupRequest& request) {
    const auto [paymentTID, amount] = request.payment;
    Open(ItemBuyPopup, request.title, true, std::move(request.confirm));
    ShowAsIcon(*_itemSlot, request.item);
    Lab_TypeR_Contents->SetText(request.text);
    Cost_TypeR_Owned->ShowOwned(paymentTID);
    Cost_TypeR_Price->Show(paymentTID, amount);
    Btn_TypeR_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
}

void PopupMessageNormal::ShowTimer(PopupRequest& request) {
    Open(TimerPopup, request.title, false, std::move(request.confirm), std::move(request.cancel));
    Label_TypeT_Contents->SetText(request.text);
    SetNote(*Label_TypeT_SubContents, request.note);
    Btn_TypeT_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
    Btn_TypeT_Cancel->Caption()->SetText(CancelCaption(request.cancelText));
    // Comes after Open, which stops running routines and would end a countdown started before it.
    StartRoutine(CountDown(request.seconds));
}

void PopupMessageNormal::ShowItemCollection(PopupRequest& request) {
    Open(ItemCollectionPopup, request.title, false, std::move(request.confirm), std::move(request.cancel));
    Label_Collection_Warring->SetText(request.text.empty() ? GetText("PopUp_ItemCollectionRegister_RegisterDelete")
                                                           : request.text);
    // An empty note gives a default heading here, while the other kinds with a note hide it.
    Label_Collection_Head->SetText(request.note.empty() ? GetText("PopUp_ItemCollectionRegister_RegisterCheck")
                                                        : request.note);
    const Item& item = request.item;
    ShowAsIcon(*_itemSlotUI_Collection, item);
    Label_Collection_Name->SetText(PopupItem::TemplateName(item));
    Btn_Collection_Confirm->Caption()->SetText(ConfirmCaption(request.confirmText));
    Btn_Collection_Cancel->Caption()->SetText(CancelCaption(request.cancelText));
}

BackAnswer PopupMessageNormal::AnswerBackKey() {
    if (_keepsBackKey) return BackAnswer::kKeep;
    // Hides and nothing more, so neither the cancel action nor work chained to it runs.
    Hide();
    return BackAnswer::kClose;
}

// Call it after Show, since each request overwrites both actions. An empty action, or a type that
// is neither confirm nor cancel, changes nothing.
void PopupMessageNormal::AddChainFunc(ActionChainType eType, Action AddFuncs) {
    if (!AddFuncs || (eType != ActionChain_Confirm && eType != ActionChain_Cancle)) return;
    Action& action = eType == ActionChain_Confirm ? _actionConfirm : _actionCancel;
    // The new action holds a copy of the old one, so calls add up in order: with A stored, adding
    // B and then C runs A, B, C.
    action = [first = action, second = std::move(AddFuncs)] {
        if (first) first();
        second();
    };
}

// The layout places the text and keeps the shift that code adds to where it put it.
void PopupMessageNormal::RepositionContentsLabel(Vec3 position) {
    const Vec3 shift = position - vec3_StandardPosition;
    SceneObject& label = Lab_TypeB_Contents->Object();
    // Takes the old shift off before adding the new one, so moves do not pile up. With the label
    // laid out at y 5, a position of y 40 gives a shift of 23 and puts it at 28; y 30 then gives a
    // shift of 13 and 28 - 23 + 13 = 18, again 5 plus the shift.
    label.SetLocalPosition(label.LocalPosition() - _contentsShift + shift);
    _contentsShift = shift;
}

Routine PopupMessageNormal::CountDown(float seconds) {
    // The end is fixed once on the clock, so uneven frames do not add up to a longer wait.
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) {
        // The share of time left: 4 seconds into a wait of 10 it is 0.6. With `seconds` at 0 the
        // loop is not entered, so nothing is divided by zero.
        Sprite_TypeT_Timer->SetFillAmount(static_cast<float>(end - Time::RealNow()) / seconds);
        co_await NextFrame();
    }
    // Takes the path of the cancel button, chained work included.
    OnClickCancel();
}

void PopupMessageNormal::OnClickInpupConfirm() {
    // Text and action are copied into the closure before the pop-up hides, so the action may show
    // another input, which replaces both.
    HideAndRun([confirm = _actionInputConfirm, text = Input_TypeD->Text()] {
        if (confirm) confirm(text);
    });
}

void PopupMessageNormal::OnClickBtn_PartyInvite() {
    TopInfoUI::Instance->AllHideShowWindow();
    OpenInviteSettings();
    // The refusal runs once the pop-up is hidden, in place of the request's stored cancel action.
    HideAndRun([] { RefuseInvite(); });
    InviteSettingsOpened();
}

}  // namespace vosk
