#pragma once

#include <optional>

#include "engine/text/Dates.h"
#include "foundation/tables/Table.h"
#include "trade/goods/ShopEnums.h"

namespace vosk {

/// Ids run from 1 in table order.
struct ShopMainTapTableData : BaseProperty {
    ShopDisplayType DisplayType{};

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, DisplayType); }
};

using ShopMainTapTable = Table<ShopMainTapTableData>;

struct ShopSubTapTableData : BaseProperty {
    int32_t MainTapID = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, MainTapID); }
};

struct ShopSubTapTable : Table<ShopSubTapTableData> {
    static List GetDataByMainTabID(int32_t mainTabID) { return AllWith(&Row::MainTapID, mainTabID); }
};

struct ShopItemData : BaseProperty {
    static constexpr const char* kNoTime = "0000-00-00 00:00";

    int32_t SubTapID = 0;
    int32_t QuestTID = 0;
    bool IsShow = false;
    bool IsPromotion = false;
    ShopItemType ItemType{};
    int32_t ShopPackageID = 0;
    int32_t Count = 0;
    std::string InfoString;
    ShopItemPayType PayType{};
    int32_t Price = 0;
    int32_t Mileage = 0;
    std::string TWDollar;
    std::string HKDollar;
    std::string MOPDollar;
    std::string Dollar;
    std::string Price_IOS;
    std::string TWDollar_IOS;
    std::string HKDollar_IOS;
    std::string MOPDollar_IOS;
    /// Counted from 1.
    int32_t IconAtlas = 0;
    std::string Icon;
    std::string IconBG;
    ShopBuyLimitType LimitType{};
    /// 0 or less is no limit.
    int32_t LimitCount = 0;
    /// -1 is no bound.
    int32_t LevelMin = 0;
    int32_t LevelMax = 0;
    /// Local time as "yyyy-MM-dd HH:mm".
    std::string SalesStartTime = kNoTime;
    std::string SalesEndTime = kNoTime;
    ShopPopupType PopupType{};
    std::string ProductID;
    std::string ServerFilter;

    /// Real-money prices and their icons follow the country of the device's SIM card.
    std::string PriceValue() const;
    std::string PriceIconName() const;
    /// The servers that the row is limited to; nothing when it is on all of them.
    std::optional<std::vector<int32_t>> ServerFiltering() const;

    void Describe(Columns& columns);
};

struct ShopItemTable : Table<ShopItemData> {
    /// The sub tab's shown goods.
    static List GetDataBySubTapID(int32_t subTabID) {
        return All([&](const Row& row) { return row.SubTapID == subTabID && row.IsShow; });
    }
    static const Row* GetDataByProductID(std::string_view productID) { return FirstWith(&Row::ProductID, productID); }
};

struct ShopPackagePresent {
    int32_t PresentItemID = 0;
    int32_t PresentItemCount = 0;
};

/// The contents of the shop row that has the same `ID`.
struct ShopPackageTableData : BaseProperty {
    vosk::ShopPackageType ShopPackageType{};
    int32_t GuildBonus_ItemTID = 0;
    int32_t GuildBonus_ItemCount = 0;
    int32_t ApplyPermissionID = 0;
    std::vector<ShopPackagePresent> PresentList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    std::array<int32_t, 10> _presentIDs{};
    std::array<int32_t, 10> _presentCounts{};
};

using ShopPackageTable = Table<ShopPackageTableData>;

/// A sale bound written exactly "yyyy-MM-dd HH:mm", as local time; nothing for the placeholder "0000-00-00 00:00"
/// or any other text that is no such moment.
std::optional<DateTime> ParseShopTime(std::string_view text);

/// Whether the device's clock lies within the sale bounds; a side without a bound does not limit.
bool IsOnSale(const ShopItemData& row);

}  // namespace vosk
