#include "items/inventory/ItemInven.h"
#include "sandbox/Sandbox.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "trade/npcshop/NPCShopUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using NPCShopJourney = SandboxGameTest;

constexpr int32_t kApothecary = 102, kHealingPotion = 10101;

int64_t Potions() {
    const ItemPtr potions = ItemInven::Instance->GetItemInfoFromTableID(kHealingPotion);
    return potions ? potions->Count() : 0;
}

TEST_F(NPCShopJourney, ThePlayerBuysPotionsFromTheApothecaryInTown) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    PutQuestsAside();
    ASSERT_NE(TapNpc(kApothecary), nullptr);
    ASSERT_TRUE(game.RunUntil([] { return NPCShopUI::Instance->IsActive(); }, 20));
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    EXPECT_EQ(Ui::Text("NPCShopUI/Label_ShopTitle"), "Potions and Scrolls");

    const int64_t gold = MyCharacterInfo::Instance->_characterInfo._gold, before = Potions();
    ui.TapText("Healing Potion");
    ui.Tap("NPCShopUI/Btn_Plus10");
    ui.Tap("NPCShopUI/Btn_BuyAll");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return Potions() == before + 11; }));
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, gold - 11 * 12);
    EXPECT_EQ(MyPlayer()->info._gold, gold - 11 * 12);

    // Too dear: the server refuses, and the order stays.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    ui.TapText("Healing Potion");
    ui.Tap("NPCShopUI/Btn_Plus100");
    ui.Tap("NPCShopUI/Btn_Plus100");
    ui.Tap("NPCShopUI/Btn_Plus100");
    ui.Tap("NPCShopUI/Btn_BuyAll");
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_TRUE(game.RunUntil([] {
        return Ui::IsShown("ToastMessageUI") && Ui::Text("ToastMessageUI").ends_with("You cannot afford that.");
    }));
    EXPECT_EQ(Potions(), before + 11);
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    EXPECT_EQ(ui.LayoutFaults("NPCShopUI"), "");
    SavePicture("NPCShopJourney");
    // The HUD's quest slots are not laid out yet.
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

}  // namespace
}  // namespace vosk::test
