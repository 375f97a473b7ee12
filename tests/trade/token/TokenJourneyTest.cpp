/*
 * Plays the token exchange against the sandbox server, from linking a wallet to swaps, export and
 * import. The checks compare up to three views of an event: the request that the sandbox heard,
 * the account's state inside the sandbox, and what the window shows. Requests pile up in one list
 * and leave it when taken, so a test settles first and then takes, and earlier takes decide what a
 * later count covers. The wallet's secret is followed throughout, and each test ends by searching
 * for traces of it.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/Tokens.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/token/NFTExchangeUI.h"
#include "trade/token/PopupNFTExchange.h"
#include "trade/token/PopupNFTWalletLink.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "wire/Catalogue.h"
#include "wire/TradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kPoints = 1401, kCharm = 7901, kBlade = 20901;

/// A new character in the sandbox, with its account's own wallet, not yet linked. The test reads the requests as the
/// sandbox got them, and every log line.
class TokenJourney : public SandboxJourney {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that lines logged on the way in are collected too.
        // The sink captures this fixture and must not outlive it, which is why TearDown puts the
        // old one back.
        previousSink = Debug::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        SandboxJourney::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function; without this return the
        // next line would use a player that may not be there.
        if (HasFatalFailure()) return;
        account = me->session->account;
        // Both are worked out from the account id, so the test can type what the sandbox will
        // accept without reading it from the screen.
        address = sandbox::WalletAddress(account->id);
        secret = sandbox::WalletSecret(account->id);
        WaitForReplies();
        heard.clear();
    }
    void TearDown() override { Debug::SetSink(previousSink); }

    // Returns the requests of one type and removes them from heard, so a second call counts only
    // those that came since.
    std::vector<CPacket> Take(PacketType type) { return TakeRequests(heard, type); }
    // Replies first, then a few frames for the windows to take them up. Checking straight after a
    // tap could read the state from before the answer.
    void Settle() {
        WaitForReplies();
        game.RunFrames(3);
    }
    std::string Toasts() { return TakeToasts(4); }
    // Looks for the text inside the collected toasts, as others may be up at the same time. Taking
    // them uses them up, so ask about one event once.
    bool Toasted(std::string_view key) { return Toasts().find(GetText(key)) != std::string::npos; }

    void Open() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Token");
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("NFTExchangeUI"); }));
        Settle();
    }
    // Needs an unlinked wallet, as the link button is hidden once the wallet is linked.
    void Link() {
        ui.Tap("NFTExchangeUI/Btn_MoxTokenLinkWallet");
        ui.Type("PopupNFTWalletLink/Input_Addr", address);
        ui.Type("PopupNFTWalletLink/Input_Secret", secret);
        ui.Tap("PopupNFTWalletLink/Btn_WalletLink");
        Settle();
    }
    void SavePictures(std::string_view name) {
        if (std::getenv("VOSK_PICTURES")) TakePictures(game, name);
    }
    static std::string Label(std::string_view name) { return Ui::Text(fmt::format("NFTExchangeUI/{}", name)); }
    static int64_t Held(int32_t tid) { return ItemInven::Instance->GetMyItemCount(tid); }

    /// Neither the screen, nor the stored settings, nor any log line holds the secret, as text or as it travels.
    void ExpectSecretKept() {
        std::string wide;
        // The secret with a zero byte after each character, which is how plain ASCII looks in
        // little-endian UTF-16: ab becomes a, 0, b, 0.
        for (const char c : secret) wide += {c, '\0'};
        EXPECT_EQ(Ui::Tree().find(secret), std::string::npos);
        // Saved first, so that the file on disk reflects the settings of this moment and not an
        // earlier state.
        Settings::Save();
        std::ifstream file(Files::DataFolder() / "settings", std::ios::binary);
        const std::string stored{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(stored.find(secret), std::string::npos);
        EXPECT_EQ(stored.find(wide), std::string::npos);
        for (const std::string& line : logged) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            EXPECT_EQ(line.find(wide), std::string::npos) << line;
        }
    }

    Debug::Sink previousSink;
    std::vector<std::string> logged;
    // Borrowed from the player's session, to read the server's side of each result.
    sandbox::Account* account = nullptr;
    std::string address, secret;
};

TEST_F(TokenJourney, AWalletIsLinkedThenPointsBuyTokensADrawAddsSomeAndTokensBuyRedDiamondsByMail) {
    Open();
    ASSERT_EQ(Take(PacketType::protocol_C2S_BAccount_Info_Recv).size(), 1u);
    EXPECT_TRUE(Toasted("Msg_PleaseLinkYourWallet"));
    EXPECT_EQ(ui.LayoutFaults("NFTExchangeUI"), "");
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenLinkWallet"));
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenRefresh"));
    EXPECT_EQ(Label("Label_MoxPointCount"), "2,000");
    // Points per token here, red diamonds per tokens further down: a swap later costs 100 points
    // for one token, and 10 tokens bring 30 diamonds.
    EXPECT_EQ(Label("Label_SwapRate_MoxPoint2MoxToken"), "100:1");
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenAccountLimit"), "0/5");
    EXPECT_EQ(Label("Label_SwapRate_MoxToken2RedDia"), "30:10");
    EXPECT_NE(Label("Label_NextSwapResetTime"), "");
    SavePictures("token-exchange-unlinked");

    // Unlinked, every operation refuses on the spot.
    for (const auto& [button, key] :
         {std::pair{"Btn_DailySwapMoxToken", "kBAccount_MoxToken2RedDia_Result_NotLinkAccount"},
          std::pair{"Btn_DailyDrawMoxToken", "kBAccount_MoxTokenDailyDraw_Result_NotLinkAccount"},
          std::pair{"Btn_SwapRedDia", "kBAccount_MoxToken2RedDia_Result_NotLinkAccount"}}) {
        ui.Tap(fmt::format("NFTExchangeUI/{}", button));
        EXPECT_TRUE(Toasted(key)) << button;
    }
    // Gives a request that should not exist the time to arrive. The opening's own state request
    // was taken above, so no account message may be left in heard.
    Settle();
    EXPECT_TRUE(std::ranges::none_of(
        heard, [](const CPacket& packet) { return MessageName(packet.getType()).starts_with("C2S_BAccount"); }));

    // The link pop-up asks for the address before the secret; a wrong secret is refused and must be typed again.
    ui.Tap("NFTExchangeUI/Btn_MoxTokenLinkWallet");
    EXPECT_EQ(ui.LayoutFaults("PopupNFTWalletLink"), "");
    // Both of its wallet buttons open the token market's page in the browser.
    ui.Tap("PopupNFTWalletLink/Btn_FindWallet");
    ui.Tap("PopupNFTWalletLink/Btn_NewWallet");
    EXPECT_EQ(game.OpenedUrls(), std::vector<std::string>(2, "http://127.0.0.1:8480/guide/token-market"));
    // A secret typed before the address is wiped by the refusal as well.
    ui.Type("PopupNFTWalletLink/Input_Secret", secret);
    ui.Tap("PopupNFTWalletLink/Btn_WalletLink");
    EXPECT_TRUE(Toasted("LinkWallet_EnterWalletAddr"));
    EXPECT_EQ(Ui::Text("PopupNFTWalletLink/Input_Secret"), "");
    ui.Type("PopupNFTWalletLink/Input_Addr", address);
    ui.Tap("PopupNFTWalletLink/Btn_WalletLink");
    EXPECT_TRUE(Toasted("LinkWallet_EnterWalletSecret"));
    // Contains the real secret, so the search at the end would also find a trace of this failed
    // attempt.
    ui.Type("PopupNFTWalletLink/Input_Secret", "not-" + secret);
    SavePictures("token-link");
    ui.Tap("PopupNFTWalletLink/Btn_WalletLink");
    Settle();
    EXPECT_TRUE(Toasted("kBAccount_Link_Result_MisMatchAddrSecret"));
    EXPECT_TRUE(ui.IsShown("PopupNFTWalletLink"));
    EXPECT_EQ(Ui::Text("PopupNFTWalletLink/Input_Secret"), "");
    // The address stays typed after a refusal; the secret alone is wiped. The second request below
    // shows it by carrying both.
    ui.Type("PopupNFTWalletLink/Input_Secret", secret);
    ui.Tap("PopupNFTWalletLink/Btn_WalletLink");
    Settle();
    EXPECT_TRUE(Toasted("kBAccount_Link_Result_Success"));
    EXPECT_FALSE(ui.IsShown("PopupNFTWalletLink"));
    auto links = Take(PacketType::protocol_C2S_BAccount_Link_Recv);
    // The wrong and the right secret each went out; the two tries with an empty field were refused
    // in the window.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(Decode(C2S_BAccount_Link_Recv, links[1]), std::tuple(address, secret));
    EXPECT_TRUE(account->wallet.isLinked);
    EXPECT_EQ(Label("Label_MoxTokenCount"), "25");
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenRefresh"));
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenLinkWallet"));

    // Linked, the link button (hidden now, so called by name) shows the address and copies it.
    ASSERT_TRUE(NFTExchangeUI::Instance->CallByName("OnClick_ShowPopupWalletLink"));
    ASSERT_TRUE(ui.IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(address), std::string::npos);
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    EXPECT_EQ(Application::GetClipboard(), address);

    // Points for a token: paid in the pop-up, counted by the server.
    ui.Tap("NFTExchangeUI/Btn_DailySwapMoxToken");
    ASSERT_TRUE(ui.IsShown("PopupMessageNormal/Btn_TypeC_Confirm"));
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    Settle();
    auto swaps = Take(PacketType::protocol_C2S_BAccount_MoxPoint2MoxToken_Recv);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_BAccount_MoxPoint2MoxToken_Recv, swaps[0])), 1);
    EXPECT_TRUE(Toasted("kBAccount_MoxPoint2MoxToken_Result_Success"));
    // The wallet came with 25 tokens; one swap makes 26 and takes 100 of the 2,000 points.
    EXPECT_EQ(account->wallet.tokens, 26);
    EXPECT_EQ(Label("Label_MoxTokenCount"), "26");
    EXPECT_EQ(Label("Label_MoxPointCount"), "1,900");
    EXPECT_EQ(Held(kPoints), 1900);
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenAccountLimit"), "1/5");
    // Unlike the account's limit, which counts swaps up from 0/5, this shows what is left in the
    // server's pool.
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenServerLimit"), "999");

    // The daily draw takes its points for one to three tokens.
    ui.Tap("NFTExchangeUI/Btn_DailyDrawMoxToken");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    Settle();
    ASSERT_EQ(Take(PacketType::protocol_C2S_BAccount_MoxTokenDailyDraw_Recv).size(), 1u);
    EXPECT_TRUE(Toasted("kBAccount_MoxTokenDailyDraw_Result_Success"));
    // 26 plus one to three. The amount varies, so the label is compared with the sandbox's own
    // number.
    EXPECT_GE(account->wallet.tokens, 27);
    EXPECT_LE(account->wallet.tokens, 29);
    EXPECT_EQ(Label("Label_MoxTokenCount"), std::to_string(account->wallet.tokens));
    EXPECT_EQ(Held(kPoints), 1850);
    EXPECT_EQ(Label("Label_MoxPointCount"), "1,850");
    SavePictures("token-exchange");

    // Tokens for red diamonds: the secret is typed, masked, for this swap alone; the diamonds come by mail.
    const int64_t tokens = account->wallet.tokens;
    ui.Tap("NFTExchangeUI/Btn_SwapRedDia");
    ASSERT_TRUE(ui.IsShown("InputMessageBoxUI"));
    ui.Type("InputMessageBoxUI/Input_Msg", secret);
    EXPECT_EQ(Ui::Tree("InputMessageBoxUI").find(secret), std::string::npos) << "the field shows dots";
    SavePictures("token-secret");
    ui.Tap("InputMessageBoxUI/_okButton");
    Settle();
    EXPECT_FALSE(ui.IsShown("InputMessageBoxUI"));
    // The box is a shared instance, so a secret left in its field would still be there at the next
    // opening.
    EXPECT_EQ(InputMessageBoxUI::Instance->Input_Msg->Text(), "");
    auto redDias = Take(PacketType::protocol_C2S_BAccount_MoxToken2RedDia_Recv);
    ASSERT_EQ(redDias.size(), 1u);
    EXPECT_EQ(Decode(C2S_BAccount_MoxToken2RedDia_Recv, redDias[0]), std::tuple(secret, int64_t{10}));
    EXPECT_TRUE(Toasted("kBAccount_MoxToken2RedDia_Result_Success"));
    EXPECT_EQ(account->wallet.tokens, tokens - 10);
    EXPECT_EQ(Label("Label_MoxTokenCount"), std::to_string(tokens - 10));
    ASSERT_FALSE(me->mails.empty());
    EXPECT_EQ(me->mails.back().info._mailType, static_cast<uint8_t>(sandbox::MailKind::kSwapMoxToken2RedDia));
    EXPECT_EQ(me->mails.back().info._itemTableID, kRedDiaTID);
    EXPECT_EQ(me->mails.back().info._itemCount, 30);

    // The mailbox button opens the item mail, where the diamonds wait.
    ui.Tap("NFTExchangeUI/Btn_MailBox");
    EXPECT_TRUE(game.RunUntil([] { return Ui::IsShown("MailBoxUI"); }));
    ExpectSecretKept();
}

TEST_F(TokenJourney, ATokenCapableItemGoesToTheWalletAndAWalletItemComesBack) {
    Open();
    Link();
    // Drops what opening and linking sent, so the wallet tab's request is counted alone.
    heard.clear();
    ui.Tap("NFTExchangeUI/Toggle_MainTab[1]");
    Settle();
    ASSERT_EQ(Take(PacketType::protocol_C2S_BAccount_NFTWalletInven_Recv).size(), 1u);
    EXPECT_EQ(ui.LayoutFaults("NFTExchangeUI"), "");
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/SL_WalletEmpty"));
    // Counts active children, as the table may keep hidden row objects that are not listed.
    const auto rows = [] {
        const auto& children = Ui::Find("NFTExchangeUI/Table_WalletItemList")->Children();
        return std::ranges::count_if(children, [](const SceneObject* row) { return row->IsActive(); });
    };
    ASSERT_EQ(rows(), 2);
    EXPECT_NE(Ui::Text("NFTExchangeUI/Table_WalletItemList").find("Starforged Blade"), std::string::npos);
    // Only the charm of the bag can become a token; the export waits for a choice.
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#0"));
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#1"));
    const auto exportEnabled = [] { return Ui::Find("NFTExchangeUI/Btn_NFTExport")->Get<Button>()->IsEnabled(); };
    EXPECT_FALSE(exportEnabled());
    SavePictures("token-wallet");

    ui.Tap("NFTExchangeUI/_bag/Res_ItemSlotUI#0");
    EXPECT_TRUE(exportEnabled());
    ui.Tap("NFTExchangeUI/Btn_NFTExport");
    ASSERT_TRUE(ui.IsShown("PopupNFTExchange"));
    EXPECT_EQ(ui.LayoutFaults("PopupNFTExchange"), "");
    EXPECT_EQ(Ui::Text("PopupNFTExchange/_btnCost"), "200");
    EXPECT_EQ(Ui::Text("PopupNFTExchange/_currentCost"), "2,000");
    // An empty secret closes the pop-up with a refusal.
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    EXPECT_TRUE(Toasted("Input_Secret_default"));
    EXPECT_FALSE(ui.IsShown("PopupNFTExchange"));
    // The choice in the bag survives the refusal, so the export can be pressed again without a new
    // tap on the slot.
    ui.Tap("NFTExchangeUI/Btn_NFTExport");
    ui.Type("PopupNFTExchange/Input_Secret", secret);
    SavePictures("token-export");
    // Read before the export: afterwards the charm is gone from the bag and the lookup would have
    // nothing to return.
    const int64_t charmUID = ItemInven::Instance->GetItemInfoFromTableID(kCharm)->UID();
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    Settle();
    auto exports = Take(PacketType::protocol_C2S_BAccount_NFTExport_Recv);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(Decode(C2S_BAccount_NFTExport_Recv, exports[0]), std::tuple(charmUID, secret));
    EXPECT_TRUE(Toasted("kBAccount_NFTExport_Result_Success"));
    EXPECT_EQ(Held(kCharm), 0);
    // The fee of 200 shown in the pop-up is paid: 2,000 - 200. The wallet's two items become three
    // with the charm.
    EXPECT_EQ(Held(kPoints), 1800);
    EXPECT_EQ(account->wallet.items.size(), 3u);
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#0")) << "the bag follows the inventory";
    EXPECT_FALSE(exportEnabled());

    // Right after an export the wallet may be asked again at once; a second refresh soon after is dropped.
    ui.Tap("NFTExchangeUI/Btn_NFTWalletRefresh");
    Settle();
    ui.Tap("NFTExchangeUI/Btn_NFTWalletRefresh");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_BAccount_NFTWalletInven_Recv).size(), 1u);
    ASSERT_EQ(rows(), 3);

    // The blade comes back, water +2 as it went.
    const int64_t bladeToken = account->wallet.items[0]._tokenId;
    ui.Tap("NFTExchangeUI/Table_WalletItemList/Btn_NFTImport");
    ASSERT_TRUE(ui.IsShown("PopupNFTExchange"));
    EXPECT_EQ(Ui::Text("PopupNFTExchange/_btnCost"), "100");
    ui.Type("PopupNFTExchange/Input_Secret", secret);
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    Settle();
    auto imports = Take(PacketType::protocol_C2S_BAccount_NFTImport_Recv);
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(Decode(C2S_BAccount_NFTImport_Recv, imports[0]), std::tuple(bladeToken, secret));
    EXPECT_TRUE(Toasted("kBAccount_NFTImport_Result_Success"));
    EXPECT_EQ(rows(), 2);
    const ItemPtr blade = ItemInven::Instance->GetItemInfoFromTableID(kBlade);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->_itemInfo->_attributeType, 1);
    EXPECT_EQ(blade->_itemInfo->_attributeEnchant, 2);
    EXPECT_EQ(Held(kPoints), 1700);
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#0"));

    // Back and forth between the tabs, the wallet is not asked for again.
    ui.Tap("NFTExchangeUI/Toggle_MainTab[0]");
    Settle();
    ui.Tap("NFTExchangeUI/Toggle_MainTab[1]");
    Settle();
    // Nothing since the refresh has asked for the wallet, so the import too took its row away
    // without a new request.
    EXPECT_TRUE(Take(PacketType::protocol_C2S_BAccount_NFTWalletInven_Recv).empty());
    ExpectSecretKept();
}

}  // namespace
}  // namespace vosk::test
