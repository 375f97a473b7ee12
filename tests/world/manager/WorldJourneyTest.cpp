/*
 * Plays the game client from logged-in town to field, raid and death, and checks it by the
 * requests it sends, the cells its actors hold and what its UI shows. The tests share one fixture
 * that logs in, lets the server dress the own actor and then drives time through `game`, touches
 * through `ui` and `Input`, and the server's side through `server`. A typical round pushes records
 * to set the scene, clears the pending requests, acts, runs frames, and then compares requests
 * with world state. That state lives in singletons such as WorldManager::Instance, so several
 * tests save a value, change it and put it back. Helpers further down fill the bag to a wanted
 * weight, find a drop by uid and read the toasts, which also spends game time.
 */
#include <set>

#include "combat/auto/AutoManager.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/sleep/SleepModeInventoryUI.h"
#include "companions/follower/MagicDollCharacter.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Stage.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "items/inventory/ItemInven.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "quests/events/EventTables.h"
#include "quests/events/EventTypeUI.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "social/chat/ChattingTypeEnum.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/LevelGround.h"
#include "tests/support/game/GameTest.h"
#include "tests/world/grid/PlainPathFinder.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/AttackInfo.h"
#include "wire/CompanionMessages.h"
#include "wire/EventProgressInfo.h"
#include "wire/ItemMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SkillMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterAnimationEvent.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/drops/DropItem.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using enum PacketType;

// kSlime and kWayfinder go into monster records as table ids, kScoutCamp is the row named in the
// answer to a talk, and kField is a map id, the one that teleports name and
// CurrentWorldmapData()->ID is compared with.
constexpr int32_t kSlime = 1001, kWayfinder = 105, kScoutCamp = 201, kField = 2;

/// In the town by taps, before a game server that the test plays, with the first quest's dialogue closed.
class WorldJourney : public ScriptedGameTest {
protected:
    // A fatal failure here keeps the test body from running, which matters because Me() follows a
    // pointer that needs a loaded world. The pushed record names the cell the actor already holds,
    // so it changes the look and not the place, and tests may take CellOf(Me()) as their start.
    void SetUp() override {
        EnterUntilLoggedIn();
        ASSERT_TRUE(World().IsWorldLoaded);
        // The server's first record of the own character dresses it.
        server.Push(S2C_Character_Move_Send, MeAt(CellOf(Me())));
        game.RunFrames();
    }

    static WorldManager& World() { return *WorldManager::Instance; }
    // Follows _playerCharacter without a check. That reference turns false when the actor is
    // destroyed, so after ClearAll or RemoveCharacter(&Me()) this must not be called until an own
    // actor exists again. Tests that go on past that point work out the cells they need
    // beforehand.
    static Character& Me() { return *World()._playerCharacter; }
    // Reads _curPos, the cell the rules count with, and not GetRealPos, where the actor is drawn.
    // While an actor walks the two differ: the cell changes with the step, the drawn place follows
    // over time.
    static Cell CellOf(const Character& actor) { return Cell::Of(actor._curPos); }

    // Builds a complete record of the own character at a cell. Fields not named here keep their
    // defaults, so a plain MeAt also means visible and not stunned, which is how a later test ends
    // a stun. Other players are made by copying it and changing characterUID; without that change
    // the record would move the own actor. The posY of 10 is what move requests are later expected
    // to carry.
    CharacterMoveInfo MeAt(Cell cell) const {
        return {.characterUID = me._chrUID,
                .characterTableID = me._tableID,
                .posX = cell.x,
                .posY = 10,
                .posZ = cell.z,
                .moveSpeed = 400,
                .guildUID = -1,
                ._nickName = me._nickName};
    }

    // The result holds only for the camera as it stands now. The camera follows the own actor, so
    // a point kept over several frames of walking would drift off its target; callers compute it
    // again for each touch.
    static Vec2 OnScreen(Vec3 point) { return Vec2(World().MainCamera->WorldToScreenPoint(point)); }

    // Aims at the middle of the cell, on the walkable ground found near it: cell {30, 25} is
    // searched from (30.5, 0, 25.5) within 5 units. If no ground is found the assertion leaves
    // only this helper, without a tap, and the test that called it runs on with a failure
    // recorded.
    void TapGround(Cell cell) {
        const std::optional<Vec3> ground = NavMesh::SamplePosition(cell.AtHeight(0) + Vec3(0.5f, 0, 0.5f), 5);
        ASSERT_TRUE(ground) << cell.x << "," << cell.z;
        ui.TapAt(OnScreen(*ground));
    }
    // Uses the drawn place, raised by 0.6 to meet the body, so an actor in the middle of a step is
    // hit where it is seen and not on the cell it already counts for.
    void TapActor(const Character& actor) { ui.TapAt(OnScreen(actor.GetRealPos() + Vec3(0, 0.6f, 0))); }

    /// Echoes every move request until none has come for a second, and returns the cells asked for. The other
    /// messages of the client are kept in `heard`.
    /// A finger that is held follows `finger` meanwhile.
    std::vector<Cell> Walk(const std::function<Vec2()>& finger = {}) {
        std::vector<Cell> cells;
        // Counts the rounds since the last move request. A request sets the count to 0 and the
        // loop raises it to 1, so 29 further rounds without one end the walk. A client that kept
        // asking would keep the loop running, so callers give it a goal that can be reached.
        for (int quiet = 0; quiet < 30; ++quiet) {
            if (finger) Input::PushTouchMove(0, finger());
            game.RunFrames();
            // TakePending empties the server's queue. Whatever is not a move has to be put aside
            // in `heard`, or it would be lost; after a Walk, such messages are looked up with
            // Heard and no longer with server.Expect.
            for (CPacket& packet : server.TakePending()) {
                if (packet.getType() != protocol_C2S_CharacterMove_Send) {
                    heard.push_back(std::move(packet));
                    continue;
                }
                const auto [x, y, z] = Decode(C2S_CharacterMove_Recv, packet);
                EXPECT_EQ(y, 10);
                cells.push_back({x, z});
                // The answer goes out at once and names the very cell asked for. Without it the
                // client would hold its next step until the echo is overdue, and the walk would be
                // timed by lost echoes and not by its path.
                server.Push(S2C_Character_Move_Send, MeAt({x, z}));
                quiet = 0;
            }
        }
        return cells;
    }

    /// The oldest message of that type in `heard`, which it leaves.
    std::optional<CPacket> Heard(PacketType type) {
        // Walk appends in order of arrival, so the first match is the oldest. Calling this again
        // for the same type gives the next one, and nullopt once there are no more.
        const auto found = std::ranges::find_if(heard, [&](const CPacket& packet) { return packet.getType() == type; });
        if (found == heard.end()) return std::nullopt;
        // Copied before the erase, which destroys the element that `found` points at.
        CPacket packet = *found;
        heard.erase(found);
        return packet;
    }

    // Returns the actor as it is right after the push, with no frame run between, so callers can
    // use it at once. The result is null when the client refuses the record, as for an unknown
    // table row or a cell off the grid. A uid that is already in view is moved and not made anew,
    // so tests count their uids upwards.
    Character* ShowMonster(int64_t uid, Cell cell, int32_t tableID = kSlime, int32_t chunk = 0) {
        server.Push(S2C_Monster_Move_Send, MonsterMoveInfo{uid, tableID, chunk, cell.x, 0, cell.z});
        return World().FindCharacterFromUID(uid);
    }

    /// What the rules give on the map as it stands, with the cells that actors hold.
    static std::optional<AStar::Path> PlainPath(Cell from, Cell to) {
        // Gives an independent answer to compare the client's walk with: a plain path search over
        // the map's own cell data, with the held cells blocked. It reads positions as they are
        // now, so it belongs after the monsters are placed and before the tap. The path runs
        // backwards, with the goal at front() and the first step at back().
        const WorldMapTableData& map = *World().CurrentWorldmapData();
        PlainPathFinder plain(map.MCData, map.MapSize_X);
        for (Character* actor : World()._characterList) {
            // Being listed is not enough to block a cell. A dead actor stays in the list for a
            // while after its cell has been freed, and the client may walk over it, so the plain
            // search must allow that too.
            if (actor && World()._astar.IsOccupied(CellOf(*actor))) plain.SetWalkable(CellOf(*actor), false);
        }
        return plain.FindPath(from.ToVec2(), to.ToVec2());
    }

    // Messages other than moves that Walk took from the server, oldest first. Heard removes what
    // it returns, so what stays here is what the test has not asked about yet.
    std::deque<CPacket> heard;
};

TEST_F(WorldJourney, ATapWalksAroundAWallOneCellPerRequestOnThePathOfTheRules) {
    const Cell start = CellOf(Me()), goal = start + Cell{3, 3};
    // Five monsters with uids 499 to 503 stand in the column x + 1, from z - 1 to z + 3. On open
    // ground the goal at {3, 3} is three diagonal steps away; the column closes that way, so a
    // walk of more than five steps shows that the detour was taken.
    std::vector<MonsterMoveInfo> wall;
    // Across the way, and clear of the tap's ray.
    for (int z = -1; z <= 3; ++z) wall.push_back({500 + z, kSlime, 0, start.x + 1, 0, start.z + z});
    server.Push(S2C_Monster_MoveInfoList_Send, wall);
    ASSERT_TRUE(World()._astar.IsOccupied(start + Cell{1, 0}));

    const std::optional<AStar::Path> expected = PlainPath(start, goal);
    ASSERT_TRUE(expected && expected->front() == goal) << "the rules find a way";
    TapGround(goal);
    const std::vector<Cell> walked = Walk();
    // Reversed, because the path is stored goal first while the walk is recorded in the order of
    // the steps. Equality also proves that no cell was asked for twice and none was skipped.
    EXPECT_EQ(walked, std::vector<Cell>(expected->rbegin(), expected->rend()));
    EXPECT_GT(walked.size(), 5u) << "around the wall";
    EXPECT_EQ(CellOf(Me()), goal);
    EXPECT_TRUE(Heard(protocol_C2S_CharacterMove_Send) == std::nullopt);
}

TEST_F(WorldJourney, ALostEchoHoldsTheNextStepForAThirdOfASecond) {
    const Cell start = CellOf(Me());
    // Three cells of way leave steps to send after the first one. The checks lie on both sides of
    // the third of a second: nothing more by 0.25 s, and the next request by 0.75 s. That request
    // names z + 2, so the client goes on from the step it has shown itself, although the server
    // never confirmed it.
    TapGround(start + Cell{0, 3});
    const auto [x, y, z] = server.Expect(VOSK_MESSAGE(C2S_CharacterMove));
    EXPECT_EQ(Cell(x, z), (start + Cell{0, 1}));
    // The step is shown at once, and no echo comes.
    game.RunSeconds(0.25);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0);
    game.RunSeconds(0.5);
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 2));
}

TEST_F(WorldJourney, AGroundTapAfterALostEchoWalksOnceTheEchoIsOverdue) {
    const Cell start = CellOf(Me());
    // A goal one cell away leaves no path behind the unanswered step, unlike the test before. The
    // client therefore has nothing of its own to resume.
    TapGround(start + Cell{0, 1});
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 1));
    // No echo comes, and nothing is left to walk: only a new tap can move the player on.
    game.RunSeconds(0.1);
    TapGround(start + Cell{0, 4});
    game.RunSeconds(0.1);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0) << "while the echo may still come";
    game.RunSeconds(0.5);
    // About 0.7 s after the first step the missing echo holds nothing back any more, and this tap
    // is answered by a request for z + 2. The start of the new path is again the cell that was
    // shown and not the last one the server confirmed.
    TapGround(start + Cell{0, 4});
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 2));
}

TEST_F(WorldJourney, ATapOnATownspersonTalksAndOneOnAPasserByOnlyHearsItsVoice) {
    constexpr int32_t kElder = 101, kFarmhand = 108;
    const struct {
        int32_t tableID;
        bool talks;
        const char* voice;
    } cases[] = {{kFarmhand, false, "sfx_voice_woman"}, {kElder, true, "sfx_voice_old"}};
    int64_t uid = 900;
    // Both cases stand on the same cell, one after the other, and differ in what the tap must
    // send: the farmhand only speaks, the elder also causes one talk request. Pending requests are
    // cleared after the npc has appeared, so the count covers the tap alone.
    for (const auto& [tableID, talks, voice] : cases) {
        Character* npc = ShowMonster(++uid, CellOf(Me()) + Cell{2, 2}, tableID);
        ASSERT_TRUE(npc && npc->IsNPC()) << tableID;
        game.RunFrames(2);
        server.ClearPending();
        std::set<const SceneObject*> before;
        // A played sound appears as a child object of the SoundManager. Noting the children before
        // the tap and joining the names of the new ones afterwards makes the comparison strict:
        // silence gives an empty string, and two sounds give both names run together, so either
        // would fail.
        for (const SceneObject* sound : SoundManager::Instance->Object().Children()) before.insert(sound);
        TapActor(*npc);
        game.RunFrames();
        // A local string that hides the fixture's `heard` within this loop; the messages kept
        // there are not touched.
        std::string heard;
        for (const SceneObject* sound : SoundManager::Instance->Object().Children()) {
            if (!before.contains(sound)) heard += sound->Name();
        }
        EXPECT_EQ(heard, voice) << tableID;
        EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_NPC_Talk"), talks ? 1 : 0) << tableID;
        EXPECT_NE(World().TargetCharacter(), npc) << "a townsperson is not a target";
        server.Push(S2C_Monster_Remove_Send, uid);
        // Gives the removed npc time to go before the next one is shown on its cell and tapped at
        // the same place.
        game.RunSeconds(1);
    }
}

TEST_F(WorldJourney, TheHoldToggleStopsEveryStepAndThePadSlidesAlongWhatBlocksIt) {
    const Cell start = CellOf(Me()), goal = start + Cell{3, 3};
    const std::optional<AStar::Path> path = PlainPath(start, goal);
    ASSERT_TRUE(path && path->front() == goal);
    VirtualPadUI::Instance->Toggle_Hold->SetValue(true);
    TapGround(goal);
    // The cell to the right must be free, or the pad's silence below would prove nothing: it has
    // to come from the toggle and not from an obstacle.
    ASSERT_TRUE(World()._astar.IsMovealbe(start + Cell{1, 0}));
    World().MoveDirection(kDirectionRight);
    game.RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0) << "neither the path nor the pad";
    VirtualPadUI::Instance->Toggle_Hold->SetValue(false);
    // The path was taken before the toggle was switched on, and the actor has not moved since, so
    // the whole of it must still come out once the toggle is off. Steps lost during the hold would
    // show as a shorter walk.
    EXPECT_EQ(Walk(), std::vector<Cell>(path->rbegin(), path->rend())) << "the path is still there";

    // Ahead blocked: the next cell clockwise; that blocked too: the next counter-clockwise; all three: no step.
    // As turns of the direction pushed: ahead, clockwise, counter-clockwise.
    struct Case {
        std::vector<int32_t> blocked;
        std::optional<int32_t> step;
    };
    // Runs on through the cases so that no uid is used twice. Each case removes the monsters from
    // `first` to `uid` at its end, which leaves the ground open for the next search.
    int64_t uid = 600;
    for (const Case& c : {Case{{0}, 1}, Case{{0, 1}, 7}, Case{{0, 1, 7}, std::nullopt}}) {
        const Cell here = CellOf(Me());
        // Turns a push direction into the cell beside the actor. Directions lie on a circle of
        // eight, so a turn of 7 is one step back: direction 3 with turn 7 gives (3 + 7) % 8 = 2,
        // and direction 0 gives 7.
        const auto side = [&](int32_t direction, int32_t turn) {
            return here + OffsetOf((direction + turn) % eDirectionMax);
        };
        // A direction whose three cells are free before the test blocks them.
        int32_t pushed = 0;
        // The actor has moved since the previous case, and the town has walls of its own, so the
        // direction is searched anew. All three cells must be free at first; otherwise a wall of
        // the map could block a cell that the case wants open, and the expected step would be
        // wrong.
        while (pushed < eDirectionMax && !std::ranges::all_of(std::array{0, 1, 7}, [&](int32_t turn) {
                   return World()._astar.IsMovealbe(side(pushed, turn));
               })) {
            ++pushed;
        }
        ASSERT_LT(pushed, eDirectionMax) << "open ground around " << here.x << "," << here.z;
        const int64_t first = uid + 1;
        for (const int32_t turn : c.blocked) ASSERT_TRUE(ShowMonster(++uid, side(pushed, turn)));
        server.ClearPending();
        World().MoveDirection(static_cast<DirectionEnum>(pushed));
        const std::vector<Cell> walked = Walk();
        // One push of the pad is good for one step at most, so the walk holds either the single
        // expected cell or nothing. The number of blocked cells in the message tells which case
        // failed.
        EXPECT_EQ(walked, c.step ? std::vector<Cell>{side(pushed, *c.step)} : std::vector<Cell>{}) << c.blocked.size();
        for (int64_t gone = first; gone <= uid; ++gone) server.Push(S2C_Monster_Remove_Send, gone);
    }
}

