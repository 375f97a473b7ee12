/*
 * Lists the player's item mail, counts down the expiry times and collects the items one by one or
 * all together. Opening or refreshing clears the rows and requests the list, and the answer
 * appends rows and starts a one-second countdown. Changes to the rows only set flags, and
 * OnLateUpdate then does the layout and updates the rows in view. Receive-all is a chain: one
 * request goes out, and its answer triggers the next. StopSteps breaks that chain together with
 * the running routines.
 */
#include "social/mail/MailBoxUI.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/Currencies.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

// Indexed by mail type, so the order must match MailTypeEnum. The assertion below checks the
// number of names, not their order.
constexpr std::string_view kMailTypeNames[] = {
    "kMailType_EventPresent",
    "kMailType_ServerCheckReward",
    "kMailType_ShopBuyItem",
    "kMailType_DailyAttandenceReward",
    "kMailType_NewUserAttandenceReward",
    "kMailType_GuildAttandenceReward",
    "kMailType_ItemExchangeBuyItem",
    "kMailType_ItemSellCancel",
    "kMailType_Coupon",
    "kMailType_ItemCreateFailReward",
    "kMailType_MagicDollSynthesisFailReward",
    "kMailType_BossRaidReward",
    "kMailType_GuildItemExchangeBuyItem",
    "kMailType_GuildItemSellCancel",
    "kMailType_GuildDistributionRuby",
    "kMailType_TransformCardSynthesisFailReward",
    "kMailType_GuildWeeklyContributionReward",
    "kMailType_Guild_Donation_Reward",
    "kMailType_Guild_Package_BonusItem",
    "kMailType_SkillEnchantFailReward",
    "kMailType_SwapMoxToken2RedDia",
};
static_assert(std::size(kMailTypeNames) == static_cast<size_t>(MailTypeEnum::kMailType_Max));

constexpr ResultText kReceiveFailures[] = {{eMailBox_Get_Result_Expier, "eMailBox_Get_Result_Expier"},
                                           {eMailBox_Get_Result_InvenFull, "eMailBox_Get_Result_InvenFull"},
                                           {eMailBox_Get_Result_InvalidAccess, "eMailBox_Get_Result_InvalidAccess"}};

constexpr double kRefreshDelaySeconds = 3;

}  // namespace

// A type the table does not know gets the first name instead of reading past the end: with 21
// names, 21 and above fall back to index 0.
std::string_view MailTypeName(uint8_t mailType) {
    return kMailTypeNames[mailType < std::size(kMailTypeNames) ? mailType : 0];
}

void MailBoxSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_MailType, Label_ItemName, Label_ExpireTime, Label_BtnReceive, _itemSlot);
    VOSK_METHODS(OnClick_BtnReceiveItem);
}

void MailBoxSlotUI::SetSlot(const ItemMailInfo& info, ScrollView* scrollView) {
    _mailInfo = info;
    // The mail's options stay with the server; the row shows the item as its template makes it.
    const ItemInfo owned{._uid = -1,
                         ._tableID = info._itemTableID,
                         ._itemCount = info._itemCount,
                         ._equipSlot = kEquipSlot_None,
                         ._attributeType = info._attributeType,
                         ._attributeEnchant = info._attributeEnchant};
    // The client item is created on the first fill and reused when the row is filled again.
    if (!_item) _item = ClientItemInfo::Create(owned);
    _item->SetIteminfo(owned);
    _itemSlot->SetSlotInfo(_item, scrollView);

    Label_BtnReceive->SetText(GetText("SL_BtnReceive"));
    const EnumTypeName* kind = EnumTypeNameTable::GetPropertyFromEnumType(MailTypeName(info._mailType));
    Label_MailType->SetText(kind ? kind->Name : std::string());
    Label_ItemName->SetText(_item->GetName());

    Label_ExpireTime->SetActive(info._isExpire);
    // No real countdown shows -1, so the next ShowExpireTime is sure to write the text.
    _shownSeconds = -1;
}

