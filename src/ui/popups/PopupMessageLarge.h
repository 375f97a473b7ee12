/*
 * Declares a pop-up whose kinds share one title, close button and pair of actions but have their
 * own labels and buttons. The enum value of a kind picks its content group, and the Show methods
 * fill it. The data of a purchase or a re-draw travels in a struct with defaults, so callers set
 * just what they need.
 */
#pragma once

#include "ui/popups/ModalPopup.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Button;
class ClientItemInfo;
class CostView;
class ScrollView;
class Sprite;
class Widget;

/// The larger pop-up: long texts, a market purchase, a re-draw, a guild's profile or a restoration.
class PopupMessageLarge : public ModalPopup {
    VOSK_COMPONENT(PopupMessageLarge, ModalPopup)

public:
    // The value is an index into the base's list of content groups: Exchange is 3 and shows the
    // fourth. The order must match that list, so inserting a kind in the middle shifts those after
    // it.
    enum PopupType { MessagePopup, ConfirmPopup, ItemExchange, Exchange, GuildIntroduce, MessageScrollPopup, Restore };
    /// Centred text, or a list.
    enum MessagePopupType { Constent1, Constent2 };

    using Text = std::string_view;
    using Item = std::shared_ptr<ClientItemInfo>;

    /// What a market purchase shows besides the item. Without a last price or a registrant that row is hidden.
    struct Listing {
        int32_t paymentTID = 0;
        // A last price of -1 means there is none; 0 counts as a real one.
        int64_t quantity = 0, price = 0, lastPrice = -1;
        std::string registrant;
    };

    /// The offer to draw a doll or card again.
    struct Redraw {
        // Strings, not views, because the offer is kept after the call for the way back from the
        // results list.
        std::string title, question, notice1, notice2, confirmText;
        // `tableID` finds the card to show, `retryID` the list of what the redraw can give.
        int32_t tableID = 0, retryID = 0, paymentTID = 0;
        int64_t cost = 0, remainingCount = 0;
        Action confirm;
    };

    static inline Ref<PopupMessageLarge> Instance;

    void OnCreate() override;

    // Without a confirm action the button only closes the pop-up.
    void ShowMessagePopup(Text title, Text contents, MessagePopupType type, Action confirm = {}, Text confirmText = {});
    void ShowMessageScrollPopup(Text title, Text contents, Action confirm = {}, Text confirmText = {});
    void ShowConfirmPopup(Text title, Text contents, Action confirm, Action cancel = {});
    void ShowConfirmPopup(Text title, Text contents, Text confirmText, Action confirm, Text cancelText, Action cancel);
    void ShowItemExchangePopup(Text title, const Item& item, Text contents, const Listing& listing, Action confirm,
                               Text confirmText = {});
    // The flag picks the icon atlas, the card lookup and the results list.
    void ShowMagicDollExchangePopup(Redraw offer) { ShowRedraw(std::move(offer), true); }
    void ShowTransformExchangePopup(Redraw offer) { ShowRedraw(std::move(offer), false); }
    /// The caller sets the two sprites of the mark.
    void ShowGuildIntroduce(Text title, Text guildName, Text policy, Text profile, Text confirmText, Action confirm);
    void ShowItemRestorePopup(const Item& item, int32_t paymentTID, int64_t cost, Action confirm);

    // No Show method touches these, so the last guild's mark stays until a caller sets them.
    Ref<Sprite> GuildMark_Bg, GuildMark;

private:
    void ShowRedraw(Redraw offer, bool isDoll);
    void OnClick_PossibleGacha();

    // Holds a copy of the current offer; empty once pressed, until ShowRedraw fills it again.
    Action _actionPossibleGacha;
    RowList<Widget> List_StatInfo;

    Ref<Label> Lab_TypeA_Contents, Lab_TypeA_Contents2;
    Ref<Button> Btn_TypeA_Confirm;

    Ref<Label> Lab_TypeB_Contents;
    Ref<Button> Btn_TypeB_Confirm, Btn_TypeB_Cancel;

    Ref<SceneObject> _itemSlot;
    Ref<Label> Lab_TypeC_ItemName, Lab_TypeC_PossibleJob, Lab_TypeC_Contents, Lab_TypeC_PurchaseQuantity;
    Ref<Label> SL_TypeC_LatestPrice, Lab_TypeC_LatestPrice;
    Ref<SceneObject> Obj_LatestPrice, Lab_TypeC_LatesPriceTip;
    Ref<CostView> Cost_TypeC_Price, Cost_TypeC_Owned;
    Ref<Button> Btn_TypeC_Confirm;

    Ref<Sprite> Sprite_TypeD_Card, Sprite_TypeD_Icon;
    Ref<Label> Lab_TypeD_ItemName, Lab_TypeD_Count, Lab_TypeD_Notice1, Lab_TypeD_Notice2, Lab_TypeD_Question;
    Ref<CostView> Cost_TypeD_Price, Cost_TypeD_Owned;
    Ref<Button> Btn_TypeD_Confirm;

    Ref<Label> Label_GuildName, Label_GuildPolicy, Label_GuildProfile;
    Ref<Button> Btn_Guild_Confirm;

    Ref<ScrollView> ScrollView_ScrollPopup;
    Ref<Label> Lab_TypeScroll_Contents;
    Ref<Button> Btn_TypeScroll_Confirm;

    Ref<SceneObject> ItemSlot_Restore;
    Ref<Label> Lab_Restore_ItemName, Lab_Restore_ItemClass;
    Ref<CostView> Cost_Restore;
    Ref<ScrollView> ScrollView_Restore;
    Ref<SceneObject> Table_Restore;
    // The template of one option line, from which List_StatInfo makes its rows.
    Ref<Widget> Res_DetailInfo;
    Ref<Button> Btn_Restore_Confirm;
};

}  // namespace vosk
