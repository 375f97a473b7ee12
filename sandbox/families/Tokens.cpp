/*
 * Answers the requests about an account's wallet: its state, linking it, trading points, tokens
 * and red dia, and moving items out and back in. The wallet sits on the account, while the token
 * pools sit on the world and so are common to all accounts. Most handlers run a rule first and
 * then read the balances again, so a reply shows what the rule left.
 */
#include "sandbox/rules/Tokens.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellInfo(Session& session) {
    const WalletState state = TellWallet(session.GetWorld(), *session.account);
    // The swap and draw rates and limits go out along with the state, so the client learns these
    // constants from here.
    session.Reply(S2C_BAccount_Info_Send, state.address, state.tokens, kSwapPointRate, kDrawCost, kRedDiaPerSwap,
                  state.swapTokensLeft, state.drawTokensLeft, state.todaySwaps, kAccountDailySwaps,
                  state.secondsToReset, kRedDiaSwapTokens);
}

void Link(Session& session, const std::string& accountAddr, const std::string& accountSecret) {
    Account& account = *session.account;
    // The account that the address stands for is looked up here, because LinkWallet is handed no
    // access to the list of accounts. It receives both the asking account and the one found.
    const Account* owner = session.sandbox.GetAccounts().Find(WalletOwner(accountAddr));
    const WalletLinkResult result = LinkWallet(account, owner, accountAddr, accountSecret);
    const bool isLinked = result == WalletLinkResult::kSuccess;
    // The address sent back is made from the account's ID and is not the text the client typed. A
    // refusal sends an empty address and 0 tokens.
    session.Reply(S2C_BAccount_Link_Send, Code(result), isLinked ? WalletAddress(account.id) : std::string(),
                  isLinked ? account.wallet.tokens : 0);
}

void SwapPoints(Session& session, int64_t count) {
    World& world = session.GetWorld();
    Account& account = *session.account;
    const TokenSwapResult result = SwapPointsForToken(world, account, *session.player, count);
    const bool isDone = result == TokenSwapResult::kSuccess;
    // The amount gained is 1 on success and 0 otherwise, whatever the count. The pool and today's
    // swaps are read after the rule, so they include this swap.
    session.Reply(S2C_BAccount_MoxPoint2MoxToken_Send, Code(result), int64_t{isDone ? 1 : 0}, account.wallet.tokens,
                  world.tokenPools.swapTokens, account.wallet.todaySwaps, kAccountDailySwaps);
}

void Draw(Session& session, int64_t count) {
    World& world = session.GetWorld();
    Account& account = *session.account;
    // The rule reports the amount through this variable; the zero is what the client sees if the
    // rule refuses without writing to it.
    int64_t drawn = 0;
    const TokenDrawResult result = DrawTokens(world, account, *session.player, count, drawn);
    session.Reply(S2C_BAccount_MoxTokenDailyDraw_Send, Code(result), drawn, account.wallet.tokens,
                  world.tokenPools.drawTokens);
}

void SwapRedDia(Session& session, const std::string& accountSecret, int64_t count) {
    Account& account = *session.account;
    const RedDiaSwapResult result = SwapTokensForRedDia(account, *session.player, accountSecret, count);
    const bool isDone = result == RedDiaSwapResult::kSuccess;
    // Success reports count as the tokens spent and one kRedDiaPerSwap as the gain, which is not
    // scaled by count. A refusal reports 0 for both, with the current token balance.
    session.Reply(S2C_BAccount_MoxToken2RedDia_Send, Code(result), isDone ? count : 0, account.wallet.tokens,
                  int64_t{isDone ? kRedDiaPerSwap : 0});
}

void TellWalletItems(Session& session) {
    session.Reply(S2C_BAccount_NFTWalletInven_Send, WalletItems(session.GetWorld(), *session.account));
}

void Export(Session& session, int64_t itemUID, const std::string& secret) {
    // An item leaves by its UID, whereas Import brings one back by its token ID. Neither reply
    // repeats the secret.
    const TokenExportResult result = ExportItem(session.GetWorld(), *session.account, *session.player, itemUID, secret);
    session.Reply(S2C_BAccount_NFTExport_Send, Code(result), itemUID);
}

void Import(Session& session, int64_t tokenId, const std::string& secret) {
    const TokenImportResult result = ImportItem(session.GetWorld(), *session.account, *session.player, tokenId, secret);
    session.Reply(S2C_BAccount_NFTImport_Send, Code(result), tokenId);
}

}  // namespace

VOSK_FAMILY(Tokens) {
    VOSK_ROUTE(kGame, C2S_BAccount_Info, TellInfo);
    VOSK_ROUTE(kGame, C2S_BAccount_Link, Link);
    VOSK_ROUTE(kGame, C2S_BAccount_MoxPoint2MoxToken, SwapPoints);
    VOSK_ROUTE(kGame, C2S_BAccount_MoxTokenDailyDraw, Draw);
    VOSK_ROUTE(kGame, C2S_BAccount_MoxToken2RedDia, SwapRedDia);
    VOSK_ROUTE(kGame, C2S_BAccount_NFTWalletInven, TellWalletItems);
    VOSK_ROUTE(kGame, C2S_BAccount_NFTExport, Export);
    VOSK_ROUTE(kGame, C2S_BAccount_NFTImport, Import);
}

}  // namespace vosk::sandbox