TEST_F(WorldJourney, TheTapMarkerIsShownAtMostOnceInAFifthOfASecond) {
    // Collects the marker objects among the scene's roots. They are compared as objects and not
    // counted, because the question is whether a tap put up a new marker, while an older one may
    // or may not have gone by then.
    const auto markers = [] {
        std::vector<Ref<SceneObject>> found;
        for (SceneObject* root : SceneObject::Roots()) {
            if (root->Name() == "fx_move_marker") found.emplace_back(root);
        }
        return found;
    };
    // Three taps on the next three cells of a way, each a single step answered at once, so that no echo holds the
    // next tap.
    const Cell start = CellOf(Me());
    std::optional<AStar::Path> path = PlainPath(start, start + Cell{3, 3});
    ASSERT_TRUE(path && path->size() >= 3);
    const auto echo = [&] {
        for (CPacket& packet : server.TakePending()) {
            if (packet.getType() != protocol_C2S_CharacterMove_Send) continue;
            const auto [x, y, z] = Decode(C2S_CharacterMove_Recv, packet);
            server.Push(S2C_Character_Move_Send, MeAt({x, z}));
        }
    };
    // The taps come at whole frames after the first, each frame answered; a step's echo takes a frame of its own, so
    // a tap may come a frame after the moment asked for. Either way the taps stay clear of the tenth of a second
    // between touch rays and of the fifth between markers, whatever the clock read before.
    double firstTap = 0;
    // Measures from the moment of the first tap and not from the previous one, so a frame that
    // runs long does not push later taps further back. It runs no frame when the moment has
    // already come, which makes tapAt(0) a tap at once.
    const auto answerUntil = [&](double seconds) {
        while (Time::RealNow() < firstTap + seconds) {
            game.RunFrames();
            echo();
        }
    };
    const auto tapAt = [&](double seconds) {
        answerUntil(seconds);
        // The path is stored goal first, so back() is the cell next to the actor. Removing it
        // after the tap makes the following tap aim one cell further along the same way.
        TapGround(path->back());
        path->pop_back();
        echo();
    };
    firstTap = Time::RealNow();
    tapAt(0);
    const std::vector<Ref<SceneObject>> first = markers();
    ASSERT_EQ(first.size(), 1u);
    // Two limits meet here. At 0.13 s the tap is past the tenth of a second between touch rays, so
    // it does walk, but inside the fifth of a second since the first marker. At 0.29 s it is 0.16
    // s after the second tap and 0.29 s after the marker, so both limits are over and a new marker
    // must appear.
    tapAt(0.13);
    EXPECT_EQ(markers(), first) << "a tap 0.13 s after the first";
    tapAt(0.29);
    const std::vector<Ref<SceneObject>> later = markers();
    EXPECT_TRUE(std::ranges::any_of(later, [&](const Ref<SceneObject>& marker) { return marker != first.front(); }))
        << "a tap 0.29 s after the first";
    answerUntil(1.3);
    // Three taps of one step each end three cells away. A tap that was swallowed along with its
    // marker would leave the actor at two.
    EXPECT_EQ(GridDistance(Me()._curPos, start.AtHeight(0)), 3) << "every tap walked";
}

TEST_F(WorldJourney, ATapOnTheOwnCellInTownEndsTheAttackAndMarksTheCellWithoutAStep) {
    // In a town the own actor stands low on the screen, where the small chat shows its last lines.
    MainUI::Instance->AddChatting(ChattingTypeEnum::kChattingType_Normal, "Bo: anyone for the caves?");
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{2, 0});
    ASSERT_TRUE(slime);
    World().SetTargetChracter(slime);
    // The server's word that the own actor attacks is what fills _currentAttackUID. The test needs
    // a running attack, because the tap below must be seen to end one, with a request to the
    // server.
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 700});
    ASSERT_EQ(World()._currentAttackUID, 700);
    server.ClearPending();

    const Cell own = CellOf(Me());
    TapGround(own);
    server.Expect(VOSK_MESSAGE(C2S_Clear_AttackTarget));
    // The tap counts as a walk order whose goal is the present cell: the destination is set and
    // the marker shown, yet no request follows, since the path to it has no steps.
    EXPECT_EQ(World()._playerMoveDestPos, own.ToVec2());
    const SceneObject* marker = Ui::Find("fx_move_marker");
    ASSERT_TRUE(marker) << "the tap is marked";
    EXPECT_EQ(Cell::Of(marker->Position()), own);
    game.RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0) << "nowhere to go";
    EXPECT_EQ(CellOf(Me()), own);
}

TEST_F(WorldJourney, RemovingTheTargetEndsTheAttackAndLeavingTheMapFreesEveryCell) {
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{2, 0});
    ASSERT_TRUE(slime);
    World().SetTargetChracter(slime);
    ASSERT_TRUE(World()._targetEffect);
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 700});
    ASSERT_EQ(World()._currentAttackUID, 700);
    server.ClearPending();
    // Removing the actor has to clean up what points at it: the target, the ring and the uid under
    // attack, and the server is told as well. `slime` must not be used after this line.
    World().RemoveCharacter(slime);
    EXPECT_FALSE(World().TargetCharacter());
    EXPECT_FALSE(World()._targetEffect) << "the ring goes with it";
    EXPECT_EQ(World()._currentAttackUID, -1);
    server.Expect(VOSK_MESSAGE(C2S_Clear_AttackTarget));

    // Worked out before ClearAll, which takes the own actor away as well and leaves nothing for
    // Me() to return.
    const Cell held = CellOf(Me()) + Cell{-2, 1};
    ASSERT_TRUE(ShowMonster(701, held));
    ASSERT_TRUE(World()._astar.IsOccupied(held));
    // The grid belongs to the world and outlives its actors. A cell not freed here would stay
    // blocked for those who come after, with nobody standing on it.
    World().ClearAll();
    EXPECT_FALSE(World()._astar.IsOccupied(held));
    EXPECT_TRUE(World()._characterList.empty());
    EXPECT_FALSE(World().IsWorldLoaded);
}

TEST_F(WorldJourney, ASecondArrivalOnTheMapAsksForAReviewAndRemembersItBeforeTheAnswer) {
    World().ShowRevieEventPopup = true;
    server.ClearPending();
    // Held as a reference that notices destruction. It turning false is the proof that
    // CreatePlayerCharacter removed the old actor; a plain pointer would merely dangle.
    const Ref<Character> former = World()._playerCharacter;
    const Cell held = CellOf(*former);
    World().CreatePlayerCharacter();
    EXPECT_FALSE(former) << "the former own actor is taken away first";
    // Two own actors in the list would both answer to the same uid, and FindCharacterFromUID could
    // return the wrong one. The count and the lookup below check that exactly one is left and that
    // it is the one _playerCharacter points at.
    EXPECT_EQ(std::ranges::count_if(World()._characterList,
                                    [&](Character* actor) { return actor && actor->GetUID() == me._chrUID; }),
              1);
    EXPECT_EQ(World().FindCharacterFromUID(me._chrUID), World()._playerCharacter.Get());
    EXPECT_EQ(CellOf(Me()), held);
    World().SceneLoadCompleate();
    server.Expect(VOSK_MESSAGE(C2S_WorldMap_Loaded));
    // Read before the popup's button is tapped, so the note must have been written when the
    // question was shown. A player who leaves without answering is therefore not asked again.
    EXPECT_EQ(Settings::GetInt("ReviewEvent_" + PlatformSdkManager::Instance->GetUserID()), 1);
    EXPECT_EQ(Ui::Text("Lab_TypeB_Contents"), "Are you enjoying your adventure? Would you leave us a review?");
    ui.Tap("Btn_TypeB_Cancel");
    EXPECT_FALSE(World().ShowRevieEventPopup);
    ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded; }));
    EXPECT_EQ(
        std::ranges::count_if(World()._characterList, [](Character* actor) { return actor && actor->IsOwnActor(); }),
        1);
}

TEST_F(WorldJourney, InASiegeTheOwnActorWaitsForTheServersStep) {
    // A static copy, because the world keeps a bare pointer to it: if something cuts the test
    // short before the pointer is put back, it still points at living storage. It is filled again
    // on each run from the map in force, so it differs from the town in its type alone.
    static WorldMapTableData siege;
    siege = *World().CurrentWorldmapData();
    siege.WorldMapType = kWorldMapType_Siege;
    const WorldMapTableData* town = std::exchange(World()._currentWorldmapData, &siege);
    const Cell start = CellOf(Me());
    TapGround(start + Cell{0, 2});
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 1));
    game.RunSeconds(0.2);
    // On other maps the step is shown as soon as it is sent. On a siege map the request goes out
    // the same way, but the actor keeps its cell and its idle state until the server's record
    // arrives, and then takes the new cell at once.
    EXPECT_EQ(CellOf(Me()), start);
    EXPECT_FALSE(Me().IsMoveState());
    server.Push(S2C_Character_Move_Send, MeAt(start + Cell{0, 1}));
    EXPECT_EQ(CellOf(Me()), (start + Cell{0, 1}));
    World()._currentWorldmapData = town;
}

TEST_F(WorldJourney, AnUnansweredSkillHoldsTheWalkForTwoSeconds) {
    const Cell start = CellOf(Me());
    // Sets the state in which a skill was sent and its answer is still awaited. The tap is
    // accepted during the wait and its path is kept: checks at 1.9 s and 2.1 s enclose the two
    // seconds, after which the first step goes out without another tap.
    World().SetIsRecvWaitSkillUse(true);
    TapGround(start + Cell{0, 2});
    game.RunSeconds(1.9);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0);
    game.RunSeconds(0.2);
    EXPECT_FALSE(World().IsRecvWaitSkillUse());
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 1));
}

TEST_F(WorldJourney, TheCameraFollowsTheOwnActorAtThePresetInForce) {
    const SceneObject* rig = SceneObject::FindWithTag("CameraGroup");
    ASSERT_TRUE(rig);
    EXPECT_EQ(World().MainCamera->fieldOfView, 52) << "the town's lens";
    EXPECT_LT(glm::distance(World().MainCamera->Object().LocalPosition(), Vec3(0, -3.7f, 3.7f)), 1e-4f);
    World()._cameraX = 30;
    World()._cameraY = 40;
    World()._cameraZoom = -12;
    game.RunFrames();
    // The rig orbits a point half a unit above the actor. _cameraX is the turn about the vertical
    // axis and _cameraY the tilt, which is why 30 and 40 change places in the angles {40, 30, 0}.
    // The zoom of -12 then pushes the rig back along its own line of sight.
    const Vec3 expected = FromEuler({40, 30, 0}) * Vec3(0, 0, -12) + Me().GetRealPos() + Vec3(0, 0.5f, 0);
    EXPECT_LT(glm::distance(rig->Position(), expected), 1e-3f);
    // Compares the directions the two rotations look in and not the quaternions themselves, since
    // a quaternion and its negative describe the same rotation and would differ component by
    // component.
    EXPECT_LT(glm::distance(rig->Rotation() * Vec3(0, 0, 1), FromEuler({40, 30, 0}) * Vec3(0, 0, 1)), 1e-4f);
}

TEST_F(WorldJourney, TheMonsterIsApproachedAttackedAndItsDropPickedUp) {
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{3, 4});
    ASSERT_TRUE(slime);
    TapActor(*slime);
    EXPECT_EQ(World().TargetCharacter(), slime) << "the first tap chooses";
    // The second tap on a chosen monster orders the attack: the actor walks until it stands beside
    // it and then asks to attack. The attack request arrives during Walk, so it has to be fetched
    // with Heard.
    TapActor(*slime);

    const std::vector<Cell> walked = Walk();
    ASSERT_FALSE(walked.empty());
    EXPECT_LE(GridDistance(walked.back().AtHeight(0), slime->_curPos), 1) << "beside it";
    std::optional<CPacket> attack = Heard(protocol_C2S_AttackMonster_Send);
    ASSERT_TRUE(attack);
    EXPECT_EQ(std::get<0>(Decode(C2S_AttackMonster_Recv, *attack)), 700);

    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 700});
    EXPECT_EQ(World()._currentAttackUID, 700);
    // An attack on the player enters the attacker in _firstAttackMonsterList, while the player's
    // own attack sets _currentAttackUID. The two are kept apart: the monster could fight without
    // being the target, and the other way round.
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = 700, .attackSpeed = 600, .targetUID = me._chrUID});
    EXPECT_EQ(World()._firstAttackMonsterList.size(), 1u);
    server.Push(S2C_Attack_Send,
                AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 700, .isDead = true});
    server.Push(S2C_CharacterDead_Send, 700);
    // Death takes two messages, the killing blow and the notice of death, and the body stays for a
    // while after them. Three seconds are enough for it to be gone; another test finds dead bodies
    // still listed after 0.6 s.
    game.RunSeconds(3);
    EXPECT_FALSE(World().FindCharacterFromUID(700)) << "it has died and gone";
    EXPECT_FALSE(World().TargetCharacter());

    const Cell dropCell = CellOf(Me()) + Cell{2, 2};
    server.Push(
        S2C_WorldMap_DropItemList_Send,
        {DropItemInfo{._uid = 900, ._itemTableID = 1001, ._itemCount = 30, ._x = dropCell.x, ._z = dropCell.z}});
    ASSERT_EQ(World()._dropItemList.size(), 1u);
    DropItem& drop = *World()._dropItemList.front();
    game.RunFrames(2);
    SavePicture("Drop");
    // The finger stays on the drop until it is picked up: the release forgets it.
    const auto onDrop = [&] { return OnScreen(drop.Object().Position() + Vec3(0, 0.2f, 0)); };
    Input::PushTouchDown(0, onDrop());
    game.RunFrames(5);
    EXPECT_EQ(World().TargetDropItem(), &drop);
    // The drop lies at {2, 2} and one diagonal step leads to {1, 1}, which is next to it. The
    // single cell in the walk shows that a drop is asked for from the neighbouring cell and need
    // not be stepped on.
    EXPECT_EQ(Walk(onDrop), (std::vector<Cell>{dropCell + Cell{-1, -1}}));
    Input::PushTouchUp(0, onDrop());
    game.RunFrames();
    EXPECT_FALSE(World().TargetDropItem());
    std::optional<CPacket> pickUp = Heard(protocol_C2S_WorldMap_DropItem_Get_Send);
    ASSERT_TRUE(pickUp);
    EXPECT_EQ(std::get<0>(Decode(C2S_WorldMap_DropItem_Get_Recv, *pickUp)), 900);
    // Result 0 only says that the request was granted. The drop leaves the ground with the remove
    // message, which also goes to players who did not ask for it.
    server.Push(S2C_WorldMap_DropItem_Get_Send, 0);
    server.Push(S2C_WorldMap_DropItem_Remove_Send, 900);
    EXPECT_TRUE(World()._dropItemList.empty());
}

TEST_F(WorldJourney, TalkingToTheWayfinderTeleportsToTheFieldAndOnWithinIt) {
    Character* wayfinder = ShowMonster(800, CellOf(Me()) + Cell{2, 1}, kWayfinder);
    ASSERT_TRUE(wayfinder && wayfinder->IsNPC());
    TapActor(*wayfinder);
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_NPC_Talk)), std::tuple(800));
    // Talk type 3 with a row opens the teleport offer. Nothing moves until the player confirms;
    // the confirmation is again a request with a reply, and the journey itself starts with the
    // separate teleport message below.
    server.Reply(S2C_NPC_Talk_Send, 3, kScoutCamp, 800);
    ui.Tap("Btn_TypeC_Confirm");
    server.Expect(VOSK_MESSAGE(C2S_NPC_Talk_Teleport));
    server.Reply(S2C_NPC_Talk_Teleport_Send, 0);

    server.Push(S2C_Character_Teleport_Send, kField, MeAt({48, 13}));
    // The map's id is part of the condition because IsWorldLoaded was already true in the town.
    // Waiting for the flag alone could end before the field has replaced it.
    ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded && World().CurrentWorldmapData()->ID == kField; }));
    server.Expect(VOSK_MESSAGE(C2S_WorldMap_Loaded));
    EXPECT_EQ(CellOf(Me()), Cell(48, 13));
    EXPECT_FALSE(World().FindCharacterFromUID(800)) << "the town's actors stay behind";
    EXPECT_EQ(World().BeforWorldmapData->ID, 1);

    Character* boar = ShowMonster(801, {50, 15}, 1003);
    ASSERT_TRUE(boar);
    Character& before = Me();
    // The map stays the same, so nothing is loaded and the wait is for _isTeleport. The own actor
    // remains the same object, which the comparison of addresses shows, while the boar of the old
    // surroundings is dropped and the server is still told that the map is ready.
    server.Push(S2C_Character_Teleport_Send, kField, MeAt({49, 57}));
    ASSERT_TRUE(game.RunUntil([&] { return !World()._isTeleport; }));
    server.Expect(VOSK_MESSAGE(C2S_WorldMap_Loaded));
    EXPECT_EQ(&Me(), &before) << "within the map the actor stays";
    EXPECT_EQ(CellOf(Me()), Cell(49, 57));
    EXPECT_FALSE(World().FindCharacterFromUID(801));
    EXPECT_TRUE(Me().IsActiveInHierarchy());

    // A map that the tables do not know gives the actor back where it was.
    server.Push(S2C_Character_Teleport_Send, 77, MeAt({10, 10}));
    ASSERT_TRUE(game.RunUntil([&] { return !World()._isTeleport; }));
    // The refused teleport must undo what its start did: the actor is shown again, keeps its cell,
    // and the waiting window is closed. Otherwise the player would be left hidden behind it for
    // good.
    EXPECT_EQ(World().CurrentWorldmapData()->ID, kField);
    EXPECT_EQ(CellOf(Me()), Cell(49, 57));
    EXPECT_TRUE(Me().IsActiveInHierarchy());
    EXPECT_FALSE(Ui::IsShown("WaitUI"));
}

