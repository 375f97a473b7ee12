/*
 * Sells the shop's goods and keeps count of what has been bought under a limit. BuyGoods runs its
 * checks first, then takes the price, delivers the goods, and records the purchase in the
 * account's or the character's book. Book entries carry the period they were made in, as PeriodOf
 * numbers it, and Bought compares that with the present period. ShopBuyCounts reads the same books
 * to tell the client what is used up.
 */
#include "sandbox/rules/Shop.h"

#include "items/data/Currencies.h"
#include "platform/Clock.h"
#include "sandbox/rules/CompanionDraws.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "trade/goods/ShopTables.h"
#include "wire/ConnectionMessages.h"

namespace vosk::sandbox {
namespace {

constexpr int32_t kHonorCoinTID = 2001;
constexpr int kMaxCount = 100;
constexpr int64_t kDay = 24 * 60 * 60;

// Count limits are kept on the account and so shared by its characters; the other limits are kept
// per character.
const std::map<int32_t, ShopBought>& BookOf(const ShopItemData& row, const Account& account, const Player& player) {
    return row.LimitType == kShopBuyLimitType_CountLimit ? account.shopBought : player.shopBought;
}

int32_t Bought(const ShopItemData& row, const Account& account, const Player& player) {
    const auto& book = BookOf(row, account, player);
    const auto found = book.find(row.ID);
    // An entry from an earlier period counts as 0, so limits renew without the books being
    // cleaned.
    return found != book.end() && found->second.period == PeriodOf(row.LimitType) ? found->second.count : 0;
}

bool OnSale(const ShopItemData& row) {
    const int64_t now = Clock::UnixSeconds() * 1000;
    const auto start = ParseShopTime(row.SalesStartTime), end = ParseShopTime(row.SalesEndTime);
    // Both ends are inclusive, and a bound that yields no time leaves that side open.
    return (!start || start->UtcToUnixMilliseconds() <= now) && (!end || now <= end->UtcToUnixMilliseconds());
}

struct Price {
    int32_t tid;
    ShopBuyResult shortage;
};

std::optional<Price> PriceOf(ShopItemPayType type) {
    switch (type) {
        case ePayType_Diamond:
            return Price{kRubyTID, ShopBuyResult::kShortageRuby};
        case ePayType_Purcell:
            return Price{kGoldTID, ShopBuyResult::kShortageGold};
        case ePayType_HonorCoin:
            return Price{kHonorCoinTID, ShopBuyResult::kNotEnoughHonorCoin};
        case ePayType_RedDiamond:
            return Price{kRedDiaTID, ShopBuyResult::kShortageRuby};
        case ePayType_Mileage:
            // Mileage is not paid as an item: the 0 tells BuyGoods to take it from the player's
            // own field instead of through Pay.
            return Price{0, ShopBuyResult::kShortageMileage};
        default:
            return std::nullopt;
    }
}

bool GoesToBag(const ShopItemData& row) { return row.ItemType == kShop_Item || row.ItemType == kShop_Guild; }

}  // namespace

// Resets come at midnight, on Mondays and on the first of the month, in the server's time (UTC).
int64_t PeriodOf(ShopBuyLimitType type) {
    const int64_t now = Clock::UnixSeconds();
    switch (type) {
        case kShopBuyLimitType_Daily:
            return now / kDay;
        // Days 0 to 3, Thursday to Sunday, give week 0; day 4, the first Monday, gives (4 + 3) / 7
        // = 1.
        case kShopBuyLimitType_Weekly:
            // 1970-01-01 was a Thursday; weeks begin on Monday.
            return (now / kDay + 3) / 7;
        case kShopBuyLimitType_Monthly: {
            const DateTime date = DateTime::Utc(now * 1000);
            // The year is needed too, or a purchase from the same month a year ago would still
            // count.
            return int64_t{date.year} * 12 + date.month;
        }
        default:
            // A constant period never runs out, which makes a count limit last for good.
            return 0;
    }
}

ShopBuyResult BuyGoods(World& world, Account& account, Player& player, int32_t shopItemID, int32_t count) {
    const ShopItemData* row = world.data.Find<ShopItemData>(shopItemID);
    if (!row || !row->IsShow) return ShopBuyResult::kDBError;
    const std::optional<Price> price = PriceOf(row->PayType);
    if (!price || count <= 0 || count > kMaxCount) return ShopBuyResult::kDBError;
    // Only goods of the changeable popup type may be bought several at a time.
    if (row->PopupType != kPopupType_Goods_Changeable && count != 1) return ShopBuyResult::kDBError;
    if (!OnSale(*row)) return ShopBuyResult::kTimeOver;
    if (row->LevelMin > 0 && player.info._chrLevel < row->LevelMin) return ShopBuyResult::kLowLevel;
    if (row->LevelMax > 0 && player.info._chrLevel > row->LevelMax) return ShopBuyResult::kHighLevel;
    if ((row->ItemType == kShop_QuestProgress_Pet || row->ItemType == kShop_QuestProgress_Transform) &&
        row->QuestTID != player.quest.questID) {
        return ShopBuyResult::kQuestMismatch;
    }
    // Added in 64 bits, so the sum cannot overflow. With a limit of 5 and 3 bought, a count of 2
    // passes and 3 is refused.
    if (row->LimitType != kShopBuyLimitType_None && row->LimitCount > 0 &&
        int64_t{Bought(*row, account, player)} + count > row->LimitCount) {
        return row->ItemType == kShop_Package ? ShopBuyResult::kAlreadyBuyPackage : ShopBuyResult::kNotBuyAnymore;
    }
    // The sandbox has no guilds.
    if (row->ItemType == kShop_Guild) return ShopBuyResult::kOnlyGuildMember;
    if (row->ItemType == kShop_CharacterSlotOpen &&
        int64_t{account.characterSlots} + count > world.data.Note("CharacterSlotOpenMax")) {
        return ShopBuyResult::kMaxCharacterSlot;
    }

    const ShopPackageTableData* package = world.data.Find<ShopPackageTableData>(row->ID);
    const std::vector<ShopPackagePresent> presents = package ? package->PresentList : std::vector<ShopPackagePresent>{};
    // Checked before payment, so a full bag is refused with nothing charged. Goods that go by mail
    // are not checked for room.
    if (GoesToBag(*row)) {
        for (const ShopPackagePresent& present : presents) {
            if (!world.data.Find<ItemTableData>(present.PresentItemID)) continue;
            if (!HasRoomFor(world, player, present.PresentItemID)) return ShopBuyResult::kFullItemInven;
        }
    }

    const int64_t total = int64_t{row->Price} * count;
    // The last point of refusal: whatever follows has been paid for.
    if (price->tid == 0) {
        if (player.mileage < total) return price->shortage;
        player.mileage -= total;
    } else if (!Pay(player, price->tid, total)) {
        return price->shortage;
    }
    // Added after paying, so the mileage a purchase earns cannot help to pay for it.
    player.mileage += int64_t{row->Mileage} * count;

    // Draws of dolls and cards are opened at once; other goods go to the bag or by mail.
    const bool isDraw = DrawFromShop(world, player, *row, count);
    for (const ShopPackagePresent& present : isDraw ? std::vector<ShopPackagePresent>{} : presents) {
        // Presents without an item row are skipped, as in the room check.
        if (!world.data.Find<ItemTableData>(present.PresentItemID)) continue;
        const int64_t amount = int64_t{present.PresentItemCount} * count;
        if (GoesToBag(*row))
            Give(world, player, present.PresentItemID, amount);
        else
            Post(player, MailKind::kShopBuyItem, present.PresentItemID, amount);
    }
    // The cast keeps the value, as count is at most kMaxCount, which is 100.
    if (row->ItemType == kShop_CharacterSlotOpen) account.characterSlots += static_cast<uint8_t>(count);

    if (row->LimitType != kShopBuyLimitType_None) {
        auto& book = row->LimitType == kShopBuyLimitType_CountLimit ? account.shopBought : player.shopBought;
        // Adds to the present period's count only; an entry from an earlier period is replaced and
        // starts again at this purchase's count.
        book[row->ID] = {Bought(*row, account, player) + count, PeriodOf(row->LimitType)};
    }
    player.Send(PacketHelper::S2C_CharacterInfo_Send, player.info);
    return ShopBuyResult::kSuccess;
}

std::vector<ShopBuyCountInfo> ShopBuyCounts(const World& world, const Account& account, const Player& player) {
    std::vector<ShopBuyCountInfo> counts;
    for (const auto* book : {&account.shopBought, &player.shopBought}) {
        for (const auto& [id, bought] : *book) {
            const ShopItemData* row = world.data.Find<ShopItemData>(id);
            // A row is counted only from the book that its limit type uses, so an id found in both
            // books is not listed twice.
            if (!row || &BookOf(*row, account, player) != book) continue;
            if (const int32_t count = Bought(*row, account, player); count > 0) counts.push_back({id, count});
        }
    }
    return counts;
}

}  // namespace vosk::sandbox
