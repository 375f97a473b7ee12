/*
 * Tests the name plates that hang over actors by changing an actor, the camera, the settings or
 * the player's guild and party data, then reading which parts of the plate are active, where it
 * sits and how full its bars are. Changes of place, points, guild, party and settings are checked
 * after game.RunFrames, since the walk over the plates picks them up; UpdateLawful is checked with
 * no frame in between. MyCharacterInfo::Instance, Settings() and WorldManager::Instance are
 * written directly, so a value set early in a test holds for its later steps unless it is set
 * again.
 */
#include "engine/render/Camera.h"
#include "foundation/util/ColorString.h"
#include "maps/worldmap/WorldMapTable.h"
#include "tests/world/actor/ActorFixture.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/VisibleWidgets.h"
#include "wire/SocialMessages.h"
#include "world/actor/CharacterStates.h"
#include "world/actor/NicknameUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using NamePlate = ActorFixture;

/// Does its one errand when the part that it sits on is next shown or hidden, which the plates' walk does to a plate's
/// name in the middle of the walk: so the errand changes the plates while they are walked.
class PlateErrand : public Component {
    VOSK_COMPONENT(PlateErrand, Component)

public:
    void OnEnable() override { Run(); }
    void OnDisable() override { Run(); }
    void Run() {
        // The exchange empties the member before the call, so an errand that shows or hides this
        // part again does not run twice. It also moves the function into a temporary that lives
        // until the call returns, which matters when the errand destroys the plate that holds this
        // very component, as Bo's second errand does.
        if (errand) std::exchange(errand, {})();
    }

    // Assigned only after Add has returned, so an OnEnable during Add finds it empty and does
    // nothing. The errands capture the test's locals by reference and must therefore run, or be
    // dropped, before those locals go.
    std::function<void()> errand;
};

void PlateErrand::Declare(ClassInfo&) {}

// Dereferences both the plate and the found part unchecked: the actor must have a plate at the
// time of the call and the name must exist in it. Hidden parts have to be found too, as the tests
// ask for them in order to see that they are off.
SceneObject& Piece(const Character& actor, std::string_view name) { return *actor._nicknameUI->Object().Find(name); }
// Reads the state in the hierarchy, so a part counts as hidden when it is off itself or when a
// parent, such as the whole plate, is off.
bool Shows(const Character& actor, std::string_view name) { return Piece(actor, name).IsActiveInHierarchy(); }

// The one number serves as both the actor's and the guild's UID, so listing 21 as an enemy guild
// makes the actor 21 a foe. A mark and member type 3 are set so that both the guild emblem and the
// master's emblem have something to show.
Character& AddGuildMaster(int64_t guildUID, std::string name, int x, int z) {
    CharacterMoveInfo record = arena::MoveRecord(guildUID, std::move(name), x, z);
    record.guildUID = guildUID;
    record.guildMark = 20'405;
    record._guildMemberType = 3;
    return arena::AddPlayer(record);
}