TEST_F(WorldJourney, OthersDepartWithAnEffectAndTheMapShownIsNotLoadedAgain) {
    CharacterMoveInfo rival = MeAt(CellOf(Me()) + Cell{-2, 2});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    server.Push(S2C_Character_Move_Send, rival);
    ASSERT_TRUE(World().FindCharacterFromUID(2002));
    // The notice is also sent for the own actor, and then it must do nothing. It is pushed first,
    // so that the missing effect is checked before the rival's departure puts one on the screen.
    server.Push(S2C_Character_TeleportNoti_Send, me._chrUID);
    game.RunFrames();
    EXPECT_FALSE(ui.IsShown("fx_teleport_out")) << "the own departure comes with the teleport itself";
    server.Push(S2C_Character_TeleportNoti_Send, 2002);
    game.RunFrames();
    EXPECT_TRUE(ui.IsShown("fx_teleport_out"));

    const Ref<Character> before = World()._playerCharacter;
    server.ClearPending();
    // Asking for the map that is already shown rebuilds the own actor at once, at the coordinates
    // of its stored info, without a loading screen. The checks follow with no frame between, so
    // the new actor has to exist when the call returns.
    World().LoadWorldMapScene(World().CurrentWorldmapData());
    EXPECT_FALSE(before);
    ASSERT_TRUE(World()._playerCharacter);
    EXPECT_EQ(CellOf(Me()), Cell(me._x, me._z));
    EXPECT_FALSE(Ui::IsShown("LoadingUI"));
    server.Expect(VOSK_MESSAGE(C2S_WorldMap_Loaded));
    EXPECT_TRUE(World().FindCharacterFromUID(2002)) << "the others stay";
}

TEST_F(WorldJourney, ThePlayerDiesAndTheServerRestartsItInTown) {
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{1, 0});
    ASSERT_TRUE(slime);
    // The messages come in the order of a real death: the blow that kills, the notice of death,
    // and then the penalty that opens the window. Later the window outlives the restart and closes
    // only when the player confirms it.
    server.Push(S2C_Attack_Send,
                AttackInfo{.attackerUID = 700, .attackSpeed = 600, .targetUID = me._chrUID, .isDead = true});
    server.Push(S2C_CharacterDead_Send, me._chrUID);
    server.Push(S2C_Death_Penalty_Send, 120, {});
    game.RunSeconds(2);
    EXPECT_TRUE(Me().IsDead());
    ui.Wait("DeathPenaltyUI");
    TapGround(CellOf(Me()) + Cell{0, 2});
    game.RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0) << "the dead stay";

    // A cell off the grid is no place to start again.
    const Cell deathPlace = CellOf(Me());
    // The arguments are map, x, y and z, here x = 600 and z = -4. The message must be ignored as a
    // whole: the actor stays dead on its cell, and the stored info keeps its position, so that a
    // later load does not start from a cell that does not exist.
    server.Push(S2C_Restart_Send, 1, 600, 10, -4);
    game.RunSeconds(0.5);
    EXPECT_TRUE(World().IsWorldLoaded);
    EXPECT_TRUE(Me().IsDead());
    EXPECT_EQ(CellOf(Me()), deathPlace);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._x, deathPlace.x);

    server.Push(S2C_Restart_Send, 1, 30, 10, 25);
    ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded && World()._playerCharacter; }));
    EXPECT_FALSE(Me().IsDead());
    EXPECT_EQ(CellOf(Me()), Cell(30, 25));
    EXPECT_FALSE(World().FindCharacterFromUID(700));
    ui.Tap("DeathPenaltyUI/Btn_Confirm");
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI"));
}

TEST_F(WorldJourney, TheNamesOfDropsLyingCloseTogetherStackWithoutCoveringEachOther) {
    const Cell here = CellOf(Me());
    const auto drop = [&](int64_t uid, int32_t item, Cell at) {
        return DropItemInfo{
            ._uid = uid, ._itemTableID = item, ._itemCount = 1, ._x = here.x + at.x, ._z = here.z + at.z};
    };
    // Collects the boxes in the order of the drop list, so index i belongs to the drop with uid
    // 950 + i. A hidden label would be left out and shift the rest, which is why the number of
    // boxes is asserted before they are compared.
    const auto names = [] {
        std::vector<Box> boxes;
        for (DropItem* item : World()._dropItemList) {
            const SceneObject* name = item->NameLabel();
            if (name && name->IsActive()) boxes.push_back(name->GetInChildren<Label>()->CanvasBox());
        }
        return boxes;
    };
    // Shown alone first, five cells to the side, to learn where its name sits when nothing pushes
    // it. The same place is expected again once the crowd of four has arrived, and the player does
    // not move in between.
    server.Push(S2C_WorldMap_DropItemList_Send, {drop(950, 26108, {-5, 3})});
    game.RunFrames(2);
    ASSERT_EQ(names().size(), 1u);
    const Box apart = names().front();

    server.Push(S2C_WorldMap_DropItemList_Send, {drop(951, 26105, {1, 2}), drop(952, 26103, {2, 2}),
                                                 drop(953, 26106, {1, 3}), drop(954, 40102, {2, 3})});
    game.RunFrames(2);
    SavePicture("DropNames");
    const std::vector<Box> boxes = names();
    ASSERT_EQ(boxes.size(), 5u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // Two boxes cover each other only if they overlap on both axes. The comparisons are
            // strict, so boxes that merely touch are allowed: ranges 0 to 10 and 10 to 20 give 10
            // < 10, which is false.
            const bool covers = boxes[i].min.x < boxes[j].max.x && boxes[j].min.x < boxes[i].max.x &&
                                boxes[i].min.y < boxes[j].max.y && boxes[j].min.y < boxes[i].max.y;
            EXPECT_FALSE(covers) << "the names of drops " << 950 + i << " and " << 950 + j;
        }
    }
    EXPECT_EQ(boxes.front().min, apart.min) << "a name that covers none stays over its drop";
    // Nor do they cover the player's own name and bars, which the drops just behind the player would.
    const std::optional<Box> plate = Me()._nicknameUI->ShownBox();
    ASSERT_TRUE(plate);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const bool covers = boxes[i].min.x < plate->max.x && plate->min.x < boxes[i].max.x &&
                            boxes[i].min.y < plate->max.y && plate->min.y < boxes[i].max.y;
        EXPECT_FALSE(covers) << "the name of drop " << 950 + i << " and the player's plate";
    }

    // Lifted names start again from their drops in every frame, so they stand still and do not climb.
    game.RunFrames(3);
    const std::vector<Box> later = names();
    // Exact equality is wanted. If a label were lifted from the place it had in the frame before,
    // it would rise a little in each frame, and three frames would already show it.
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(later[i].min, boxes[i].min) << 950 + i;
}

TEST_F(WorldJourney, OthersAppearWalkFightAndLeaveWithTheirChunk) {
    const Cell here = CellOf(Me());
    CharacterMoveInfo rival = MeAt(here + Cell{-3, 2});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    rival.chunkIdx = 3;
    server.Push(S2C_Character_MoveInfoList_Send, {rival});
    ShowMonster(701, here + Cell{-3, 4}, kSlime, 3);
    ShowMonster(702, here + Cell{4, 4}, kSlime, 4);
    server.Push(S2C_WorldMap_DropItemList_Send,
                {DropItemInfo{._uid = 901, ._itemTableID = 1001, ._x = here.x - 2, ._z = here.z + 4, ._chunkIdx = 3}});
    Character* brenna = World().FindCharacterFromUID(2002);
    ASSERT_TRUE(brenna && World().FindCharacterFromUID(701) && World().FindCharacterFromUID(702));

    // The rival's record is changed in place and pushed again, so `rival` goes on describing where
    // she stands. The check after the chunk has left uses it to see that this cell, and not her
    // first one, has been freed.
    rival.posZ += 1;
    server.Push(S2C_Character_Move_Send, rival);
    EXPECT_TRUE(brenna->IsMoveState()) << "a neighbour cell is walked to";
    // The cell changes hands when the record arrives and not when the walk ends: the new one is
    // held and the old one free while she is still on the way.
    EXPECT_TRUE(World()._astar.IsOccupied({rival.posX, rival.posZ}));
    EXPECT_FALSE(World()._astar.IsOccupied(here + Cell{-3, 2}));
    game.RunSeconds(1);
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = 2002, .attackSpeed = 600, .targetUID = 701});
    game.RunFrames(3);
    EXPECT_TRUE(brenna->IsCurrentState(CharacterStateType::eAttack));
    SavePicture("Chunk");
    // The own actor's chunk is that of its last echo, and it stays whatever chunk goes. The echo brings the lawful.
    CharacterMoveInfo echo = MeAt(here);
    echo.chunkIdx = 3;
    echo.lawful = -1234;
    server.Push(S2C_Character_Move_Send, echo);
    ASSERT_EQ(Me()._curChunk, 3);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._lawful, -1234);
    EXPECT_EQ(ui.Text("TopInfoUI/Label_Lawful"), "-1234");

    // Chunk 3 holds the rival, monster 701, the drop and, since its last echo, the own actor as
    // well. All of them go except the own actor; monster 702 in chunk 4 is not touched.
    server.Push(S2C_ChunkAllOutList_Send, {3});
    game.RunFrames(2);
    EXPECT_FALSE(World().FindCharacterFromUID(2002));
    EXPECT_FALSE(World().FindCharacterFromUID(701));
    EXPECT_TRUE(World().FindCharacterFromUID(702));
    EXPECT_TRUE(World()._dropItemList.empty());
    EXPECT_FALSE(World()._astar.IsOccupied({rival.posX, rival.posZ}));
    EXPECT_TRUE(World()._playerCharacter) << "the own actor is never out of view";
}

TEST_F(WorldJourney, ListsActOnEachUidOnceInTheirOrderAndLeaveNothingDeadBehind) {
    const Cell here = CellOf(Me());
    // A uid named twice in one list is created once and then moved; the warp limit of a list is 4.
    server.Push(S2C_Monster_MoveInfoList_Send, {MonsterMoveInfo{701, kSlime, 3, here.x + 2, 0, here.z + 2},
                                                MonsterMoveInfo{702, kSlime, 4, here.x - 2, 0, here.z + 2},
                                                MonsterMoveInfo{701, kSlime, 3, here.x + 2, 0, here.z + 7}});
    Character* first = World().FindCharacterFromUID(701);
    Character* second = World().FindCharacterFromUID(702);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::ranges::count_if(World()._characterList, [](const Character* actor) { return actor->_uid == 701; }),
              1);
    // The second record for 701 lies five cells beyond the first. Measured from the middle of its
    // cell that is 4.5, more than the 4 a list allows for walking, so the monster is set down
    // there and the first cell must be free again.
    EXPECT_EQ(CellOf(*first), (here + Cell{2, 7}));
    EXPECT_FALSE(World()._astar.IsOccupied(here + Cell{2, 2}));
    CharacterMoveInfo rival = MeAt(here + Cell{-3, 3});
    rival.characterUID = 2002;
    rival.chunkIdx = 3;
    CharacterMoveInfo hidden = rival;
    hidden._isHide = true;
    // Both records name the same new player. The first creates her and the second finds her known,
    // so it can only apply its cloak; the hidden name plate shows that it was read and not thrown
    // away as a duplicate.
    server.Push(S2C_Character_MoveInfoList_Send, {rival, hidden});
    Character* brenna = World().FindCharacterFromUID(2002);
    ASSERT_TRUE(brenna);
    EXPECT_FALSE(brenna->_nicknameUI->IsActive()) << "the second record is that of a known actor";

    const auto drop = [&](int64_t uid, int64_t count, int32_t chunk) {
        return DropItemInfo{._uid = uid,
                            ._itemTableID = 1001,
                            ._itemCount = count,
                            ._x = here.x + 1,
                            ._z = here.z + 3,
                            ._chunkIdx = chunk};
    };
    server.Push(S2C_WorldMap_DropItemList_Send, {drop(901, 1, 3), drop(902, 2, 4)});
    // Mixes a drop that is already shown, a pair of equal uids within the list, and a new one. The
    // counts differ on purpose: 902 keeps 2 and 903 keeps 3, so neither an old entry nor the first
    // of a pair is overwritten.
    server.Push(S2C_WorldMap_DropItemList_Send, {drop(902, 20, 4), drop(903, 3, 4), drop(903, 30, 4), drop(904, 4, 3)});
    const auto drops = [] {
        std::vector<std::pair<int64_t, int64_t>> shown;
        for (const DropItem* item : World()._dropItemList) shown.emplace_back(item->_info._uid, item->_info._itemCount);
        return shown;
    };
    EXPECT_EQ(drops(), (std::vector<std::pair<int64_t, int64_t>>{{901, 1}, {902, 2}, {903, 3}, {904, 4}}))
        << "the first record of a uid counts";

    World().SetTargetDropItem(World()._dropItemList[2]);
    // Contains an unknown uid and names 903 twice, and still the rest must be handled. Index 2 of
    // the list was drop 903, so its removal has to clear the target as well.
    server.Push(S2C_WorldMap_DropItem_RemoveList_Send, {903, 999, 903, 902});
    EXPECT_EQ(drops(), (std::vector<std::pair<int64_t, int64_t>>{{901, 1}, {904, 4}}));
    EXPECT_FALSE(World().TargetDropItem());

    TapActor(*first);
    ASSERT_EQ(World().TargetCharacter(), first);
    // The two lists are filled by hand, so that the chunk's departure has something to clean: a
    // monster and a player that both belong to chunk 3 and would otherwise leave dead references
    // behind.
    World()._firstAttackMonsterList.emplace_back(*first);
    World()._AttackMePlayerList.emplace_back(*brenna);
    ASSERT_TRUE(MinimapUI::Instance);
    const size_t dots = MinimapUI::Instance->Points().size();
    ASSERT_TRUE(first->_minimapPoint && second->_minimapPoint && brenna->_minimapPoint);
    const Ref<MinimapPoint> secondDot = second->_minimapPoint;

    // Chunk 3 is named twice, with a chunk in between that holds nobody. Two dots vanish from the
    // minimap, one for monster 701 and one for the rival, while the dot of 702 must stay the same
    // object.
    server.Push(S2C_ChunkAllOutList_Send, {3, 7, 3});
    EXPECT_FALSE(World().FindCharacterFromUID(701) || World().FindCharacterFromUID(2002));
    EXPECT_EQ(World().FindCharacterFromUID(702), second);
    EXPECT_FALSE(World().TargetCharacter());
    EXPECT_TRUE(World()._firstAttackMonsterList.empty() && World()._AttackMePlayerList.empty());
    EXPECT_FALSE(World()._astar.IsOccupied(here + Cell{2, 7}) || World()._astar.IsOccupied(here + Cell{-3, 3}));
    EXPECT_TRUE(World()._astar.IsOccupied(here + Cell{-2, 2}));
    EXPECT_TRUE(std::ranges::none_of(World()._characterList, [](const Ref<Character>& actor) { return !actor; }));
    EXPECT_TRUE(World()._dropItemList.empty());
    const std::vector<Ref<MinimapPoint>>& points = MinimapUI::Instance->Points();
    EXPECT_EQ(points.size(), dots - 2);
    EXPECT_TRUE(std::ranges::none_of(points, [](const Ref<MinimapPoint>& point) { return !point; }));
    EXPECT_NE(std::ranges::find(points, secondDot), points.end());
    EXPECT_TRUE(World()._playerCharacter);
}

