/*
 * Declares the columns of the shop's goods and package rows and answers what takes more than
 * reading a cell: the price and icon for the device's country, whether a sale is running, and what
 * a package gives. For packages, Finish pairs the numbered columns into PresentList. Sale times
 * stay text in the row and are parsed each time they are needed.
 */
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

// Only these countries have a price column of their own; each entry pairs that member of the row
// with its icon.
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
    // Added apart from the others because the column's name differs from the field's.
    columns.Add("ShopItemType", ItemType);
}

// A cash row with the country TW gives the TWDollar cell as it stands; a ruby row there gives
// Price, so 1200 becomes the text 1200.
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

std::optional<DateTime> ParseShopTime(std::string_view text) {
    // The length is tested first, so that the fixed positions can be read.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    const auto number = [&](size_t from, size_t length) {
        int value = 0;
        for (size_t i = from; i < from + length; ++i) {
            // -1 lies outside each range tested below, so 09:5x fails on its minutes.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    DateTime time;
    time.year = number(0, 4);
    time.month = number(5, 2);
    time.day = number(8, 2);
    time.hour = number(11, 2);
    time.minute = number(14, 2);
    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before the day, because it indexes the table of days.
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > days[time.month - 1] ||
        time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59) {
        return std::nullopt;
    }
    return time;
}

bool IsOnSale(const ShopItemData& row) {
    const int64_t now = DateTime::Now().LocalToUnixMilliseconds();
    const std::optional<DateTime> start = ParseShopTime(row.SalesStartTime), end = ParseShopTime(row.SalesEndTime);
    // The exact start and end both count as on sale, and a bound that is empty or does not parse
    // leaves its side open.
    return (!start || start->LocalToUnixMilliseconds() <= now) && (!end || now <= end->LocalToUnixMilliseconds());
}

void ShopPackageTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, ShopPackageType, GuildBonus_ItemTID, GuildBonus_ItemCount, ApplyPermissionID);
    columns.AddNumbered("PresentItemID_{}", _presentIDs);
    columns.AddNumbered("PresentItemCount_{}", _presentCounts);
}

void ShopPackageTableData::Finish(const TableSet&) {
    for (size_t i = 0; i < _presentIDs.size(); ++i) {
        // The two arrays run side by side, one index per present. Counts of 3, 0 and 5 leave two
        // presents, the first and the third.
        if (_presentCounts[i] > 0) PresentList.push_back({_presentIDs[i], _presentCounts[i]});
    }
}

}  // namespace vosk
