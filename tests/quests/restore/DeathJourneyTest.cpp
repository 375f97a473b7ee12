/*
 * Plays one long scenario through the UI: a character hunts in the field, dies, restarts in town,
 * buys potions from an NPC and looks through the character window. The steps share one running
 * game, so each leaves the state that the next one starts from, and a failed ASSERT ends the
 * journey there. The director changes the world directly, while the taps stand for the player's
 * part. Replies take time to arrive, so the test runs the game until a condition holds before it
 * goes on.
 */
#include "combat/auto/AutoManager.h"
#include "items/inventory/ItemInven.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "trade/npcshop/NPCShopUI.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using DeathJourney = SandboxGameTest;

constexpr int32_t kTown = 1, kField = 2, kGolem = 1007, kApothecary = 102, kHealingPotion = 10101;

// No stack in the bag counts as zero, so the purchase can be checked as a difference whether or
// not the character already carries potions.
int64_t Potions() {
    const ItemPtr potions = ItemInven::Instance->GetItemInfoFromTableID(kHealingPotion);
    return potions ? potions->Count() : 0;
}

// The map number alone is not enough: the busy overlay must be gone and the player's character
// must exist before the next step can act on the world.
bool IsIn(int32_t mapID) {
    return MyCharacterInfo::Instance->_characterInfo._mapNum == mapID && !Ui::IsShown("WaitUI") &&
           WorldManager::Instance->_playerCharacter;
}

/// The first quest greets a new character after each arrival; it can wait.
void PutOffTheFirstQuest(GameHarness& game) {
    game.RunSeconds(2);
    PutQuestsAside(game);
}

TEST_F(DeathJourney, ThePlayerDiesRestartsInTownBuysPotionsAndOpensTheCharacterWindow) {
    EnterWorld();
    sandbox::Director director(game.GetSandbox());
    director.MoveTo(kField, {48, 16});
    ASSERT_TRUE(game.RunUntil([] { return IsIn(kField); }, 20));
    PutOffTheFirstQuest(game);
    director.SetLevel(2);
    // The death screen is later expected to show a loss of 6 for this level and experience, so a
    // change here may change that number too.
    director.player.info._chrExp = 50;
    // The new level asks for the scenario again; the busy overlay takes touches until the reply.
    game.RunSeconds(0.5);
    // The hunt has to be running before the death, or the later check that it has ended would
    // prove nothing.
    ui.Tap("VirtualPadUI/Toggle_Auto");
    ASSERT_TRUE(AutoManager::Instance->IsAuto());
    director.Spawn(kGolem, 1, 0);
    game.RunSeconds(1);
    // The menu is left open so that the death screen has to appear over it; the tap on Btn_Setting
    // later must then throw.
    ui.Tap("MainUI/Btn_ExtendMenu");
    ASSERT_TRUE(Ui::IsShown("Obj_ExtendMenu"));
    // A blow that no potion can answer.
    director.SetHp(0);

    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("DeathPenaltyUI"); }, 30));
    EXPECT_FALSE(AutoManager::Instance->IsAuto()) << "a death ends the hunt";
    EXPECT_TRUE(Ui::IsShown("DeathPenaltyUI/Label_RestartTip"));
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI/Btn_Confirm"));
    EXPECT_EQ(Ui::Text("DeathPenaltyUI/Label_LossExp"), "6");
    EXPECT_EQ(ui.LayoutFaults("DeathPenaltyUI"), "");
    EXPECT_THROW(ui.Tap("Obj_ExtendMenu/Btn_Setting"), std::runtime_error) << "the screen covers the open menu";
    SavePicture("death");

    // The server restarts the character in town by itself; only then may the screen be closed.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("DeathPenaltyUI/Btn_Confirm"); }, 20));
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI/Label_RestartTip"));
    ASSERT_TRUE(game.RunUntil([] { return IsIn(kTown) && !Ui::IsShown("LoadingUI"); }, 20));
    EXPECT_TRUE(Ui::IsShown("DeathPenaltyUI")) << "the screen stays over the town";
    EXPECT_EQ(ui.LayoutFaults("DeathPenaltyUI"), "");
    SavePicture("death-restart");
    ui.Tap("DeathPenaltyUI/Btn_Confirm");
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI"));
    PutOffTheFirstQuest(game);
    // The hit points were set to 0 for the death, so equality with the maximum shows that the
    // restart refilled them.
    EXPECT_EQ(MyCharacterInfo::Instance->_characterStatsInfo._hp,
              MyCharacterInfo::Instance->_characterStatsInfo._maxHp);

    ASSERT_NE(TapNpc(kApothecary), nullptr);
    ASSERT_TRUE(game.RunUntil([] { return NPCShopUI::Instance->IsActive() && !Ui::IsShown("WaitUI"); }, 20));
    const int64_t before = Potions();
    ui.TapText("Healing Potion");
    ui.Tap("NPCShopUI/Btn_Plus10");
    ui.Tap("NPCShopUI/Btn_BuyAll");
    ui.Tap("Btn_TypeC_Confirm");
    // The order starts at one and Btn_Plus10 adds ten, so the count has to rise by 1 + 10 = 11.
    ASSERT_TRUE(game.RunUntil([&] { return Potions() == before + 11; }));
    // The potions may arrive while the busy overlay is still up, and it would take the tap on the
    // close button.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
    ui.Tap("NPCShopUI/Btn_Close");
    ASSERT_FALSE(NPCShopUI::Instance->IsActive());

    ui.Tap("TopInfoUI/Btn_Portrait");
    ASSERT_TRUE(CharacterInfoUI::Instance->IsActive());
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");
    SavePicture("character-equipment");
    ui.Tap("CharacterInfoUI/Toggle_Tabs[2]");
    ASSERT_TRUE(CharacterStatInfoUI::Instance->IsActive());
    const int32_t con = MyCharacterInfo::Instance->_characterStatsInfo._con;
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_MaxHp"), std::to_string(CharacterStatInfoUI::GetMaxHp(con)));
    // The label is compared with the same GetMaxHp call, so two zeros would agree; this check
    // rules that out.
    EXPECT_GT(CharacterStatInfoUI::GetMaxHp(con), 0);
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");
    SavePicture("character-stats");
    ui.Tap("TopInfoUI/Btn_Portrait");
    EXPECT_FALSE(CharacterInfoUI::Instance->IsActive());
}

}  // namespace
}  // namespace vosk::test
