/*
 * Runs the exchange between an account's wallet, the player's purse and bag, and the server's
 * daily pools. LinkWallet comes first: until it succeeds, swaps, draws, exports and imports are
 * refused and TellWallet shows no address or tokens. The daily counts have no timer; the functions
 * that use them renew them first, by comparing a stored UTC day with today's. Payment comes after
 * the checks on the wallet, the request and the pools, so a request that fails those costs
 * nothing.
 */
#include "sandbox/rules/Tokens.h"

#include <algorithm>

#include "platform/Clock.h"
#include "sandbox/Accounts.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "wire/ItemMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDaySeconds = 86'400;
// Without the leading 0x, which is why the length checks add 2.
constexpr size_t kAddressDigits = 40;

int64_t UtcDay() { return Clock::UnixSeconds() / kDaySeconds; }

void RenewPools(TokenPools& pools) {
    // A fresh pool has day -1, so the first call fills it. Within the same day the call changes
    // nothing.
    if (pools.day == UtcDay()) return;
    pools = {.swapTokens = kServerSwapPool, .drawTokens = kServerDrawPool, .day = UtcDay()};
}

void RenewSwaps(Wallet& wallet) {
    if (wallet.swapDay == UtcDay()) return;
    wallet.swapDay = UtcDay();
    // Only the day's count starts over; the tokens stay.
    wallet.todaySwaps = 0;
}

NFTWalletItemInfo ToToken(Wallet& wallet, const ItemInfo& item) {
    // Counting up before use makes the first id 1 and never gives an id twice within a wallet. Two
    // wallets can hold the same id.
    NFTWalletItemInfo token{._tokenId = ++wallet.lastTokenId,
                            ._tableID = item._tableID,
                            ._itemCount = static_cast<int32_t>(std::clamp<int64_t>(item._itemCount, 1, INT32_MAX)),
                            ._attributeType = item._attributeType,
                            ._attributeEnchant = item._attributeEnchant};
    token._option = item._option;
    token._option_Value = item._option_Value;
    return token;
}

/// The wallet holds two token items from the start: a blade of water +2 and a ring.
void Seed(Wallet& wallet) {
    // The exchange sets the flag and returns its old value, so a second call cannot add the items
    // again.
    if (std::exchange(wallet.isSeeded, true)) return;
    wallet.items.push_back(
        ToToken(wallet, ItemInfo{._tableID = 20901, ._itemCount = 1, ._attributeType = 1, ._attributeEnchant = 2}));
    wallet.items.push_back(ToToken(wallet, ItemInfo{._tableID = 22901, ._itemCount = 1}));
}

// Both names are looked up as notes in the game data; they are not the values themselves.
bool PayFee(World& world, Player& player, std::string_view tid, std::string_view count) {
    return Pay(player, world.data.Note(tid), world.data.Note(count));
}

}  // namespace

std::string WalletAddress(std::string_view accountId) {
    std::string address = "0x";
    // The unsigned type keeps bytes from 128 up at two digits, as a negative value would print
    // with a sign.
    for (const unsigned char c : accountId) address += fmt::format("{:02x}", c);
    // The test also guards the subtraction, which is unsigned and would wrap. The id "ab" becomes
    // 0x6162 and 36 zeros, while an id longer than 20 bytes gives a longer address that is not
    // cut.
    if (address.size() < 2 + kAddressDigits) address.append(2 + kAddressDigits - address.size(), '0');
    return address;
}

std::string WalletSecret(std::string_view accountId) { return std::string(accountId) + "-wallet"; }

// Reverses WalletAddress by reading digit pairs up to the first zero byte, which is taken as the
// start of the padding.
std::string WalletOwner(std::string_view address) {
    if (!address.starts_with("0x") || address.size() % 2 != 0) return {};
    std::string id;
    for (size_t i = 2; i + 1 < address.size(); i += 2) {
        const std::string digits(address.substr(i, 2));
        // Checking both digits first means that stoi cannot throw below.
        if (!std::isxdigit(static_cast<unsigned char>(digits[0])) ||
            !std::isxdigit(static_cast<unsigned char>(digits[1])))
            return {};
        const char c = static_cast<char>(std::stoi(digits, nullptr, 16));
        if (c == '\0') break;
        id += c;
    }
    // Encoding the id again rejects addresses that merely decode: 0x61 reads as "a" but lacks the
    // padding, and capital hex digits or data after the zero byte do not match either.
    return WalletAddress(id) == address ? id : std::string();
}

