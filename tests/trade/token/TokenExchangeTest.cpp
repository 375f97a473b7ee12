#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "network/PacketManager.h"
#include "tests/items/ItemsFixture.h"
#include "trade/token/NFTExchangeUI.h"
#include "trade/token/PopupNFTExchange.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "wire/TradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Wallet = std::vector<NFTWalletItemInfo>;

constexpr int32_t kPoints = 1401, kCharm = 7901, kBlade = 20901, kRing = 22901, kHealingPotion = 10101;

/// The exchange window before a scripted server, with a bag of points and a few items.
class TokenExchangeTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Receive({Record(1, kPoints, 1000), Record(2, kCharm), Record(3, kBlade, 1, kEquipSlot_Weapon),
                 Record(4, kHealingPotion, 5)});
        gameServer.ClearPending();
    }

    /// Opens the window and answers its question with this state.
    void Open(std::string address, int64_t tokens, int32_t todayCount = 0, int64_t swapPool = 100,
              int32_t resetSeconds = 3600, int32_t redDiaTokens = 10) {
        NFTExchangeUI::Instance->Show();
        gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_Info));
        gameServer.Reply(S2C_BAccount_Info_Send, address, tokens, 100, 50, 30, swapPool, int64_t{40}, todayCount, 5,
                         resetSeconds, redDiaTokens);
        game.RunFrames(3);
    }
    static std::string Label(std::string_view name) { return Ui::Text(fmt::format("NFTExchangeUI/{}", name)); }
    void ExpectNoRequest() {
        game.RunFrames(3);
        std::vector<std::string> pending = gameServer.Pending();
        std::erase(pending, "C2S_Ping");
        EXPECT_EQ(pending, std::vector<std::string>{});
    }
    /// Answers a request for the state with the one of a linked wallet.
    void AnswerInfo(int32_t resetSeconds = 3600) {
        gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_Info));
        gameServer.Reply(S2C_BAccount_Info_Send, std::string("0xabc"), int64_t{7}, 100, 50, 30, int64_t{100},
                         int64_t{40}, 1, 5, resetSeconds, 10);
        game.RunFrames(3);
    }
    static bool ExportEnabled() { return Ui::Find("NFTExchangeUI/Btn_NFTExport")->Get<Button>()->IsEnabled(); }
    void OpenWallet(const Wallet& wallet) {
        ExpectNoRequest();
        ui.Tap("NFTExchangeUI/Toggle_MainTab[1]");
        gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_NFTWalletInven));
        gameServer.Reply(S2C_BAccount_NFTWalletInven_Send, wallet);
        game.RunFrames(3);
    }
    static size_t Rows() {
        const auto& children = Ui::Find("NFTExchangeUI/Table_WalletItemList")->Children();
        return std::ranges::count_if(children, [](const SceneObject* row) { return row->IsActive(); });
    }
};

TEST_F(TokenExchangeTest, UnlinkedOrOverTheLimitsTheButtonsRefuseWithoutAsking) {
    Open("", 0);
    EXPECT_EQ(TakeToasts(), GetText("Msg_PleaseLinkYourWallet"));
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenLinkWallet"));
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenRefresh"));
    EXPECT_EQ(Label("Label_MoxPointCount"), "1,000");
    for (const auto& [button, key] :
         {std::pair{"Btn_DailySwapMoxToken", "kBAccount_MoxToken2RedDia_Result_NotLinkAccount"},
          std::pair{"Btn_DailyDrawMoxToken", "kBAccount_MoxTokenDailyDraw_Result_NotLinkAccount"},
          std::pair{"Btn_SwapRedDia", "kBAccount_MoxToken2RedDia_Result_NotLinkAccount"}}) {
        ui.Tap(fmt::format("NFTExchangeUI/{}", button));
        EXPECT_EQ(TakeToasts(), GetText(key)) << button;
    }
    ExpectNoRequest();

    // Five of five swaps today: the account's limit is told even with the server's pool empty.
    Open("0xabc", 50, 5, 0);
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/Btn_MoxTokenLinkWallet"));
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenAccountLimit"), "5/5");
    ui.Tap("NFTExchangeUI/Btn_DailySwapMoxToken");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxPoint2MoxToken_Result_AccountDailySwapTokenOver"));
    Open("0xabc", 50, 4, 0);
    ui.Tap("NFTExchangeUI/Btn_DailySwapMoxToken");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxPoint2MoxToken_Result_ServerDailySwapTokenZero"));

    // 50 tokens against a swap of 100: the secret is asked, then the count refuses; an empty secret first.
    Open("0xabc", 50, 0, 100, 3600, 100);
    ui.Tap("NFTExchangeUI/Btn_SwapRedDia");
    ASSERT_TRUE(ui.IsShown("InputMessageBoxUI"));
    ui.Tap("InputMessageBoxUI/_okButton");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxToken2RedDia_Result_SecretEmpty"));
    ui.Tap("NFTExchangeUI/Btn_SwapRedDia");
    ui.Type("InputMessageBoxUI/Input_Msg", "hunter2");
    ui.Tap("InputMessageBoxUI/_okButton");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxToken2RedDia_Result_NotEnoughMoxToken"));
    EXPECT_EQ(InputMessageBoxUI::Instance->Input_Msg->Text(), "");
    ExpectNoRequest();
    Open("0xabc", 0);
    ui.Tap("NFTExchangeUI/Btn_SwapRedDia");
    EXPECT_EQ(TakeToasts(), GetText("Msg_NotEnoughMoxToken"));
    EXPECT_FALSE(ui.IsShown("InputMessageBoxUI"));
}

