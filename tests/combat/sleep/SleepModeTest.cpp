/*
 * Checks when sleep mode starts, what it shows and what ends it. The fixture sets the idle limit
 * through the stored settings and applies them, then the tests let game time pass, tap, or start
 * sleep directly through SleepTimer. While asleep, the client compares the player's record with
 * the one at the start and collects picked-up items in a list. Touch, the back key, the unlock
 * control, an attack by a player or a lost connection can end it, and the tests read the state
 * through SettingUI.
 */
#include "combat/sleep/SleepModeInventoryUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/SleepTimer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "items/data/ItemTable.h"
#include "platform/Settings.h"
#include "tests/world/actor/ActorFixture.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/DropItemInfo.h"
#include "wire/WorldMessages.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

/// The player in the arena, with sleep mode after five idle minutes.
class SleepMode : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        EnterGame();
        // A stored value has an effect only once Initialized has read it, so the two calls go
        // together here and in the tests below. The tap then starts the idle time from zero.
        Settings::SetInt("GameSettingUI_SleepMode_Time", 0);
        Settings().Initialized();
        ui.TapAt({20, 20});
    }

    static bool IsAsleep() { return SettingUI::Instance->IsSleepModeStarted(); }
    static uint32_t Mask() { return Camera::Main()->cullingMask; }
};

TEST_F(SleepMode, IdleMinutesStartItAndARestingFingerDoesNotPutItOff) {
    // The tap at 295 seconds restarts the count. Without that, the 299 seconds after it would
    // bring the idle time to 594 and well past the limit of 300.
    game.RunSeconds(295);
    ui.TapAt({20, 20});
    game.RunSeconds(299);
    EXPECT_FALSE(IsAsleep());
    const uint32_t before = Mask();
    // The finger goes down at 299 seconds and rests for 2, so the limit passes while it is held.
    // Only the start of a touch counts as activity.
    ui.TapAt({20, 20}, 2);
    ASSERT_TRUE(IsAsleep());
    EXPECT_TRUE(ui.IsShown("SleepModeUI"));
    EXPECT_EQ(Mask(), 1u << kCharacterLayer | 1u << kMonsterLayer);
    EXPECT_EQ(ui.LayoutFaults("SleepModeUI"), "");
    SavePicture("sleep");

    // The back key wakes the game as a touch does, and the camera draws what it drew before.
    TopInfoUI::Instance->PressEscKey();  // what the back key does; this client has no `Main` to read the key
    EXPECT_FALSE(IsAsleep());
    EXPECT_EQ(Mask(), before);
    // Waking restarts the idle time: 299 seconds are not enough, and 2 more pass the limit of 300.
    game.RunSeconds(299);
    EXPECT_FALSE(IsAsleep());
    game.RunSeconds(2);
    EXPECT_TRUE(IsAsleep());
}

TEST_F(SleepMode, TheUnlockControlWantsASecondAndOffStartsOnlyByTheButton) {
    SleepTimer::Instance->StartSleepMode();
    ASSERT_TRUE(IsAsleep());
    // Half a second is too short to unlock, and letting go sets the progress back to 0, so short
    // presses do not add up.
    ui.Hold("SleepModeUI/_unlockMode", 0.5);
    EXPECT_TRUE(IsAsleep());
    EXPECT_EQ(Ui::Find("SleepModeUI/_unlockMode/Sprite_UnlockMode")->Get<Sprite>()->FillAmount(), 0);
    ui.Hold("SleepModeUI/_unlockMode", 1.2);
    EXPECT_FALSE(IsAsleep());

    Settings::SetInt("GameSettingUI_SleepMode_Time", 2);
    Settings().Initialized();
    // 2000 idle seconds are far beyond the five minutes used so far, so the setting of 2 must have
    // turned the automatic start off.
    game.RunSeconds(2000);
    EXPECT_FALSE(IsAsleep());
    SleepTimer::Instance->StartSleepMode();
    EXPECT_TRUE(IsAsleep());
}

TEST_F(SleepMode, ExperienceCountsEachCrossedLevelOnce) {
    UserCharacterInfo& record = MyCharacterInfo::Instance->_characterInfo;
    // These values must be in the record before sleep starts, because the gains on show are
    // measured from that moment.
    record._chrLevel = 3;
    record._chrExp = 40;
    record._gold = 1000;
    SleepTimer::Instance->StartSleepMode();
    record._chrLevel = 5;
    record._chrExp = 10;
    record._gold = 1250;
    game.RunFrames(5);
    // From level 3 with 40 points to level 5 with 10: the whole of level 3 less the 40 already
    // earned, the whole of level 4, and the 10 on top.
    const int64_t gained = LevelTable::GetProperty(3)->LevelUpExp + LevelTable::GetProperty(4)->LevelUpExp + 10 - 40;
    const std::string rate = FormatNumber(MyCharacterInfo::Instance->ExpRateFromCurrentLevel(gained), "F2");
    EXPECT_EQ(ui.Text("SleepModeUI/Label_Info_Exp"), GetText("SleepMode_Exp", FormatAmount(gained), rate));
    EXPECT_EQ(ui.Text("SleepModeUI/Label_Info_Gold"), "250");
}