TEST_F(NamePlate, TheColourFollowsLawfulnessAndBattle) {
    // Below zero, the expected green and blue are 1 - |lawful| / 8000 with a floor of 0.2: -2000
    // gives 0.75, and -8000 stops at 0.2. Above zero, red falls in the same way and green by a
    // third as much: 4000 gives red 0.5 and green 1 - 0.5 / 3 = 0.8333, while 6400 already reaches
    // the floor and so equals 8000. Battle has its own colour at lawfulness 0, but -1 in battle is
    // still a shade of red.
    const std::tuple<int32_t, bool, Color> cases[] = {{0, false, {1, 1, 0.9f}},
                                                      {4000, false, {0.5f, 0.8333f, 0.9f}},
                                                      {8000, false, {0.2f, 0.7333f, 0.9f}},
                                                      {-2000, true, {0.9f, 0.75f, 0.75f}},
                                                      {6400, false, {0.2f, 0.7333f, 0.9f}},
                                                      {-8000, false, {0.9f, 0.2f, 0.2f}},
                                                      {-1, true, {0.9f, 0.999875f, 0.999875f}},
                                                      {0, true, ColorString::BattleNickColor}};
    for (const auto& [lawful, inBattle, expected] : cases) {
        me->_characterMoveInfo->lawful = lawful;
        me->_characterMoveInfo->_isBattleState = inBattle;
        me->UpdateLawful();
        const Color shown = Piece(*me, "Label_Nickname").Get<Label>()->GetColor();
        EXPECT_LT(glm::distance(Vec3(shown.r, shown.g, shown.b), Vec3(expected.r, expected.g, expected.b)), 1e-3)
            << lawful;
    }

    // A monster's name is white once asked for; an NPC's keeps the colour of its plate.
    Character& elder = arena::AddFromRow(kElder, 101, 3, 2);
    slime->CreateNicknameUI();
    Label& npcName = *Piece(elder, "Label_Nickname").Get<Label>();
    Label& monsterName = *Piece(*slime, "Label_Nickname").Get<Label>();
    // Both labels start from a colour that no rule yields, so a name that is left alone can be
    // told from one that is recoloured.
    npcName.SetColor({0.1f, 0.2f, 0.3f, 1});
    monsterName.SetColor({0.1f, 0.2f, 0.3f, 1});
    elder.UpdateLawful();
    slime->UpdateLawful();
    EXPECT_EQ(npcName.GetColor(), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(monsterName.GetColor(), ColorString::White);
}

TEST_F(NamePlate, ItSitsOnTheActorAndHidesOffScreenOrByTheSettings) {
    Character& elder = arena::AddFromRow(kElder, 101, 3, 2);
    MyCharacterInfo::Instance->_characterStatsInfo = {._hp = 30, ._maxHp = 120};
    game.RunFrames();
    const Vec2 head(Camera::Main()->WorldToScreenPoint(elder.Object().Find("ui_top")->Position()));
    EXPECT_LT(glm::distance(Canvas::WorldToScreen(elder._nicknameUI->Object().Position()), head), 1);
    EXPECT_TRUE(Shows(elder, "Obj_NpcMark"));
    EXPECT_FALSE(Shows(elder, "Obj_HpBar"));
    // The player's bar shows the points as a share of their maximum: 30 / 120 = 0.25.
    EXPECT_FLOAT_EQ(Piece(*me, "Sprite_HpBar").Get<Sprite>()->FillAmount(), 0.25f);

    // Two causes are tested in one frame: the elder has not moved and is hidden by the setting,
    // where 1 means off, while the player's plate goes because its actor stands 25 units from the
    // centre.
    Settings()._npc = 1;
    me->SetPosition(arena::kCentre + Vec3(25, 0, 0));
    game.RunFrames();
    EXPECT_FALSE(Shows(elder, "Label_Nickname"));
    EXPECT_FALSE(Shows(*me, "Label_Nickname"));
    me->SetPosition(arena::kCentre);
    game.RunFrames();
    EXPECT_TRUE(Shows(*me, "Label_Nickname"));

    // A Ref turns false once its object is destroyed, so this copy can still be asked about the
    // plate after the actor that owned it has gone.
    const Ref<NicknameUI> plate = elder._nicknameUI;
    elder.ProcessRemove();
    game.RunFrames(2);
    EXPECT_FALSE(plate);
}

/// Whether the plate sits on the actor's top bone, on the screen.
bool IsOnTop(const Character& actor) {
    // Compared on the screen, because the bone is a point in the world and the plate one on the
    // canvas; the depth is dropped. The bone must exist, so this cannot be asked of an actor whose
    // ui_top was destroyed.
    const Vec2 top(Camera::Main()->WorldToScreenPoint(actor.Object().Find("ui_top")->Position()));
    return glm::distance(Canvas::WorldToScreen(actor._nicknameUI->Object().Position()), top) < 1;
}

TEST_F(NamePlate, PlatesThatGoComeOrLoseTheirActorOrBoneDuringTheWalkLeaveTheOthersFollowingTheirActors) {
    std::vector<Ref<Character>> crowd;
    for (const auto& [name, x, z] : {std::tuple{"Al", -3, -1},
                                     {"Ada", -4, 1},
                                     {"Gus", -2, 1},
                                     {"Hil", 2, -1},
                                     {"Bo", 2, 2},
                                     {"Cy", 3, -2},
                                     {"Di", -1, -4},
                                     {"Fay", 1, 3}}) {
        // Taken before the actor is added, so the UIDs run from 30 in list order. Bo is the fifth,
        // 30 + 4 = 34, which is the guild put on the enemy list below.
        const int uid = 30 + static_cast<int>(crowd.size());
        // Bo's emblem shows, as one of a foe's guild.
        crowd.emplace_back(name == std::string_view("Bo") ? &AddGuildMaster(uid, name, x, z)
                                                          : &arena::AddPlayer(arena::MoveRecord(uid, name, x, z)));
    }
    MyCharacterInfo::Instance->_enemyGuildList = {34};
    game.RunFrames();
    Character &al = *crowd[0], &ada = *crowd[1], &bo = *crowd[4], &cy = *crowd[5], &di = *crowd[6], &fay = *crowd[7];
    // With the player's own there are nine plates. These four are destroyed, Ada's is switched off
    // and Cy's goes with its actor, so six of the nine leave during a single walk.
    const std::vector<Ref<NicknameUI>> gone{me->_nicknameUI, al._nicknameUI, crowd[2]->_nicknameUI,
                                            crowd[3]->_nicknameUI};
    const Ref<NicknameUI> cysPlate = cy._nicknameUI;

    // As Bo leaves the view and its name is hidden, the plates before it go or stop, the actor of one after it is
    // destroyed, another's top bone goes, and a newcomer comes: more than half of the plates leave the walk.
    Ref<Character> eve;
    Piece(bo, "Label_Nickname").Add<PlateErrand>().errand = [&] {
        // DestroyNow takes effect inside the walk and not at the end of the frame, which is what
        // puts the loop over the plates to the test. After this errand the reference cy is
        // dangling, so the checks use cysPlate instead.
        for (const Ref<NicknameUI>& plate : gone) plate->Object().DestroyNow();
        ada._nicknameUI->SetActive(false);
        cy.Object().DestroyNow();
        di.Object().Find("ui_top")->DestroyNow();
        eve = arena::AddPlayer(arena::MoveRecord(50, "Eve", 4, 1));
    };
    // Leaving the view makes the walk hide Bo's name, and that runs the errand through OnDisable.
    bo.SetPosition(arena::kCentre + Vec3(40, 0, 0));
    // Fay moves in the same frame so that a plate skipped by the disturbed walk would be left at
    // the old spot and fail IsOnTop.
    fay.SetPosition(fay.Object().Position() + Vec3(1, 0, -1));
    game.RunFrames();
    EXPECT_TRUE(std::ranges::none_of(gone, [](const Ref<NicknameUI>& plate) { return bool(plate); }));
    EXPECT_FALSE(cysPlate);
    EXPECT_FALSE(Shows(bo, "Label_Nickname"));
    EXPECT_FALSE(Shows(di, "Label_Nickname"));
    // The plate after them all followed its actor in the same frame; the newcomer's is placed as it comes.
    EXPECT_TRUE(Shows(fay, "Label_Nickname") && IsOnTop(fay));
    ASSERT_TRUE(eve && eve->_nicknameUI);
    EXPECT_TRUE(Shows(*eve, "Label_Nickname") && IsOnTop(*eve));

    // As Bo comes back and its name is shown, its own plate goes and the stopped one is switched on: that one joins
    // the walk at the next frame, and all that are left follow their actors.
    const Ref<NicknameUI> bosPlate = bo._nicknameUI;
    // The component is still on Bo's label with its first errand used up, so it only needs a new
    // one. This time OnEnable runs it, as the name is shown again.
    Piece(bo, "Label_Nickname").Get<PlateErrand>()->errand = [&] {
        bosPlate->Object().DestroyNow();
        ada._nicknameUI->SetActive(true);
    };
    for (Character* actor : {&ada, &fay, eve.Get()}) actor->SetPosition(actor->Object().Position() + Vec3(-1, 0, 1));
    bo.SetPosition(arena::kCentre + Vec3(1, 0, -2));
    game.RunFrames();
    EXPECT_FALSE(bosPlate);
    // Ada is left out here: her plate is switched on during this walk and need not be placed until
    // the next frame, which is checked after one more step of hers.
    for (const Character* actor : {&fay, eve.Get()}) {
        EXPECT_TRUE(Shows(*actor, "Label_Nickname") && IsOnTop(*actor)) << actor->GetNickname();
    }
    ada.SetPosition(ada.Object().Position() + Vec3(0, 0, 1));
    game.RunFrames();
    EXPECT_TRUE(Shows(ada, "Label_Nickname") && IsOnTop(ada));
}

TEST_F(NamePlate, APlateWhoseActorOrItselfHidesOrLeavesTheViewShowsAsAFreshPlateWould) {
    Character& bo = AddGuildMaster(21, "Bo", -2, 1);
    std::vector<int64_t>& foes = MyCharacterInfo::Instance->_enemyGuildList;
    game.RunFrames();
    const Vec3 home = bo.Object().Position(), away = arena::kCentre + Vec3(40, 0, 0);
    // Notes what the plate with a history shows, replaces it by a new one under the same
    // conditions and expects the same result. The plate is read through bo each time because the
    // replacement changes it, and the next step then starts from the new plate. The position is
    // compared only for a plate that is shown.
    const auto expectAsFresh = [&](const char* step) {
        game.RunFrames();
        const bool shown = Shows(bo, "Label_Nickname"), isMarked = Shows(bo, "Sprite_GuildMark");
        const Vec3 at = bo._nicknameUI->Object().Position();
        bo.RemoveNicknameUI();
        bo.CreateNicknameUI();
        game.RunFrames();
        EXPECT_EQ(shown, Shows(bo, "Label_Nickname")) << step;
        EXPECT_EQ(isMarked, Shows(bo, "Sprite_GuildMark")) << step;
        if (shown) {
            EXPECT_LT(glm::distance(at, bo._nicknameUI->Object().Position()), 1e-4f) << step;
        }
    };
    // A plate made as the first change leaves its actor, which the walk then shows or hides as the second leaves it,
    // and which is switched off there and on again after the third.
    const auto switchedOffAndOn = [&](const std::function<void()>& made, const std::function<void()>& switchedOff,
                                      const std::function<void()>& switchedOn) {
        made();
        bo.RemoveNicknameUI();
        bo.CreateNicknameUI();
        game.RunFrames();
        switchedOff();
        game.RunFrames();
        bo._nicknameUI->SetActive(false);
        switchedOn();
        game.RunFrames();
        bo._nicknameUI->SetActive(true);
    };
    // The spot is captured by value because the returned function runs after this call has ended;
    // bo is the test's own and outlives it.
    const auto to = [&](Vec3 spot) { return [&bo, spot] { bo.SetPosition(spot); }; };
    const auto foe = [&](bool isFoe) {
        return [&foes, isFoe] { foes = isFoe ? std::vector<int64_t>{21} : std::vector<int64_t>{}; };
    };
    // The steps run in order and build on each other: each starts with the place and guild list
    // that the one before left. The guild steps need Bo in view, which the step before them sees
    // to by ending one unit from home.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the actor hidden", [&] { bo.Object().SetActive(false); }},
        {"shown again elsewhere",
         [&] {
             bo.Object().SetActive(true);
             bo.SetPosition(home + Vec3(1, 0, 0));
         }},
        {"out of view", [&] { bo.SetPosition(away); }},
        {"back in view", [&] { bo.SetPosition(home); }},
        {"the plate off once the walk has shown it, and on once its actor has left the view",
         [&] { switchedOffAndOn(to(away), to(home), to(away)); }},
        {"the plate off once the walk has hidden it, and on once its actor is back",
         [&] { switchedOffAndOn(to(home), to(away), to(home + Vec3(0, 0, 1))); }},
        {"the plate off once the walk has shown the emblem of a foe, and on once the guild is none",
         [&] { switchedOffAndOn(foe(false), foe(true), foe(false)); }},
        {"the plate off once the walk has hidden the emblem, and on once the guild is a foe",
         [&] { switchedOffAndOn(foe(true), foe(false), foe(true)); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectAsFresh(step);
    }
}

TEST_F(NamePlate, APlateShowsJustBeyondTheScreensEdgeButNotFurtherNorBehindTheCamera) {
    Character& bo = arena::AddPlayer(arena::MoveRecord(8, "Bo", -2, 0));
    SceneObject& top = *bo.Object().Find("ui_top");
    // Viewport points of the top bone.
    const std::pair<Vec3, bool> cases[] = {
        {{0.5f, 0.5f, 5}, true},    {{1.05f, 0.5f, 5}, true}, {{1.15f, 0.5f, 5}, false},  {{-0.05f, 0.5f, 5}, true},
        {{-0.15f, 0.5f, 5}, false}, {{0.5f, 1.05f, 5}, true}, {{0.5f, -0.15f, 5}, false}, {{0.5f, 0.5f, -5}, false},
    };
    for (const auto& [point, isShown] : cases) {
        top.SetPosition(Camera::Main()->ViewportToWorldPoint(point));
        game.RunFrames();
        EXPECT_EQ(Shows(bo, "Label_Nickname"), isShown) << point.x << " " << point.y << " " << point.z;
    }
}

TEST_F(NamePlate, APlateFollowsItsAnchorHpAndGuildWhileItsActorStandsStill) {
    Character& bo = AddGuildMaster(21, "Bo", -2, 0);
    MyCharacterInfo::Instance->_characterStatsInfo = {._hp = 30, ._maxHp = 120, ._mp = 10, ._maxMp = 40};
    // The plates are settled first, so each later change is the only thing that can move or alter
    // them. This guards against a walk that skips plates whose actors have not moved.
    game.RunFrames(2);
    const auto isOnTop = [](const Character& actor) {
        const Vec2 top(Camera::Main()->WorldToScreenPoint(actor.Object().Find("ui_top")->Position()));
        return glm::distance(Canvas::WorldToScreen(actor._nicknameUI->Object().Position()), top) < 1;
    };
    ASSERT_TRUE(isOnTop(bo));
    EXPECT_FALSE(Shows(bo, "Sprite_GuildMark"));

    // The top bone rises, the camera moves, the player's points change, a guild turns foe: nobody takes a step.
    bo.Object().Find("ui_top")->SetLocalPosition(bo.Object().Find("ui_top")->LocalPosition() + Vec3(0, 0.5f, 0));
    game.RunFrames();
    EXPECT_TRUE(isOnTop(bo)) << "the anchor";
    SceneObject& camera = *SceneObject::FindWithTag("CameraGroup");
    camera.SetPosition(camera.Position() + Vec3(0.7f, 0, 0.4f));
    game.RunFrames();
    EXPECT_TRUE(isOnTop(bo) && isOnTop(*me)) << "the camera";
    // The maxima stay as they were, so the bars must become 90 / 120 = 0.75 and 40 / 40 = 1.
    MyCharacterInfo::Instance->_characterStatsInfo._hp = 90;
    MyCharacterInfo::Instance->_characterStatsInfo._mp = 40;
    game.RunFrames();
    EXPECT_FLOAT_EQ(Piece(*me, "Sprite_HpBar").Get<Sprite>()->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Piece(*me, "Sprite_MpBar").Get<Sprite>()->FillAmount(), 1);
    MyCharacterInfo::Instance->_enemyGuildList = {21};
    game.RunFrames();
    EXPECT_TRUE(Shows(bo, "Sprite_GuildMark") && Shows(bo, "Sprite_Dot"));
    MyCharacterInfo::Instance->_enemyGuildList = {};
    game.RunFrames();
    EXPECT_FALSE(Shows(bo, "Sprite_GuildMark"));

    // Hidden and shown again at the same spot, it is still there.
    Settings()._nickname = 1;
    game.RunFrames();
    EXPECT_FALSE(Shows(*me, "Label_Nickname"));
    Settings()._nickname = 0;
    game.RunFrames();
    EXPECT_TRUE(Shows(*me, "Label_Nickname") && isOnTop(*me));
}

TEST_F(NamePlate, APartyMembersPlateShowsItsBarsUntilItLeaves) {
    EnterGame();
    Character& bo = arena::AddPlayer(arena::MoveRecord(8, "Bo", -2, 0));
    const Character& cy = arena::AddPlayer(arena::MoveRecord(9, "Cy", 2, 2));
    game.RunFrames();
    EXPECT_FALSE(Shows(bo, "Obj_HpBar") || Shows(bo, "Obj_MpBar"));

    const PartyMemberInfo member{._chrUID = 8, ._hp = 30, ._maxHp = 120, ._mp = 30, ._maxMp = 40, ._nickname = "Bo"};
    // Membership goes by UID: Bo is 8 and is in the list, with 30 / 120 = 0.25 and 30 / 40 = 0.75
    // for the bars, while Cy is 9 and is not, so no bar may appear there.
    gameServer.Push(PacketHelper::S2C_Party_Info_Send, int64_t{500}, int64_t{7}, uint8_t{0},
                    std::vector<PartyMemberInfo>{{._chrUID = 7, ._nickname = "Ann"}, member});
    game.RunFrames();
    EXPECT_TRUE(Shows(bo, "Obj_HpBar") && Shows(bo, "Obj_MpBar"));
    EXPECT_FLOAT_EQ(Piece(bo, "Sprite_HpBar").Get<Sprite>()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Piece(bo, "Sprite_MpBar").Get<Sprite>()->FillAmount(), 0.75f);
    EXPECT_FALSE(Shows(cy, "Obj_HpBar")) << "not of the party";

    gameServer.Push(PacketHelper::S2C_Party_Leave_Send, int64_t{8});
    game.RunFrames();
    EXPECT_FALSE(Shows(bo, "Obj_HpBar") || Shows(bo, "Obj_MpBar"));
}

TEST_F(NamePlate, EmblemsFollowGuildRelationsAndTheMap) {
    const Character* masters[] = {&AddGuildMaster(21, "Foe", -3, 0), &AddGuildMaster(22, "Ally", 0, 3),
                                  &AddGuildMaster(23, "Stranger", 3, 0)};
    MyCharacterInfo::Instance->_enemyGuildList = {21};
    MyCharacterInfo::Instance->_allianceGuildList = {22};
    // Runs a frame, then writes three digits for each master: guild mark, master's emblem, dot.
    // "101 100 000 " thus reads as a foe with mark and dot, an ally with the mark alone and a
    // stranger with nothing.
    const auto marks = [&] {
        game.RunFrames();
        std::string text;
        for (const Character* master : masters) {
            text += fmt::format("{:d}{:d}{:d} ", Shows(*master, "Sprite_GuildMark"),
                                Shows(*master, "Sprite_GuildMaster"), Shows(*master, "Sprite_Dot"));
        }
        return text;
    };
    EXPECT_EQ(marks(), "101 100 000 ");
    EXPECT_FALSE(Shows(*me, "Sprite_GuildMark"));
    const Character& loner = arena::AddPlayer(arena::MoveRecord(24, "Loner", 0, -3));
    game.RunFrames();
    EXPECT_FALSE(Shows(loner, "Sprite_GuildMark") || Shows(loner, "Sprite_GuildMaster"));

    WorldMapTableData battlefield;
    battlefield.BGScene = "Map_91000";
    // On this map all three show the mark and the master's emblem, and only the stranger lacks the
    // dot. The manager holds a pointer to a local, so it has to be cleared before the test
    // returns; the check in between is an EXPECT, which does not leave the function when it fails.
    WorldManager::Instance->_currentWorldmapData = &battlefield;
    EXPECT_EQ(marks(), "111 111 110 ");
    WorldManager::Instance->_currentWorldmapData = nullptr;
}

TEST_F(NamePlate, AFightShowsPlatesMarksAndEffects) {
    MyCharacterInfo::Instance->_characterStatsInfo = {._hp = 80, ._maxHp = 120, ._mp = 20, ._maxMp = 40};
    MyCharacterInfo::Instance->_enemyGuildList = {21};
    Character& foe = AddGuildMaster(21, "Blackthorn", -1, 4);
    foe.AddPoisonEffect();
    CharacterMoveInfo record = arena::MoveRecord(9, "Sylvara", -3, -2);
    record.characterTableID = 2;
    record.lawful = 7000;
    Character& elf = arena::AddPlayer(record);
    Character& goblin = arena::AddFromRow(kGoblinArcher, 102, 5, -2);
    arena::AddFromRow(kElder, 101, 4, 3);
    slime->CreateNicknameUI();
    slime->CharacterAddEffect("TargetSelect_Effect", true);
    game.RunFrames(2);

    me->Attack(slime, Blow(*me));
    AttackInfo shot = Blow(elf);
    shot.isAttackArrow = true;
    shot.attackSpeed = 250;
    elf.Attack(goblin, shot);
    goblin.AddMissEffect();
    foe.AddCriticalEffect();
    // All four effects are looked for at one moment, so the wait must be long enough for the blow
    // to land and short enough that the arrow and the texts are still there.
    game.RunSeconds(0.33);
    for (const char* name : {"fx_arrow", "fx_hit", "Res_CharacterUIFx_Miss", "Res_CharacterUIFx_Critical"}) {
        EXPECT_TRUE(ui.IsShown(name)) << name;
    }
    // The two results are joined, so the empty text means that neither plate has a layout fault.
    EXPECT_EQ(ui.LayoutFaults(*foe._nicknameUI) + ui.LayoutFaults(*me->_nicknameUI), "");
    SavePicture("Fight");
}

TEST_F(NamePlate, APlateOverAHudButtonDrawsUnderItAndLetsItsTapThrough) {
    Character& elder = arena::AddFromRow(kElder, 101, 4, 3);
    game.RunFrames(2);
    SceneObject& mark = Piece(elder, "Obj_NpcMark");
    SceneObject& button = *Ui::Find("Btn_ExtendMenu");
    ASSERT_TRUE(mark.IsActiveInHierarchy());
    // Lift the elder until the camera shows the plate's mark on the button.
    const Camera& camera = *Camera::Main();
    const SceneObject* bone = elder.Object().Find("ui_top");
    const SceneObject& top = bone ? *bone : *elder.Object().Find("Top");
    const Vec3 now = camera.WorldToViewportPoint(top.Position());
    // The gap between the two centres is in canvas units; divided by the canvas size it becomes a
    // share of the view, so 200 on a canvas 1000 wide would be 0.2. Adding 0 for the depth keeps
    // the elder at the same distance from the camera, and the actor is then moved by as much as
    // its top has to move.
    const Vec2 shift = Widget::Of(button)->CanvasBox().Center() - Widget::Of(mark)->CanvasBox().Center();
    const Vec3 wanted = camera.ViewportToWorldPoint(now + Vec3(shift / Canvas::Size(), 0));
    elder.SetPosition(elder.Object().Position() + wanted - top.Position());
    game.RunFrames(2);
    ASSERT_TRUE(Ui::Overlap(mark, button));

    const VisibleList drawn = CollectVisibleWidgets();
    // Gives the place in the drawing order, where a lower index is drawn earlier and so lies
    // underneath. A widget that is not drawn gets the size of the list, which makes the checks
    // below fail if the mark or the name is missing.
    const auto at = [&](const SceneObject& object) {
        return std::ranges::find(drawn, Widget::Of(object), &VisibleWidget::widget) - drawn.begin();
    };
    EXPECT_LT(at(mark), at(button));
    EXPECT_LT(at(Piece(elder, "Label_Nickname")), at(button));
    // A crowd whose plates come, move and go keeps every plate under the HUD, frame after frame.
    std::vector<Ref<Character>> crowd;
    size_t platesSeen = 0;
    // Lays the crowd out as a grid of eight by five, with x from -4 to 3 and z from -2 to 2:
    // number 13 stands at x = 5 - 4 = 1 and z = 1 - 2 = -1.
    for (int i = 0; i < 40; ++i)
        crowd.emplace_back(
            arena::AddPlayer(arena::MoveRecord(200 + i, fmt::format("Extra{}", i), i % 8 - 4, i / 8 - 2)));
    for (int frame = 0; frame < 12; ++frame) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            // The steps in x alternate between -0.2 and 0.3, while z grows by 0, 0.1 or 0.2 a
            // frame depending on the index, so neighbours shift against each other and do not move
            // as one block.
            crowd[i]->SetPosition(crowd[i]->Object().Position() +
                                  Vec3(frame % 2 ? 0.3f : -0.2f, 0, 0.1f * static_cast<float>(i % 3)));
        }
        if (frame == 6) crowd[3]->RemoveNicknameUI();
        game.RunFrames(1);
        const VisibleList list = CollectVisibleWidgets();
        const auto buttonAt = std::ranges::find(list, Widget::Of(button), &VisibleWidget::widget) - list.begin();
        for (size_t i = 0; i < crowd.size(); ++i) {
            // Extra3 has no plate from frame 6 on, and Piece must not be called without one.
            if (!crowd[i]->_nicknameUI) continue;
            const auto plateAt =
                std::ranges::find(list, Widget::Of(Piece(*crowd[i], "Label_Nickname")), &VisibleWidget::widget) -
                list.begin();
            if (plateAt == static_cast<std::ptrdiff_t>(list.size())) continue;
            ++platesSeen;
            EXPECT_LT(plateAt, buttonAt) << "frame " << frame << " Extra" << i;
        }
    }
    // Plates out of view are skipped above, so this makes sure that enough were compared: more
    // than 12 * 40 / 2 = 240 of at most 480.
    EXPECT_GT(platesSeen, 12 * crowd.size() / 2);
    // Where the two meet, the tap reaches the button and not the mark.
    ui.TapAt(Canvas::ToScreen(Widget::Of(mark)->CanvasBox().Intersection(Widget::Of(button)->CanvasBox()).Center()));
    EXPECT_TRUE(ui.IsShown("Obj_ExtendMenu"));
}

}  // namespace
}  // namespace vosk::test