TEST_F(WorldJourney, AnActorFarFromItsNewCellIsSetDownAndANearOneWalks) {
    // A monster stands on the centre of its cell, half a cell past the cell's number: 6 cells up is 5.5 away.
    const struct {
        bool inList;
        int dz;
        bool placed;
    } cases[] = {{false, 6, false}, {false, 7, true}, {false, -6, true}, {true, -4, true}, {true, 4, false}};
    int64_t uid = 720;
    for (const auto& [inList, dz, placed] : cases) {
        const Cell from = CellOf(Me()) + Cell{-2, 3}, to = from + Cell{0, dz};
        Character* slime = ShowMonster(++uid, from);
        ASSERT_TRUE(slime);
        game.RunFrames();
        const Vec3 drawn = slime->GetRealPos();
        const MonsterMoveInfo move{uid, kSlime, 0, to.x, 0, to.z};
        if (inList) {
            server.Push(S2C_Monster_MoveInfoList_Send, {move});
        } else {
            server.Push(S2C_Monster_Move_Send, move);
        }
        const std::string label = fmt::format("{} {}", inList ? "list" : "move", dz);
        EXPECT_EQ(slime->IsMoveState(), !placed) << label;
        // No frame has run since the drawn place was noted. A change of more than 2 can therefore
        // only be a jump, while an actor that walks is still where it was, although it already
        // holds its new cell.
        EXPECT_EQ(glm::distance(slime->GetRealPos(), drawn) > 2, placed) << label;
        EXPECT_TRUE(World()._astar.IsOccupied(to)) << label;
        EXPECT_FALSE(World()._astar.IsOccupied(from)) << label;
        server.Push(S2C_Monster_Remove_Send, uid);
        game.RunSeconds(1);
    }
}

TEST_F(WorldJourney, AListOnlyCloaksThePlayersItKnowsAndTheOwnActorStaysAGhost) {
    const Cell here = CellOf(Me());
    CharacterMoveInfo rival = MeAt(here + Cell{-3, 2});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    server.Push(S2C_Character_Move_Send, rival);
    Character* brenna = World().FindCharacterFromUID(2002);
    ASSERT_TRUE((brenna && brenna->_nicknameUI));
    // Gathers the materials of the body and leaves out those whose shader draws an outline, so the
    // checks that follow speak of the body's own look.
    const auto materials = [](const Character& actor) {
        std::vector<MaterialPtr> all;
        for (MeshRenderer* renderer : actor.Object().GetAllInChildren<MeshRenderer>()) {
            for (const MaterialPtr& material : renderer->SharedMaterials()) {
                if (material->GetShader()->outline == Shader::Outline::kNone) all.push_back(material);
            }
        }
        return all;
    };
    const std::vector<MaterialPtr> own = materials(*brenna);
    ASSERT_FALSE(own.empty());

    // Three kinds of record in one list: an unknown player who is cloaked, the known rival cloaked
    // and one cell further left, and an unknown player in plain view. Cloaked ones come first, so
    // a loop that stopped at them would miss the last.
    CharacterMoveInfo shadow = rival, lurker = rival, walker = rival;
    shadow.characterUID = 2003;
    shadow._nickName = "Shade";
    shadow._isHide = true;
    lurker.posX -= 1;
    lurker._isHide = true;
    walker.characterUID = 2004;
    walker._nickName = "Orrin";
    walker.posZ += 2;
    const std::vector<CharacterMoveInfo> list{shadow, lurker, walker};
    server.Push(S2C_Character_MoveInfoList_Send, list);
    // Lists treat players and monsters differently: a monster that is already known is moved by a
    // list, while a known player only has the cloak applied and keeps the cell.
    EXPECT_EQ(CellOf(*brenna), (here + Cell{-3, 2})) << "a list does not move the known";
    EXPECT_FALSE(brenna->_nicknameUI->IsActive());
    for (const MaterialPtr& material : materials(*brenna)) {
        EXPECT_TRUE(material->IsKeywordEnabled("_ALPHATEST_ON"));
        EXPECT_EQ(material->RenderQueue(), 2450);
        EXPECT_EQ(material->GetColor().a, 0);
    }
    Character* shade = World().FindCharacterFromUID(2003);
    Character* orrin = World().FindCharacterFromUID(2004);
    ASSERT_TRUE(shade && orrin) << "a cloaked newcomer does not end the list";
    EXPECT_FALSE(shade->_nicknameUI->IsActive());
    EXPECT_TRUE(orrin->_nicknameUI->IsActive());

    CharacterMoveInfo ghost = MeAt(here);
    ghost._isHide = true;
    server.Push(S2C_Character_Move_Send, ghost);
    // Without this the loop would pass on an actor that has no materials at all. The own actor
    // when cloaked is drawn three quarters opaque with blended materials, whereas other players
    // get an alpha of 0 with the alpha test, and so disappear.
    ASSERT_FALSE(materials(Me()).empty());
    for (const MaterialPtr& material : materials(Me())) {
        EXPECT_TRUE(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
        EXPECT_EQ(material->RenderQueue(), 3000);
        EXPECT_FLOAT_EQ(material->GetColor().a, 0.75f);
    }
    EXPECT_TRUE(Me()._nicknameUI->IsActive()) << "the player still sees the own name";

    lurker._isHide = false;
    server.Push(S2C_Character_MoveInfoList_Send, {lurker});
    // Compares with the list taken before the cloak, so the original materials have to be put
    // back, in their order; new ones that only look alike would not match.
    EXPECT_EQ(materials(*brenna), own) << "the own look comes back";
    EXPECT_TRUE(brenna->_nicknameUI->IsActive());
}

TEST_F(WorldJourney, AMonsterLeavesEveryListItIsInAndNewsOfTheUnknownIsSkipped) {
    const Cell here = CellOf(Me());
    Character* slime = ShowMonster(701, here + Cell{2, 2});
    ASSERT_TRUE(slime);
    TapActor(*slime);
    ASSERT_EQ(World().TargetCharacter(), slime);
    World()._firstAttackMonsterList.emplace_back(*slime);

    // A removal for a uid that is not in view is passed over. It comes before the real one, so the
    // monster's presence shows that the unknown uid did not hit a wrong actor.
    server.Push(S2C_Monster_Remove_Send, 999);
    server.Push(S2C_Character_Remove_Send, 999);
    EXPECT_EQ(World().FindCharacterFromUID(701), slime);
    server.Push(S2C_Monster_Remove_Send, 701);
    EXPECT_FALSE(World().FindCharacterFromUID(701));
    EXPECT_FALSE(World().TargetCharacter());
    EXPECT_TRUE(World()._firstAttackMonsterList.empty());
    EXPECT_FALSE(World()._astar.IsOccupied(here + Cell{2, 2}));

    // Taken before four bad records: a monster with an unknown row, one off the grid, and a player
    // with an unknown row, sent once alone and once in a list. An actor made halfway and then
    // given up would raise this count.
    const size_t count = World()._characterList.size();
    EXPECT_FALSE(ShowMonster(702, here + Cell{1, 2}, 999'999)) << "no such row";
    EXPECT_FALSE(ShowMonster(703, {600, here.z})) << "off the grid";
    CharacterMoveInfo stranger = MeAt(here + Cell{1, 1});
    stranger.characterUID = 2005;
    stranger.characterTableID = 999;
    server.Push(S2C_Character_Move_Send, stranger);
    server.Push(S2C_Character_MoveInfoList_Send, {stranger});
    EXPECT_EQ(World()._characterList.size(), count);
    TapGround(here + Cell{0, 2});
    const auto step = server.Expect(VOSK_MESSAGE(C2S_CharacterMove));
    EXPECT_EQ(step, std::tuple(here.x, 10, here.z + 1)) << "still playable";
}

TEST_F(WorldJourney, TheCellOfTheDeadGoesToTheNextComerAndStaysHisWhenTheDeadLeave) {
    // One leaves by its own message, the other with its chunk.
    const Cell first = CellOf(Me()) + Cell{2, 2}, second = CellOf(Me()) + Cell{-2, 2};
    // The first monster has the default chunk 0 and leaves by its own message; the second lies in
    // chunk 3 and leaves with it. The newcomers are both made in chunk 0, so the departure of
    // chunk 3 cannot take one of them.
    ASSERT_TRUE(ShowMonster(701, first) && ShowMonster(703, second, kSlime, 3));
    for (int64_t uid : {701, 703}) {
        server.Push(S2C_Attack_Send,
                    AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = uid, .isDead = true});
        server.Push(S2C_CharacterDead_Send, uid);
    }
    game.RunSeconds(0.6);
    for (int64_t uid : {701, 703}) {
        const Character* dead = World().FindCharacterFromUID(uid);
        ASSERT_TRUE(dead && dead->IsCurrentState(CharacterStateType::eDead)) << uid;
    }
    // The cells are free while the bodies are still listed in the dead state. From here on a body
    // and a newcomer share a cell, and only the newcomer holds it, so removing the body must not
    // free it a second time.
    EXPECT_FALSE(World()._astar.IsOccupied(first) || World()._astar.IsOccupied(second));
    ASSERT_TRUE(ShowMonster(702, first) && ShowMonster(704, second));

    server.Push(S2C_Monster_Remove_Send, 701);
    server.Push(S2C_ChunkAllOutList_Send, {3});
    EXPECT_FALSE(World().FindCharacterFromUID(703));
    EXPECT_TRUE(World()._astar.IsOccupied(first)) << "the newcomer's";
    EXPECT_TRUE(World()._astar.IsOccupied(second)) << "the newcomer's";
}

TEST_F(WorldJourney, BeforeTheOwnActorIsBackOthersAreOnlySetDown) {
    CharacterMoveInfo rival = MeAt(CellOf(Me()) + Cell{-3, 2});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    server.Push(S2C_Character_Move_Send, rival);
    Character* brenna = World().FindCharacterFromUID(2002);
    ASSERT_TRUE(brenna);
    const Cell start = CellOf(*brenna);
    World().RemoveCharacter(&Me());
    ASSERT_FALSE(World()._playerCharacter);

    // One cell away would be walked to if the own actor were there. Without it the record changes
    // nothing. The next one lies eight cells from where she stands, too far for walking, and is
    // carried out as a jump, including the change of the held cell.
    rival.posX += 1;
    server.Push(S2C_Character_Move_Send, rival);
    EXPECT_EQ(CellOf(*brenna), start);
    EXPECT_FALSE(brenna->IsMoveState());
    rival.posX += 7;
    server.Push(S2C_Character_Move_Send, rival);
    EXPECT_EQ(CellOf(*brenna), (start + Cell{8, 0}));
    EXPECT_TRUE(World()._astar.IsOccupied(start + Cell{8, 0}));
    EXPECT_FALSE(World()._astar.IsOccupied(start));
}

TEST_F(WorldJourney, ThePlayerMayLeaveUnlessFightingWordLockedOrStunned) {
    const struct {
        bool hasRecord, inBattle, wordLocked, stunned, mayLeave;
    } cases[] = {{true, false, false, false, true},
                 {true, true, false, false, false},
                 {true, false, true, false, false},
                 {true, false, false, true, false},
                 {false, true, false, true, true}};
    // A copy by value, because the loop writes flags into the actor's record and removes it in the
    // last case. It is given back to the actor at the end of the test.
    const CharacterMoveInfo record = *Me()._characterMoveInfo;
    for (const auto& [hasRecord, inBattle, wordLocked, stunned, mayLeave] : cases) {
        Me()._characterMoveInfo = record;
        Me()._characterMoveInfo->_isBattleState = inBattle;
        Me()._characterMoveInfo->_isWordLock = wordLocked;
        // The reset comes after the flags, since they can only be written into a record that
        // exists. In the last case the battle flag is lost with the record and the stun is set all
        // the same, and leaving is still allowed: without a record none of the checks count.
        if (!hasRecord) Me()._characterMoveInfo.reset();
        Me().ChangeState(stunned ? CharacterStateType::eStun : CharacterStateType::eIdle);
        EXPECT_EQ(World().LogOutCheck(), mayLeave) << hasRecord << inBattle << wordLocked << stunned;
    }
    Me()._characterMoveInfo = record;
}

TEST_F(WorldJourney, LeavingDuringATeleportWithAStepUnansweredLeavesNothingBehind) {
    const Cell start = CellOf(Me());
    TapGround(start + Cell{0, 3});
    server.Expect(VOSK_MESSAGE(C2S_CharacterMove));
    server.Push(S2C_Character_Teleport_Send, kField, MeAt({48, 13}));
    ASSERT_TRUE(World()._isTeleport);

    // Both presentations under way when the world is left: neither outlives it, and neither reports its end.
    const bool fog = Graphics::HasFog();
    int ended = 0;
    // The callback counts how often the end is reported. Leaving the world is not an end, so the
    // count must still be 0 at the bottom of the test, long after the scene has been taken away.
    World().GachaSceneLoad(4, [&] { ++ended; });
    World().HammerSceneLoad();
    ASSERT_TRUE(World().IsGachaScenePlay() && World().IsHammerScenePlay());

    // The HUD's way back to the character list, and in again as the loading screen does it.
    World().ClearAll();
    EXPECT_FALSE(World()._isTeleport);
    EXPECT_FALSE(World().IsGachaScenePlay());
    EXPECT_FALSE(World().IsHammerScenePlay());
    EXPECT_EQ(Graphics::HasFog(), fog);
    // Arrives between two worlds, when there is no own actor to move. It must not disturb the load
    // that follows, after which exactly one own actor is expected.
    server.Push(S2C_Character_Move_Send, MeAt(start));
    World().LoadWorldMapScene(WorldMapTable::GetProperty(1));
    ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded; }));
    EXPECT_EQ(
        std::ranges::count_if(World()._characterList, [](Character* actor) { return actor && actor->IsOwnActor(); }),
        1);
    server.ClearPending();
    TapGround(start + Cell{0, 2});
    // The step sent before leaving was never answered. If its wait had survived ClearAll, this tap
    // would be held back or the path would start elsewhere; the request for z + 1 shows a fresh
    // start.
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_CharacterMove)), std::tuple(start.x, 10, start.z + 1)) << "at once";
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(World().IsGachaScenePlay() || World().IsHammerScenePlay());
}

TEST_F(WorldJourney, AnActorThatCannotTakeAStepHoldsTheCellItStandsOn) {
    CharacterMoveInfo rival = MeAt(CellOf(Me()) + Cell{-2, 2});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    rival.stunTime = 3;
    server.Push(S2C_Character_Move_Send, rival);
    Character* brenna = World().FindCharacterFromUID(2002);
    ASSERT_TRUE(brenna && brenna->IsCurrentState(CharacterStateType::eStun));
    const Cell held = CellOf(*brenna);
    // Normally the new cell is taken as soon as the record arrives. A stunned actor does not start
    // the step, so it must go on holding the cell it stands on, and the one named in the record
    // stays free.
    rival.posX -= 1;
    server.Push(S2C_Character_Move_Send, rival);
    EXPECT_EQ(CellOf(*brenna), held);
    EXPECT_TRUE(World()._astar.IsOccupied(held));
    EXPECT_FALSE(World()._astar.IsOccupied({rival.posX, rival.posZ}));
}

TEST_F(WorldJourney, ASleepersDropIsListedOnceHoweverOftenItIsAskedFor) {
    GameSettingUI::Instance->isSleepModeStarted = true;
    const Cell cell = CellOf(Me()) + Cell{1, 1};
    server.Push(S2C_WorldMap_DropItemList_Send,
                {DropItemInfo{._uid = 900, ._itemTableID = 20101, ._x = cell.x, ._z = cell.z}});
    ASSERT_EQ(World()._dropItemList.size(), 1u);
    World().SetTargetDropItem(World()._dropItemList.front());
    // The drop is the target and the server stays silent, so the client repeats its request. In
    // 2.5 s at one a second at least two go out. Both are then granted, and the second answer must
    // not enter the item in the sleeper's list again.
    game.RunSeconds(2.5);
    int asked = 0;
    for (const CPacket& packet : server.TakePending())
        asked += packet.getType() == protocol_C2S_WorldMap_DropItem_Get_Send;
    EXPECT_GE(asked, 2) << "once a second";
    EXPECT_EQ(SleepModeInventoryUI::Instance->ItemCount(), 0u);
    server.Push(S2C_WorldMap_DropItem_Get_Send, 0);
    server.Push(S2C_WorldMap_DropItem_Get_Send, 0);
    EXPECT_EQ(SleepModeInventoryUI::Instance->ItemCount(), 1u);
}

TEST_F(WorldJourney, AClipsCameraEventShakesTheCameraAlsoFromAModelThatIsNoActor) {
    const Animation* shake = SceneObject::FindWithTag("CameraGroup")->GetInChildren<Animation>();
    ASSERT_TRUE(shake);
    ASSERT_FALSE(shake->IsPlaying("shake"));
    // An object that has the component for animation events but no Character beside it. The event
    // must find the camera by itself and not through an actor. The object is destroyed at the end
    // so that it does not stay in the scene.
    SceneObject& preview = SceneObject::Create("Preview");
    CharacterAnimationEvent& events = preview.Add<CharacterAnimationEvent>();
    game.RunFrames();
    events.CallByName("PlayCameraAni", "shake");
    EXPECT_TRUE(shake->IsPlaying("shake"));
    preview.DestroyNow();
}

