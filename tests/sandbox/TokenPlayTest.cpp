/*
 * Covers the token wallet: linking it to an account, swapping points for tokens and tokens for red
 * diamonds, and moving items between bag and wallet. Swaps, exports and imports need a link first,
 * so the tests link before the trades that should succeed. Result codes belong to their own
 * request, and the same number means different things in different replies. Most checks go through
 * the client, but the last test calls ExportItem directly in order to choose the fee.
 */
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/Tokens.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

// kPoints pays for swaps and for the fees of moving items, kCharm is the item exported, and kBlade
// is what the first token in the wallet turns into.
constexpr int32_t kPoints = 1401, kCharm = 7901, kBlade = 20901;

using SandboxTokens = PlayTest;

TEST_F(SandboxTokens, AWalletLinksOnlyWithItsOwnSecretAndOnce) {
    Visitor& ann = Visit("ann");
    Visitor& bob = Visit("bob");
    // The address leads back to its owner, and a malformed one gives an empty name.
    EXPECT_EQ(WalletOwner(WalletAddress("ann")), "ann");
    EXPECT_EQ(WalletOwner("0xzz"), "");
    EXPECT_EQ(std::get<0>(ASK(ann, BAccount_Info)), "") << "not linked yet";
    // A wrong secret links nothing: the reply has an empty address and no tokens, where the right
    // one brings 25.
    EXPECT_EQ(ASK(ann, BAccount_Link, WalletAddress("ann"), "bob-wallet"), std::tuple(uint8_t{1}, std::string(), 0));
    EXPECT_EQ(ASK(ann, BAccount_Link, WalletAddress("ann"), WalletSecret("ann")),
              std::tuple(uint8_t{0}, WalletAddress("ann"), 25));
    EXPECT_EQ(RESULT(ann, BAccount_Link, WalletAddress("ann"), WalletSecret("ann")), 3);
    // Linking ann's wallet again gets 3 from ann herself, but 2 from another account, even with
    // the right secret.
    EXPECT_EQ(RESULT(bob, BAccount_Link, WalletAddress("ann"), WalletSecret("ann")), 2);
    const auto info = ASK(ann, BAccount_Info);
    EXPECT_EQ(std::get<0>(info), WalletAddress("ann"));
    EXPECT_EQ(std::get<1>(info), 25);
    EXPECT_GT(std::get<9>(info), 0) << "the reset is to come";
}

TEST_F(SandboxTokens, SwapsDrawsAndRedDiamondsChargeAndKeepTheirLimits) {
    Visitor& ann = Visit("ann");
    EXPECT_EQ(RESULT(ann, BAccount_MoxPoint2MoxToken, 1), 3) << "not linked";
    ASK(ann, BAccount_Link, WalletAddress("ann"), WalletSecret("ann"));
    const int64_t points = ann.player.bag.Count(kPoints);
    ASSERT_GE(points, 600);
    // Each swap turns kSwapPointRate points into one token. After the third the wallet holds 28,
    // the server's pool is down by 3 and the reply counts 3 swaps of the day.
    for (int i = 1; i <= kAccountDailySwaps; ++i)
        EXPECT_EQ(ASK(ann, BAccount_MoxPoint2MoxToken, 1),
                  std::tuple(uint8_t{0}, 1, 25 + i, kServerSwapPool - i, i, kAccountDailySwaps));
    EXPECT_EQ(RESULT(ann, BAccount_MoxPoint2MoxToken, 1), 4);
    EXPECT_EQ(ann.player.bag.Count(kPoints), points - kAccountDailySwaps * kSwapPointRate);

    const auto [result, drawn, total, pool] = ASK(ann, BAccount_MoxTokenDailyDraw, 1);
    EXPECT_EQ(result, 0);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3);
    // The 30 is the 25 from linking plus the swaps above, so it has to change along with
    // kAccountDailySwaps.
    EXPECT_EQ(total, 30 + drawn);
    EXPECT_EQ(pool, kServerDrawPool - drawn);

    // A wrong secret or count buys nothing; the right ones take ten tokens and mail the diamonds.
    EXPECT_EQ(RESULT(ann, BAccount_MoxToken2RedDia, "ann", kRedDiaSwapTokens), 3);
    EXPECT_EQ(RESULT(ann, BAccount_MoxToken2RedDia, WalletSecret("ann"), 1), 4);
    EXPECT_EQ(ASK(ann, BAccount_MoxToken2RedDia, WalletSecret("ann"), kRedDiaSwapTokens),
              std::tuple(uint8_t{0}, kRedDiaSwapTokens, total - kRedDiaSwapTokens, kRedDiaPerSwap));
    EXPECT_EQ(ann.player.mails.back().info._mailType, static_cast<uint8_t>(MailKind::kSwapMoxToken2RedDia));
    // Takes the whole stack of points away, so the draw that worked above now fails for lack of
    // them.
    ann.player.bag.Remove(ann.UidOf(kPoints), ann.player.bag.Count(kPoints));
    EXPECT_EQ(RESULT(ann, BAccount_MoxTokenDailyDraw, 1), 3) << "no points";
}

