/*
 * Draws one goods slot of the shop, counts down its sale and writes the description that the
 * slot's pop-up and the purchase box show. SetInfo fills the slot and, if the goods have a sale
 * end, starts the countdown; TickCountdown then refreshes the time left until it returns false.
 * Disabling the slot drops the countdown, and OnEnable starts it again from the row. The
 * description helpers append to one shared string, so DetailInfo must not be entered again before
 * it returns.
 */
#include "trade/goods/ShopSlot.h"

#include <fmt/format.h>

#include "engine/text/Dates.h"
#include "foundation/tables/Cells.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemBoxTables.h"
#include "items/data/ItemTable.h"
#include "platform/Device.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Indexed by the limit type minus 1, since type 0 means no limit: weekly is 4 and takes entry 3.
// This list and the next follow the order of ShopBuyLimitType and have to change with it.
constexpr const char* kSlotLimitKeys[] = {"Shop_Merchandise_LimitCount_Account", "Shop_Merchandise_LimitCount_Daily",
                                          "Shop_Merchandise_LimitCount_Monthly", "Shop_Merchandise_LimitCount_Weekly",
                                          "Shop_Merchandise_LimitCount_Character"};

constexpr const char* kDetailLimitKeys[] = {
    "Shop_BuyPopup_MerchandiseInfo_Limit_Count", "Shop_BuyPopup_MerchandiseInfo_Limit_Daily",
    "Shop_BuyPopup_MerchandiseInfo_Limit_Monthly", "Shop_BuyPopup_MerchandiseInfo_Limit_Weekly",
    "Shop_Merchandise_LimitCount_Character"};

/// The one builder of every description; each call starts it afresh.
std::string g_builder;

void Section(std::string_view title) {
    g_builder += "\n\n";
    g_builder += title;
}

void Line(std::string_view text) {
    g_builder += "\n  ";
    g_builder += text;
}

// Reads as 0 while there is no character, so goods with a minimum level show it.
int Level() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._chrLevel : 0; }