TEST_F(WorldJourney, APresentationThatCannotLoadEndsAndGivesTheFogBack) {
    // The scene's file is missing.
    Stage& stage = Stage::Get();
    const Layouts::Source source = stage.layoutSource;
    // The replacement captures its own copy of the old source, because the member it came from is
    // overwritten by this very assignment. It answers nullopt for one file name and passes the
    // others through. The original goes back before the test ends.
    stage.layoutSource = [source](const std::string& file) -> std::optional<std::string> {
        return file == "gacha_scene.xml" ? std::nullopt : source(file);
    };
    const bool fog = Graphics::HasFog();
    int ended = 0;
    World().GachaSceneLoad(4, [&] { ++ended; });
    EXPECT_TRUE(World().IsGachaScenePlay());
    EXPECT_FALSE(Graphics::HasFog());
    game.RunFrames(5);
    // A presentation that fails to load still reports its end, exactly once, since the caller
    // waits for that to go on. This differs from leaving the world in the middle of one, where
    // nothing is reported.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(World().IsGachaScenePlay());
    EXPECT_EQ(Graphics::HasFog(), fog);
    stage.layoutSource = source;
    TakeErrors("gacha_scene");
}

TEST_F(WorldJourney, TheReturnToTownEndsTheRaidGraphicsAndCoolsThePadDown) {
    MainUI::Instance->WorldBossOptimization(true);
    server.Push(S2C_ReturnTown_Send);
    EXPECT_FALSE(MainUI::Instance->IsEnteredRaid);
    // The cooldown may already be running when it is read, hence the tolerance of a tenth of a
    // second.
    EXPECT_NEAR(VirtualPadUI::Instance->ReturnTownCoolTime(), 10, 0.1);
}

TEST_F(WorldJourney, AnActorThatIsGoneEndsOneSearchForATarget) {
    const Cell here = CellOf(Me());
    Character* near = ShowMonster(701, here + Cell{2, 2});
    ShowMonster(702, here + Cell{4, 4});
    ShowMonster(703, here + Cell{1, 1});
    // Destroys the object directly and not through RemoveCharacter, so a dead entry stays in the
    // world's list. The first search meets it and returns null; the next one works again and finds
    // the monster at {2, 2}, nearer than the one at {4, 4}.
    World().FindCharacterFromUID(703)->Object().DestroyNow();
    EXPECT_EQ(World().FindTargetCharacter(nullptr), nullptr);
    EXPECT_EQ(World().FindTargetCharacter(nullptr), near);
    const WorldManager::CharacterList& nearby = World().GetNearByCharacterList();
    EXPECT_EQ(nearby.size(), 3u) << "the own actor and two monsters";
    EXPECT_EQ(nearby.front().Get(), &Me());
}

/// Counts the calls of requests that are not built yet, by the line that each of them logs.
class UnbuiltCalls {
public:
    UnbuiltCalls()
        : _previous(Debug::SetSink([this](LogLevel level, std::string_view line) {
              if (level == LogLevel::kNormal && line.find("Not built yet") != line.npos) _calls.emplace_back(line);
              if ((level != LogLevel::kNormal || _wasVerbose) && _previous) _previous(level, line);
          })) {
        Debug::SetVerbose(true);
    }
    UnbuiltCalls(const UnbuiltCalls&) = delete;
    UnbuiltCalls& operator=(const UnbuiltCalls&) = delete;
    ~UnbuiltCalls() {
        Debug::SetVerbose(_wasVerbose);
        Debug::SetSink(_previous);
    }

    int Count(std::string_view function) const {
        return static_cast<int>(
            std::ranges::count_if(_calls, [&](const std::string& line) { return line.find(function) != line.npos; }));
    }

private:
    bool _wasVerbose = std::getenv("VOSK_VERBOSE") != nullptr;
    std::vector<std::string> _calls;
    Debug::Sink _previous;
};

/// Counts the requests that have reached the server since it was made, by name; none are taken meanwhile.
class ServerRequests {
public:
    // Clearing on construction makes the counts start at zero. Counting only looks at the queue,
    // so a test that also took messages with Expect or TakePending would see its counts fall.
    explicit ServerRequests(ScriptedServer& server) : _server(server) { _server.ClearPending(); }

    int Count(std::string_view message) const {
        return static_cast<int>(std::ranges::count(_server.Pending(), message));
    }

private:
    ScriptedServer& _server;
};

EventRewardTableData EventStep(int32_t id, int32_t eventID, int32_t actionCount) {
    EventRewardTableData row;
    row.ID = id;
    row.EventTID = eventID;
    row.ActionCount = actionCount;
    return row;
}

TEST_F(WorldJourney, AnEventReportsItsNextStepOnceItIsDueByLevelOrByPlayTime) {
    constexpr int32_t kLevelEvent = 50, kPlayTimeEvent = 60;
    EventRewardTable::SetDataList(
        {EventStep(1, kLevelEvent, 11), EventStep(2, kLevelEvent, 14), EventStep(3, kPlayTimeEvent, 30)});
    const ServerRequests calls(server);
    // A reference into the shared character info, so writing it is what the running check sees as
    // a change of level.
    auto& level = MyCharacterInfo::Instance->_characterInfo._chrLevel;
    level = 12;
    // The first step has been taken; the next one wants level 14.
    World().CheckPlayTimeEvent({.tid = kLevelEvent, .actionCount = 12, .getRewardIdx_Normal = 0}, false);
    game.RunFrames(5);
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 0);
    // Two levels at once pass the step.
    level = 15;
    game.RunFrames(2);
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 1);
    game.RunFrames(5);
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 1) << "once";

    // Started again, the check forgets its first start: 10 s due at first, then 6 s from two seconds on.
    World().CheckPlayTimeEvent({.tid = kPlayTimeEvent, .actionCount = 20, .getRewardIdx_Normal = -1}, true);
    // Traced on one clock: the first start is due at 30 - 20 = 10 s, the second, made at 2 s, at 2
    // + (30 - 24) = 8 s. Nothing is sent by 7 s, one request by 9 s, and by 13 s still only one,
    // so the first start did not fire at 10 s.
    game.RunSeconds(2);
    World().CheckPlayTimeEvent({.tid = kPlayTimeEvent, .actionCount = 24, .getRewardIdx_Normal = -1}, true);
    game.RunSeconds(5);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 0);
    game.RunSeconds(2);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 1);
    game.RunSeconds(4);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 1) << "the first start is over";

    // A step that is reached already, or past the last row, starts nothing.
    World().CheckPlayTimeEvent({.tid = kPlayTimeEvent, .actionCount = 30, .getRewardIdx_Normal = -1}, true);
    // Index 1 is the last row of the level event, so there is no next step to wait for. The play
    // time event in the line before has an action count of 30 against a step of 30, which is
    // reached already.
    World().CheckPlayTimeEvent({.tid = kLevelEvent, .actionCount = 0, .getRewardIdx_Normal = 1}, false);
    game.RunSeconds(1);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 1);
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 1);
}

TEST_F(WorldJourney, TheHudAsksForEachListedEventByItsKindAQuarterSecondApart) {
    const auto event = [](int32_t id, VoskEventType type) {
        EventTableData row;
        row.ID = id;
        row.EventType = type;
        return row;
    };
    EventTable::SetDataList({event(11, VoskEventType_Level), event(12, VoskEventType_PlayTime),
                             event(13, VoskEventType_SpecialAttendance), event(14, VoskEventType_Banner)});
    // An id of 0 is passed at once; an id without a row and a kind without information wait their turn.
    EventTypeUI::Instance->_eventTimeInfo = {{.tid = 0},  {.tid = 11}, {.tid = 99},
                                             {.tid = 14}, {.tid = 12}, {.tid = 13}};
    // In order, entry 11 is asked for at once, 99 takes its turn at 0.25 s, 14 at 0.5 s, 12 at
    // 0.75 s and 13 at 1 s. So nothing about play time has been sent by 0.6 s, and it has by 0.85
    // s, while the attendance is still to come.
    const ServerRequests calls(server);
    MainUI::Instance->EventInfoCheck();
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 1);
    game.RunSeconds(0.6);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 0);
    game.RunSeconds(0.25);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 1);
    EXPECT_EQ(calls.Count("C2S_SpecialAttendance_Info"), 0);
    // Started again, the check begins from the first entry and the earlier one asks nothing more.
    MainUI::Instance->EventInfoCheck();
    EXPECT_EQ(calls.Count("C2S_Event_Level_Info"), 2);
    // The second start comes 0.85 s after the first, so the first would have asked for the
    // attendance 0.15 s later. Still none at 0.6 s shows that it was stopped. The new round
    // reaches play time at 0.75 s and attendance at 1 s, both within 1.1 s.
    game.RunSeconds(0.6);
    EXPECT_EQ(calls.Count("C2S_SpecialAttendance_Info"), 0);
    game.RunSeconds(0.5);
    EXPECT_EQ(calls.Count("C2S_Event_PlayTime_Info"), 2);
    EXPECT_EQ(calls.Count("C2S_SpecialAttendance_Info"), 1);
}

TEST_F(WorldJourney, ARestartTellsTheSiegePopUpOnlyWhenItTakesThePlayerOffTheSiegeMap) {
    constexpr int32_t kTown = 1, kSiegeMap = 9100001;
    const std::span<const WorldMapTableData> known = WorldMapTable::TableList();
    // The rows are copied before the table is replaced, since `known` only views what the table
    // holds now. The added siege map is a copy of the current one with another id and type, so it
    // can be loaded like it.
    std::vector<WorldMapTableData> rows(known.begin(), known.end());
    WorldMapTableData& siege = rows.emplace_back(*World().CurrentWorldmapData());
    siege.ID = kSiegeMap;
    siege.WorldMapType = kWorldMapType_Siege;
    WorldMapTable::SetDataList(rows);
    ASSERT_TRUE(PopupSiegeTeleportMap::Instance);
    SceneObject& holdToggle = *VirtualPadUI::Instance->Obj_ToggleHold;
    // From, to, and whether the pop-up hears that the siege map was left, which hides the pad's hold toggle.
    const std::tuple<int32_t, int32_t, bool> cases[] = {
        {kTown, kTown, false}, {kTown, kSiegeMap, false}, {kSiegeMap, kSiegeMap, false}, {kSiegeMap, kTown, true}};
    // The cases form a chain: each starts on the map where the one before it ended, so their order
    // cannot be changed. The assertion on _mapNum catches a break in the chain. The toggle is
    // switched on for each case, because only its being switched off tells that the pop-up was
    // informed.
    for (const auto& [from, to, tells] : cases) {
        ASSERT_EQ(MyCharacterInfo::Instance->_characterInfo._mapNum, from);
        holdToggle.SetActive(true);
        server.Push(S2C_Restart_Send, to, 30, 10, 25);
        ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded && World()._playerCharacter; })) << to;
        EXPECT_EQ(holdToggle.IsActive(), !tells) << from << " to " << to;
        EXPECT_EQ(World().CurrentWorldmapData()->ID, to);
    }
}

TEST_F(WorldJourney, ATeleportWithinTheMapSetsTheOwnDollDownBesideThePlayer) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    const Cell there = CellOf(Me()) + Cell{2, 3};
    // The doll is expected one cell to the right of the player. If that cell were blocked, the
    // expectation would rest on ground where it cannot be placed.
    ASSERT_TRUE(World()._astar.IsMovealbe(there + Cell{1, 0}));
    server.Push(S2C_Character_Teleport_Send, me._mapNum, MeAt(there));
    ASSERT_TRUE(game.RunUntil([&] { return !World()._isTeleport; }));
    EXPECT_EQ(World()._mgdCharacter.Get(), doll.Get()) << "the doll stays";
    // Two places are checked: the cell the doll counts for, with the height of 10 from the record,
    // and the object's real position. A doll whose cell was updated but whose body stayed behind
    // would pass only the first.
    EXPECT_EQ(doll->CurPos(), Vec3(there.x + 1, 10, there.z));
    EXPECT_EQ(Cell::Of(doll->Object().Position()), (there + Cell{1, 0})) << "on the ground, not where it was";
}

// The walk asks for the ground of the cell it was sent to a second time and is given what the send found, without a
// search; a later send to another cell, or a send after the doll was set down elsewhere, still takes it there.
TEST_F(WorldJourney, ADollSentOnAgainOrAfterBeingSetDownWalksToTheCellItWasLastSentTo) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    const NavMeshAgent& agent = *doll->Object().Get<NavMeshAgent>();
    std::vector<Vec3> open;
    // Looks for two free cells around the doll among five candidates, so the test does not depend
    // on what stands near the entry. The first two found become the goals.
    for (const Vec3& step : {Vec3(2, 0, 0), Vec3(0, 0, 2), Vec3(-2, 0, 0), Vec3(0, 0, -2), Vec3(2, 0, 2)}) {
        if (World()._astar.IsMovealbe(Cell::Of(doll->CurPos() + step))) open.push_back(doll->CurPos() + step);
    }
    ASSERT_GE(open.size(), 2u);
    const Vec3 first = open[0], second = open[1];
    // Both conditions are needed: before a walk begins there is no path either, so only the
    // position tells arrival. Height is left out, because the agent stands on the ground while the
    // cell carries the height of the record.
    const auto arrivedAt = [&](Vec3 cell) {
        const Vec3 at = doll->Object().Position();
        return !agent.HasPath() && glm::distance(Vec2(at.x, at.z), Vec2(cell.x + 0.5f, cell.z + 0.5f)) < 0.1f;
    };

    doll->Move(first);
    game.RunFrames(1);
    doll->Move(second);
    ASSERT_TRUE(game.RunUntil([&] { return arrivedAt(second); })) << "sent on before its walk began";
    doll->Move(first);
    ASSERT_TRUE(game.RunUntil([&] { return arrivedAt(first); }));
    // Puts the doll on another cell while the last cell it was sent to is still `first`. If the
    // doll took the repeated goal as already done, it would stay at `second`.
    doll->SetPosition(second);
    ASSERT_FALSE(agent.HasPath());
    doll->Move(first);
    ASSERT_TRUE(game.RunUntil([&] { return arrivedAt(first); })) << "sent to the same cell after being set down";
    EXPECT_EQ(doll->CurPos(), first);
}

// A tenth of a second into its walk the doll is sent to its cell's ground again. Whatever came first, a second step
// of its owner that sends it on, the ground of another map, or something that carried it off, it ends on the ground
// below the cell it was sent to last, on the map in force.
TEST_F(WorldJourney, ADollEndsOnTheGroundOfItsLastCellWhateverChangedEarlyInItsWalk) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    const NavMeshAgent& agent = *doll->Object().Get<NavMeshAgent>();
    const Vec3 home = Me()._curPos;
    std::optional<Vec3> way;
    // The test needs a straight free line. Counted from the player's cell in steps of `way`, the
    // doll starts at -3, is led to 3, sent back to 1, on to 4 and finally carried to 7, so the
    // range from -3 to 9 covers the whole journey.
    for (const Vec3& step : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
        bool isOpen = true;
        for (int cells = -3; cells <= 9; ++cells)
            isOpen = isOpen && World()._astar.IsMovealbe(Cell::Of(home + step * static_cast<float>(cells)));
        if (!way && isOpen) way = step;
    }
    ASSERT_TRUE(way);
    const auto groundOf = [](Vec3 cell) { return NavMesh::SamplePosition({cell.x + 0.5f, 0, cell.z + 0.5f}, 100); };
    // Waits for the path to end and then runs three more frames, so that a late correction of the
    // position has taken place before it is compared. The tolerance is small, as the doll has to
    // lie on the sampled ground and not merely near it.
    const auto endsOnTheGroundOf = [&](Vec3 cell, const std::string& what) {
        ASSERT_TRUE(game.RunUntil([&] { return !agent.HasPath(); }, 10)) << what;
        game.RunFrames(3);
        EXPECT_EQ(doll->CurPos(), cell) << what;
        ASSERT_TRUE(groundOf(cell)) << what;
        EXPECT_LT(glm::distance(doll->Object().Position(), *groundOf(cell)), 1e-4f) << what;
    };

    // Three cells behind its owner, the doll follows the owner's first step to the cell it left, and the second,
    // of three cells, to the next.
    doll->SetPosition(home - *way * 3.0f);
    const Vec3 first = home + *way * 3.0f, second = first + *way * 3.0f;
    Me().Move(first);
    // At three cells the doll is more than two away, so the owner's step sends it to the cell the
    // owner left, here `home`. One frame later the second step sends it on to `first`, while it is
    // still early in its walk.
    ASSERT_EQ(doll->CurPos(), home);
    game.RunFrames(1);
    Me().Move(second);
    ASSERT_EQ(doll->CurPos(), first);
    endsOnTheGroundOf(first, "sent on by its owner");

    const Vec3 there = doll->CurPos() - *way * 2.0f;
    doll->Move(there);
    game.RunFrames(1);
    const Vec3 at = doll->Object().Position();
    const float raised = at.y + 0.75f;
    SceneObject& raisedMap = SceneObject::Create("raised ground");
    // Lays a second walkable ground of 40 by 40 units around the doll, three quarters of a unit
    // higher, as if another map had come into force in the middle of the walk. The assertion below
    // checks that sampling really finds the raised one.
    raisedMap.Add<NavMesh>().SetData(LevelGround(Vec2(at.x, at.z) - 20.0f, Vec2(at.x, at.z) + 20.0f, raised));
    ASSERT_NEAR(groundOf(there)->y, raised, 0.05f);
    endsOnTheGroundOf(there, "on another map's ground");
    raisedMap.Destroy();
    // The raised ground has to be gone before the last part samples heights again.
    game.RunFrames(1);

    const Vec3 back = doll->CurPos() + *way * 3.0f;
    doll->Move(back);
    game.RunFrames(1);
    // Moves the scene object itself and goes round the doll's own SetPosition. The doll therefore
    // still counts `back` as its goal and has to find its way there from three cells beyond it.
    doll->Object().SetPosition(*groundOf(back + *way * 3.0f));
    endsOnTheGroundOf(back, "carried off");
}

