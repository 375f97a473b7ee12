#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wire/NFTWalletItemInfo.h"

// The token exchange: an external wallet linked to the account, which holds tokens and token items. Game points buy
// tokens within a daily count and a server-wide pool, a daily draw gives a few tokens for points, tokens buy red
// diamonds by mail, and token-capable items move between the bag and the wallet for a fee. The wallets are the
// sandbox's own, one for each account, with a made-up address and secret.

namespace vosk::sandbox {

class World;
struct Account;
struct Player;

struct Wallet {
    /// Set once the account has linked it.
    bool isLinked = false;
    int64_t tokens = 25;
    std::vector<NFTWalletItemInfo> items;
    int64_t lastTokenId = 0;
    bool isSeeded = false;
    /// Point-to-token swaps on the UTC day `swapDay`.
    int32_t todaySwaps = 0;
    int64_t swapDay = -1;
};

/// What is left today of the server's pools, renewed each UTC day.
struct TokenPools {
    int64_t swapTokens = 0;
    int64_t drawTokens = 0;
    int64_t day = -1;
};

inline constexpr int32_t kPointTID = 1401;
inline constexpr int32_t kSwapPointRate = 100, kDrawCost = 50, kRedDiaPerSwap = 30, kRedDiaSwapTokens = 10;
inline constexpr int32_t kAccountDailySwaps = 5;
inline constexpr int64_t kServerSwapPool = 1'000, kServerDrawPool = 500;

/// The made-up wallet of an account: its address is the account id's bytes in hexadecimal, padded to 40 digits, and
/// its secret the account id followed by "-wallet".
std::string WalletAddress(std::string_view accountId);
std::string WalletSecret(std::string_view accountId);
/// The account id whose wallet has this address, or empty.
std::string WalletOwner(std::string_view address);

struct WalletState {
    std::string address;
    int64_t tokens = 0;
    int32_t todaySwaps = 0;
    int64_t swapTokensLeft = 0, drawTokensLeft = 0;
    /// Until the next UTC midnight, never below 1.
    int32_t secondsToReset = 1;
};
WalletState TellWallet(World& world, Account& account);

enum class WalletLinkResult : uint8_t {
    kSuccess,
    kMisMatchAddrSecret,
    kAlreadyLinkOtherMember,
    kAlreadyLinkOtherWallet
};
/// `addressOwner` is the account that the address belongs to, or null.
WalletLinkResult LinkWallet(Account& account, const Account* addressOwner, std::string_view address,
                            std::string_view secret);

enum class TokenSwapResult : uint8_t {
    kSuccess,
    kServerDailySwapTokenZero,
    kNotEnoughMoxPoint,
    kNotLinkAccount,
    kAccountDailySwapTokenOver,
    kTokenTransferError,
    kCantSwap
};
/// One token for the points of the rate.
TokenSwapResult SwapPointsForToken(World& world, Account& account, Player& player, int64_t count);

enum class TokenDrawResult : uint8_t {
    kSuccess,
    kFail,
    kServerDailyDrawTokenZero,
    kNotEnoughMoxPoint,
    kNotLinkAccount,
    kAccountDailySwapTokenOver,
    kTokenTransferError,
    kCantSwap
};
/// One to three tokens, as far as the pool goes, for the draw's points; `drawn` tells how many.
TokenDrawResult DrawTokens(World& world, Account& account, Player& player, int64_t count, int64_t& drawn);

enum class RedDiaSwapResult : uint8_t { kSuccess, kNotLinkAccount, kNotEnoughMoxToken, kTokenTransferError, kCantSwap };
/// The tokens of one swap for red diamonds, which come by mail. A wrong secret cannot sign the transfer.
RedDiaSwapResult SwapTokensForRedDia(Account& account, Player& player, std::string_view secret, int64_t count);

/// The wallet's items; none while it is not linked.
std::vector<NFTWalletItemInfo> WalletItems(World& world, Account& account);

enum class TokenExportResult : uint8_t {
    kSuccess,
    kMintFail,
    kNotServerNFT,
    kTransferError,
    kNotEnoughCost,
    kNotLinkAccount,
    kCantExport,
    kIsLock,
    kPasswordError
};
/// Takes the fee and the item from the bag, and puts it in the wallet as a new token.
TokenExportResult ExportItem(World& world, Account& account, Player& player, int64_t itemUID, std::string_view secret);
/// What an export costs: a count of one item or currency.
struct ExportFee {
    int32_t tid = 0;
    int64_t count = 0;
};
/// The same for a given fee. A fee that only the exported stack itself could pay is not enough.
TokenExportResult ExportItem(World& world, Account& account, Player& player, int64_t itemUID, std::string_view secret,
                             ExportFee fee);

enum class TokenImportResult : uint8_t {
    kSuccess,
    kTransferError,
    kNotEnoughCost,
    kNotLinkAccount,
    kCantImport,
    kInventoryFull,
    kNotOwnerTokenId,
    kPasswordError
};
/// Takes the fee and the token from the wallet, and puts the item in the bag.
TokenImportResult ImportItem(World& world, Account& account, Player& player, int64_t tokenId, std::string_view secret);

}  // namespace vosk::sandbox