// Adds a titled list of what a box can give. A box without rows, or an item that is no box, adds
// nothing, not even the title.
void AddBoxContents(const ItemTableData& box) {
    switch (box.ItemSubType) {
        case kItemSubType_RandomBox:
        case kItemSubType_MagicDollRandomBox:
        case kItemSubType_TransformRandomBox: {
            const auto rows = ItemRandomBoxClientTable::GetItemList(box.ID);
            if (rows.empty()) return;
            Section(GetText("Shop_BuyPopup_MerchandiseInfo_ItemRandomBox_Title", box.GetName()));
            for (const ItemRandomBoxClientTableData* row : rows) {
                const std::string count = row->ItemCountStart == row->ItemCountLast
                                              ? std::to_string(row->ItemCountStart)
                                              : GetText("Shop_BuyPopup_MerchandiseInfo_ItemRandomBox_Count",
                                                        row->ItemCountStart, row->ItemCountLast);
                // A row without a name of its own is named by what it gives.
                const ItemTableData* gift =
                    row->Name.empty() ? ItemTable::GetProperty(row->RandomItemTableID) : nullptr;
                Line(GetText("Shop_BuyPopup_MerchandiseInfo_ItemRandomBox", gift ? gift->GetName() : row->Name, count));
            }
            return;
        }
        case kItemSubType_ItemBox: {
            const auto rows = ItemBoxTable::GetDataByItemTID(box.ID);
            if (rows.empty()) return;
            Section(GetText("Shop_BuyPopup_MerchandiseInfo_ItemBox_Title", box.GetName()));
            for (const ItemBoxTableData* row : rows) {
                Line(GetText("Shop_BuyPopup_MerchandiseInfo_ItemBox", row->GetItemName, row->Count));
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace

void ShopSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_Price, Label_BuyCount, Label_Mileage, Label_SalesTime, Label_LimitLevel, Sprite_Icon,
                Sprite_IconBG, Sprite_Currency, Obj_Price, Obj_Mileage, Obj_SalesTime, Obj_LimitLevel);
    VOSK_METHODS(OnSlotClick, OnDetailInfoClick);
}

void ShopSlot::OnEnable() {
    // Data is null until the slot is first filled, and goods without a readable end time have
    // nothing to count.
    if (Data && ParseShopTime(Data->SalesEndTime)) StartSaleCountdown();
}

void ShopSlot::ShowIcon(Sprite& sprite, const ShopItemData& info) {
    const auto& atlases = LinkObject::Instance->Shop_Atlas;
    // IconAtlas counts from 1, so 2 picks the atlas at index 1. Zero or a number past the list
    // leaves the atlas null.
    const bool known = info.IconAtlas >= 1 && info.IconAtlas <= std::ssize(atlases);
    sprite.SetSprite(known ? atlases[info.IconAtlas - 1] : nullptr, info.Icon);
}

void ShopSlot::SetInfo(const ShopItemData& info) {
    // The slot may still hold the end of the goods it showed before. Without this, new goods that
    // have no sale end would go on counting down the old one.
    StopCountdown();
    Data = &info;
    Obj_Mileage->SetActive(info.Mileage > 0);
    if (info.Mileage > 0) Label_Mileage->SetText(Format("+{0} Mileage", std::to_string(info.Mileage)));
    Label_Name->SetText(info.Name);
    Sprite_IconBG->SetSpriteName(info.IconBG);
    ShowIcon(*Sprite_Icon, info);

    const std::string price = info.PriceValue();
    int64_t number = 0;
    // The price comes as text. One that parses as a number is formatted as an amount, and other
    // text is shown as it stands.
    Label_Price->SetText(ParseCell(price, number) ? FormatAmount(number) : price);
    Sprite_Currency->SetSpriteName(info.PriceIconName());
    // Where a price reads with its currency after it, the icon follows.
    const std::string country = Device::Country();
    const bool iconLast = country == "TW" || country == "HK" || country == "MO";
    Sprite_Currency->Object().SetSiblingIndex(iconLast ? 1 : 0);

    UpdateBuyCount();
    const bool ends = ParseShopTime(info.SalesEndTime).has_value();
    Obj_SalesTime->SetActive(ends);
    // An inactive slot leaves the start to OnEnable.
    if (ends && IsActiveInHierarchy()) StartSaleCountdown();

    // A minimum of -1 means none. With a minimum of 30, level 25 sees the minimum; from level 30
    // on the label shows the maximum if the row has one, and is hidden otherwise.
    if (info.LevelMin == -1 || Level() >= info.LevelMin) {
        Obj_LimitLevel->SetActive(info.LevelMax != -1 && info.LevelMax > 0);
        if (info.LevelMax > 0) Label_LimitLevel->SetText(GetText("Shop_Merchandise_Limit_LevelMax", info.LevelMax));
    } else {
        Obj_LimitLevel->SetActive(true);
        Label_LimitLevel->SetText(GetText("Shop_Merchandise_Limit_LevelMin", info.LevelMin));
    }
}

void ShopSlot::UpdateBuyCount() {
    if (!Data) return;
    const int type = Data->LimitType;
    Label_BuyCount->Object().SetActive(type != kShopBuyLimitType_None);
    if (type < 1 || type > 5 || Data->LimitCount <= 0) return;
    Label_BuyCount->SetText(
        GetText(kSlotLimitKeys[type - 1], ShopUI::Instance->GetShopBuyItemCount(Data->ID), Data->LimitCount));
}

void ShopSlot::StartSaleCountdown() {
    const std::optional<DateTime> end = ParseShopTime(Data->SalesEndTime);
    _saleEnd = end ? std::optional(end->LocalToUnixMilliseconds()) : std::nullopt;
    // No real count is -1, so the first tick is sure to write the label. A sale that is already
    // over shows zero once and does not ask the shop to count.
    _shownUnits = -1;
    if (TickCountdown()) ShopUI::Instance->CountDownSales();
}

bool ShopSlot::TickCountdown() {
    // Each tick reads the clock, so the time shown is right whatever the frames did. The text is written only when
    // it would read differently: in days it changes once an hour.
    if (!_saleEnd) return false;
    // Whole seconds, rounded down and never negative, so the last 999 milliseconds already count
    // as 0.
    const int64_t left = std::max<int64_t>(0, (*_saleEnd - DateTime::Now().LocalToUnixMilliseconds()) / 1000);
    const int64_t unit = SystemUtil::TimeStringUnit(left);
    // With an hour as the unit, 180000 seconds are 50 units and 179999 are 49, so the label is
    // written again; then it stays until 176399.
    if (unit != _shownUnit || left / unit != _shownUnits) {
        _shownUnit = unit;
        _shownUnits = left / unit;
        Label_SalesTime->SetText(GetText("ShopSlotSaleEndTime", SystemUtil::TimeString(static_cast<double>(left))));
    }
    // Dropped only after the label is written, so the end shows as zero before the ticking stops.
    if (left == 0) _saleEnd.reset();
    return _saleEnd.has_value();
}

void ShopSlot::OnSlotClick() {
    if (Data) ShopBuyMessageBoxUI::Instance->PushMessageBox(*Data);
}

void ShopSlot::OnDetailInfoClick() {
    if (!Data) return;
    PopupMessageLarge::Instance->ShowMessageScrollPopup(Data->Name, DetailPage(*Data, DetailInfo(*Data)));
}

std::string ShopSlot::DetailPage(const ShopItemData& info, std::string_view description) {
    return fmt::format("{}\n\n{}\n{}", description, std::string(88, '-'), info.InfoString);
}

std::string ShopSlot::DetailInfo(const ShopItemData& info) {
    g_builder.clear();
    g_builder += GetText("Shop_BuyPopup_MerchandiseInfo_SellList_Title");
    // Found by the goods' own id, not by ShopPackageID. Goods without a package are described by
    // their InfoString.
    const ShopPackageTableData* package = ShopPackageTable::GetProperty(info.ID);
    if (package) {
        for (const ShopPackagePresent& present : package->PresentList) {
            const ItemTableData* item = ItemTable::GetProperty(present.PresentItemID);
            // A present whose id the item table lacks is left out, here and among the box
            // contents.
            if (item)
                Line(GetText("Shop_BuyPopup_MerchandiseInfo_SellList", item->GetName(), present.PresentItemCount));
        }
    } else {
        Line(info.InfoString);
    }

    // The period prints the row's own text, but only for a bound that parses.
    const bool starts = ParseShopTime(info.SalesStartTime).has_value();
    const bool ends = ParseShopTime(info.SalesEndTime).has_value();
    if (starts || ends) {
        Section(GetText("Shop_BuyPopup_MerchandiseInfo_Period_Title"));
        if (starts && ends)
            Line(fmt::format("{} ~ {}", info.SalesStartTime, info.SalesEndTime));
        else if (starts)
            Line(fmt::format("{} ~", info.SalesStartTime));
        else
            Line(fmt::format("~ {}", info.SalesEndTime));
    }

    if (info.LimitType != kShopBuyLimitType_None) {
        Section(GetText("Shop_BuyPopup_MerchandiseInfo_Limit_Title"));
        const int type = info.LimitType;
        if (type >= 1 && type <= 5) {
            Line(GetText(kDetailLimitKeys[type - 1],
                         ShopUI::Instance ? ShopUI::Instance->GetShopBuyItemCount(info.ID) : 0, info.LimitCount));
        }
    }

    // Here 0 and -1 both mean no bound, so 10 with -1 reads as a minimum alone.
    const bool hasMin = info.LevelMin > 0, hasMax = info.LevelMax > 0;
    if (hasMin || hasMax) {
        Section(GetText("Shop_BuyPopup_MerchandiseInfo_Level_Title"));
        if (hasMin && hasMax)
            Line(GetText("Shop_BuyPopup_MerchandiseInfo_Level_MinMax", info.LevelMin, info.LevelMax));
        else if (hasMin)
            Line(GetText("Shop_BuyPopup_MerchandiseInfo_Level_Min", info.LevelMin));
        else
            Line(GetText("Shop_BuyPopup_MerchandiseInfo_Level_Max", info.LevelMax));
    }

    // The box contents come last, each under its own title, and only for packages.
    if (package) {
        for (const ShopPackagePresent& present : package->PresentList) {
            if (const ItemTableData* item = ItemTable::GetProperty(present.PresentItemID)) AddBoxContents(*item);
        }
    }
    // Returned by value, so the next call's clear does not touch what this caller got.
    return g_builder;
}

}  // namespace vosk
