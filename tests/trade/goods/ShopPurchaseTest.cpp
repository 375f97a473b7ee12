#include <fmt/format.h>

#include "platform/Device.h"
#include "tests/support/game/GameTest.h"
#include "tests/trade/goods/ShopSteps.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Sprite.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// In the world, facing a game server that the test plays, with the goods shop open and the purses known.
class ShopPurchaseTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        me._ruby = 300;
        me._gold = 5'000;
        me._redDia = 100;
        EnterUntilLoggedIn();
        game.RunFrames();
        ui.Tap("Btn_Shop");
        server.Expect(VOSK_MESSAGE(C2S_Shop_ItemBuyCount));
        server.Reply(S2C_Shop_ItemBuyCount_Send, counts);
        server.Expect(VOSK_MESSAGE(C2S_MileageInfo));
        server.Push(S2C_MileageInfo_Send, int64_t{100});
        Settle();
    }

    void Open(int mainTab, int subTab, int32_t shopID, std::initializer_list<const char*> buttons = {}) {
        OpenPurchase(ui, mainTab, subTab, shopID, buttons);
    }

    /// Confirms, and gives the purchase sent, or nothing. A purchase is answered with `result`, and the counts
    /// that the shop asks for again with `counts`.
    std::optional<std::pair<int32_t, int32_t>> Confirm(int16_t result = 0) {
        ui.Tap("ShopBuyMessageBoxUI/Btn_OK");
        game.RunFrames(3);
        for (const std::string& name : server.Pending()) {
            if (name != "C2S_Shop_BuyItem") continue;
            auto [itemID, count] = server.Expect(VOSK_MESSAGE(C2S_Shop_BuyItem));
            server.Reply(S2C_Shop_BuyItem_Send, result, itemID);
            server.Expect(VOSK_MESSAGE(C2S_Shop_ItemBuyCount));
            server.Reply(S2C_Shop_ItemBuyCount_Send, counts);
            game.RunFrames(2);
            return std::pair{itemID, count};
        }
        return std::nullopt;
    }

    std::vector<ShopBuyCountInfo> counts{{100002, 3}, {260003, 1}};

    static std::string Toasted() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }
};

TEST_F(ShopPurchaseTest, EachCurrencyBuysWhatItsPurseAndTheLimitAllow) {
    struct Case {
        int mainTab, subTab;
        int32_t shopID;
        std::initializer_list<const char*> buttons;
        int32_t sent;
        const char* why;
    };
    const Case cases[] = {
        {0, -1, 100002, {"Btn_Plus10"}, 2, "rubies: 3 of the day's 5 bought leave 2"},
        {0, -1, 100004, {"Btn_Plus5", "Btn_Plus"}, 6, "gold: 5,000 pays for 6 at 800"},
        {1, 1, 260002, {"Btn_Plus10"}, 5, "mileage: 100 pays for 5 at 20, below the month's 10"},
        {1, 1, 260003, {"Btn_Plus10", "Btn_Minus"}, 1, "red diamonds: 1 of 3 bought leaves 2, then one less"},
        {1, 1, 260001, {"Btn_Plus10", "Btn_Plus10", "Btn_Reset", "Btn_Plus5"}, 6, "reset goes back to 1"},
        {1, 0, 250002, {}, 1, "goods of a fixed count"},
    };
    for (const Case& c : cases) {
        Open(c.mainTab, c.subTab, c.shopID, c.buttons);
        EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), c.sent) << c.why;
        EXPECT_EQ(Confirm(), (std::pair{c.shopID, c.sent})) << c.why;
        EXPECT_FALSE(ShopBuyMessageBoxUI::Instance->IsActive());
    }
    // A count never passes 100, and never falls below 1.
    Open(1, 1, 260001, {"Btn_Minus", "Btn_Minus"});
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 1);
    ShopBuyMessageBoxUI::Instance->Hide();
}

TEST_F(ShopPurchaseTest, TheKeypadsCountPassesTheSameLimitsAndAZeroIsSentForTheServerToRefuse) {
    Open(1, 1, 260001, {"Btn_KeyPad"});
    for (const char* key : {"Btn_Back", "Btn_4", "Btn_2"}) ui.Tap(fmt::format("ShopBuyMessageBoxUI/_keyPad/{}", key));
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Confirm");
    EXPECT_EQ(Ui::Text("ShopBuyMessageBoxUI/Label_BuyCount"), "42");
    EXPECT_EQ(Ui::Text("ShopBuyMessageBoxUI/Label_PaymentItemCount"), "4,200");
    EXPECT_EQ(Confirm(), (std::pair{260001, 42}));

    // The keypad's maximum is what the limit leaves: 2 of the red-diamond potions.
    Open(1, 1, 260003, {"Btn_KeyPad"});
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Max");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Confirm");
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 2);
    ShopBuyMessageBoxUI::Instance->Hide();

    Open(1, 1, 260001, {"Btn_KeyPad"});
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Back");
    ui.Tap("ShopBuyMessageBoxUI/_keyPad/Btn_Confirm");
    EXPECT_EQ(Ui::Text("ShopBuyMessageBoxUI/Label_BuyCount"), "0");
    EXPECT_EQ(Confirm(14), (std::pair{260001, 0}));
    EXPECT_TRUE(Toasted().ends_with("The purchase could not be made.")) << Toasted();
}