TEST_F(SandboxTokens, ItemsMoveBetweenBagAndWalletForTheFeeAndTheSecret) {
    Visitor& ann = Visit("ann");
    const int64_t charm = ann.UidOf(kCharm);
    EXPECT_EQ(RESULT(ann, BAccount_NFTExport, charm, WalletSecret("ann")), 5) << "not linked";
    ASK(ann, BAccount_Link, WalletAddress("ann"), WalletSecret("ann"));
    const int64_t points = ann.player.bag.Count(kPoints);
    // No token item, no such item, a wrong secret, a locked item.
    EXPECT_EQ(RESULT(ann, BAccount_NFTExport, ann.UidOf(kPotion), WalletSecret("ann")), 2);
    EXPECT_EQ(RESULT(ann, BAccount_NFTExport, int64_t{12345}, WalletSecret("ann")), 6);
    EXPECT_EQ(RESULT(ann, BAccount_NFTExport, charm, "ann"), 8);
    ann.player.bag.Find(charm)->_isLock = true;
    EXPECT_EQ(RESULT(ann, BAccount_NFTExport, charm, WalletSecret("ann")), 7);
    // The lock has to go before the export that should succeed, or it would get 7 again.
    ann.player.bag.Find(charm)->_isLock = false;
    EXPECT_EQ(ann.player.bag.Count(kPoints), points) << "refusals are free";

    EXPECT_EQ(ASK(ann, BAccount_NFTExport, charm, WalletSecret("ann")), std::tuple(uint8_t{0}, charm));
    EXPECT_FALSE(ann.player.bag.Find(charm));
    // The export costs 200 points. The import further down brings the total to 300, so it costs
    // 100.
    EXPECT_EQ(ann.player.bag.Count(kPoints), points - 200);
    const auto wallet = std::get<0>(ASK(ann, BAccount_NFTWalletInven));
    // The wallet starts with two tokens, and the exported item is added behind them. This list is
    // a copy, so its ids can still be used after the import has changed the wallet.
    ASSERT_EQ(wallet.size(), 3u);
    EXPECT_EQ(wallet[2]._tableID, kCharm);

    // Back into the bag: not another's token, not with a wrong secret, then with its attribute.
    EXPECT_EQ(RESULT(ann, BAccount_NFTImport, int64_t{999}, WalletSecret("ann")), 6);
    EXPECT_EQ(RESULT(ann, BAccount_NFTImport, wallet[0]._tokenId, "ann"), 7);
    EXPECT_EQ(ASK(ann, BAccount_NFTImport, wallet[0]._tokenId, WalletSecret("ann")),
              std::tuple(uint8_t{0}, wallet[0]._tokenId));
    const ItemInfo* blade = ann.player.bag.FindTemplate(kBlade);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->_attributeEnchant, 2);
    EXPECT_EQ(ann.player.bag.Count(kPoints), points - 300);
    EXPECT_EQ(std::get<0>(ASK(ann, BAccount_NFTWalletInven)).size(), 2u);
    ann.player.bag.Remove(ann.UidOf(kPoints), ann.player.bag.Count(kPoints));
    EXPECT_EQ(RESULT(ann, BAccount_NFTImport, wallet[1]._tokenId, WalletSecret("ann")), 2) << "no fee";
}

TEST_F(SandboxTokens, AnExportIsRefusedWhenOnlyTheExportedStackCouldPayItsFee) {
    Visitor& ann = Visit("ann");
    ASK(ann, BAccount_Link, WalletAddress("ann"), WalletSecret("ann"));
    Account& account = sandbox.GetAccounts().FindOrCreate("ann");
    const int64_t charm = ann.UidOf(kCharm);
    const int64_t stack = ann.player.bag.Find(charm)->_itemCount;
    // The fee is one kCharm, and the stack that would pay it is the one leaving the bag. The
    // refusal must leave both sides untouched: the count in the bag and the two items in the
    // wallet.
    EXPECT_EQ(ExportItem(world, account, ann.player, charm, WalletSecret("ann"), {.tid = kCharm, .count = 1}),
              TokenExportResult::kNotEnoughCost);
    ASSERT_TRUE(ann.player.bag.Find(charm)) << "the item stays in the bag";
    EXPECT_EQ(ann.player.bag.Find(charm)->_itemCount, stack);
    EXPECT_EQ(account.wallet.items.size(), 2u) << "nothing reached the wallet";

    EXPECT_EQ(ExportItem(world, account, ann.player, charm, WalletSecret("ann"), {.tid = kPoints, .count = 1}),
              TokenExportResult::kSuccess);
    ASSERT_EQ(account.wallet.items.size(), 3u);
    EXPECT_EQ(account.wallet.items.back()._itemCount, stack) << "the whole stack became the token";
}

}  // namespace
}  // namespace vosk::sandbox
