/*
 * Fills one market row as a group, a listing for sale or the player's own listing, and runs its
 * countdown only while it is in view. Filling a row stores the record, shows its item and, for a
 * single listing, notes the clock from which its seconds run. The countdown itself starts later,
 * when `ListingRowsInView` finds the row inside the scroll view and calls `SetInView(true)`. A
 * refilled row therefore needs another `Follow` before its time is written. Button presses leave
 * through the callbacks that the owning panel sets.
 */
#include "trade/exchange/ItemExchangeSlotUI.h"

#include <cmath>

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Widget.h"

namespace vosk {

ItemInfo ListingItemInfo(int32_t tableID, int64_t count, uint8_t attributeType, uint8_t attributeEnchant,
                         const std::array<int16_t, 5>& options, const std::array<int32_t, 5>& values) {
    return ItemInfo{._uid = -1,
                    ._tableID = tableID,
                    ._itemCount = count,
                    ._equipSlot = kEquipSlot_None,
                    ._attributeType = attributeType,
                    ._attributeEnchant = attributeEnchant,
                    ._option = options,
                    ._option_Value = values};
}

ItemInfo ListingItemInfo(const ExchangeItemInfo& listing) {
    return ListingItemInfo(listing._tableID, listing._itemCount, listing._attributeType, listing._attributeEnchant,
                           listing._option, listing._option_Value);
}

// 100 for 3 pieces is 33.333, times 100 is 3333.3, floored 3333, so 33.33. A count of 0 or less
// returns the price undivided, which avoids dividing by zero.
float UnitPrice(int64_t price, int64_t count) {
    if (count <= 0) return static_cast<float>(price);
    return std::floor(static_cast<float>(price) / static_cast<float>(count) * 100.0f) / 100.0f;
}

std::string UnitPriceText(int64_t price, int64_t count) {
    // A single piece skips the floating-point path, so even a large price keeps all its digits.
    // 100 for 8 pieces reads "12.5", as the format drops trailing zeros.
    if (count <= 1) return FormatAmount(price);
    return FormatArg(UnitPrice(price, count)).ToString("#,##0.##");
}

void ItemExchangeSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_ItemName, Label_SellPrice, Label_PricePerUnit, Label_SellEndTimeSeconds, Label_PossibleJob,
                SL_Btn_Buy, Btn_Buy, Btn_SellCancel, Item_SlotUI);
    VOSK_METHODS(OnClick_Btn_Select, OnClick_Btn_Buy, OnClick_Btn_SellCancel);
}

// Shared by all three kinds of row. It creates the item on first use and rewrites it afterwards,
// so callers may read `_item` right after this call.
void ItemExchangeSlotUI::ShowItem(const ItemInfo& info, ScrollView* scrollView) {
    if (!_item) _item = ClientItemInfo::Create(info);
    _item->SetIteminfo(info);
    Item_SlotUI->SetButton();
    Item_SlotUI->SetSlotInfo(_item, scrollView);
    const ItemTableData* data = _item->TableData();
    Label_PossibleJob->SetText(data ? data->UseableClassText() : std::string());
}

void ItemExchangeSlotUI::SetSlot(const std::vector<ExchangeItemInfo>& list, ScrollView* scrollView, int selectType) {
    // There is no first listing to stand for the group, so the row keeps what it showed.
    if (list.empty()) return;
    _kind = Kind::kGroup;
    _selectType = selectType;
    // Without a start time `SetInView` starts no countdown for a group.
    _startTime.reset();
    Btn_Buy->SetActive(true);
    Btn_SellCancel->SetActive(false);
    SL_Btn_Buy->SetText(GetText("Btn_Exchange_Select"));
    _list = list;
    const ItemTableData* data = ItemTable::GetProperty(list.front()._tableID);
    if (!data) return;
    _info = list.front();
    _hasInfo = true;
    // A count of 1 without attribute or options shows the plain item, because the listings in the
    // group may differ in all of these.
    ShowItem(ListingItemInfo(_info._tableID, 1, 0, 0, {}, {}), scrollView);
    // A family of enchant levels is named by its +0 template.
    const bool isMarked = selectType == kSelectListing && data->NextID > 0 && data->Enchant == 0;
    Label_ItemName->SetText(isMarked ? Format("+{0} ", 0) + _item->GetName() : _item->GetName());
    // In a group the price label holds the number of listings.
    Label_SellPrice->SetText(std::to_string(list.size()));
    // Compares prices for one, not totals: 100 for 3 pieces and 60 for 2 give 33.33 and 30, so the
    // row shows 30.
    float lowest = UnitPrice(list.front()._price, list.front()._itemCount);
    for (const ExchangeItemInfo& listing : list)
        lowest = std::min(lowest, UnitPrice(listing._price, listing._itemCount));
    Label_PricePerUnit->SetText(FormatArg(lowest).ToString("#,##0.##"));
    Label_SellEndTimeSeconds->SetActive(false);
}

void ItemExchangeSlotUI::SetSlot(const ExchangeItemInfo& listing, ScrollView* scrollView, double startTime) {
    _kind = Kind::kListing;
    Btn_Buy->SetActive(true);
    Btn_SellCancel->SetActive(false);
    // Switched on again because the same row may have shown a group, which hides the time.
    Label_SellEndTimeSeconds->SetActive(true);
    SL_Btn_Buy->SetText(GetText("SL_BuyDo"));
    _info = listing;
    _hasInfo = true;
    ShowItem(ListingItemInfo(listing), scrollView);
    Label_ItemName->SetText(_item->GetName());
    Label_SellPrice->SetText(FormatAmount(listing._price));
    Label_PricePerUnit->SetText(UnitPriceText(listing._price, listing._itemCount));
    StartCountDown(startTime);
}