// Returns false when no second was left before this tick. A mail with 1 second goes to 0 and
// stays, and the tick after that reports it as expired. Mail without an expiry always stays.
bool MailBoxSlotUI::TickExpireTime() {
    if (!_mailInfo._isExpire) return true;
    if (_mailInfo._expireSeconds <= 0) return false;
    --_mailInfo._expireSeconds;
    return true;
}

// The countdown runs for every row, but its text is written only for rows in view; a row catches
// up when it scrolls in.
void MailBoxSlotUI::SetInView(bool inView) {
    _itemSlot->SetEnabled(inView);
    if (inView) ShowExpireTime();
}

void MailBoxSlotUI::ShowExpireTime() {
    if (!_mailInfo._isExpire || _shownSeconds == _mailInfo._expireSeconds) return;
    _shownSeconds = _mailInfo._expireSeconds;
    Label_ExpireTime->SetText(
        GetText("MailBoxSlotExpireTime", SystemUtil::TimeString(static_cast<double>(_mailInfo._expireSeconds))));
}

void MailBoxSlotUI::OnClick_BtnReceiveItem() {
    Network::Request(PacketHelper::C2S_ItemMailBox_GetItem_Send, _mailInfo._mailUID);
}

void MailBoxUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_EmptyMessage, Btn_Refresh, ScrollView_Mail, Table_Mail, Res_MailSlot);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_Btn_AllReceive, OnClick_Btn_Refresh);
}

void MailBoxUI::OnCreate() {
    _itemMailSlotList.Bind(Res_MailSlot, Table_Mail->Object());
    SetActive(false);
    VOSK_HANDLE(S2C_ItemMailBox_List);
    VOSK_HANDLE(S2C_ItemMailBox_GetItem);
}

