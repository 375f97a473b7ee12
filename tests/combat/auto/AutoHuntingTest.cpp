/*
 * Plays the automatic hunt against a server whose messages the tests push and read by hand. Each
 * test arranges monsters, drops, closed cells or a stun around the player, switches the hunt on,
 * runs a few frames, and then checks the state of AutoManager together with the target held by
 * WorldManager. The two are coupled: a target already held makes the hunt attack, and without one
 * it has to search first. Requests that the game sends wait in the game server until a test takes
 * them.
 */
#include "combat/auto/AutoManager.h"
#include "combat/settings/HunttingSettingUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Settings.h"
#include "tests/world/actor/ActorFixture.h"
#include "ui/pad/VirtualPadUI.h"
#include "widgets/Toggle.h"
#include "wire/WorldMessages.h"
#include "world/drops/DropItem.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

constexpr int32_t kPotion = 10101;

/// The arena's field with its walk grid, and the game server played by the test.
class AutoHunting : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        EnterGame();
        WorldManager& world = *WorldManager::Instance;
        world._currentWorldmapData = WorldMapTable::GetProperty(kFieldMap);
        // The grid is built from the map row's own data and width, so the row has to be set first.
        world._astar.SetGrid(WalkGrid(world._currentWorldmapData->MCData, world._currentWorldmapData->MapSize_X));
        world.IsWorldLoaded = true;
        MyCharacterInfo::Instance->_characterInfo._itemInvenSize = 50;
        // Strong enough to carry what it picks up.
        MyCharacterInfo::Instance->_characterStatsInfo._con = 10;
        // Drops what entering the game has sent, so that the tests find only requests made by
        // their own steps.
        gameServer.ClearPending();
    }

    static WorldManager& World() { return *WorldManager::Instance; }
    static AutoManager& Hunt() { return *AutoManager::Instance; }

    // Puts one potion on the ground, counted in cells from the arena's centre, and waits for the
    // game to list it. The wait ends on any listed drop, so it tells the new one apart only while
    // the list starts out empty.
    void DropPotion(int64_t uid, int dx, int dz) {
        const DropItemInfo drop{._uid = uid,
                                ._itemTableID = kPotion,
                                ._itemCount = 1,
                                ._x = static_cast<int>(arena::kCentre.x) + dx,
                                ._z = static_cast<int>(arena::kCentre.z) + dz,
                                ._chrUID = me->GetUID()};
        gameServer.Push(PacketHelper::S2C_WorldMap_DropItemList_Send, std::vector{drop});
        ASSERT_TRUE(game.RunUntil([&] { return !World()._dropItemList.empty(); }, 2));
    }

    static constexpr int32_t kFieldMap = 2;
};

TEST_F(AutoHunting, SwitchingOnAttacksTheTargetAtOnceAndOffStops) {
    // With a target already held, switching on leads straight to the attack; without one the hunt
    // would start in FindTarget.
    World().SetTargetChracter(slime);
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Stop) << "a target chosen by hand leaves hunting off";
    Hunt().SetAuto(true);
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Attack);
    EXPECT_TRUE(World()._isAutoAttack);
    // No frame has run since the switch, so the request must have gone out within SetAuto itself.
    // The message's first field is the uid of the attacked monster.
    EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_AttackMonster))), slime->GetUID());

    Hunt().SetAuto(false);
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Stop);
}

TEST_F(AutoHunting, ItTakesTheNearestMonsterAndTheNextOnceTheFirstHasDied) {
    Settings::SetInt("SettingUI_PickupItemFirst", 1);
    HunttingSettingUI::Instance->Initialized();
    // Stands about 4.1 cells away (4 and 1), the fixture's slime only one, so the slime must be
    // taken first.
    const Ref<Character> far = arena::AddFromRow(kSlime, 101, 4, 1);
    Hunt().SetAuto(true);
    // The switch only enters the search; the choice itself is made in the next frame.
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_FindTarget);
    game.RunFrames();
    EXPECT_EQ(World().TargetCharacter(), slime.Get());
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Attack);

    slime->Dead();
    ASSERT_TRUE(game.RunUntil([&] { return World().TargetCharacter() == far.Get(); }, 2));
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Attack);

    const Ref<Character> tapped = arena::AddFromRow(kSlime, 102, -1, 0);
    World().SetTargetChracter(tapped);
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_Attack) << "a tap switches the hunt";
    EXPECT_EQ(World().TargetCharacter(), tapped.Get());
}

