#include "items/inventory/ItemInven.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "trade/sellshop/SellShopUI.h"
#include "ui/shared/Messages.h"
#include "wire/TradeMessages.h"
#include "world/actor/Character.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kTrader = 109, kHealingPotion = 10101, kPotionPrice = 3;

/// A new character before the trader who buys, whose requests the test reads as the sandbox got them.
class SellShopJourney : public SandboxJourney {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        if (HasFatalFailure()) return;
        const Character* trader = TapNpc(kTrader);
        ASSERT_NE(trader, nullptr);
        traderUID = trader->GetUID();
        ASSERT_TRUE(game.RunUntil([] { return SellShopUI::Instance->IsActive(); }, 20));
        WaitForReplies();
        heard.clear();
    }

    /// The bag slot of the first item that `matches`.
    template <class Matches>
    static std::string Bag(Matches matches) {
        const auto& items = ItemInven::Instance->_itemList;
        const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return matches(*item); });
        EXPECT_NE(found, items.end());
        return fmt::format("SellShopUI/_bag/Res_ItemSlotUI#{}", found - items.begin());
    }
    static std::string Potions() {
        return Bag([](const ClientItemInfo& item) { return item.TableID() == kHealingPotion; });
    }
    static std::string Line(int index) { return fmt::format("SellShopUI/Line[{}]/Label_Count", index); }
    static int64_t Held() { return ItemInven::Instance->GetMyItemCount(kHealingPotion); }

    /// The sell requests that the sandbox got since the last call.
    std::vector<std::tuple<int64_t, std::vector<SellItemInfo>>> Sales() {
        std::vector<std::tuple<int64_t, std::vector<SellItemInfo>>> sales;
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() == PacketType::protocol_C2S_Item_Sell_Recv)
                sales.push_back(Decode(C2S_Item_Sell_Recv, packet));
        }
        return sales;
    }

    int64_t traderUID = 0;
};

TEST_F(SellShopJourney, PotionsAreSoldByTheCountButtonsAndTheGoldIsTheSandboxs) {
    EXPECT_NE(ui.Text("SellShopUI").find(GetText("kNPCShop_Title05")), std::string::npos);
    EXPECT_EQ(ui.LayoutFaults("SellShopUI"), "");
    const int64_t held = Held(), gold = me->info._gold;
    ASSERT_GE(held, 10);

    // The worn sword: neither a tap nor a count button puts it on the list.
    const std::string sword = Bag([](const ClientItemInfo& item) { return item.IsEquipped(); });
    ui.Tap(sword);
    EXPECT_FALSE(ui.IsShown(sword + "/Label_SlotAction"));
    for (const char* button : {"Btn_Plus10", "Btn_Plus100", "Btn_Max"}) ui.Tap(fmt::format("SellShopUI/{}", button));
    EXPECT_FALSE(ui.IsShown(Line(0)));
    EXPECT_FALSE(SellShopUI::Instance->TotalPrice());

    // A selected stack goes in with ten, rises by a hundred only as far as the stack, and the keypad sets it.
    ui.Tap(Potions());
    EXPECT_EQ(ui.Text(Potions() + "/Label_SlotAction"), GetText("SL_Sell"));
    ui.Tap("SellShopUI/Btn_Plus10");
    EXPECT_EQ(ui.Text(Line(0)), "10");
    ui.Tap("SellShopUI/Btn_Plus100");
    EXPECT_EQ(ui.Text(Line(0)), FormatNumber(held));
    ui.Tap("SellShopUI/Btn_KeyPad");
    for (const char* key : {"5", "Confirm"}) ui.Tap(fmt::format("SellShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(ui.Text(Line(0)), "5");
    EXPECT_EQ(ui.Text("SellShopUI/_totalPrice"), FormatNumber(5 * kPotionPrice));
    SavePicture("SellShopUI");

    // Reset empties the list; the whole-stack button puts the stack back.
    ui.Tap("SellShopUI/Btn_Reset");
    EXPECT_FALSE(ui.IsShown(Line(0)));
    ui.Tap(Potions());
    ui.Tap("SellShopUI/Btn_Max");
    EXPECT_EQ(ui.Text(Line(0)), FormatNumber(held));
    ui.Tap("SellShopUI/Btn_KeyPad");
    for (const char* key : {"7", "Confirm"}) ui.Tap(fmt::format("SellShopUI/_keyPadUI/Btn_{}", key));

    // A healing potion is of the first grade: one question.
    ui.Tap("SellShopUI/Btn_SellAll");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return Held() == held - 7; }));
    const auto sales = Sales();
    ASSERT_EQ(sales.size(), 1u);
    const auto& [npcUID, lines] = sales[0];
    EXPECT_EQ(npcUID, traderUID);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]._sellItemCount, 7);
    EXPECT_EQ(me->info._gold, gold + 7 * kPotionPrice);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, me->info._gold);
    EXPECT_EQ(me->bag.Find(lines[0]._itemUID)->_itemCount, held - 7) << "the sandbox took the pieces";
    EXPECT_FALSE(ui.IsShown(Line(0)));
    EXPECT_EQ(ui.Text(Potions()), FormatNumber(held - 7));

    // The whole stack sells, and its slot goes.
    WaitForReplies();
    ui.Tap(Potions());
    ui.Tap("SellShopUI/Btn_Max");
    ui.Tap("SellShopUI/Btn_SellAll");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return Held() == 0; }));
    EXPECT_EQ(me->info._gold, gold + held * kPotionPrice);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, me->info._gold);
    ui.Tap("SellShopUI/Btn_Close");
    EXPECT_FALSE(SellShopUI::Instance->IsActive());
}

}  // namespace
}  // namespace vosk::test