TEST_F(TokenExchangeTest, RefusedRepliesChangeNothingAndTheRefreshWaitsTenSeconds) {
    Open("0xabc", 7, 1, 100);
    ui.Tap("NFTExchangeUI/Btn_DailySwapMoxToken");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_MoxPoint2MoxToken))), 1);
    gameServer.Reply(S2C_BAccount_MoxPoint2MoxToken_Send, uint8_t{2}, int64_t{1}, int64_t{99}, int64_t{0}, 5, 5);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxPoint2MoxToken_Result_NotEnoughMoxPoint"));
    EXPECT_EQ(Label("Label_MoxTokenCount"), "7");
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenAccountLimit"), "1/5");
    // A draw over the account's count is told by its own key.
    ui.Tap("NFTExchangeUI/Btn_DailyDrawMoxToken");
    ui.Tap("PopupMessageNormal/Btn_TypeC_Confirm");
    gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_MoxTokenDailyDraw));
    gameServer.Reply(S2C_BAccount_MoxTokenDailyDraw_Send, uint8_t{5}, int64_t{3}, int64_t{99}, int64_t{0});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_MoxTokenDailyDraw_Result_AccountDailySwapTokenOver"));
    EXPECT_EQ(Label("Label_MoxTokenCount"), "7");
    EXPECT_EQ(Label("Label_DailyDrawServerLimit"), "40");

    // Presses five seconds apart ask once, eleven seconds apart twice.
    ui.Tap("NFTExchangeUI/Btn_MoxTokenRefresh");
    AnswerInfo();
    game.RunSeconds(5);
    ui.Tap("NFTExchangeUI/Btn_MoxTokenRefresh");
    ExpectNoRequest();
    game.RunSeconds(6);
    ui.Tap("NFTExchangeUI/Btn_MoxTokenRefresh");
    AnswerInfo();
}

TEST_F(TokenExchangeTest, TheResetCountdownAsksAgainAtItsEndAndAgainOnEachOpening) {
    Open("0xabc", 7, 0, 100, 3);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(3)));
    game.RunSeconds(1.5);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(2)));
    ExpectNoRequest();
    game.RunSeconds(2);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(0)));
    AnswerInfo(5);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(5)));

    // Closed, the countdown stops; the next opening asks for the state, and the countdown runs from its answer.
    ui.Tap("NFTExchangeUI/Btn_Close");
    EXPECT_FALSE(NFTExchangeUI::Instance->IsActive());
    Open("0xabc", 7, 0, 100, 90);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(90)));

    // A reset already due is asked after once a second until the server has turned the day over.
    ui.Tap("NFTExchangeUI/Btn_Close");
    Open("0xabc", 7, 0, 100, 0);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(0)));
    ExpectNoRequest();
    game.RunSeconds(1.2);
    AnswerInfo(0);
    game.RunSeconds(0.5);
    ExpectNoRequest();
    game.RunSeconds(0.7);
    AnswerInfo(60);
    EXPECT_EQ(Label("Label_NextSwapResetTime"), GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(60)));
}