TEST_F(AutoHunting, ADropComesFirstOnlyWhenTheSettingsSaySo) {
    // This half needs the setting unstored, so it has to run before the SetInt further down.
    DropPotion(900, 0, 1);
    Hunt().SetAuto(true);
    game.RunFrames();
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_GetDropItem) << "drops come first when nothing is stored";
    EXPECT_EQ(World().TargetCharacter(), nullptr);
    EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_WorldMap_DropItem_Get))), 900);
    // The drop leaves the world by the server's word, which the test gives here; then the hunt
    // turns to the slime.
    gameServer.Push(PacketHelper::S2C_WorldMap_DropItem_Remove_Send, 900);
    ASSERT_TRUE(game.RunUntil([&] { return World().TargetCharacter() == slime.Get(); }, 2));

    // A target still held would send the hunt straight to the attack and hide which of the two it
    // prefers.
    Hunt().SetAuto(false);
    World().RemoveTarget();
    Settings::SetInt("SettingUI_PickupItemFirst", 1);
    HunttingSettingUI::Instance->Initialized();
    DropPotion(901, 0, 1);
    Hunt().SetAuto(true);
    game.RunFrames();
    EXPECT_EQ(World().TargetCharacter(), slime.Get());
    EXPECT_EQ(World().TargetDropItem(), nullptr);
}

TEST_F(AutoHunting, FromAClosedInCellOnlyWhatIsWithinReachIsFought) {
    const Ref<Character> distant = arena::AddFromRow(kSlime, 101, 3, 0);
    // Closes the eight cells around the player and leaves the centre open. The slime's cell is
    // among them, yet it can be fought from where the player stands.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx != 0 || dz != 0) World()._astar.SetCollision(arena::kCentre + Vec3(dx, 0, dz), false);
        }
    }
    World().SetTargetChracter(distant);
    Hunt().SetAuto(true);
    // One frame gives up the unreachable target and the next one chooses again, hence the separate
    // checks.
    game.RunFrames();
    EXPECT_EQ(World().TargetCharacter(), nullptr) << "the one out of reach is given up at once";
    game.RunFrames();
    EXPECT_EQ(World().TargetCharacter(), slime.Get());
}

TEST_F(AutoHunting, HoldingStillNeitherWalksToDropsNorWaitsForThem) {
    // Four cells for the slime and three for the drop put both beyond reach without a step.
    slime->SetPosition(arena::kCentre + Vec3(4, 0, 0));
    DropPotion(900, 0, 3);
    // The hold toggle starts the hunt as well; SetAuto is not called here.
    VirtualPadUI::Instance->Toggle_Hold->SetValue(true);
    ASSERT_TRUE(Hunt().IsAuto());
    game.RunSeconds(1);
    EXPECT_EQ(World().TargetDropItem(), nullptr);
    EXPECT_EQ(World().TargetCharacter(), nullptr) << "the slime is out of reach";
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_CharacterMove"), 0);

    World().SetTargetDropItem(World()._dropItemList.front());
    game.RunFrames(2);
    EXPECT_EQ(World().TargetDropItem(), nullptr) << "a drop chosen by hand is given up too";
    slime->SetPosition(arena::kCentre + Vec3(1, 0, 0));
    ASSERT_TRUE(game.RunUntil([&] { return World().TargetCharacter() == slime.Get(); }, 2));
    EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_AttackMonster))), slime->GetUID());
}

TEST_F(AutoHunting, AStunPausesItAndADeathSwitchesThePadOff) {
    // Goes through the pad rather than SetAuto, because the death below must also release this
    // toggle.
    VirtualPadUI::Instance->Toggle_Auto->SetValue(true);
    ASSERT_TRUE(Hunt().IsAuto());
    me->_characterMoveInfo->stunTime = 2;
    me->ChangeState(eStun);
    game.RunFrames(3);
    EXPECT_EQ(Hunt().State(), AutoManager::eAutoState_FindTarget) << "a stunned player chooses nothing";
    EXPECT_EQ(World().TargetCharacter(), nullptr);

    // Ends the stun first, so that the death alone accounts for the hunt's end.
    me->_characterMoveInfo->stunTime = 0;
    me->ChangeState(eIdle);
    me->Dead();
    game.RunFrames(2);
    EXPECT_FALSE(VirtualPadUI::Instance->Toggle_Auto->Value());
    EXPECT_FALSE(Hunt().IsAuto());
}

}  // namespace
}  // namespace vosk::test
