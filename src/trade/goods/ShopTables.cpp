#include "trade/goods/ShopTables.h"

#include "foundation/tables/Cells.h"
#include "platform/Device.h"

namespace vosk {

namespace {

struct Currency {
    std::string_view country;
    std::string ShopItemData::*price;
    const char* icon;
};

constexpr Currency kForeignCurrencies[] = {
    {"TW", &ShopItemData::TWDollar, "Icon_Goods_TWD"},
    {"HK", &ShopItemData::HKDollar, "Icon_Goods_HKD"},
    {"MO", &ShopItemData::MOPDollar, "Icon_Goods_MOP"},
};

/// Null in every country that pays the row's plain price.
const Currency* ForeignCurrency() {
    for (const Currency& currency : kForeignCurrencies) {
        if (currency.country == Device::Country()) return &currency;
    }
    return nullptr;
}

}  // namespace

void ShopItemData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, SubTapID, QuestTID, IsShow, IsPromotion, ShopPackageID, Count, InfoString, PayType, Price,
                 Mileage, TWDollar, HKDollar, MOPDollar, Dollar, Price_IOS, TWDollar_IOS, HKDollar_IOS, MOPDollar_IOS,
                 IconAtlas, Icon, IconBG, LimitType, LimitCount, LevelMin, LevelMax, SalesStartTime, SalesEndTime,
                 PopupType, ProductID, ServerFilter);
    columns.Add("ShopItemType", ItemType);
}

std::string ShopItemData::PriceValue() const {
    const Currency* foreign = PayType == ePayType_Cash ? ForeignCurrency() : nullptr;
    return foreign ? this->*foreign->price : std::to_string(Price);
}

std::string ShopItemData::PriceIconName() const {
    switch (PayType) {
        case ePayType_Diamond:
            return "i_diamond";
        case ePayType_Mileage:
            return "Icon_Goods_Mileage";
        case ePayType_Purcell:
            return "i_purcell";
        case ePayType_RedDiamond:
            return "i_diamond_red";
        case ePayType_Cash: {
            const Currency* foreign = ForeignCurrency();
            return foreign ? foreign->icon : "Icon_Goods_Won";
        }
        default:
            return {};
    }
}

std::optional<std::vector<int32_t>> ShopItemData::ServerFiltering() const {
    if (ServerFilter.empty()) return std::nullopt;
    return NumbersOrZero(ServerFilter);
}

void ShopPackageTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, ShopPackageType, GuildBonus_ItemTID, GuildBonus_ItemCount, ApplyPermissionID);
    columns.AddNumbered("PresentItemID_{}", _presentIDs);
    columns.AddNumbered("PresentItemCount_{}", _presentCounts);
}

void ShopPackageTableData::Finish(const TableSet&) {
    for (size_t i = 0; i < _presentIDs.size(); ++i) {
        if (_presentCounts[i] > 0) PresentList.push_back({_presentIDs[i], _presentCounts[i]});
    }
}

}  // namespace vosk
