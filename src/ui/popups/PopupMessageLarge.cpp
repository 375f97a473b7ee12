/*
 * Puts each kind of request on its own content group of one pop-up. A Show method calls the base's
 * Open first, which swaps group, title and actions, and then fills that group's labels, prices and
 * captions. Item and card data come through the PopupItem hooks. The re-draw offer is the one kind
 * that comes back: its list of possible results takes over the pop-up, and confirming the list
 * shows the offer again from a stored copy.
 */
#include "ui/popups/PopupMessageLarge.h"

#include "ui/popups/PopupItem.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

// Shared by the market purchase and the restoration; a null item gives an empty slot and empty
// texts.
void ShowItem(const PopupMessageLarge::Item& item, SceneObject& slot, Label& name, Label& classes) {
    PopupItem::Show(slot, item, true);
    name.SetText(PopupItem::Name(item));
    classes.SetText(PopupItem::Classes(item));
}

}  // namespace

void PopupMessageLarge::Declare(ClassInfo& type) {
    VOSK_FIELDS(Lab_TypeA_Contents, Lab_TypeA_Contents2, Btn_TypeA_Confirm);
    VOSK_FIELDS(Lab_TypeB_Contents, Btn_TypeB_Confirm, Btn_TypeB_Cancel);
    VOSK_FIELDS(_itemSlot, Lab_TypeC_ItemName, Lab_TypeC_PossibleJob, Lab_TypeC_Contents, Lab_TypeC_PurchaseQuantity,
                SL_TypeC_LatestPrice, Lab_TypeC_LatestPrice, Obj_LatestPrice, Lab_TypeC_LatesPriceTip, Cost_TypeC_Price,
                Cost_TypeC_Owned, Btn_TypeC_Confirm);
    VOSK_FIELDS(Sprite_TypeD_Card, Sprite_TypeD_Icon, Lab_TypeD_ItemName, Lab_TypeD_Count, Lab_TypeD_Notice1,
                Lab_TypeD_Notice2, Lab_TypeD_Question, Cost_TypeD_Price, Cost_TypeD_Owned, Btn_TypeD_Confirm);
    VOSK_FIELDS(GuildMark_Bg, GuildMark, Label_GuildName, Label_GuildPolicy, Label_GuildProfile, Btn_Guild_Confirm);
    VOSK_FIELDS(ScrollView_ScrollPopup, Lab_TypeScroll_Contents, Btn_TypeScroll_Confirm);
    VOSK_FIELDS(ItemSlot_Restore, Lab_Restore_ItemName, Lab_Restore_ItemClass, Cost_Restore, ScrollView_Restore,
                Table_Restore, Res_DetailInfo, Btn_Restore_Confirm);
    VOSK_METHODS(OnClick_PossibleGacha);
}

void PopupMessageLarge::OnCreate() {
    // The override replaces the base's version, so without this call the pop-up would not start
    // hidden.
    ModalPopup::OnCreate();
    // Ties the rows to their template and table, so it must come before the first restoration is
    // shown.
    List_StatInfo.Bind(Res_DetailInfo, *Table_Restore);
}