// The owner's step sends the doll to the cell it left exactly when the doll's cell, however it was last set down or
// sent, lies more than two cells from it.
TEST_F(WorldJourney, AnOwnersStepWeighsTheCellItsDollWasLastSetDownOnOrSentTo) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    Vec3 owner = Me()._curPos;
    const Vec3 nearBy(0, 0, 1), farOff(5, 0, 0);
    using Place = void (MagicDollCharacter::*)(Vec3);
    // Member pointers let the table below choose for each placement between setting down and
    // sending, and let the loop tell from the pointer which one came last.
    const Place setDown = &MagicDollCharacter::SetPosition, send = &MagicDollCharacter::Move;
    // Each row places the doll twice, the second time where it counts.
    const struct {
        Place first;
        Vec3 firstOffset;
        Place last;
        Vec3 lastOffset;
        bool follows;
    } cases[] = {
        {send, nearBy, setDown, farOff, true},
        {send, -farOff, setDown, nearBy, false},
        {setDown, nearBy, send, farOff, true},
        {setDown, farOff, send, nearBy, false},
    };
    for (const auto& row : cases) {
        ((*doll).*row.first)(owner + row.firstOffset);
        ((*doll).*row.last)(owner + row.lastOffset);
        // The exchange advances `owner` by one cell and returns the cell being left. Where the row
        // says the doll follows, it goes to that old cell and not to the new one; otherwise it
        // keeps the cell it was placed on. With offsets of 1 and 5 the rows lie clearly on both
        // sides of two cells.
        const Vec3 placed = doll->CurPos(), left = std::exchange(owner, owner + Vec3(1, 0, 0));
        Me().Move(owner);
        game.RunFrames(1);
        EXPECT_EQ(doll->CurPos(), row.follows ? left : placed)
            << (row.last == send ? "sent " : "set down ") << (row.follows ? "far off" : "near");
    }
}

// The doll's body and grade effect follow the pet setting at the moment it changes, by whatever changes it, without a
// frame in between; a doll made while pets are hidden starts hidden.
TEST_F(WorldJourney, ADollsBodyAndGradeEffectFollowThePetSettingAsItChanges) {
    constexpr int32_t kEmberDragonling = 3, kSunDragonling = 6;
    GameSettingUI& settings = *GameSettingUI::Instance;
    // Reads both parts together: whether the body's renderer is on and whether the grade effect is
    // active. A missing renderer counts as not shown, so a doll without a body cannot pass as
    // visible.
    const auto shown = [&](const MagicDollCharacter& doll) {
        const SkinnedMeshRenderer* body = doll.Object().GetInChildren<SkinnedMeshRenderer>();
        return std::pair(body && body->IsEnabled(), doll.GradeEffect() && doll.GradeEffect()->IsActive());
    };
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, kEmberDragonling, true);
    Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll && doll->GradeEffect());
    EXPECT_EQ(shown(*doll), std::pair(true, true));
    MainUI::Instance->WorldBossOptimization(true);
    EXPECT_EQ(shown(*doll), std::pair(false, false)) << "in the raid";
    MainUI::Instance->WorldBossOptimization(false);
    EXPECT_EQ(shown(*doll), std::pair(true, true)) << "after it";
    settings.SetShowsPets(false);
    // Said twice on purpose: hiding what is hidden already must not bring it back, and one call to
    // show the pets at the end must be enough.
    settings.SetShowsPets(false);
    EXPECT_EQ(shown(*doll), std::pair(false, false));

    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, kSunDragonling, true);
    // The new summons replaces the doll, so the old reference must be exchanged before reading on.
    // The new doll was never told of the setting by a change and has to read it when it is made.
    ASSERT_NE(World()._mgdCharacter.Get(), doll.Get());
    doll = World()._mgdCharacter;
    ASSERT_TRUE(doll && doll->GradeEffect());
    EXPECT_EQ(shown(*doll), std::pair(false, false)) << "made while pets are hidden";
    game.RunFrames(2);
    EXPECT_EQ(shown(*doll), std::pair(false, false));
    settings.SetShowsPets(true);
    EXPECT_EQ(shown(*doll), std::pair(true, true));
}

// The entrance shows only for a summons, and only while pet effects are on: not for a doll made again after a map
// change or coming into view with its owner.
TEST_F(WorldJourney, ADollsEntranceNeedsBothASummonsAndPetEffects) {
    constexpr int32_t kEmberDragonling = 3;
    GameSettingUI& settings = *GameSettingUI::Instance;
    const auto hasEntrance = [](const MagicDollCharacter& doll) { return doll.Object().Find("fx_summon") != nullptr; };
    struct Case {
        bool summoned;
        int petEffects;
        bool entrance;
    };
    // In petEffects 0 means on and 1 means off. The four rows are the full combination of the two
    // conditions, and only the first one, a summons with effects on, shows the entrance.
    for (const Case& row : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}, Case{false, 1, false}}) {
        settings._effect_Pet = row.petEffects;
        MagicDollCharacter* doll = nullptr;
        if (row.summoned) {
            server.Push(S2C_MagicDoll_Info_Send, me._chrUID, kEmberDragonling, true);
            doll = World()._mgdCharacter.Get();
        } else {
            // Makes the doll directly with a false summons flag, as happens without a summons
            // message, so the two ways of coming into being can be compared for the same table
            // row.
            doll = Me().CreateMagicDoll(kEmberDragonling, false);
        }
        ASSERT_TRUE(doll);
        EXPECT_EQ(hasEntrance(*doll), row.entrance)
            << (row.summoned ? "summoned" : "made again") << ", pet effects " << (row.petEffects == 0 ? "on" : "off");
    }
}

// A doll's glitter is a single object on its ground, whose own particles the pet setting clears and starts again; a
// blessed doll's stars, a second such object on its body, go on while its grade effect is hidden.
TEST_F(WorldJourney, ADollsGlitterIsOneObjectWhoseSparksThePetSettingClearsAndStartsAgain) {
    constexpr int32_t kBlessedFrostDragonling = 104;
    GameSettingUI& settings = *GameSettingUI::Instance;
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, kBlessedFrostDragonling, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll && doll->GradeEffect());
    SceneObject& grade = *doll->GradeEffect();
    ParticleSystem* const glitter = grade.Get<ParticleSystem>();
    ASSERT_TRUE(glitter) << "the particles sit on the effect's own object";
    EXPECT_TRUE(grade.Children().empty());
    ASSERT_TRUE(grade.Parent());
    EXPECT_EQ(grade.Parent()->Name(), "fx_ground");
    game.RunFrames(30);
    const std::vector<ParticleSystem*> systems = doll->Object().GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u) << "the grade's glitter and the blessing's stars";
    // The order in which the systems are found is not relied on; whichever is not the glitter must
    // be the stars.
    ParticleSystem* const stars = systems[0] == glitter ? systems[1] : systems[0];
    ASSERT_TRUE(stars->Object().Parent());
    EXPECT_EQ(stars->Object().Parent()->Name(), "fx_spawn_body");
    EXPECT_TRUE(stars->Object().Children().empty());
    EXPECT_GT(glitter->ParticleCount(), 0u);
    EXPECT_GT(stars->ParticleCount(), 0u);

    settings.SetShowsPets(false);
    // Checked without a frame in between: hiding clears the particles at once. The 30 frames after
    // it then show that none are made anew, while the stars, which hang on the body and not on the
    // grade effect, go on.
    EXPECT_FALSE(grade.IsActive());
    EXPECT_EQ(glitter->ParticleCount(), 0u);
    game.RunFrames(30);
    EXPECT_EQ(glitter->ParticleCount(), 0u) << "hidden, it emits none";
    EXPECT_GT(stars->ParticleCount(), 0u);
    settings.SetShowsPets(true);
    EXPECT_TRUE(glitter->IsPlaying());
    game.RunFrames(30);
    EXPECT_GT(glitter->ParticleCount(), 0u) << "shown again, it glitters again";
}

// A send ends the walk under way, so the last walk alone says when the doll stands: sent on to the cell it is
// passing, where it is at once, it runs until that walk ends and only then idles.
TEST_F(WorldJourney, ADollSentOnWhileWalkingIsSetIdleByItsLastWalkAlone) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    const NavMeshAgent& agent = *doll->Object().Get<NavMeshAgent>();
    const Animation& animation = *doll->Object().GetInChildren<Animation>();
    const Vec3 start = doll->CurPos();
    std::optional<Vec3> far;
    for (const Vec3& step : {Vec3(4, 0, 0), Vec3(0, 0, 4), Vec3(-4, 0, 0), Vec3(0, 0, -4)}) {
        if (!far && World()._astar.IsMovealbe(Cell::Of(start + step))) far = start + step;
    }
    ASSERT_TRUE(far);

    doll->Move(*far);
    game.RunSeconds(0.4);
    ASSERT_TRUE(agent.HasPath());
    ASSERT_TRUE(animation.IsPlaying("run"));
    // The cell the doll is passing now, at the height its cells carry. It must not be the goal
    // already, or the second send would not change anything.
    const Vec3 passing = Cell::Of(doll->Object().Position()).AtHeight(start.y);
    ASSERT_NE(passing, *far);
    // So fast that the rest of the way takes less than the 0.05 s run below. That opens the gap
    // the test needs: the path is over, but the walk that has to end it has not yet said so, and
    // the run must still be playing.
    doll->SetMoveSpeed(1000);
    doll->Move(passing);
    game.RunSeconds(0.05);
    EXPECT_FALSE(agent.HasPath()) << "there at once";
    EXPECT_TRUE(animation.IsPlaying("run")) << "the walk before it ended with the send";
    game.RunSeconds(0.3);
    EXPECT_TRUE(animation.IsPlaying("idle"));
    EXPECT_EQ(Cell::Of(doll->Object().Position()), Cell::Of(passing));
}

// While it walks, the doll takes up its run again at the next fixed step whenever something else was played.
TEST_F(WorldJourney, AWalkingDollRunsAgainAfterAnotherClipWasPlayed) {
    server.Push(S2C_MagicDoll_Info_Send, me._chrUID, 1, true);
    const Ref<MagicDollCharacter> doll = World()._mgdCharacter;
    ASSERT_TRUE(doll);
    const NavMeshAgent& agent = *doll->Object().Get<NavMeshAgent>();
    Animation& animation = *doll->Object().GetInChildren<Animation>();
    const Vec3 start = doll->CurPos();
    std::optional<Vec3> far;
    for (const Vec3& step : {Vec3(6, 0, 0), Vec3(0, 0, 6), Vec3(-6, 0, 0), Vec3(0, 0, -6)}) {
        if (!far && World()._astar.IsMovealbe(Cell::Of(start + step))) far = start + step;
    }
    ASSERT_TRUE(far);

    doll->Move(*far);
    game.RunSeconds(0.4);
    for (int time = 0; time < 2; ++time) {
        // The goal is six cells away so that the doll is still walking in both rounds. If it had
        // arrived, idle would be the right clip and the check would be meaningless.
        ASSERT_TRUE(agent.HasPath());
        animation.Play("idle");
        game.RunFrames(1);
        // One frame need not contain a fixed step, so the clip may still be idle after it. The
        // further 0.05 s make sure that a step has come before the run is demanded.
        if (animation.IsPlaying("idle")) game.RunSeconds(0.05);
        EXPECT_TRUE(animation.IsPlaying("run")) << "played over " << time + 1 << " time(s)";
    }
    ASSERT_TRUE(game.RunUntil([&] { return !agent.HasPath(); }));
    game.RunFrames(2);
    EXPECT_TRUE(animation.IsPlaying("idle")) << "it stands at the end";
}

TEST_F(WorldJourney, HuntingTurnsFirstOnWhoeverFightsThePlayerWithinTheHuntingDistance) {
    const Cell here = CellOf(Me());
    Character* near = ShowMonster(701, here + Cell{2, 0});
    Character* fighter = ShowMonster(702, here + Cell{0, 12});
    ShowMonster(703, here + Cell{16, 0});
    ASSERT_TRUE(near && fighter && World().FindCharacterFromUID(703));
    for (const int64_t attacker : {702, 703}) {
        server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = attacker, .attackSpeed = 600, .targetUID = me._chrUID});
    }
    ASSERT_EQ(World()._firstAttackMonsterList.size(), 2u);
    ASSERT_EQ(HunttingSettingUI::Instance->TargetDistance(), 15);

    // Distances from the player are 2, 12 and 16 with a hunting distance of 15, and the monsters
    // at 12 and 16 have attacked. While hunting, the attacker within reach wins over the nearer
    // one, and the one at 16 is left out although it fights too.
    AutoManager::Instance->SetAuto(true);
    EXPECT_EQ(World().FindTargetCharacter(nullptr), fighter) << "over the nearer one that leaves the player alone";
    // The argument is the current target, which hunting passes over so that it finds another one.
    // Without hunting the argument does not exclude anything, as the last check shows.
    EXPECT_EQ(World().FindTargetCharacter(fighter), near) << "neither the current target nor one 16 cells away";
    AutoManager::Instance->SetAuto(false);
    EXPECT_EQ(World().FindTargetCharacter(near), near) << "without hunting the nearest, even the current target";
}

TEST_F(WorldJourney, ThePickUpChoiceTakesTheNearestDropWithinReachAndLeavesOthersDropsToThemAWhile) {
    const Cell here = CellOf(Me());
    // An owner of -1 stands for the player's own uid, so drops are free to take unless a case
    // names someone else.
    const auto drop = [&](int64_t uid, Cell offset, int32_t item = 1001, int64_t owner = -1) {
        const Cell cell = here + offset;
        return DropItemInfo{._uid = uid,
                            ._itemTableID = item,
                            ._itemCount = 1,
                            ._x = cell.x,
                            ._z = cell.z,
                            ._chrUID = owner == -1 ? me._chrUID : owner};
    };
    struct Case {
        const char* what;
        std::vector<DropItemInfo> drops;
        int32_t equipGrade;
        int64_t chosen;
    };
    const Case cases[] = {
        {"a tie keeps the earlier", {drop(1, {3, 0}), drop(2, {0, 3}), drop(3, {-3, 3})}, 1, 1},
        {"one beside the player ends the search", {drop(1, {4, 0}), drop(2, {1, 1}), drop(3, {0, 0})}, 1, 2},
        {"fourteen cells are in reach", {drop(1, {14, 0})}, 1, 1},
        {"fifteen are not", {drop(1, {15, 0})}, 1, -1},
        {"the grade is the least one taken", {drop(1, {1, 0}, 7001), drop(2, {2, 0}, 7002)}, 3, 2},
    };
    // The reach runs to 14 cells. In the second case the drop at {1, 1} is found before the one
    // under the player's feet, and being one cell away it ends the search, so the list's order
    // decides. A result of -1 stands for no choice.
    for (const Case& test : cases) {
        World().RemoveAllDropItem();
        server.Push(S2C_WorldMap_DropItemList_Send, test.drops);
        ASSERT_EQ(World()._dropItemList.size(), test.drops.size()) << test.what;
        const DropItem* chosen = World().GetFindDropItem(test.equipGrade, test.equipGrade, false);
        EXPECT_EQ(chosen ? chosen->_info._uid : -1, test.chosen) << test.what;
    }

    World().RemoveAllDropItem();
    server.Push(S2C_WorldMap_DropItemList_Send, {drop(1, {2, 0}, 1001, 4242)});
    // The third argument tells an automatic choice from the player's button. Drop 1 belongs to a
    // stranger: the automatic one waits until six seconds have passed, checked here at 6.5, while
    // the button does not care about the owner.
    EXPECT_FALSE(World().GetFindDropItem(1, 1, true)) << "hunting leaves it to its owner first";
    EXPECT_TRUE(World().GetFindDropItem(1, 1, false)) << "the button takes it at once";
    game.RunSeconds(6.5);
    EXPECT_TRUE(World().GetFindDropItem(1, 1, true)) << "after six seconds anyone may";
}

