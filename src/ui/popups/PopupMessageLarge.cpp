#include "ui/popups/PopupMessageLarge.h"

#include "companions/data/CompanionTables.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemBoxTables.h"
#include "items/data/StringManager.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

const CompanionTableData* FindCompanion(int32_t tableID, bool isDoll) {
    if (isDoll) return MagicDollTable::GetProperty(tableID);
    return TransformTable::GetProperty(tableID);
}

/// What the box can give, under a heading for each grade from the lowest up.
std::string PossibleResults(int32_t boxTID, bool isDoll) {
    ItemRandomBoxClientTable::List results = ItemRandomBoxClientTable::GetItemList(boxTID);
    std::ranges::stable_sort(results, {}, &ItemRandomBoxClientTableData::Grade);
    std::string text;
    for (size_t i = 0; i < results.size(); ++i) {
        if (i > 0 && results[i]->Grade == results[i - 1]->Grade) {
            text += ',';
        } else {
            text += Format("{0}●{1}\n", i > 0 ? "\n\n" : "", GetText(Format("ItemGrade_{0}", results[i]->Grade)));
        }
        if (const CompanionTableData* row = FindCompanion(results[i]->RandomItemTableID, isDoll))
            text += row->GetColorName();
    }
    return text;
}

/// The caption and the value of one stat line; both empty for an option without a description.
std::pair<std::string, std::string> StatLine(const OptionInfo& option) {
    const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
    if (!row) return {};
    if (StringManager::IsMagicActive(option.OptionType))
        return {Format("{0}[-]", StringManager::GetOptionDiscription(row, option)), ""};
    const float value =
        static_cast<float>(option.OptionValue) / static_cast<float>(row->OptionDivision ? row->OptionDivision : 1);
    const bool isPercentage = row->Discription.find('%') != std::string::npos;
    return {row->Name, isPercentage ? FormatNumber(value * 100) + "%" : FormatNumber(value)};
}

void ShowItem(const PopupMessageLarge::Item& item, ItemSlotUI& slot, Label& name, Label& classes) {
    slot.SetSlotInfo(item);
    slot.SetOnlyIcon();
    name.SetText(item ? item->GetName() : "");
    classes.SetText(slot.ItemData() ? slot.ItemData()->UseableClassText() : "");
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
    ModalPopup::OnCreate();
    List_StatInfo.Bind(Res_DetailInfo, *Table_Restore);
}

void PopupMessageLarge::ShowMessagePopup(Text title, Text contents, MessagePopupType type, Action confirm,
                                         Text confirmText) {
    Open(MessagePopup, title, false, std::move(confirm));
    Lab_TypeA_Contents->SetActive(type == Constent1);
    Lab_TypeA_Contents2->SetActive(type == Constent2);
    (type == Constent1 ? Lab_TypeA_Contents : Lab_TypeA_Contents2)->SetText(contents);
    Btn_TypeA_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
}

void PopupMessageLarge::ShowMessageScrollPopup(Text title, Text contents, Action confirm, Text confirmText) {
    Open(MessageScrollPopup, title, false, std::move(confirm));
    Lab_TypeScroll_Contents->SetText(contents);
    Btn_TypeScroll_Confirm->Caption()->SetText(ConfirmCaption(confirmText));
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
    Open(ItemExchange, title, true, std::move(confirm));
    ShowItem(item, *_itemSlot, *Lab_TypeC_ItemName, *Lab_TypeC_PossibleJob);
    Lab_TypeC_Contents->SetText(contents);
    Lab_TypeC_PurchaseQuantity->SetText(FormatAmount(listing.quantity));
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
    Open(Exchange, offer.title, true, offer.confirm);
    const CompanionTableData* row = FindCompanion(offer.tableID, isDoll);
    const LinkObject& atlases = *LinkObject::Instance;
    Sprite_TypeD_Card->SetSpriteName(row ? Format("Card_Grade_{0}", row->Grade) : "");
    Sprite_TypeD_Icon->SetSprite(isDoll ? atlases.MagicDoll_Atlas : atlases.TransformCard_Atlas, row ? row->Icon : "");
    Lab_TypeD_ItemName->SetText(row ? row->GetColorName() : "");
    Lab_TypeD_Notice1->SetText(offer.notice1);
    Lab_TypeD_Notice2->SetText(offer.notice2);
    Lab_TypeD_Question->SetText(offer.question);
    Lab_TypeD_Count->SetText(GetText("PopUp_Guide_TransformRetryCount", offer.remainingCount));
    Cost_TypeD_Price->Show(offer.paymentTID, offer.cost);
    Cost_TypeD_Owned->ShowOwned(offer.paymentTID);
    Btn_TypeD_Confirm->Caption()->SetText(ConfirmCaption(offer.confirmText));

    _actionPossibleGacha = [this, offer, isDoll] {
        const RetryTableData* retry = RetryTable::GetProperty(offer.retryID);
        if (!retry) return;
        ShowMessagePopup(GetText("PopUp_Retry_GetList"), PossibleResults(retry->UseItemTableID, isDoll), Constent2,
                         [this, offer, isDoll] { ShowRedraw(offer, isDoll); });
    };
}

void PopupMessageLarge::OnClick_PossibleGacha() {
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
    List_StatInfo.Clear();
    ScrollView_Restore->ResetPosition();
    if (!ItemSlot_Restore->ItemData()) return;
    for (const OptionInfo& option : ItemSlot_Restore->ItemData()->OptionList) {
        const auto [caption, value] = StatLine(option);
        const SceneObject& line = List_StatInfo.Add().Object();
        line.Find("Caption")->Get<Label>()->SetText(caption);
        line.Find("Value")->Get<Label>()->SetText(value);
    }
}

}  // namespace vosk