void ItemExchangeSlotUI::SetOwnSlot(const ExchangeItemInfo& listing, ScrollView* scrollView) {
    _kind = Kind::kOwnListing;
    Btn_Buy->SetActive(false);
    Btn_SellCancel->SetActive(true);
    Label_SellEndTimeSeconds->SetActive(true);
    _info = listing;
    _hasInfo = true;
    ShowItem(ListingItemInfo(listing), scrollView);
    Label_ItemName->SetText(_item->GetName());
    Label_SellPrice->SetText(FormatAmount(listing._price));
    Label_PricePerUnit->SetText(UnitPriceText(listing._price, listing._itemCount));
    // An own listing counts from the moment its row is filled, so the record's seconds are taken
    // as those left right now.
    StartCountDown(Time::RealNow());
}

// Notes the new origin and stops the old countdown; otherwise `SetInView` would find it running
// and keep the old time. The -2 lies below the clamped start of 0, so the first time is written
// even when it is 0.
void ItemExchangeSlotUI::StartCountDown(double startTime) {
    _startTime = startTime;
    _shownSeconds = -2;
    StopRoutine("CountDown");
}

int64_t ItemExchangeSlotUI::SecondsLeft() const {
    if (!_startTime) return _info._sellEndTime;
    // With 600 seconds in the record and 12.7 gone, 12 are taken off and 588 remain. The result
    // can fall below 0, which `SetInView` clamps.
    const double passed = std::floor(Time::RealNow() - *_startTime);
    return _info._sellEndTime - SaturatingCast<int64_t>(passed);
}

// Only a row in view counts down, from the clock of its list.
void ItemExchangeSlotUI::SetInView(bool inView) {
    Item_SlotUI->SetEnabled(inView);
    if (!inView) return StopRoutine("CountDown");
    // `Follow` calls this again for rows that stay in view, so a running countdown is left alone.
    // A row that returns to view starts from `SecondsLeft`, which includes the time it spent out
    // of view.
    if (!_startTime || HasRoutine("CountDown")) return;
    StartRoutine(CountDownSeconds(std::max<int64_t>(SecondsLeft(), 0), [this](int64_t left) { ShowTimeLeft(left); }),
                 "CountDown");
}

void ItemExchangeSlotUI::ShowTimeLeft(int64_t seconds) {
    // Skips the text formatting while the shown second has not changed.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    Label_SellEndTimeSeconds->SetText(
        seconds <= 0 ? GetText("Label_ItemExchangeEndTimeZero")
                     : GetText("Label_ItemExchangeEndTime", SystemUtil::TimeString(static_cast<double>(seconds))));
}

// Finds the half-open range of rows that touch the view, then updates the rows. The rows must lie
// in order along y, or the binary search fails. With rows 50 high running down from y 0 and a view
// from -270 to -120, rows 0 and 1 end above the view and row 6 starts below it, so the range is
// {2, 6}.
void ListingRowsInView::Follow(ScrollView& view, const RowList<ItemExchangeSlotUI>& rows, bool isWhole) {
    const size_t count = rows.size();
    // This empty range stays when there is no view widget or no row, and then every row counts as
    // out of view.
    std::pair<size_t, size_t> shown{0, 0};
    Widget* viewWidget = Widget::Of(view.Object());
    if (viewWidget && count > 0) {
        const Box seen = viewWidget->CanvasBox();
        const auto box = [&](size_t index) {
            Widget* row = Widget::Of(rows[index].Object());
            return row ? row->CanvasBox() : Box{};
        };
        // Larger y is higher up. A lone row has no direction and is treated as running down.
        const bool isDown = count < 2 || box(0).min.y >= box(count - 1).min.y;
        // Rows before the view: above it when they run down, below it when they run up.
        const auto isBefore = [&](size_t i) { return isDown ? box(i).min.y > seen.max.y : box(i).max.y < seen.min.y; };
        const auto isReached = [&](size_t i) {
            return isDown ? box(i).max.y >= seen.min.y : box(i).min.y <= seen.max.y;
        };
        // Finds the first row not before the view while measuring only a few boxes; the walk after
        // it measures just the visible rows and one more.
        size_t low = 0, high = count;
        while (low < high) {
            const size_t middle = (low + high) / 2;
            isBefore(middle) ? low = middle + 1 : high = middle;
        }
        size_t end = low;
        while (end < count && isReached(end)) ++end;
        shown = {low, end};
    }
    const auto isShown = [&](size_t i) { return i >= shown.first && i < shown.second; };
    if (isWhole) {
        for (size_t i = 0; i < count; ++i) rows[i].SetInView(isShown(i));
    } else {
        // Only rows that were in view can need stopping. The list may have shrunk since the last
        // call, hence the bound by `count`.
        for (size_t i = _shown.first; i < std::min(_shown.second, count); ++i) {
            if (!isShown(i)) rows[i].SetInView(false);
        }
        for (size_t i = shown.first; i < shown.second; ++i) rows[i].SetInView(true);
    }
    _shown = shown;
}

// A group opens and any other kind goes to `onBuy`; a callback that is not set makes the press do
// nothing.
void ItemExchangeSlotUI::OnClick_Btn_Select() {
    if (_kind == Kind::kGroup) {
        if (onSelect) onSelect(*this);
    } else if (onBuy) {
        onBuy(*this);
    }
}

void ItemExchangeSlotUI::OnClick_Btn_Buy() { OnClick_Btn_Select(); }

void ItemExchangeSlotUI::OnClick_Btn_SellCancel() {
    if (_hasInfo && onCancel) onCancel(*this);
}

}  // namespace vosk