TEST_F(WorldJourney, AFightOutOfViewAsksForItsActorsAndAFightWithAPlayerOverridesThePotionRulesForAWhile) {
    server.ClearPending();
    // Neither 31 nor 32 has been shown to the client. It cannot draw the fight, so it asks the
    // server for the record of both, the attacker first.
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = 31, .attackSpeed = 600, .targetUID = 32});
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Monster_MoveInfo)), std::tuple(31));
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Monster_MoveInfo)), std::tuple(32));

    HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    ASSERT_TRUE(hunting.HPRecovery_PVP());
    const float stored = hunting.GetHPTempRate();
    // The fight with a player raises the rate to 1. If the stored rate were 1 already, the change
    // and the return below could not be seen.
    ASSERT_LT(stored, 1);
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{1, 0});
    ASSERT_TRUE(slime);
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 700});
    EXPECT_FLOAT_EQ(hunting.HpRecoveryRate(), stored) << "a monster changes nothing";

    CharacterMoveInfo rival = MeAt(CellOf(Me()) + Cell{-1, 0});
    rival.characterUID = 2002;
    rival._nickName = "Brenna";
    server.Push(S2C_Character_Move_Send, rival);
    server.Push(S2C_Attack_Send, AttackInfo{.attackerUID = me._chrUID, .attackSpeed = 600, .targetUID = 2002});
    EXPECT_FLOAT_EQ(hunting.HpRecoveryRate(), 1);
    EXPECT_FLOAT_EQ(hunting.GetHPTempRate(), stored) << "in memory only";
    // Checks at 4 s and at 6 s after the blow enclose the five seconds. The stored value was left
    // alone throughout, so there is something to return to.
    game.RunSeconds(4);
    EXPECT_FLOAT_EQ(hunting.HpRecoveryRate(), 1);
    game.RunSeconds(2);
    EXPECT_FLOAT_EQ(hunting.HpRecoveryRate(), stored) << "given back five seconds after the fight";
}

TEST_F(WorldJourney, WithThePlayerLimitOnOnlyTheNearestPlayersAreDrawn) {
    const int limit = GlobalTable::Note("ViewChrMaxCount");
    ASSERT_GT(limit, 0);
    const Cell here = CellOf(Me());
    std::vector<CharacterMoveInfo> crowd;
    // Two more guests than may be drawn. The first ones fill rows of seven in front of the player:
    // guest 8 stands at {8 % 7 - 3, 8 / 7 + 1} = {-2, 2}. The last two stand nine rows away and
    // are the ones that must vanish.
    for (int i = 0; i < limit + 2; ++i) {
        // All but the last two stand within three cells.
        CharacterMoveInfo other = MeAt(i < limit ? here + Cell{i % 7 - 3, i / 7 + 1} : here + Cell{i - limit, 9});
        other.characterUID = 3000 + i;
        other._nickName = fmt::format("Guest{}", i);
        crowd.push_back(other);
    }
    server.Push(S2C_Character_MoveInfoList_Send, crowd);
    const auto isDrawn = [&](int i) {
        const Character* actor = World().FindCharacterFromUID(3000 + i);
        EXPECT_TRUE(actor) << i;
        if (!actor) return false;
        const std::vector<MeshRenderer*> renderers = actor->Object().GetAllInChildren<MeshRenderer>();
        // An actor without renderers would count as drawn, since the test for all of them is true
        // for an empty list. This line turns that case into a failure.
        EXPECT_FALSE(renderers.empty()) << i;
        return std::ranges::all_of(renderers, [](const MeshRenderer* renderer) { return renderer->IsEnabled(); });
    };

    GameSettingUI::Instance->_viewRange = true;
    game.RunSeconds(4.5);
    for (int i = 0; i < limit + 2; ++i) EXPECT_EQ(isDrawn(i), i < limit) << i;
    GameSettingUI::Instance->_viewRange = false;
    game.RunSeconds(4.5);
    for (int i = 0; i < limit + 2; ++i) EXPECT_TRUE(isDrawn(i)) << i;
}

TEST_F(WorldJourney, ATeleportOfferAsksByItsLevelLimitsForGoldAndGoesWithTheNpcTalkedToLast) {
    const std::span<const TeleportInfoTableData> known = TeleportInfoTable::TableList();
    std::vector<TeleportInfoTableData> rows(known.begin(), known.end());
    // Each entry is id, lowest and highest level. By the questions below, a minimum of 0 or 1 and
    // a maximum of 0 or 1 say nothing: 9002 with 30 and 1 only reads as open from 30.
    for (const auto& [id, least, most] : {std::tuple(9001, 1, 0), {9002, 30, 1}, {9003, 0, 40}, {9004, 20, 40}}) {
        TeleportInfoTableData& row = rows.emplace_back();
        row.ID = id;
        row.LevelMin = least;
        row.LevelMax = most;
        // The offer is paid in gold, whatever the row names.
        row.CostItem = 10101;
        row.Price = 250;
    }
    TeleportInfoTable::SetDataList(rows);
    Character* first = ShowMonster(800, CellOf(Me()) + Cell{2, 1}, kWayfinder);
    Character* second = ShowMonster(801, CellOf(Me()) + Cell{-2, 1}, kWayfinder);
    ASSERT_TRUE(first && second);
    // Plays one talk to its end: the click, the request with the npc's uid, and the server's
    // answer with a talk type and a row. It goes through the button event and not through a tap,
    // so the open popup cannot be in the way.
    const auto talk = [&](Character& npc, int32_t talkType, int32_t row) {
        World().NpcButtonClickEvent(&npc);
        EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_NPC_Talk)), std::tuple(npc._uid));
        server.Reply(S2C_NPC_Talk_Send, talkType, row, npc._uid);
    };

    const std::pair<int32_t, std::string> questions[] = {
        {9001, "Travel there now?"},
        {9002, "Travel there now? It is open from level 30."},
        {9003, "Travel there now? It is open up to level 40."},
        {9004, "Travel there now? It is open from level 20 to 40."},
    };
    for (const auto& [row, question] : questions) {
        talk(*first, 3, row);
        ASSERT_TRUE(ui.IsShown("PopupMessageNormal/Lab_TypeC_Contents")) << row;
        EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_TypeC_Contents"), question);
        EXPECT_EQ(ui.Text("PopupMessageNormal/Cost_TypeC_Price"), "250");
        EXPECT_EQ(ui.Text("PopupMessageNormal/Cost_TypeC_Owned"), "10,000") << "the player's gold";
        ui.Tap("PopupMessageNormal/Obj_BtnClose");
    }
    talk(*first, 3, 9999);
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal")) << "no row, no offer";

    talk(*first, 3, 9001);
    // Talks to the second npc while the first one's offer is still open, with an answer that makes
    // no offer. The confirmation then carries 801: it names whoever was talked to last and not who
    // made the offer.
    talk(*second, 0, 0);
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_NPC_Talk_Teleport)), std::tuple(801));
}

TEST_F(WorldJourney, ASkillIsSentAsSoonAsTheActorMayCastAndNotWhenItCannotWithinASecond) {
    constexpr int32_t kStrike = 7, kNoAnswerSkill = 101021;
    TapGround(CellOf(Me()) + Cell{0, 3});
    server.Expect(VOSK_MESSAGE(C2S_CharacterMove));
    ASSERT_TRUE(Me().IsMoveState());
    // Asked for in the middle of a step, the skill waits: the rest of the path is dropped, the
    // step is finished, and only then does the request go out. The use made right after it is
    // ignored, because one is waiting already.
    World().Send_C2S_Skill_Use(kStrike, -1);
    EXPECT_FALSE(World().MovePath()) << "the walk stops";
    EXPECT_TRUE(World().IsSendWaitSkillUse());
    World().Send_C2S_Skill_Use(kStrike + 1, -1);
    ASSERT_TRUE(game.RunUntil([&] { return !World().IsSendWaitSkillUse(); }, 2));
    EXPECT_FALSE(Me().IsMoveState());
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Skill_Use)), std::tuple(kStrike, -1));
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_Skill_Use"), 0) << "the second use was ignored";
    EXPECT_TRUE(World().IsRecvWaitSkillUse());

    game.RunSeconds(2.5);
    ASSERT_FALSE(World().IsRecvWaitSkillUse()) << "an unanswered wait ends by itself";
    World().Send_C2S_Skill_Use(kNoAnswerSkill, -1);
    // This skill is sent at once and leaves no wait for an answer behind, unlike kStrike, whose
    // wait just took up to two seconds to run out.
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Skill_Use)), std::tuple(kNoAnswerSkill, -1));
    EXPECT_FALSE(World().IsRecvWaitSkillUse());

    World().Send_C2S_Skill_Use(kStrike, 999);
    game.RunFrames(3);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_Skill_Use"), 0) << "a target out of view";

    CharacterMoveInfo stunned = MeAt(CellOf(Me()));
    stunned.stunTime = 3;
    server.Push(S2C_Character_Move_Send, stunned);
    ASSERT_TRUE(Me().IsCurrentState(CharacterStateType::eStun));
    World().Send_C2S_Skill_Use(kStrike, -1);
    // The stun lasts three seconds, so the actor cannot cast within the one second the request is
    // kept for. The request must be dropped for good: when the next record ends the stun, nothing
    // may go out late.
    game.RunSeconds(1.2);
    EXPECT_FALSE(World().IsSendWaitSkillUse()) << "given up";
    // The next record of the server ends the stun.
    server.Push(S2C_Character_Move_Send, MeAt(CellOf(Me())));
    game.RunSeconds(1);
    EXPECT_TRUE(World().IsUseSkillState());
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_Skill_Use"), 0);
}

TEST_F(WorldJourney, ThePotionWarningSoundsEveryFiveSecondsOutsideSafeZones) {
    GameSoundNotiUI& notices = *GameSoundNotiUI::Instance;
    notices.IsHpPotionCountNoti = true;
    // None held is at most none.
    notices.HpPotionCount = 0;
    // Samples the sounds every 0.05 s and counts the moments at which the warning starts to play.
    // A sound that spans many samples counts once, because only the change from silent to playing
    // adds to the total.
    const auto warnings = [&](double seconds) {
        int started = 0;
        bool wasPlaying = false;
        for (double time = 0; time < seconds; time += 0.05) {
            game.RunSeconds(0.05);
            const std::vector<AudioSource*> sources = SoundManager::Instance->Object().GetAllInChildren<AudioSource>();
            const bool isPlaying = std::ranges::any_of(sources, [](const AudioSource* source) {
                return source->IsPlaying() && source->Object().Name() == "sfx_warning_potion";
            });
            started += isPlaying && !wasPlaying;
            wasPlaying = isPlaying;
        }
        return started;
    };
    EXPECT_EQ(warnings(6), 0) << "the town is safe";

    server.Push(S2C_Character_Teleport_Send, kField, MeAt({48, 13}));
    ASSERT_TRUE(game.RunUntil([&] { return World().IsWorldLoaded && World().CurrentWorldmapData()->ID == kField; }));
    // In 11 s a warning at the start and further ones about 5 s and 10 s later make three.
    EXPECT_EQ(warnings(11), 3) << "at once, and twice more";
    notices.IsHpPotionCountNoti = false;
    EXPECT_EQ(warnings(6), 0);
}

TEST_F(WorldJourney, AnApproachWhoseEchoesAreLostGoesOnAndAttacks) {
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{4, -1});
    ASSERT_TRUE(slime);
    TapActor(*slime);
    TapActor(*slime);
    // No step is ever answered.
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::count(server.Pending(), "C2S_AttackMonster") > 0; }, 5));
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 3);
    EXPECT_EQ(GridDistance(Me()._curPos, slime->_curPos), 1);
}

/// The player's bag, for the refusals: what it holds and how much that weighs.
class Burden {
public:
    /// Strong enough to carry some 19,000.
    explicit Burden(ScriptedServer& server) : _server(server) {
        // Carrying capacity comes from the character's stats, which is 0 without this; then no
        // weight rate could be reached and Carry would stop at its assertion.
        MyCharacterInfo::Instance->_characterStatsInfo._con = 1;
    }

    static ItemInfo Item(int64_t uid, int32_t tableID, int64_t count = 1) {
        return {._uid = uid, ._tableID = tableID, ._itemCount = count, ._equipSlot = -1, ._slot = uid};
    }
    /// These items, and with a `rate` bones of 5 units each until the weight rate is that; a weapon among them is held.
    void Carry(std::vector<ItemInfo> items, std::optional<int32_t> rate = std::nullopt) {
        // Equips a weapon before the bag is sent. A weapon from an earlier call is not taken off
        // here, so tests that change weapons first reset the slot with
        // UpdateEquipInfo(kEquipSlot_Weapon, -1).
        for (const ItemInfo& item : items) {
            if (item._equipSlot == kEquipSlot_Weapon)
                MyCharacterInfo::Instance->UpdateEquipInfo(kEquipSlot_Weapon, item._uid);
        }
        std::vector<ItemInfo> held = items;
        // The first push has to come before the sums below, because GetTotalWeight reads the bag
        // as the client knows it. Each push sends the whole content, so the second one repeats the
        // items and adds the bones.
        _server.Push(PacketHelper::S2C_ItemInven_Send, held);
        if (!rate) return;
        const int32_t capacity = MyCharacterInfo::Instance->GetMaxWeight();
        ASSERT_GT(capacity, 0);
        // Rounds up to the first weight that gives the rate. With a capacity of 19,003 and a rate
        // of 85, (1,615,255 + 99) / 100 = 16,153, less what the items weigh already. Dividing by 5
        // rounds up again and adds 4 at most, far less than one per cent, so the rate still comes
        // out exact. The 64-bit product rules out an overflow.
        const int64_t bones = (int64_t{*rate} * capacity + 99) / 100 - ItemInven::Instance->GetTotalWeight();
        if (bones > 0) {
            held.push_back(Item(99, 7106, (bones + 4) / 5));
            _server.Push(PacketHelper::S2C_ItemInven_Send, held);
        }
        ASSERT_EQ(MyCharacterInfo::Instance->GetTotalWeightRate(), *rate) << "a capacity of " << capacity;
    }

private:
    ScriptedServer& _server;
};

DropItem* DropOf(int64_t uid) {
    for (DropItem* drop : WorldManager::Instance->_dropItemList) {
        if (drop && drop->_info._uid == uid) return drop;
    }
    return nullptr;
}

/// The toast lines shown now; they are gone when it returns.
/// The HUD's notice of a heavy bag is left out.
std::string TakeToastsBesideWeight(GameHarness& game) {
    // Removing the notice with one character more also takes its line break. If it was the last
    // line, erase simply stops at the end of the text and the break before it is left over, which
    // the next line removes: "A", break, notice ends as "A". The 2.5 s run afterwards lets the
    // toasts go, so callers must expect game time to pass.
    std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
    const std::string heavy = GetText("Msg_InvenWeightRate50");
    if (const size_t at = text.find(heavy); at != std::string::npos) text.erase(at, heavy.size() + 1);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    game.RunSeconds(2.5);
    return text;
}

TEST_F(WorldJourney, APickUpIsRefusedByAFullBagUnlessTheDropStacksOnWhatIsHeldAndByAWeightAbove100) {
    Burden bag(server);
    const Cell here = CellOf(Me());
    const std::string full = GetText("CantPickupItem_InventoryFull", 85), heavy = GetText("Weight_CantDropGet");
    struct Case {
        const char* what;
        int32_t bagSize;
        std::optional<int32_t> rate;
        int32_t dropped;
        std::string refusal;
    };
    const Case cases[] = {
        {"room in the bag", 50, std::nullopt, 7101, ""},
        {"a full bag takes more of a stack it holds", 2, std::nullopt, 10101, ""},
        {"but no stack it lacks", 2, std::nullopt, 7102, full},
        {"nor a second piece of what does not stack", 2, std::nullopt, 20101, full},
        {"a weight of 100 is still carried", 50, 100, 7101, ""},
        {"101 is not", 50, 101, 7101, heavy},
    };
    int64_t uid = 900;
    for (const Case& test : cases) {
        // The bag holds two entries, so a size of 2 means full and 50 means room. Item 10101 is
        // held as a stack, and a drop of it needs no new place; 20101 is held as well but does not
        // stack, so a second one does.
        bag.Carry({Burden::Item(1, 10101, 5), Burden::Item(2, 20101)}, test.rate);
        MyCharacterInfo::Instance->_characterInfo._itemInvenSize = test.bagSize;
        server.ClearPending();
        heard.clear();
        server.Push(
            S2C_WorldMap_DropItemList_Send,
            {DropItemInfo{._uid = ++uid, ._itemTableID = test.dropped, ._itemCount = 1, ._x = here.x, ._z = here.z}});
        World().SetTargetDropItem(DropOf(uid));
        game.RunFrames(3);
        const int asked = static_cast<int>(std::ranges::count(server.Pending(), "C2S_WorldMap_DropItem_Get"));
        EXPECT_EQ(asked, test.refusal.empty() ? 1 : 0) << test.what << ": once a second at most";
        EXPECT_EQ(World().TargetDropItem() != nullptr, true) << test.what << ": a player who is not hunting keeps it";
        World().RemoveDropItem(uid);
        // The time spent here also carries the next case past the one second between pick-up
        // requests, so its count is not held down by this one.
        EXPECT_EQ(TakeToastsBesideWeight(game), test.refusal) << test.what;
    }

    // While hunting a refusal gives the drop up, so that the hunt goes on.
    AutoManager::Instance->SetAuto(true);
    server.Push(S2C_WorldMap_DropItemList_Send,
                {DropItemInfo{._uid = ++uid, ._itemTableID = 7101, ._itemCount = 1, ._x = here.x, ._z = here.z}});
    World().SetTargetDropItem(DropOf(uid));
    game.RunFrames();
    EXPECT_FALSE(World().TargetDropItem());
    EXPECT_EQ(TakeToastsBesideWeight(game), heavy);
    AutoManager::Instance->SetAuto(false);
}