TEST_F(ShopPurchaseTest, RefusalsShowTheirReasonAndSendNothing) {
    struct Case {
        int mainTab, subTab;
        int32_t shopID;
        const char* toast;
    };
    const Case cases[] = {
        {3, 0, 400001, "You do not have enough rubies."},
        {0, -1, 100003, "You do not have enough honor coins."},
        {4, 0, 500001, "Goods for real money are not sold here."},
        {3, 1, 410001, "Only guild members can buy these goods."},
    };
    // A shortage of red diamonds reads as one of rubies.
    ShopItemData dear = *ShopItemTable::GetProperty(260003);
    dear.Price = 500;
    ShopBuyMessageBoxUI::Instance->PushMessageBox(dear);
    EXPECT_EQ(Confirm(), std::nullopt);
    EXPECT_TRUE(Toasted().ends_with("You do not have enough rubies.")) << Toasted();
    for (const Case& c : cases) {
        Open(c.mainTab, c.subTab, c.shopID);
        EXPECT_EQ(Confirm(), std::nullopt) << c.toast;
        EXPECT_TRUE(Toasted().ends_with(c.toast)) << Toasted();
        // The box closes before its checks, so a refusal leaves it closed.
        EXPECT_FALSE(ShopBuyMessageBoxUI::Instance->IsActive()) << c.toast;
    }
    // At the most character slots, no more are bought.
    ASSERT_NE(CharacterSelectUI::Instance, nullptr);
    CharacterSelectUI::Instance->chrSlot = 5;
    Open(3, 0, 400002);
    EXPECT_EQ(Confirm(), std::nullopt);
    EXPECT_TRUE(Toasted().ends_with(GetText("eShopBuy_MaxCharacterSlot"))) << Toasted();
    // Every one of the day's purchases is made.
    server.Push(S2C_Shop_ItemBuyCount_Send, std::vector<ShopBuyCountInfo>{{100002, 5}});
    game.RunFrames(2);
    Open(0, -1, 100002, {"Btn_Plus10"});
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 1);
    EXPECT_EQ(Confirm(), std::nullopt);
    EXPECT_TRUE(Toasted().ends_with("You have bought as many as you may.")) << Toasted();
}

TEST_F(ShopPurchaseTest, ResultsWithoutATextOfTheirOwnShowTheTextOfTheirName) {
    const std::pair<int16_t, const char*> cases[] = {{3, "You already have this package."},
                                                     {10, "These goods are for another quest."},
                                                     {14, "The purchase could not be made."}};
    for (const auto& [result, toast] : cases) {
        Open(1, 1, 260001);
        EXPECT_EQ(Confirm(result), (std::pair{260001, 1})) << result;
        EXPECT_TRUE(Toasted().ends_with(toast)) << result << ": " << Toasted();
    }
}

TEST_F(ShopPurchaseTest, ALocalPriceThatIsNoWholeNumberShowsAsWritten) {
    const std::tuple<const char*, int32_t, const char*, const char*> cases[] = {
        {"zh_MO", 500002, "39.5", "Icon_Goods_MOP"},
        {"zh_TW", 500002, "150", "Icon_Goods_TWD"},
        {"en_US", 500001, "1,200", "Icon_Goods_Won"},
    };
    for (const auto& [locale, shopID, price, icon] : cases) {
        Device::Override().locale = locale;
        ui.Tap("ShopUI/Toggle_MainTab[0]");
        ui.Tap("ShopUI/Toggle_MainTab[4]");
        SceneObject* slot = ShopUI::Instance->FindSlotFromShopID(shopID);
        ASSERT_NE(slot, nullptr) << locale;
        EXPECT_EQ(Ui::Text(*slot->Find("Label_Price")), price) << locale;
        EXPECT_EQ(slot->Find("Sprite_Currency")->Get<Sprite>()->SpriteName(), icon) << locale;
    }
}

TEST_F(ShopPurchaseTest, APriceTimesCountBeyond32BitsIsWeighedInFull) {
    // A row's price near the top of an int: two of them would wrap a 32-bit product to a small positive number.
    ShopItemData row = *ShopItemTable::GetProperty(260001);
    row.Price = 2'000'000'000;
    me._gold = 3'000'000'000;
    MyCharacterInfo::Instance->SetGold(3'000'000'000);
    ShopBuyMessageBoxUI::Instance->PushMessageBox(row);
    ShopBuyMessageBoxUI::Instance->SetBuyCount(2);
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 1);
    ui.Tap("ShopBuyMessageBoxUI/Btn_Plus");
    EXPECT_EQ(ShopBuyMessageBoxUI::Instance->BuyCount(), 1);
    EXPECT_EQ(Ui::Text("ShopBuyMessageBoxUI/Label_PaymentItemCount"), "2,000,000,000");
    ShopBuyMessageBoxUI::Instance->Hide();
}

}  // namespace
}  // namespace vosk::test