void MailBoxUI::Show() {
    WindowUI::Show();
    ClearSlots();
    SL_EmptyMessage->SetActive(false);
    Network::Request(PacketHelper::C2S_ItemMailBox_List_Send);
    BeginFullScreen();
    if (MainUI::Instance && NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
    StopSteps();
    // StopSteps may have cut RefreshDelay off while the button was disabled, so it is enabled here
    // by hand.
    SystemUtil::SetButtonEnable(Btn_Refresh, true);
}

void MailBoxUI::Hide() {
    StopSteps();
    // The rows count down only while they are shown; the next opening lists the mail afresh.
    StopRoutine("CountDownExpireTimes");
    WindowUI::Hide();
    EndFullScreen();
    // The red dot is cleared only if no mail is left in the list.
    if (MainUI::Instance && _itemMailSlotList.empty()) MainUI::Instance->HideRedDot(MenuRedDotType::kMailBox);
}

void MailBoxUI::ClearSlots() {
    _itemMailSlotList.Clear();
    _isReposition = true;
}

// This also ends the countdown, which the next list answer starts again. Resetting the receive-all
// state keeps a late answer from carrying on an old run.
void MailBoxUI::StopSteps() {
    StopAllRoutines();
    _allReceive = false;
    _allReceiveCount = -1;
}

void MailBoxUI::OnLateUpdate() {
    // Several changes in one frame lead to a single layout. Rows are placed and the scroll is
    // bounded before FollowView, which works from their final positions. It must visit the whole
    // list then, because added or removed rows make the remembered range stale.
    if (_isReposition) {
        _isReposition = false;
        Table_Mail->Reposition();
        ScrollView_Mail->RestrictWithinBounds();
        FollowView(true);
    } else if (_isExpireTextStale || ScrollView_Mail->Offset() != _followedOffset) {
        FollowView(false);
    }
}

// Only the rows in view are kept up to date, so that a long list costs a frame about what a short one does.
void MailBoxUI::FollowView(bool isWhole) {
    _isExpireTextStale = false;
    _followedOffset = ScrollView_Mail->Offset();
    const size_t count = _itemMailSlotList.size();
    // A half-open range of row indexes. It stays empty if the scroll view has no widget, and then
    // no row counts as in view.
    std::pair<size_t, size_t> shown{0, 0};
    if (Widget* viewWidget = Widget::Of(ScrollView_Mail->Object())) {
        const Box view = viewWidget->CanvasBox();
        const auto box = [&](size_t index) {
            Widget* row = Widget::Of(_itemMailSlotList[index].Object());
            return row ? row->CanvasBox() : Box{};
        };
        // The rows run downwards: the first in view is the first whose lower edge is below the top of the view.
        size_t low = 0, high = count;
        // Binary search, which relies on the rows being laid out in order. With rows 100 high
        // starting at 0 and a view from -250 down to -550, row 2 (lower edge -300) is the first in
        // view. The scan below stops at row 6, whose upper edge is -600, so the range is 2 to 6
        // with 6 excluded.
        while (low < high) {
            const size_t middle = (low + high) / 2;
            box(middle).min.y > view.max.y ? low = middle + 1 : high = middle;
        }
        size_t end = low;
        while (end < count && box(end).max.y >= view.min.y) ++end;
        shown = {low, end};
    }
    const auto isShown = [&](size_t index) { return index >= shown.first && index < shown.second; };
    if (isWhole) {
        for (size_t i = 0; i < count; ++i) _itemMailSlotList[i].SetInView(isShown(i));
    } else {
        // Without a layout change only the rows that left the view need switching off. The bound
        // by count guards against a list that has become shorter.
        for (size_t i = _rowsInView.first; i < std::min(_rowsInView.second, count); ++i) {
            if (!isShown(i)) _itemMailSlotList[i].SetInView(false);
        }
        for (size_t i = shown.first; i < shown.second; ++i) _itemMailSlotList[i].SetInView(true);
    }
    _rowsInView = shown;
}

// Has no end of its own; it runs until StopSteps or Hide stops it.
Routine MailBoxUI::CountDownExpireTimes() {
    for (;;) {
        co_await RealSeconds(1);
        TickExpireTimes(0);
    }
}

void MailBoxUI::TickExpireTimes(size_t first) {
    // The UIDs are collected first, because deleting inside the loop would shift the rows still to
    // be visited.
    std::vector<int64_t> expired;
    for (size_t i = first; i < _itemMailSlotList.size(); ++i) {
        MailBoxSlotUI& slot = _itemMailSlotList[i];
        if (!slot.TickExpireTime()) expired.push_back(slot._ItemMailInfo()._mailUID);
    }
    for (const int64_t mailUID : expired) DeleteSlot(mailUID);
    _isExpireTextStale = true;
}

void MailBoxUI::Recv_S2C_ItemMailBox_List(const std::vector<ItemMailInfo>& mailBoxList) {
    SL_EmptyMessage->SetActive(mailBoxList.empty());
    // Rows are appended, so the old size marks the first new row. Only rows from there on get the
    // immediate tick, and those already listed do not lose an extra second.
    const size_t first = _itemMailSlotList.size();
    for (const ItemMailInfo& mail : mailBoxList) _itemMailSlotList.Add().SetSlot(mail, ScrollView_Mail);
    _isReposition = true;
    // A new row's first second goes at once, and a mail without a second left goes at once.
    TickExpireTimes(first);
    // A second routine would take two seconds off per second, so a further list joins the one
    // already running.
    if (!HasRoutine("CountDownExpireTimes")) StartRoutine(CountDownExpireTimes(), "CountDownExpireTimes");
}

// Removes at most one row, the first with this UID. An unknown UID removes nothing.
void MailBoxUI::DeleteSlot(int64_t mailUID) {
    bool isFound = false;
    _itemMailSlotList.RemoveIf([&](const MailBoxSlotUI& slot) {
        if (isFound || slot._ItemMailInfo()._mailUID != mailUID) return false;
        return isFound = true;
    });
    _isReposition = true;
}

void MailBoxUI::Recv_S2C_ItemMailBox_GetItem(int16_t result, int64_t mailUID) {
    if (result == eMailBox_Get_Result_Success) {
        const MailBoxSlotUI* slot =
            _itemMailSlotList.Find([&](const MailBoxSlotUI& row) { return row._ItemMailInfo()._mailUID == mailUID; });
        if (slot) {
            // The toast reads the name and count from the row, so it must come before DeleteSlot.
            Toast("Msg_ReceiveMailItem_Stack", slot->_Item()->GetName(), slot->_ItemMailInfo()._itemCount);
            if (QuickSlotUI::Instance) {
                QuickSlotUI::Instance->LoadQuickSlotData(true);
                QuickSlotUI::Instance->UpdateHpPotionSlot();
            }
            DeleteSlot(mailUID);
        }
    } else {
        ToastResult(kReceiveFailures, result);
    }
    // A failed answer moves the chain on as well, so one refused mail does not hold up the rest.
    if (!_allReceive) return;
    --_allReceiveCount;
    AllReceiveGetSlotItem();
}

void MailBoxUI::OnClick_Btn_AllReceive() {
    if (_itemMailSlotList.empty()) return Toast("MsgNoItemsToReceive");
    _allReceive = true;
    // Starts at the last row and works upwards, so removing a received row does not shift those
    // still to come. Three rows are taken as 2, 1, 0, and -1 ends the run.
    _allReceiveCount = static_cast<int>(_itemMailSlotList.size()) - 1;
    AllReceiveGetSlotItem();
}

// A full inventory can still take a stackable item if the player already holds some of it, or if
// it is ruby or gold.
bool MailBoxUI::CanStore(const MailBoxSlotUI& slot) const {
    const ItemInven& inventory = *ItemInven::Instance;
    if (!inventory.IsInventoryFull()) return true;
    const int32_t tableID = slot._ItemMailInfo()._itemTableID;
    const ItemTableData* data = slot._Item()->TableData();
    return data && data->IsStack &&
           (inventory.GetItemInfoFromTableID(tableID) || tableID == kRubyTID || tableID == kGoldTID);
}

// Sends one request at most and returns; Recv_S2C_ItemMailBox_GetItem calls it again after the
// answer. Mail that does not fit is passed over with a toast, without asking the server.
void MailBoxUI::AllReceiveGetSlotItem() {
    for (;;) {
        // Past either end of the list receive-all is over, so that a later single answer takes no other mail.
        if (_allReceiveCount < 0 || _allReceiveCount >= static_cast<int>(_itemMailSlotList.size())) {
            _allReceive = false;
            return;
        }
        const MailBoxSlotUI& slot = _itemMailSlotList[static_cast<size_t>(_allReceiveCount)];
        if (CanStore(slot)) {
            return Network::Request(PacketHelper::C2S_ItemMailBox_GetItem_Send, slot._ItemMailInfo()._mailUID);
        }
        --_allReceiveCount;
        Toast("eMailBox_Get_Result_InvenFull");
    }
}

void MailBoxUI::OnClick_Btn_Refresh() {
    ClearSlots();
    SL_EmptyMessage->SetActive(false);
    Network::Request(PacketHelper::C2S_ItemMailBox_List_Send);
    StopSteps();
    // Must follow StopSteps, which would otherwise stop this routine too and cut the button's
    // 3-second pause short.
    StartRoutine(RefreshDelay(), "RefreshDelay");
}

Routine MailBoxUI::RefreshDelay() {
    SystemUtil::SetButtonEnable(Btn_Refresh, false);
    co_await RealSeconds(kRefreshDelaySeconds);
    SystemUtil::SetButtonEnable(Btn_Refresh, true);
}

}  // namespace vosk