TEST_F(WorldJourney, AnAttackIsRefusedAtTheWeightLimitAndWithABowButNoArrows) {
    Burden bag(server);
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{1, 0});
    ASSERT_TRUE(slime);
    const int32_t limit = *surroundings::Parameter("WeightPenalty_Action");
    ItemInfo bow = Burden::Item(2, 20201);
    bow._equipSlot = kEquipSlot_Weapon;
    struct Case {
        const char* what;
        std::vector<ItemInfo> held;
        std::optional<int32_t> rate;
        std::string refusal;
    };
    const Case cases[] = {
        {"just below the limit", {}, limit - 1, ""},
        {"at the limit", {}, limit, GetText("Msg_InvenWeightRateLimit")},
        {"a bow without arrows", {bow}, std::nullopt, GetText("NotEnoughArrow")},
        {"a bow with arrows", {bow, Burden::Item(3, 25001, 20)}, std::nullopt, ""},
    };
    for (const Case& test : cases) {
        // The slot is emptied first, since Carry only puts a weapon on. The bow cases come last,
        // but without this any case added after them would still hold the bow.
        MyCharacterInfo::Instance->UpdateEquipInfo(kEquipSlot_Weapon, -1);
        bag.Carry(test.held, test.rate);
        server.ClearPending();
        World().SetTargetChracter(slime);
        World().SetAutoAttack(true);
        game.RunFrames(3);
        EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_AttackMonster") > 0, test.refusal.empty()) << test.what;
        EXPECT_EQ(World()._currentAttackUID, -1) << test.what;
        // Drops the target before the toasts are read, because reading them runs 2.5 s in which
        // the attack would be tried and refused again.
        World().RemoveTarget();
        EXPECT_EQ(TakeToastsBesideWeight(game), test.refusal) << test.what;
    }
}

TEST_F(WorldJourney, TheReachIsTheWeaponsDistanceAndTheTargetsSizeLessOneAndARangedWeaponNeedsAFreeLine) {
    Burden bag(server);
    constexpr int32_t kGolem = 1007;  // two cells wide
    ItemInfo bow = Burden::Item(2, 20201), wand = Burden::Item(2, 20301), sword = Burden::Item(2, 20101);
    bow._equipSlot = wand._equipSlot = sword._equipSlot = kEquipSlot_Weapon;
    const ItemInfo arrows = Burden::Item(3, 25001, 20);

    // A cell of the town beside a wall, and a cell two steps from it that the wall hides: a golem there is within
    // reach of bare hands.
    const Cell entry = CellOf(Me());
    // The search covers 61 by 61 cells around the entry for a walkable cell from which an arrow
    // cannot reach a cell two away. The offsets are two along one axis and one along the other, so
    // the golem there is at distance 2.
    std::optional<std::pair<Cell, Cell>> corner;
    const Cell offsets[] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
    for (int x = -30; x <= 30 && !corner; ++x) {
        for (int z = -30; z <= 30 && !corner; ++z) {
            const Cell from = entry + Cell{x, z};
            if (!World()._astar.IsMovealbe(from)) continue;
            for (const Cell offset : offsets) {
                if (!corner && !World().IsArrowPathFree(from.AtHeight(0), (from + offset).AtHeight(0))) {
                    corner = {from, offset};
                }
            }
        }
    }
    ASSERT_TRUE(corner) << "a wall in the town";
    // The own actor is brought there by a server record and not by walking, so the way to the
    // corner does not matter. The cell is asserted before the table is built on it.
    server.Push(S2C_Character_Move_Send, MeAt(corner->first));
    game.RunFrames(3);
    ASSERT_EQ(CellOf(Me()), corner->first);
    const Cell here = corner->first, hidden = corner->second;

    struct Case {
        const char* what;
        std::vector<ItemInfo> held;
        int32_t table;
        Cell at;
        bool inReach;
    };
    // The reach is the weapon's distance plus the target's size less one. Bare hands with 1 reach
    // a slime at 1 and a golem of size 2 at 1 + 2 - 1 = 2, but not at 3; the bow with 7 reaches a
    // slime at 7 and not at 8. Diagonal cells count as one, so {1, 1} is in reach.
    const Case cases[] = {
        {"bare hands reach one cell", {}, kSlime, {1, 1}, true},
        {"not two", {}, kSlime, {2, 0}, false},
        {"a golem is hit from two", {}, kGolem, {2, 0}, true},
        {"not from three", {}, kGolem, {0, 3}, false},
        {"a sword reaches as far as hands", {sword}, kSlime, {0, 2}, false},
        {"a bow reaches seven cells", {bow, arrows}, kSlime, {7, 0}, true},
        {"not eight", {bow, arrows}, kSlime, {0, 8}, false},
        {"a staff six", {wand}, kSlime, {-6, 0}, true},
        {"the line is walked only to the target's row or column", {bow, arrows}, kSlime, {6, 0}, true},
        {"a wall between does not stop a blow", {}, kGolem, hidden, true},
        {"but an arrow", {bow, arrows}, kGolem, hidden, false},
        {"and a bolt", {wand}, kGolem, hidden, false},
    };
    // Nobody walks: a target out of reach is only not attacked.
    VirtualPadUI::Instance->Toggle_Hold->SetValue(true);
    int64_t uid = 700;
    for (const Case& test : cases) {
        MyCharacterInfo::Instance->UpdateEquipInfo(kEquipSlot_Weapon, -1);
        bag.Carry(test.held);
        Character* target = ShowMonster(++uid, here + test.at, test.table);
        ASSERT_TRUE(target) << test.what;
        server.ClearPending();
        World().SetTargetChracter(target);
        World().SetAutoAttack(true);
        game.RunFrames();
        EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_AttackMonster") > 0, test.inReach) << test.what;
        World().RemoveTarget();
        server.Push(S2C_Monster_Remove_Send, uid);
        server.ClearPending();
    }
}

TEST_F(WorldJourney, APickUpAnswerSaysWhyItWasRefusedAndNothingOnSuccessDistanceOrDelay) {
    const std::pair<uint8_t, std::string> cases[] = {
        {0, ""},
        {1, ""},
        {3, ""},
        {2, GetText("kWorldMap_DropItem_Get_Result_NoAcquisitionRights")},
        {4, GetText("kWorldMap_DropItem_Get_Result_ItemInvenFull")},
        {5, "길드 마스터만 습득할 수 있습니다."},
        {6, "공성 시간이 초과되었습니다."},
        {7, "공성 공격 엔트리에 존재하지 않습니다."},
        {8, "공격 길드가 아닙니다."},
        {9, "잘못된 접근입니다."},
    };
    // Each answer is pushed without a request before it, so the text depends on the result code
    // alone. Codes 1 and 3 are refusals as well, yet they must stay as silent as the success.
    for (const auto& [result, text] : cases) {
        server.Push(S2C_WorldMap_DropItem_Get_Send, result);
        EXPECT_EQ(TakeToastsBesideWeight(game), text) << int{result};
    }
}

TEST_F(WorldJourney, AutomaticPickUpWeighsOnePieceSparesAFullBagAndFollowsTheKindSwitches) {
    Burden bag(server);
    const Cell here = CellOf(Me());
    Settings::SetInt("SettingUI_WeightLimit", 1);
    // The setting is read by Initialized, so a value written to Settings has no effect on the hunt
    // until this is called again; the later parts of the test do the same.
    HunttingSettingUI::Instance->Initialized();
    ASSERT_FLOAT_EQ(HunttingSettingUI::Instance->WeightLimit(), 84.9f);
    // Worked with a capacity of 1,000, where 84.9 % is 849: the loop below stops at 168 bones.
    // They weigh 840, one more makes 845 and fits, two more make 850 and do not. So `bones` still
    // leaves room for a piece and `bones + 1` no longer does.
    const auto capacity = static_cast<float>(MyCharacterInfo::Instance->GetMaxWeight());
    // The most bones of 5 that leave room within 84.9 % for one more.
    int64_t bones = 0;
    while (static_cast<float>(5 * (bones + 2)) * 100 / capacity <= 84.9f) ++bones;

    // Offers a single drop one cell away and tells whether the automatic choice takes it. The drop
    // belongs to the player, so the wait for other owners plays no part, and the drops of the
    // previous call are removed first.
    const auto chosen = [&](std::vector<ItemInfo> held, int32_t bagSize, int32_t item, int64_t count = 1) {
        bag.Carry(std::move(held));
        MyCharacterInfo::Instance->_characterInfo._itemInvenSize = bagSize;
        World().RemoveAllDropItem();
        server.Push(S2C_WorldMap_DropItemList_Send, {DropItemInfo{._uid = 1,
                                                                  ._itemTableID = item,
                                                                  ._itemCount = count,
                                                                  ._x = here.x + 1,
                                                                  ._z = here.z,
                                                                  ._chrUID = me._chrUID}});
        return World().GetFindDropItem(1, 1, true) != nullptr;
    };
    const ItemInfo potion = Burden::Item(2, 10101);
    EXPECT_TRUE(chosen({Burden::Item(1, 7106, bones)}, 50, 7101, 500)) << "one piece of the drop counts";
    EXPECT_FALSE(chosen({Burden::Item(1, 7106, bones + 1)}, 50, 7101)) << "past 84.9 %";
    EXPECT_TRUE(chosen({potion}, 1, 7101)) << "a full bag still takes what stacks";
    EXPECT_FALSE(chosen({potion}, 1, 20101)) << "but never equipment";
    {
        // Changes a row of the shared item table, which other code reads too. It is set back two
        // lines on, and the check in between is one that lets the test continue on failure, so the
        // row is restored in either case.
        auto& material = const_cast<ItemTableData&>(*ItemTable::GetProperty(7101));
        material.IsStack = false;
        EXPECT_FALSE(chosen({potion}, 1, 7101)) << "nor anything else that does not stack";
        material.IsStack = true;
    }
    EXPECT_TRUE(chosen({potion}, 50, 20101));

    Settings::SetInt("SettingUI_PickupSubItem_Material", 0);
    HunttingSettingUI::Instance->Initialized();
    EXPECT_FALSE(chosen({}, 50, 7101)) << "materials are switched off";
    EXPECT_TRUE(chosen({}, 50, 10101)) << "potions are not";

    // Nothing can be carried before the stats say how much: anything that weighs is left.
    MyCharacterInfo::Instance->_characterStatsInfo._con = 0;
    ASSERT_EQ(MyCharacterInfo::Instance->GetMaxWeight(), 0);
    EXPECT_FALSE(chosen({}, 50, 10101));
    Settings::SetInt("SettingUI_WeightLimit", 2);
    HunttingSettingUI::Instance->Initialized();
    EXPECT_TRUE(chosen({}, 50, 10101)) << "without a limit";
}

TEST_F(WorldJourney, ADropGlowsByItsGradeShowsAsTheSettingsSayAndLeavesAfterAMinute) {
    const Cell cell = CellOf(Me()) + Cell{2, 1};
    const auto info = [&](int64_t uid, int32_t item) {
        return DropItemInfo{._uid = uid, ._itemTableID = item, ._itemCount = 1, ._x = cell.x, ._z = cell.z};
    };
    server.Push(S2C_WorldMap_DropItemList_Send, {info(1, 7101), info(2, 7002)});
    DropItem* plain = DropOf(1);
    DropItem* rare = DropOf(2);
    ASSERT_TRUE(plain && rare);
    // A std::function, because the search calls itself for the children of each child, and a
    // lambda held in an `auto` variable could not name itself.
    const std::function<bool(const SceneObject&, std::string_view)> holds = [&](const SceneObject& object,
                                                                                std::string_view name) {
        return std::ranges::any_of(
            object.Children(), [&](const SceneObject* child) { return child->Name() == name || holds(*child, name); });
    };
    const auto glows = [&](const DropItem& drop, std::string_view effect) { return holds(drop.Object(), effect); };
    EXPECT_FALSE(glows(*plain, "fx_drop_2") || glows(*plain, "fx_drop_3")) << "the first grade has no glow";
    EXPECT_TRUE(glows(*rare, "fx_drop_3"));

    // A model without the effect's bone holds the glow itself, where it lies.
    if (SceneObject* bone = rare->Object().Find("fx_ground")) bone->DestroyNow();
    // With the bone destroyed, the effect has to hang on the drop's own object. Its position is
    // checked as well, since a glow with the right parent could still lie somewhere else.
    const SceneObject* glow = rare->AddEffect("fx_drop_3", true);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Parent(), &rare->Object());
    EXPECT_LT(glm::distance(glow->Position(), rare->Object().Position()), 0.5f);

    GameSettingUI& settings = *GameSettingUI::Instance;
    game.RunFrames();
    ASSERT_TRUE(rare->NameLabel() && rare->GroundEffect());
    EXPECT_TRUE(rare->NameLabel()->IsActive() && rare->GroundEffect()->IsActive());
    // In both settings 1 hides and 0 shows. The frame that follows is needed for the drop to take
    // up the new value.
    settings._dropItem = settings._effect_DropItem = 1;
    game.RunFrames();
    EXPECT_FALSE(rare->NameLabel()->IsActive()) << "names hidden";
    EXPECT_FALSE(rare->GroundEffect()->IsActive()) << "ground effects hidden";
    settings._dropItem = settings._effect_DropItem = 0;

    World().SetTargetDropItem(rare);
    // The drop is the player's target, so the hold keeps the actor from walking to it. What
    // removes both drops after 60 s is then their age alone: they are still there at 59 s and gone
    // at just over 60. `plain` and `rare` must not be used after that.
    VirtualPadUI::Instance->Toggle_Hold->SetValue(true);
    game.RunSeconds(59);
    EXPECT_EQ(World()._dropItemList.size(), 2u);
    game.RunSeconds(1.1);
    EXPECT_TRUE(World()._dropItemList.empty()) << "a minute on the ground, with no word from the server";
    EXPECT_FALSE(World().TargetDropItem());
}

TEST_F(WorldJourney, ATapOnAMonsterThatWalksOnFromUnderTheFingerChoosesIt) {
    Character* slime = ShowMonster(700, CellOf(Me()) + Cell{2, 4});
    ASSERT_TRUE(slime);
    game.RunSeconds(1);
    server.ClearPending();
    // The point is fixed once, while the monster is still under it. The finger then stays there
    // for half a second as the monster walks away, and the release happens where it is no longer
    // drawn.
    const Vec2 finger = OnScreen(slime->GetRealPos() + Vec3(0, 0.3f, 0));
    Input::PushTouchDown(0, finger);
    game.RunFrames();
    const Cell away = CellOf(*slime) + Cell{2, 0};
    server.Push(S2C_Monster_Move_Send, MonsterMoveInfo{700, kSlime, 0, away.x, 0, away.z});
    game.RunSeconds(0.5);
    // Makes sure that the monster is still on its way, with its drawn place and its cell apart.
    // Once it had arrived, the test would not cover a release during the walk.
    ASSERT_GT(glm::distance(OnScreen(slime->GetRealPos()), OnScreen(slime->_curPos)), 0);
    Input::PushTouchUp(0, finger);
    game.RunFrames();
    EXPECT_EQ(World().TargetCharacter(), slime);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0) << "the finger stayed on it: no walk";

    // A finger that moves on walks, as ever.
    World().RemoveTarget();
    Input::PushTouchDown(0, OnScreen(slime->GetRealPos() + Vec3(0, 0.3f, 0)));
    game.RunFrames();
    // The touch starts on the monster again, but the finger is dragged to the ground beside the
    // player. Moving away gives up the choice, so the release must leave no target.
    Input::PushTouchMove(0, OnScreen(Me().GetRealPos() + Vec3(-2, 0, 1)));
    game.RunSeconds(0.3);
    Input::PushTouchUp(0, OnScreen(Me().GetRealPos() + Vec3(-2, 0, 1)));
    game.RunFrames();
    EXPECT_FALSE(World().TargetCharacter());
}

}  // namespace
}  // namespace vosk::test