TEST_F(TokenExchangeTest, TheWalletTabListsTokenItemsAndChecksTheFeeAndTheBagBeforeAnImport) {
    Open("0xabc", 7);
    // A record of a template that the game lacks is left out; the wallet is asked once until the next account.
    NFTWalletItemInfo blade{._tokenId = 901, ._tableID = kBlade, ._itemCount = 1, ._attributeType = 2};
    NFTWalletItemInfo lost{._tokenId = 902, ._tableID = 999'999, ._itemCount = 1};
    NFTWalletItemInfo ring{._tokenId = 903, ._tableID = kRing, ._itemCount = 1};
    OpenWallet({blade, lost, ring});
    EXPECT_EQ(Rows(), 2u);
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/SL_WalletEmpty"));
    EXPECT_EQ(ui.LayoutFaults("NFTExchangeUI"), "");
    ui.Tap("NFTExchangeUI/Toggle_MainTab[0]");
    AnswerInfo();
    ui.Tap("NFTExchangeUI/Toggle_MainTab[1]");
    ExpectNoRequest();

    // The charm and the worn blade are listed, the worn one with its button off; the potion is no token.
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#0"));
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#1"));
    EXPECT_FALSE(ui.IsShown("NFTExchangeUI/_bag/Res_ItemSlotUI#2"));
    int disabled = 0;
    for (const char* slot : {"NFTExchangeUI/_bag/Res_ItemSlotUI#0", "NFTExchangeUI/_bag/Res_ItemSlotUI#1"}) {
        const ItemSlotUI& shown = *Ui::Find(slot)->Get<ItemSlotUI>();
        if (!shown.itemButton->IsEnabled()) {
            ++disabled;
            EXPECT_TRUE(shown._item->IsEquipped());
        }
    }
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(ExportEnabled());

    // An import without the fee is refused, then one into a full bag; both close the pop-up first.
    Receive({Record(1, kPoints, 10)});
    ui.Tap("NFTExchangeUI/Table_WalletItemList/Btn_NFTImport");
    ui.Type("PopupNFTExchange/Input_Secret", "hunter2");
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_NFTExport_Result_NotEnoughCost"));
    EXPECT_FALSE(ui.IsShown("PopupNFTExchange"));
    std::vector<ItemInfo> full{Record(1, kPoints, 1000)};
    for (int i = 0; i < 49; ++i) full.push_back(Record(100 + i, kCharm));
    Receive(full);
    ui.Tap("NFTExchangeUI/Table_WalletItemList/Btn_NFTImport");
    ui.Type("PopupNFTExchange/Input_Secret", "hunter2");
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_NFTImport_Result_InventoryFull"));
    ExpectNoRequest();

    // With room, the token's id goes out; the answer takes the first row of that token away.
    Receive({Record(1, kPoints, 1000)});
    ui.Tap("NFTExchangeUI/Table_WalletItemList/Btn_NFTImport");
    EXPECT_EQ(PopupNFTExchange::Instance->Mode(), PopupNFTExchange::NFTExchangeMode::kImport);
    ui.Type("PopupNFTExchange/Input_Secret", "hunter2");
    ui.Tap("PopupNFTExchange/Btn_Confirm");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_NFTImport)),
              std::tuple(int64_t{901}, std::string("hunter2")));
    gameServer.Reply(S2C_BAccount_NFTImport_Send, uint8_t{7}, int64_t{901});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("kBAccount_Link_Result_MisMatchAddrSecret")) << "a wrong secret";
    EXPECT_EQ(Rows(), 2u);
    gameServer.Reply(S2C_BAccount_NFTImport_Send, uint8_t{0}, int64_t{903});
    game.RunFrames(3);
    EXPECT_EQ(Rows(), 1u);
    gameServer.Reply(S2C_BAccount_NFTImport_Send, uint8_t{0}, int64_t{901});
    game.RunFrames(3);
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/SL_WalletEmpty"));
}

TEST_F(TokenExchangeTest, ANewAccountFindsNoWalletAndSecretsNeverOutliveTheirConnection) {
    Open("0xabc", 7);
    OpenWallet({{._tokenId = 901, ._tableID = kRing, ._itemCount = 1}});
    ui.Tap("NFTExchangeUI/Btn_Close");

    // Back at character selection: the next account sees no address, no rows, and asks afresh on the exchange tab.
    NFTExchangeUI::Instance->Clear();
    EXPECT_FALSE(NFTExchangeUI::Instance->IsLinked());
    EXPECT_EQ(NFTExchangeUI::Instance->TokenCount(), 0);
    NFTExchangeUI::Instance->Show();
    gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_Info));
    EXPECT_EQ(NFTExchangeUI::Instance->SelectedTab(), NFTExchangeUI::kExchangeTab);
    EXPECT_EQ(Label("Label_MoxTokenCount"), "0");
    EXPECT_EQ(Label("Label_MoxPoint2MoxTokenAccountLimit"), "0/0");
    EXPECT_EQ(Label("Label_SwapRate_MoxToken2RedDia"), "0:100");
    gameServer.Reply(S2C_BAccount_Info_Send, std::string(), int64_t{0}, 100, 50, 30, int64_t{9}, int64_t{9}, 0, 5, 60,
                     10);
    game.RunFrames(3);
    OpenWallet({});
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(ui.IsShown("NFTExchangeUI/SL_WalletEmpty"));

    // A secret that waits for its answer, and one behind it, leave the queue when the connection goes; a plain
    // request stays.
    Network::Request(C2S_BAccount_Link_Send, "0xabc", "hunter2");
    Network::Request(C2S_BAccount_NFTExport_Send, int64_t{2}, "hunter2");
    Network::Request(C2S_BAccount_Info_Send);
    gameServer.Expect(VOSK_MESSAGE(C2S_BAccount_Link));
    PacketManager& packets = *PacketManager::Instance;
    EXPECT_TRUE(packets.IsWaitPacketType(PacketType::protocol_C2S_BAccount_NFTExport_Send));
    Network::Instance->Shutdown();
    EXPECT_FALSE(packets.IsWaitPacketType(PacketType::protocol_C2S_BAccount_Link_Send));
    EXPECT_FALSE(packets.IsWaitPacketType(PacketType::protocol_C2S_BAccount_NFTExport_Send));
    EXPECT_TRUE(packets.IsWaitPacketType(PacketType::protocol_C2S_BAccount_Info_Send));
    packets.ClearWaitPacket();
}

}  // namespace
}  // namespace vosk::test