WalletState TellWallet(World& world, Account& account) {
    // Both renewals come before the state is read, or the first call of a day would report
    // yesterday's counts.
    RenewPools(world.tokenPools);
    RenewSwaps(account.wallet);
    const int64_t now = Clock::UnixSeconds();
    WalletState state{.todaySwaps = account.wallet.todaySwaps,
                      .swapTokensLeft = world.tokenPools.swapTokens,
                      .drawTokensLeft = world.tokenPools.drawTokens,
                      .secondsToReset = static_cast<int32_t>(std::max<int64_t>(kDaySeconds - now % kDaySeconds, 1))};
    // An unlinked wallet reports no tokens, although its balance already starts at 25.
    if (account.wallet.isLinked) {
        state.address = WalletAddress(account.id);
        state.tokens = account.wallet.tokens;
    }
    return state;
}

WalletLinkResult LinkWallet(Account& account, const Account* addressOwner, std::string_view address,
                            std::string_view secret) {
    if (account.wallet.isLinked) return WalletLinkResult::kAlreadyLinkOtherWallet;
    // Tested before the address and secret, since another account's address would fail that
    // comparison too and hide the more exact answer.
    if (addressOwner && addressOwner != &account && addressOwner->wallet.isLinked)
        return WalletLinkResult::kAlreadyLinkOtherMember;
    if (address != WalletAddress(account.id) || secret != WalletSecret(account.id))
        return WalletLinkResult::kMisMatchAddrSecret;
    account.wallet.isLinked = true;
    Seed(account.wallet);
    return WalletLinkResult::kSuccess;
}

TokenSwapResult SwapPointsForToken(World& world, Account& account, Player& player, int64_t count) {
    Wallet& wallet = account.wallet;
    RenewPools(world.tokenPools);
    RenewSwaps(wallet);
    if (!wallet.isLinked) return TokenSwapResult::kNotLinkAccount;
    if (count != 1) return TokenSwapResult::kCantSwap;
    // At 5 swaps of 100 points, an account can turn at most 500 points into tokens in a day. Draws
    // do not count towards this.
    if (wallet.todaySwaps >= kAccountDailySwaps) return TokenSwapResult::kAccountDailySwapTokenOver;
    if (world.tokenPools.swapTokens <= 0) return TokenSwapResult::kServerDailySwapTokenZero;
    if (!Pay(player, kPointTID, kSwapPointRate)) return TokenSwapResult::kNotEnoughMoxPoint;
    ++wallet.tokens;
    ++wallet.todaySwaps;
    --world.tokenPools.swapTokens;
    return TokenSwapResult::kSuccess;
}

TokenDrawResult DrawTokens(World& world, Account& account, Player& player, int64_t count, int64_t& drawn) {
    // Set first, so that every refusal reports zero.
    drawn = 0;
    RenewPools(world.tokenPools);
    if (!account.wallet.isLinked) return TokenDrawResult::kNotLinkAccount;
    if (count != 1) return TokenDrawResult::kCantSwap;
    if (world.tokenPools.drawTokens <= 0) return TokenDrawResult::kServerDailyDrawTokenZero;
    if (!Pay(player, kPointTID, kDrawCost)) return TokenDrawResult::kNotEnoughMoxPoint;
    // The last draw of a day may be cut short: with 2 tokens left, a draw of 3 gives 2, at the
    // full price.
    drawn = std::min<int64_t>(world.random.Range(1, 4), world.tokenPools.drawTokens);
    account.wallet.tokens += drawn;
    world.tokenPools.drawTokens -= drawn;
    return TokenDrawResult::kSuccess;
}

RedDiaSwapResult SwapTokensForRedDia(Account& account, Player& player, std::string_view secret, int64_t count) {
    Wallet& wallet = account.wallet;
    if (!wallet.isLinked) return RedDiaSwapResult::kNotLinkAccount;
    if (count != kRedDiaSwapTokens) return RedDiaSwapResult::kCantSwap;
    if (wallet.tokens < count) return RedDiaSwapResult::kNotEnoughMoxToken;
    // Checked before the tokens are taken, so a wrong secret leaves the balance as it was.
    if (secret != WalletSecret(account.id)) return RedDiaSwapResult::kTokenTransferError;
    wallet.tokens -= count;
    Post(player, MailKind::kSwapMoxToken2RedDia, kRedDiaTID, kRedDiaPerSwap);
    return RedDiaSwapResult::kSuccess;
}

