/*
 * Plays the first quest from its greeting to its reward through the interface, with a sandbox
 * behind the client. Each stage waits with RunUntil for a window or a state, acts on it with a
 * tap, and leaves the client in the state that the next stage starts from, so the order of the
 * steps cannot be changed. Potions, gold and position are noted before the hunt, because the
 * checks after it are differences from those values. Layout checks and saved pictures are taken
 * while the window concerned is open.
 */
#include "items/inventory/ItemInven.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "quests/quest/QuestEnums.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "wire/QuestInfo.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

constexpr int32_t kField = 2, kDewSlime = 1001, kHealingPotion = 10101;

class QuestJourney : public SandboxGameTest {
protected:
    // Reads the record anew through the instance at each call, which lets the waiting lambdas
    // below use it without capturing anything.
    static const QuestInfo& Quest() { return MyCharacterInfo::Instance->_questInfo; }

    // Having no potions means that there is no item to ask, so the null pointer counts as 0.
    static int64_t Potions() {
        const ItemPtr potions = ItemInven::Instance->GetItemInfoFromTableID(kHealingPotion);
        return potions ? potions->Count() : 0;
    }

    /// Taps each line of the dialogue away once its timer has run.
    void PlayDialogue() {
        // The limit of ten rounds keeps a dialogue that never closes from hanging the test; the
        // assertion after the loop then reports it.
        for (int lines = 0; lines < 10 && Ui::IsShown("QuestProgressUI/Obj_Dialogue"); ++lines) {
            game.RunSeconds(0.5);
            ui.Tap("QuestProgressUI/Btn_Dialogue");
        }
        ASSERT_FALSE(Ui::IsShown("QuestProgressUI/Obj_Dialogue"));
    }

    /// The minimap's picture lies under the player, by its corner at the world's origin.
    static void ExpectMinimapUnderPlayer() {
        // The player's ground position is x and z, and the picture moves the opposite way: at x 10
        // and z 20 with a scale of 2, it has to lie at -20, -40.
        const Vec3 at = WorldManager::Instance->_playerCharacter->GetRealPos();
        MinimapUI& minimap = *MinimapUI::Instance;
        const Vec3 picture = minimap.Object().Find("Sprite_Minimap")->LocalPosition();
        EXPECT_NEAR(picture.x, -minimap.MiniMapScale() * at.x, 0.01f);
        EXPECT_NEAR(picture.y, -minimap.MiniMapScale() * at.z, 0.01f);
    }
};

TEST_F(QuestJourney, AQuestIsOfferedAcceptedAdvancedByKillsAndRewarded) {
    EnterWorld();
    // A new character is greeted with the first quest of the line.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    EXPECT_EQ(Quest().questState, kQuestState_AcceptWait);
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_NpcName_Left"), "Elder Rowan");
    game.RunSeconds(0.5);
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-dialogue");
    PlayDialogue();

    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestAcceptUI/Btn_Accept"); }));
    EXPECT_EQ(Ui::Text("QuestAcceptUI/Label_QuestTitle"), "Trouble in the Meadows");
    EXPECT_EQ(Ui::Text("QuestAcceptUI/Label_DetailInfo2"), "Defeat Dew Slimes");
    EXPECT_EQ(ui.LayoutFaults("QuestAcceptUI"), "");
    SavePicture("quest-accept");
    ui.Tap("QuestAcceptUI/Btn_Accept");
    // The tap only asks for the quest, so the test waits for the record to change before it looks
    // for the progress chain.
    ASSERT_TRUE(game.RunUntil([] { return Quest().questState == kQuestState_Progress; }));

    // The progress chain shows how to hunt, and then offers the way to the slimes.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_GuideImage"); }, 10));
    EXPECT_EQ(ui.LayoutFaults("QuestProgressUI"), "");
    SavePicture("quest-guide");
    ui.Tap("QuestProgressUI/Btn_GuideImage");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("Btn_TypeC_Confirm"); }));
    EXPECT_EQ(ui.LayoutFaults("PopupMessageNormal"), "");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._mapNum == kField; }, 20));
    // The new map number can be there before the map is ready to play. The wait window has to be
    // gone and the character present, since the checks below use that character's position.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI") && WorldManager::Instance->_playerCharacter; }, 20));
    game.RunSeconds(1);
    EXPECT_EQ(Ui::Text("MinimapUI/Label_MapName"), WorldMapTable::GetProperty(kField)->TownName);
    ExpectMinimapUnderPlayer();

    sandbox::Director director(game.GetSandbox());
    // The three slimes match the three kills that the quest is expected to count. They stand a few
    // steps to either side of the player, so the hunt has to move.
    for (int dx : {2, -2, 3}) director.Spawn(kDewSlime, dx, 1);
    // Noted before the first kill. Gold is later compared with "at least", as the hunt itself may
    // add to it; the potions too may exceed the ten of the reward.
    const int64_t potions = Potions(), gold = MyCharacterInfo::Instance->_characterInfo._gold;
    const Vec3 start = WorldManager::Instance->_playerCharacter->GetRealPos();
    ui.Tap("VirtualPadUI/Toggle_Auto");
    // Stops once after the first kills, to see that the count rises while the quest is still in
    // progress and does not jump straight to complete.
    ASSERT_TRUE(game.RunUntil([] { return Quest().progressCount >= 1; }, 60));
    EXPECT_EQ(Quest().questState, kQuestState_Progress);
    ASSERT_TRUE(game.RunUntil([] { return Quest().questState == kQuestState_Complete; }, 120));
    EXPECT_EQ(Quest().progressCount, 3);
    EXPECT_NE(WorldManager::Instance->_playerCharacter->GetRealPos(), start) << "the hunt went to the slimes";
    ExpectMinimapUnderPlayer();

    // The completion chain ends by asking for the reward, which comes with a notice and the next offer.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PopupMission"); }));
    EXPECT_EQ(Ui::Text("PopupMission/Label_RewardTitle"), "Trouble in the Meadows");
    EXPECT_EQ(ui.LayoutFaults("PopupMission"), "");
    // The reward is enough for the next level, whose notice stays clear of the quest's.
    ASSERT_TRUE(Ui::IsShown("Obj_Notices/Res_LevelUp"));
    // The parts are checked one by one, so a failure names the part that the level notice covers.
    for (const char* part : {"Sprite_Mark", "Label_RewardTitle", "Label_RewardExp", "SlotList[0]"})
        EXPECT_FALSE(ui.Overlap("Obj_Notices/Res_LevelUp", std::string("PopupMission/") + part)) << part;
    SavePicture("quest-reward");
    // The record has already moved on to the next quest while the notice still shows the title of
    // the one before.
    EXPECT_EQ(Quest().questID, 102);
    EXPECT_EQ(Quest().questState, kQuestState_AcceptWait);
    // The items may arrive later than the notice does, so this waits for them.
    EXPECT_TRUE(game.RunUntil([&] { return Potions() >= potions + 10; }));
    EXPECT_GE(MyCharacterInfo::Instance->_characterInfo._gold, gold + 150);
    // The next quest's dialogue waits for the notice.
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Obj_Dialogue"));
    ui.Tap("PopupMission/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("PopupMission"));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 10));
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_NpcName_Left"), "Elder Rowan");
    EXPECT_EQ(Quest().questID, 102);
}

}  // namespace
}  // namespace vosk::test
