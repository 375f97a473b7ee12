/*
 * Draws one exchange row from either a live listing or a finished statement record. Both SetSlot
 * forms stop the row's routines, build the item through SetItem and fill whichever optional labels
 * the layout has. Only the listing form keeps its record and starts a countdown, which writes the
 * seconds left back into the shared record. The button does not depend on the data: SetAction
 * stores a callback, and OnClick_Action hands it the row.
 */
#include "guild/divide/GuildExchangeSlot.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace vosk {

void GuildExchangeSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(Item_SlotUI, Label_ItemName);
    // Each tab's row shows what its layout has of these.
    VOSK_OPTIONAL_FIELDS(Label_Class, Label_SellEndTimer, Label_RegisterName, Label_ItemPrice, Label_Btn,
                         Label_Buyername);
    VOSK_METHODS(OnClick_Action);
}

// The row creates its item once and then rewrites it, so a pointer kept from Item() follows the
// row to its next record. An item without a table row gets a blank name and blank classes, not
// those of the record before.
void GuildExchangeSlot::SetItem(const ItemInfo& info, ScrollView* scrollView) {
    if (!_item) _item = ClientItemInfo::Create(info);
    _item->SetIteminfo(info);
    Item_SlotUI->SetSlotInfo(_item, scrollView);
    Item_SlotUI->SetButton();
    const ItemTableData* data = _item->TableData();
    if (Label_ItemName) Label_ItemName->SetText(data ? _item->GetName() : std::string());
    if (Label_Class) Label_Class->SetText(data ? data->UseableClassText() : std::string());
}

void GuildExchangeSlot::SetSlot(const GuildExchangeListing& info, ScrollView* scrollView,
                                std::string_view sellerCaption) {
    _info = info;
    // This comes before the null test so that a row given no listing stops ticking for its old
    // one; its labels keep what they showed.
    StopAllRoutines();
    if (!info) return;
    SetItem(ListingItemInfo(info->_tableID, info->_itemCount, info->_attributeType, info->_attributeEnchant,
                            info->_option, info->_option_Value),
            scrollView);
    if (Label_RegisterName) {
        Label_RegisterName->SetText(sellerCaption.empty() ? info->_registerNickname
                                                          : Format("{0}: {1}", sellerCaption, info->_registerNickname));
    }
    if (Label_ItemPrice) Label_ItemPrice->SetText(FormatAmount(info->_price));
    ShowTimeLeft();
    // A listing already at 0 keeps the ended text just drawn and needs no countdown. Otherwise a
    // record at 100 seconds that is shown for 30 is at 70 when a row next takes it up.
    if (info->_sellEndTime <= 0) return;
    StartRoutine(CountDownSeconds(info->_sellEndTime, [this](int64_t left) {
        if (!_info) return;
        _info->_sellEndTime = left;
        ShowTimeLeft();
    }));
}

void GuildExchangeSlot::SetSlot(const GuildItemExchangeHistoryInfo& info, ScrollView* scrollView) {
    _info = {};
    StopAllRoutines();
    SetItem(ListingItemInfo(info._tableID, info._itemCount, info._attributeType, info._attributeEnchant, info._option,
                            info._option_Value),
            scrollView);
    if (Label_RegisterName) {
        Label_RegisterName->SetText(Format("{0}: {1}", GetText("SL_Register"), info._registerNickname));
    }
    // An _actionType of 0 is a withdrawal, and _buyerNickname then names who cancelled.
    const bool isWithdrawn = info._actionType == 0;
    if (Label_Buyername) {
        Label_Buyername->SetText(
            Format("{0}: {1}", GetText(isWithdrawn ? "SL_Canceler" : "SL_Buyer"), info._buyerNickname));
    }
    if (Label_SellEndTimer) Label_SellEndTimer->SetText(SystemUtil::DateTimeString(info._exchangeTime));
    // A withdrawn listing shows the seller's share all the same, by the registration form's rule.
    if (Label_ItemPrice) {
        Label_ItemPrice->SetText(FormatAmount(GuildDivideRegistWindowUI::ExpectedProceeds(info._registPrice)));
    }
}

void GuildExchangeSlot::ShowTimeLeft() {
    if (!Label_SellEndTimer) return;
    const int64_t left = _info ? _info->_sellEndTime : 0;
    Label_SellEndTimer->SetText(
        left <= 0 ? GetText("Label_ItemExchangeEndTimeZero")
                  : GetText("Label_ItemExchangeEndTime", SystemUtil::TimeString(static_cast<double>(left))));
}

void GuildExchangeSlot::SetAction(std::string_view caption, Action action) {
    if (Label_Btn) Label_Btn->SetText(GetText(caption));
    _action = std::move(action);
}

void GuildExchangeSlot::OnClick_Action() {
    if (_action) _action(*this);
}

}  // namespace vosk
