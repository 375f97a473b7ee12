#include "items/counter/Basket.h"
#include "items/inventory/ItemInven.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "trade/autobuy/NPCShopAutoBuyUI.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/shared/Messages.h"
#include "wire/TradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kApothecary = 102, kHealingPotion = 10101;
/// The healing potion's line, and the mana potion's, whose order stops at 200.
constexpr int32_t kHealingLine = 10202, kManaLine = 10203;

/// A new character at the apothecary, whose requests the test reads as the sandbox got them.
class AutoBuyJourney : public SandboxJourney {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(TapNpc(kApothecary), nullptr);
        ASSERT_TRUE(game.RunUntil([] { return NPCShopUI::Instance->IsActive(); }, 20));
        WaitForReplies();
    }

    static std::string Row(int index) { return fmt::format("NPCShopUI/Obj_AutoSetting/Res_SettingSlot#{}", index); }
    /// The settings row of the line, by its item's name.
    std::string RowOf(std::string_view name) {
        for (int i = 0; ui.IsShown(Row(i)); ++i) {
            if (ui.Text(Row(i)).starts_with(name)) return Row(i);
        }
        ADD_FAILURE() << name << " has no row";
        return Row(0);
    }
    void Type(const std::string& row, int64_t count) {
        ui.Tap(row + "/Btn_Count");
        for (const char digit : std::to_string(count)) ui.Tap(fmt::format("NPCShopUI/_keyPadUI/Btn_{}", digit));
        ui.Tap("NPCShopUI/_keyPadUI/Btn_Confirm");
    }
    /// The requests of this type that the sandbox got since the last call; the others are dropped.
    std::vector<CPacket> Heard(PacketType type) {
        std::vector<CPacket> found;
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() == type) found.push_back(std::move(packet));
        }
        return found;
    }
    static int64_t Held() { return ItemInven::Instance->GetMyItemCount(kHealingPotion); }
    static std::vector<int64_t> Order() {
        std::vector<int64_t> counts;
        for (const Basket::Line& line : NPCShopUI::Instance->BuyList().Lines()) counts.push_back(line.count);
        return counts;
    }
};

TEST_F(AutoBuyJourney, AmountsAreSavedUsedForTheOrderAndReset) {
    EXPECT_EQ(Heard(PacketType::protocol_C2S_NPCShop_AutoBuy_List_Recv).size(), 1u) << "asked on opening";
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_TRUE(game.RunUntil([] { return Ui::Text("ToastMessageUI").ends_with(GetText("kNPCShop_Buy_Auto")); }));

    ui.Tap("NPCShopUI/Btn_AutoSetting");
    ASSERT_TRUE(ui.IsShown("NPCShopUI/Obj_AutoSetting"));
    EXPECT_FALSE(ui.IsShown("NPCShopUI/Obj_ShopList"));
    EXPECT_EQ(ui.LayoutFaults("NPCShopUI"), "");
    const auto held = static_cast<int32_t>(Held());
    const std::string healing = RowOf("Healing Potion"), mana = RowOf("Mana Potion");
    EXPECT_EQ(ui.Text(healing + "/Label_Count"), "0");
    Type(healing, held + 20);
    // Typed past the line's most for one order, the amount stays as typed.
    Type(mana, 5000);
    EXPECT_EQ(ui.Text(mana + "/Label_Count"), "5,000");
    SavePicture("NPCShopAutoBuy");
    ui.Tap("NPCShopUI/Btn_AutoSave");
    EXPECT_FALSE(ui.IsShown("NPCShopUI/Obj_AutoSetting"));
    game.RunFrames(3);

    std::vector<CPacket> saves = Heard(PacketType::protocol_C2S_NPCShop_AutoBuy_Set_Recv);
    ASSERT_EQ(saves.size(), 1u);
    const auto [changes] = Decode(C2S_NPCShop_AutoBuy_Set_Recv, saves[0]);
    EXPECT_EQ(changes, (std::vector<ShopAutoBuyInfo>{{kHealingLine, held + 20}, {kManaLine, 5000}}));
    EXPECT_EQ(me->autoBuy, (std::map<int32_t, int32_t>{{kHealingLine, held + 20}, {kManaLine, 5000}}));

    // The order tops the potions up to the amount, and the mana potions to the line's most.
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_EQ(Order(), (std::vector<int64_t>{20, 200}));
    ui.Tap("NPCShopUI/Line[1]");
    ui.Tap("NPCShopUI/Line[1]");
    EXPECT_EQ(Order(), std::vector<int64_t>{20});
    ui.Tap("NPCShopUI/Btn_BuyAll");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return Held() == held + 20; }));
    WaitForReplies();
    EXPECT_EQ(Heard(PacketType::protocol_C2S_NPCShop_AutoBuy_List_Recv).size(), 1u) << "asked again after buying";
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_EQ(Order(), std::vector<int64_t>{200}) << "the potions are there";

    // The panel shows the amounts the sandbox sent back; reset clears them there.
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    EXPECT_EQ(ui.Text(RowOf("Mana Potion") + "/Label_Count"), "5,000");
    ui.Tap("NPCShopUI/Btn_AutoReset");
    EXPECT_EQ(ui.Text(RowOf("Mana Potion") + "/Label_Count"), "0");
    EXPECT_TRUE(ui.IsShown("NPCShopUI/Obj_AutoSetting"));
    game.RunFrames(3);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_NPCShop_AutoBuy_Reset_Recv).size(), 1u);
    EXPECT_TRUE(me->autoBuy.empty());
    ui.Tap("NPCShopUI/Btn_AutoReset");
    ui.Tap("NPCShopUI/Btn_AutoSave");
    game.RunFrames(3);
    EXPECT_EQ(heard.size(), 0u) << "nothing to reset, nothing changed";
}

}  // namespace
}  // namespace vosk::test