void PopupMessageLarge::ShowMessagePopup(Text title, Text contents, MessagePopupType type, Action confirm,
                                         Text confirmText) {
    Open(MessagePopup, title, false, std::move(confirm));
    // Both labels belong to one content group, so Open does not choose between them.
    Lab_TypeA_Contents->SetActive(type == Constent1);
    Lab_TypeA_Contents2->SetActive(type == Constent2);
    (type == Constent1 ? Lab_TypeA_Contents : Lab_TypeA_Contents2)->SetText(contents);
    Btn_TypeA_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageLarge::ShowMessageScrollPopup(Text title, Text contents, Action confirm, Text confirmText) {
    Open(MessageScrollPopup, title, false, std::move(confirm));
    Lab_TypeScroll_Contents->SetText(contents);
    Btn_TypeScroll_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    // Otherwise a new text could open at the place where the last one was left.
    ScrollView_ScrollPopup->ResetPosition();
}

void PopupMessageLarge::ShowConfirmPopup(Text title, Text contents, Action confirm, Action cancel) {
    ShowConfirmPopup(title, contents, {}, std::move(confirm), {}, std::move(cancel));
}

void PopupMessageLarge::ShowConfirmPopup(Text title, Text contents, Text confirmText, Action confirm, Text cancelText,
                                         Action cancel) {
    Open(ConfirmPopup, title, false, std::move(confirm), std::move(cancel));
    Lab_TypeB_Contents->SetText(contents);
    Btn_TypeB_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
    Btn_TypeB_Cancel->Caption()->SetText(CancelCaption(cancelText));
}

void PopupMessageLarge::ShowItemExchangePopup(Text title, const Item& item, Text contents, const Listing& listing,
                                              Action confirm, Text confirmText) {
    // This kind has no cancel button, so it shows the close button, which hides the pop-up without
    // an action.
    Open(ItemExchange, title, true, std::move(confirm));
    ShowItem(item, *_itemSlot, *Lab_TypeC_ItemName, *Lab_TypeC_PossibleJob);
    Lab_TypeC_Contents->SetText(contents);
    Lab_TypeC_PurchaseQuantity->SetText(FormatAmount(listing.quantity));
    // The registrant takes over the row of the last price. With no registrant, a last price of -1
    // hides the row, while 0 still shows as a price. With a registrant and -1, the row shows the
    // registrant and the tip goes.
    const bool hasRegistrant = !listing.registrant.empty();
    SL_TypeC_LatestPrice->SetText(GetText(hasRegistrant ? "Guild_Exchange_Register" : "SL_TypeC_LatestPrice"));
    Lab_TypeC_LatestPrice->SetText(hasRegistrant ? listing.registrant : FormatAmount(listing.lastPrice));
    Obj_LatestPrice->SetActive(hasRegistrant || listing.lastPrice != -1);
    Lab_TypeC_LatesPriceTip->SetActive(!hasRegistrant);
    Cost_TypeC_Price->Show(listing.paymentTID, listing.price);
    Cost_TypeC_Owned->ShowOwned(listing.paymentTID);
    Btn_TypeC_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageLarge::ShowRedraw(Redraw offer, bool isDoll) {
    // Copies the confirm action instead of moving it, because the whole offer is captured below
    // and must still carry it.
    Open(Exchange, offer.title, true, offer.confirm);
    const PopupItem::Card card = PopupItem::FindCard(offer.tableID, isDoll);
    const LinkObject& atlases = *LinkObject::Instance;
    // A known card of grade 3 gives `Card_Grade_3`; an unknown one gets an empty sprite name.
    Sprite_TypeD_Card->SetSpriteName(card.known ? Format("Card_Grade_{0}", card.grade) : "");
    Sprite_TypeD_Icon->SetSprite(isDoll ? atlases.MagicDoll_Atlas : atlases.TransformCard_Atlas, card.icon);
    Lab_TypeD_ItemName->SetText(card.colorName);
    Lab_TypeD_Notice1->SetText(offer.notice1);
    Lab_TypeD_Notice2->SetText(offer.notice2);
    Lab_TypeD_Question->SetText(offer.question);
    Lab_TypeD_Count->SetText(GetText("PopUp_Guide_TransformRetryCount", offer.remainingCount));
    Cost_TypeD_Price->Show(offer.paymentTID, offer.cost);
    Cost_TypeD_Owned->ShowOwned(offer.paymentTID);
    Btn_TypeD_Confirm->Caption()->SetText(ConfirmCaption(offer.confirmText));

    // Captures the offer by value, since this call's own is gone when the button is pressed.
    // ShowMessagePopup replaces the stored confirm action with one that calls ShowRedraw, which
    // puts the offer's own confirm back and sets this action anew. The owned amount is then asked
    // for again, while the remaining count stays as it was in the copy.
    _actionPossibleGacha = [this, offer, isDoll] {
        const std::optional<std::string> results = PopupItem::PossibleResults(offer.retryID, isDoll);
        // An unknown redraw leaves the offer standing.
        if (!results) return;
        ShowMessagePopup(GetText("PopUp_Retry_GetList"), *results, Constent2,
                         [this, offer, isDoll] { ShowRedraw(offer, isDoll); });
    };
}

void PopupMessageLarge::OnClick_PossibleGacha() {
    // The exchange empties the field before the action runs, so a second press does nothing until
    // ShowRedraw sets it again.
    if (const Action action = std::exchange(_actionPossibleGacha, {})) action();
}

void PopupMessageLarge::ShowGuildIntroduce(Text title, Text guildName, Text policy, Text profile, Text confirmText,
                                           Action confirm) {
    Open(GuildIntroduce, title, true, std::move(confirm));
    Label_GuildName->SetText(guildName);
    Label_GuildPolicy->SetText(policy);
    Label_GuildProfile->SetText(profile);
    Btn_Guild_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageLarge::ShowItemRestorePopup(const Item& item, int32_t paymentTID, int64_t cost, Action confirm) {
    Open(Restore, GetText("PopUp_Title_Restore"), true, std::move(confirm));
    ShowItem(item, *ItemSlot_Restore, *Lab_Restore_ItemName, *Lab_Restore_ItemClass);
    Cost_Restore->Show(paymentTID, cost);
    Btn_Restore_Confirm->Caption()->SetText(ConfirmCaption({}));
    // Rows of the last item would otherwise stay in the table with the new ones.
    List_StatInfo.Clear();
    ScrollView_Restore->ResetPosition();
    for (const auto& [caption, value] : PopupItem::StatLines(item)) {
        // The row template must hold children named `Caption` and `Value`, each with a Label. An
        // item with three option lines gives three rows.
        const SceneObject& line = List_StatInfo.Add().Object();
        line.Find("Caption")->Get<Label>()->SetText(caption);
        line.Find("Value")->Get<Label>()->SetText(value);
    }
}

}  // namespace vosk