TEST_F(SleepMode, ThePickedUpListCountsStacksAndKeepsTheNewest) {
    SleepTimer::Instance->StartSleepMode();
    SleepModeInventoryUI& loot = *SleepModeInventoryUI::Instance;
    std::vector<const ItemTableData*> kinds;
    const ItemTableData* stack = nullptr;
    // Picks one stackable item and enough other kinds to fill the list. The stackable one is kept
    // out of the others, so that adding them cannot renew its row.
    for (const ItemTableData& row : ItemTable::TableList()) {
        if (row.IsStack && !stack) stack = &row;
        if (&row != stack && kinds.size() < SleepModeInventoryUI::kMaxSlot) kinds.push_back(&row);
    }
    ASSERT_TRUE(stack);
    ASSERT_EQ(kinds.size(), SleepModeInventoryUI::kMaxSlot);
    // Five pickups of 7 pieces each share one row, and its label reads 5 and not 35.
    for (int i = 0; i < 5; ++i) loot.AddItemList({._itemTableID = stack->ID, ._itemCount = 7});
    game.RunFrames();
    EXPECT_EQ(ui.Text("SleepModeInventoryUI/Label_Count"), "5");
    ui.Tap("SleepModeInventoryUI/Res_ItemSlotUI");
    EXPECT_EQ(ui.Text("SelectSlotNameUI/Label_Name"), stack->GetNameNonColor()) << "a chosen row names its item";
    SavePicture("sleep-loot");
    // As many new kinds as the list has rows push out the stack's row, which was there first.
    for (const ItemTableData* kind : kinds) loot.AddItemList({._itemTableID = kind->ID});
    game.RunFrames();
    EXPECT_EQ(loot.ItemCount(), SleepModeInventoryUI::kMaxSlot);
    EXPECT_FALSE(loot.Lists(stack->ID)) << "the oldest row went";
    EXPECT_TRUE(loot.Lists(kinds.back()->ID));
    // An id without an item adds no row, and ending sleep below empties the list for the next
    // time.
    loot.AddItemList({._itemTableID = -5});
    EXPECT_EQ(loot.ItemCount(), SleepModeInventoryUI::kMaxSlot);

    SleepTimer::Instance->EndSleepMode();
    EXPECT_EQ(loot.ItemCount(), 0u);
}

TEST_F(SleepMode, AFightWithAPlayerWakesTheGameUnlessTheSettingsAllowIt) {
    arena::AddPlayer(arena::MoveRecord(8, "Bo", 1, 1));
    // Starts sleep itself, so the second round also begins asleep, whatever the first left behind.
    // The 1.5 seconds give the attack time to take effect.
    const auto beAttacked = [&] {
        SleepTimer::Instance->StartSleepMode();
        gameServer.Push(PacketHelper::S2C_Attack_Send, {.attackerUID = 8, .attackSpeed = 400, .targetUID = 7});
        game.RunSeconds(1.5);
    };
    Settings::SetInt("GameSettingUI_SleepMode_PVP", 1);
    Settings().Initialized();
    beAttacked();
    EXPECT_TRUE(IsAsleep());
    Settings::SetInt("GameSettingUI_SleepMode_PVP", 0);
    Settings().Initialized();
    beAttacked();
    EXPECT_FALSE(IsAsleep());
}

TEST_F(SleepMode, ALostConnectionWakesTheGame) {
    SleepTimer::Instance->StartSleepMode();
    gameServer.Disconnect();
    ASSERT_TRUE(game.RunUntil([] { return !IsAsleep(); }, 5));
}

// A player asleep while hunting is woken by a server that stops answering, and sees why.
TEST_F(SleepMode, AServerThatFallsSilentWakesTheGameToTheDisconnectionBox) {
    SleepTimer::Instance->StartSleepMode();
    gameServer.Push(PacketHelper::S2C_Ping_Send);
    // After one ping, 25 silent seconds are still tolerated, and the game must wake within the
    // next 10. The limit therefore lies between 25 and 35 seconds.
    game.RunSeconds(25);
    EXPECT_TRUE(IsAsleep());
    ASSERT_TRUE(game.RunUntil([] { return !IsAsleep(); }, 10));
    EXPECT_FALSE(SleepModeUI::Instance->IsActiveInHierarchy());
    EXPECT_TRUE(ShowsDisconnectionBox());
}

}  // namespace
}  // namespace vosk::test
