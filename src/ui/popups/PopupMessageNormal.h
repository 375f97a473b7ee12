#pragma once

#include "engine/Math.h"
#include "foundation/util/Hook.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

class Button;
class ClientItemInfo;
class CostView;
class InputField;
class Sprite;

/// The general pop-up: a message, a question, a payment, an input, a purchase, an invitation or a registration.
class PopupMessageNormal : public ModalPopup {
    VOSK_COMPONENT(PopupMessageNormal, ModalPopup)

public:
    enum PopupType {
        MessagePopup = PopupRequest::kMessage,
        ConfirmPopup = PopupRequest::kConfirm,
        PaymentPopup = PopupRequest::kPayment,
        InputPopup = PopupRequest::kInput,
        ItemBuyPopup = PopupRequest::kItemBuy,
        TimerPopup = PopupRequest::kTimer,
        ItemCollectionPopup = PopupRequest::kItemCollection
    };
    enum ActionChainType { ActionChain_None = -1, ActionChain_Confirm, ActionChain_Cancle, ActionChain_End };

    using InputAction = std::function<void(const std::string&)>;
    using Item = std::shared_ptr<ClientItemInfo>;

    static inline Ref<PopupMessageNormal> Instance;

    /// Replaces what the pop-up shows, with its actions. An invitation cancels itself when its time runs out.
    void Show(PopupRequest request);

    /// Adds work to a button of the request that is showing.
    void AddChainFunc(ActionChainType eType, Action AddFuncs);

    /// Where a question's text stands when nobody has moved it.
    static inline const Vec3 vec3_StandardPosition{0, 17, 0};
    /// Moves the question's text to `position`, counted as `vec3_StandardPosition` counts, for the question that is
    /// showing; the next request shows it at home again.
    void RepositionContentsLabel(Vec3 position);
    /// The question's text at home again; a caller that moves it chains this to both buttons.
    void ResetContentsLabelPostion() { RepositionContentsLabel(vec3_StandardPosition); }
    /// How far the question's text stands from its home.
    Vec3 ContentsLabelShift() const { return _contentsShift; }

    /// What the pop-up does with the back key while it shows: it closes, with no action, unless its request keeps it.
    BackAnswer AnswerBackKey();

    /// The invitation's settings button: the settings open their notification page, the party refuses the
    /// invitation as the pop-up closes, and then the settings menu's sound plays. Declared by those features.
    static inline Hook<void()> OpenInviteSettings, RefuseInvite, InviteSettingsOpened;

private:
    void ShowMessage(PopupRequest& request);
    void ShowConfirm(PopupRequest& request);
    void ShowPayment(PopupRequest& request);
    void ShowInput(PopupRequest& request);
    void ShowItemBuy(PopupRequest& request);
    void ShowTimer(PopupRequest& request);
    void ShowItemCollection(PopupRequest& request);
    Routine CountDown(float seconds);
    void OnClickInpupConfirm();
    void OnClickBtn_PartyInvite();

    InputAction _actionInputConfirm;
    bool _keepsBackKey = false;

    Ref<Label> Lab_TypeA_Contents;
    Ref<Button> Btn_TypeA_Confirm;

    Ref<Label> Lab_TypeB_Contents, Lab_TypeB_Tip;
    Vec3 _contentsShift{0};
    Ref<Button> Btn_TypeB_Confirm, Btn_TypeB_Cancel;

    Ref<Label> Lab_TypeC_Contents, Lab_TypeC_Property;
    Ref<CostView> Cost_TypeC_Price, Cost_TypeC_Owned;
    Ref<Button> Btn_TypeC_Confirm;

    Ref<Label> Lab_TypeD_Contents, Lab_TypeD_Tip;
    Ref<InputField> Input_TypeD;
    Ref<Button> Btn_TypeD_Confirm, Btn_TypeD_Cancel;

    Ref<SceneObject> _itemSlot;
    Ref<Label> Lab_TypeR_Contents;
    Ref<CostView> Cost_TypeR_Price, Cost_TypeR_Owned;
    Ref<Button> Btn_TypeR_Confirm;

    Ref<Label> Label_TypeT_Contents, Label_TypeT_SubContents;
    Ref<Sprite> Sprite_TypeT_Timer;
    Ref<Button> Btn_TypeT_Confirm, Btn_TypeT_Cancel;

    Ref<SceneObject> _itemSlotUI_Collection;
    Ref<Label> Label_Collection_Name, Label_Collection_Warring, Label_Collection_Head;
    Ref<Button> Btn_Collection_Confirm, Btn_Collection_Cancel;
};

}  // namespace vosk