std::vector<NFTWalletItemInfo> WalletItems(World& world, Account& account) {
    if (!account.wallet.isLinked) return {};
    // Tokens whose template is not in the game data are left out of the list but stay in the
    // wallet; ImportItem refuses them as well.
    const auto exists = [&](const NFTWalletItemInfo& token) { return world.data.Find<ItemTableData>(token._tableID); };
    std::vector<NFTWalletItemInfo> items;
    std::ranges::copy_if(account.wallet.items, std::back_inserter(items), exists);
    return items;
}

TokenExportResult ExportItem(World& world, Account& account, Player& player, int64_t itemUID, std::string_view secret) {
    return ExportItem(
        world, account, player, itemUID, secret,
        {.tid = world.data.Note("NFT_Export_Cost_ItemTID"), .count = world.data.Note("NFT_Export_Cost_ItemCount")});
}

// The whole stack is exported, not a part of it. The secret is checked before the bag is searched,
// so a wrong one tells nothing about the item.
TokenExportResult ExportItem(World& world, Account& account, Player& player, int64_t itemUID, std::string_view secret,
                             ExportFee fee) {
    Wallet& wallet = account.wallet;
    if (!wallet.isLinked) return TokenExportResult::kNotLinkAccount;
    if (secret != WalletSecret(account.id)) return TokenExportResult::kPasswordError;
    const ItemInfo* item = player.bag.Find(itemUID);
    if (!item) return TokenExportResult::kCantExport;
    const ItemTableData* row = world.data.Find<ItemTableData>(item->_tableID);
    if (!row || !row->IsNft) return TokenExportResult::kNotServerNFT;
    if (item->_isLock) return TokenExportResult::kIsLock;
    if (IsWorn(*item)) return TokenExportResult::kCantExport;
    // The fee is taken from the first stack of its kind; when that is the exported stack, only what stays
    // beside the exported count may pay it, or the export would swallow the item.
    const ItemInfo* feeStack = player.bag.FindTemplate(fee.tid);
    // With a stack of 10 and a fee of 2, nothing stays beside the 10 exported, so the export is
    // refused. A free export skips this test.
    if (fee.count > 0 && feeStack && feeStack->_uid == itemUID && feeStack->_itemCount - item->_itemCount < fee.count)
        return TokenExportResult::kNotEnoughCost;
    if (!Pay(player, fee.tid, fee.count)) return TokenExportResult::kNotEnoughCost;
    item = player.bag.Find(itemUID);  // paying may have moved the bag's items
    if (!item) return TokenExportResult::kCantExport;
    // The token is copied before Consume, which takes the item's full count out of the bag.
    wallet.items.push_back(ToToken(wallet, *item));
    player.Send(S2C_Item_Count_Send, itemUID, Consume(player, itemUID, item->_itemCount));
    return TokenExportResult::kSuccess;
}

TokenImportResult ImportItem(World& world, Account& account, Player& player, int64_t tokenId, std::string_view secret) {
    Wallet& wallet = account.wallet;
    if (!wallet.isLinked) return TokenImportResult::kNotLinkAccount;
    if (secret != WalletSecret(account.id)) return TokenImportResult::kPasswordError;
    const auto token = std::ranges::find(wallet.items, tokenId, &NFTWalletItemInfo::_tokenId);
    if (token == wallet.items.end()) return TokenImportResult::kNotOwnerTokenId;
    const ItemTableData* row = world.data.Find<ItemTableData>(token->_tableID);
    if (!row) return TokenImportResult::kCantImport;
    // Room is checked before the fee is taken, so a full bag costs nothing.
    if (!player.bag.HasRoomFor(*row, player.info._itemInvenSize)) return TokenImportResult::kInventoryFull;
    if (!PayFee(world, player, "NFT_Import_Cost_ItemTID", "NFT_Import_Cost_ItemCount"))
        return TokenImportResult::kNotEnoughCost;
    ItemInfo item = MakeItem(world, token->_tableID, token->_itemCount);
    item._attributeType = token->_attributeType;
    item._attributeEnchant = token->_attributeEnchant;
    item._option = token->_option;
    item._option_Value = token->_option_Value;
    // The token's fields must be read before this, because erasing invalidates the iterator.
    // Exporting the item again later gives it a new token id.
    wallet.items.erase(token);
    player.Send(S2C_Item_Get_Send, player.bag.Add(*row, item));
    return TokenImportResult::kSuccess;
}

}  // namespace vosk::sandbox
