/*
 * Runs actors in a simulated game and checks their moves, attacks, deaths, models, effects and
 * sounds. Each test starts with the fixture's knight at the arena's centre and a slime one cell to
 * the east, two frames in. A test changes an actor directly or through a server message, lets
 * frames pass where the change needs them, and then looks at states, positions, scene objects or
 * the UI. SecondsUntil measures from the moment it is called, so time that has already run is
 * added to its result by hand. A Ref turns false once its object is destroyed, which is how
 * removals are seen.
 */
#include "combat/skills/SkillTable.h"
#include "companions/data/CompanionTables.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "platform/Files.h"
#include "tests/support/game/TableText.h"
#include "tests/world/actor/ActorFixture.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Canvas.h"
#include "wire/WorldMessages.h"
#include "world/actor/CharacterAnimationEvent.h"
#include "world/actor/CharacterStates.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/effects/EffectInfoTable.h"

namespace vosk::test {
namespace {

using Actor = ActorFixture;
using arena::kCentre;

// kDreadlord is a key of TransformTable and goes into _transformID; the fixture's kElder is also
// 101 but is passed to AddFromRow.
constexpr int32_t kPowerShot = 200101, kDreadlord = 101;
// The tolerance for timings. Changes are noticed at whole frames, so both the start and the end of
// a measured span can be off by part of one.
constexpr double kFrames = 2.5 * GameHarness::kFrameSeconds;

/// The loudest of the sounds of that name that are playing; below 0 when none is.
float Heard(std::string_view name) {
    // Starting at -1 keeps two cases apart: a source that plays at volume 0 returns 0, and no
    // playing source returns -1.
    float loudest = -1;
    for (const AudioSource* source : SoundManager::Instance->Object().GetAllInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->Object().Name() == name) loudest = std::max(loudest, source->Volume());
    }
    return loudest;
}

// Searches the whole tree under the object but does not count the object itself.
int CountBelow(const SceneObject& object, std::string_view name) {
    int count = 0;
    for (const SceneObject* child : object.Children()) count += (child->Name() == name) + CountBelow(*child, name);
    return count;
}

/// A row after those of the sample game.
void AddEffectRow(std::string effectID, std::string prefab, std::string bone, std::string sound) {
    // SetDataList replaces the whole list, so the present rows are copied first and handed back
    // together with the new one.
    std::vector<EffectInfo> rows;
    for (const EffectInfo* row : EffectInfoTable::DataList()) rows.push_back(*row);
    EffectInfo& extra = rows.emplace_back();
    // The size already includes the new row: after 20 rows it gets 1021, and a further call would
    // give 1022.
    extra.ID = static_cast<int32_t>(rows.size()) + 1000;
    extra.effectID = std::move(effectID);
    extra.PrefabPath = "BundleData/Effect/" + std::move(prefab);
    extra.Bone = std::move(bone);
    extra.EffectSound = std::move(sound);
    EffectInfoTable::SetDataList(std::move(rows));
}

/// The world matrix that the model's skin gives the joint of that name, and the joint's place in the rest pose.
std::pair<Mat4, Vec3> PosedAndRest(const Model& model, std::string_view joint) {
    const ModelData& data = *model.Data();
    for (size_t s = 0; s < data.skins.size(); ++s) {
        const Skin& skin = data.skins[s];
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            if (data.nodes[skin.joints[j]].name != joint) continue;
            // A skin matrix is the joint's world matrix times its inverse bind matrix. Multiplying
            // by the inverse of the latter cancels it and leaves the joint's world matrix.
            const Mat4 posed = model.SkinMatrices(s)[j] * glm::inverse(skin.inverseBindMatrices[j]);
            const Mat4 rest = model.Object().WorldMatrix() * data.RestPose()[skin.joints[j]];
            return {posed, Vec3(rest[3])};
        }
    }
    throw std::invalid_argument("the skin has no joint " + std::string(joint));
}

// The distance on the ground between the actor and the middle of its cell. _curPos is the cell's
// corner, so a centred actor is offset by 0.5 in x and z, which gives 0; height is ignored.
float OffCell(const Character& actor) {
    const Vec3 offset = actor.GetRealPos() - actor._curPos;
    return glm::distance(Vec2(offset.x, offset.z), Vec2(0.5f));
}

TEST_F(Actor, AnActorIsFoundByItsUidUntilItGoesAndTheFirstOfAUidThatTwoShareAnswers) {
    WorldManager& world = *WorldManager::Instance;
    EXPECT_EQ(world.FindCharacterFromUID(100), slime.Get());
    EXPECT_EQ(world.FindCharacterFromUID(7), me.Get());
    EXPECT_FALSE(world.FindCharacterFromUID(101));

    const Ref<Character> twin = arena::AddFromRow(kSlime, 100, 2, 0);
    EXPECT_EQ(world.FindCharacterFromUID(100), slime.Get()) << "the first in the list";
    // With the first of the two removed, the lookup has to move on to the twin that shares its
    // uid.
    world.RemoveCharacter(slime);
    EXPECT_EQ(world.FindCharacterFromUID(100), twin.Get());
    // The twin is destroyed without a call to RemoveCharacter. The lookup must not return the dead
    // object, nor let it hide the newcomer that takes the same uid next.
    twin->Object().DestroyNow();
    EXPECT_FALSE(world.FindCharacterFromUID(100)) << "gone without being removed";
    const Ref<Character> newcomer = arena::AddFromRow(kSlime, 100, 3, 0);
    EXPECT_EQ(world.FindCharacterFromUID(100), newcomer.Get());
}

TEST_F(Actor, APlayerArrivesAheadOfTheNextStepAndAMonsterTakesTheTimeOfItsRow) {
    me->Move(kCentre + Vec3(-1, 0, 0));
    game.RunFrames(3);
    EXPECT_TRUE(me->IsPlayAnimation("run"));
    EXPECT_FALSE(me->IsMoveSendTime());
    EXPECT_NEAR(me->Object().Forward().x, -1, 0.01);
    me->ChangeState(eDamaged);
    EXPECT_TRUE(me->IsMoveState()) << "a walking player ignores hits";
    // The 0.1 stands for the three frames that ran between the Move and this wait.
    EXPECT_NEAR(0.1 + SecondsUntil([&] { return me->IsCurrentState(eIdle); }), 0.36, kFrames);
    EXPECT_LT(OffCell(*me), 0.01);

    // The wait follows the Move directly here, so nothing is added to the measured 0.8 seconds.
    slime->Move(slime->_curPos + Vec3(1, 0, 1));
    EXPECT_NEAR(SecondsUntil([&] { return slime->IsCurrentState(eIdle); }), 0.8, kFrames);
    EXPECT_LT(OffCell(*slime), 0.01);
}

TEST_F(Actor, AnActorPacingOnAndOffTheGroundFindsEachCellsGroundAsOneFreshSearchDoes) {
    // Two cells on the arena's ground and two far off it, where the ground is the nearest point of the mesh.
    const Vec3 near = kCentre + Vec3(1, 0, 0), home = kCentre, away = kCentre + Vec3(70, 0, 0),
               beyond = kCentre + Vec3(70, 0, 1);
    // Guards the setup: if a far cell's ground were simply its own centre, an answer mixed up with
    // a plain cell centre would go unnoticed.
    ASSERT_NE(surroundings::CellPoint(away), away + Vec3(0.5f, 0, 0.5f)) << "the far cells find ground of their own";
    // The order swings within each pair, jumps between the pairs and ends on a repeat, so an
    // answer kept from another cell would show up as a mismatch.
    for (const Vec3 cell : {near, home, near, home, away, beyond, away, beyond, home, away, home, beyond, beyond}) {
        EXPECT_EQ(me->CellPoint(cell), surroundings::CellPoint(cell)) << cell.x << ' ' << cell.z;
        // A doll sent to the cell reads its owner's last answer.
        EXPECT_EQ(me->CellGround().point, Vec3(cell.x + 0.5f, 0, cell.z + 0.5f));
        EXPECT_EQ(me->CellGround().answer, surroundings::CellPoint(cell));
    }
}

TEST_F(Actor, TheStunnedTheHiddenAndTheDeadDoNotMove) {
    // An accepted move changes _curPos at once, so no frames are needed. A refused one leaves the
    // actor at the centre, and the next check starts from the same place.
    const auto moves = [&] {
        me->Move(me->_curPos + Vec3(0, 0, 1));
        return me->_curPos != kCentre;
    };
    me->_characterMoveInfo->stunTime = 2;
    me->ChangeState(eStun);
    EXPECT_FALSE(moves());
    // The stun is cleared first, so that the next refusal comes from hiding and not from time left
    // on the stun.
    me->_characterMoveInfo->stunTime = 0;
    me->ChangeState(eHide);
    EXPECT_FALSE(moves());
    me->Dead();
    // Asking a dead actor to go idle must not bring it back to life, which the refused move and
    // the state ten seconds later confirm.
    me->ChangeState(eIdle);
    EXPECT_FALSE(moves());
    game.RunSeconds(10);
    EXPECT_TRUE(me->IsCurrentState(eDead)) << "a dead player stays";

    // A player first seen dead lies in the dead pose from the start, and stays put in it as well.
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    record.isDead = true;
    Character& fallen = arena::AddPlayer(record);
    fallen.ChangeState(eSetDead);
    const Vec3 lying = fallen._curPos;
    fallen.Move(lying + Vec3(0, 0, 1));
    EXPECT_EQ(fallen._curPos, lying);
    // The refusal has to reach the navigation agent too, or the body would slide to the new cell
    // while _curPos stayed.
    EXPECT_FALSE(fallen.GetNavMeshAgent().HasPath());
}

TEST_F(Actor, AnActorPlacedElsewhereOnItsWayWalksOnToTheCellItWasWalkingTo) {
    const Vec3 goal = kCentre + Vec3(-2, 0, 0);
    me->Move(goal);
    game.RunFrames(3);
    ASSERT_TRUE(me->IsMoveState());
    const CharacterMoveState& walk = *me->Object().Get<CharacterMoveState>();
    const double started = walk.MoveStartTime();
    game.RunFrames();
    // The goal is the one already being walked to. Restarting the step for it would make the actor
    // take longer with each repeated message.
    me->Move(goal);
    EXPECT_EQ(walk.MoveStartTime(), started) << "a repeat on the way does not start the step again";

    // The server sets the actor down away from its way, then names the cell it was walking to.
    me->SetPosition(kCentre + Vec3(0, 0, 2));
    me->Move(goal);
    EXPECT_EQ(me->_curPos, goal);
    // After SetPosition the same goal counts as a new move: _curPos names it again and the agent
    // gets a path. Treated as a repeat, the Move would leave the actor where it was set down.
    EXPECT_TRUE(me->GetNavMeshAgent().HasPath());
    SecondsUntil([&] { return me->IsCurrentState(eIdle); });
    EXPECT_EQ(Cell::Of(me->GetRealPos()), Cell::Of(goal)) << "it arrives, rather than staying where it was placed";
    EXPECT_LT(OffCell(*me), 0.01);
}

TEST_F(Actor, AMonsterThatIsHitOnItsWayFinishesTheStep) {
    slime->Move(slime->_curPos + Vec3(1, 0, 0));
    // The slime's step takes 0.8 seconds, so the hit falls well inside it.
    game.RunSeconds(0.2);
    slime->ChangeState(eDamaged);
    const Vec3 stopped = slime->GetRealPos();
    // No second Move is given: the walk resumes by itself once the hit has lasted 0.3 seconds. The
    // next check shows that the slime hardly moved meanwhile.
    EXPECT_NEAR(SecondsUntil([&] { return slime->IsMoveState(); }), 0.3, kFrames);
    EXPECT_LT(glm::distance(stopped, slime->GetRealPos()), 0.1);
    SecondsUntil([&] { return slime->IsCurrentState(eIdle); });
    EXPECT_LT(OffCell(*slime), 0.01);
}

TEST_F(Actor, ThreeAttacksWaitTheirTurnAndAMoveCancelsThem) {
    // Counts the hits over 120 frames. The slime is set back to idle after each one, so that a
    // single hit is not counted in several frames and the next one shows as a new change.
    const auto countHits = [&] {
        int hits = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.RunFrames();
            if (!slime->IsCurrentState(eDamaged)) continue;
            ++hits;
            slime->ChangeState(eIdle);
        }
        return hits;
    };
    const auto attack = [&](int times) {
        for (int i = 0; i < times; ++i) me->Attack(slime, Blow(*me));
    };
    attack(5);
    // One attack is under way and three wait behind it, so the fifth is dropped.
    EXPECT_EQ(countHits(), 4);
    EXPECT_FALSE(slime->IsDamaged) << "the player's own blows do not claim it";

    attack(3);
    me->Move(kCentre + Vec3(0, 0, 1));
    // The move cancels the waiting attacks and the one that had begun, since no blow lands at all.
    EXPECT_EQ(countHits(), 0);

    // As a teleport does.
    attack(4);
    me->SetActive(false);
    me->SetActive(true);
    me->ChangeState(eIdle);
    attack(1);
    // Switching the actor off and on has emptied the queue: of the four earlier attacks none
    // lands, and the one given afterwards does.
    EXPECT_EQ(countHits(), 1);
}

TEST_F(Actor, AnotherPlayersBlowClaimsAMonsterForFiveSeconds) {
    Character& rival = arena::AddPlayer(arena::MoveRecord(8, "Bo", 2, 0));
    AttackInfo miss = Blow(rival);
    miss.isMiss = true;
    rival.Attack(slime, miss);
    // Even a miss claims the monster, although it leaves it idle and unhurt.
    SecondsUntil([&] { return slime->IsDamaged; });
    EXPECT_TRUE(slime->IsCurrentState(eIdle));
    EXPECT_NEAR(SecondsUntil([&] { return !slime->IsDamaged; }), 5, kFrames);
}

TEST_F(Actor, TheDeathPlaysAtTheBlowAndOnlyOnce) {
    WorldManager::Instance->_targetCharacter = slime;
    // The slime is now due to die but still waits. The blow that follows ends the waiting at once;
    // the next test shows the delay without a blow.
    slime->SetDeatWaiting();
    slime->ChangeState(eDamaged);
    EXPECT_TRUE(slime->IsDead());
    EXPECT_FALSE(slime->collider()->IsEnabled());
    EXPECT_FALSE(WorldManager::Instance->_targetCharacter);

    // The body stays for 0.2 seconds, the length of the death clip and the table's extra time
    // together.
    const double lasts = 0.2 + slime->AnimationLength("die") + GlobalTable::Note("DeadAni_DurationTime");
    game.RunSeconds(0.4);
    // Neither a second blow nor a request for removal may restart the death or cut it short, so
    // the total must still equal the time worked out above.
    slime->ChangeState(eDamaged);
    slime->ProcessRemove();
    EXPECT_NEAR(0.4 + SecondsUntil([&] { return !slime; }), lasts, 2 * kFrames);
}

TEST_F(Actor, WithoutABlowTheDeathComesAfterHalfASecond) {
    slime->SetDeatWaiting();
    EXPECT_NEAR(SecondsUntil([&] { return slime->IsDead(); }), 0.5, kFrames);
    // In contrast to a death whose clip is playing, this one has just begun, and the removal takes
    // effect within a frame.
    slime->ProcessRemove();
    game.RunFrames();
    EXPECT_FALSE(slime) << "its clip had not begun";
}

TEST_F(Actor, AMonsterThatIsNotHeardOfIsRemoved) {
    LoadRows("GlobalTable", {"Name='InactiveMonsterInvisibleTimer' Note='2'"});
    const Ref<Character> elder = arena::AddFromRow(kElder, 101, 3, 0);
    game.RunSeconds(1.5);
    // A Move to its own cell is enough to count as news. It restarts the limit, so the slime lasts
    // 2 more seconds and not the 0.5 that were left.
    slime->Move(slime->_curPos);
    EXPECT_NEAR(SecondsUntil([&] { return !slime; }), 2, kFrames);
    EXPECT_TRUE(elder);
}

TEST_F(Actor, TheTimeAMonsterMayIdleFollowsAChangeOfTheParameter) {
    LoadRows("GlobalTable", {"Name='InactiveMonsterInvisibleTimer' Note='60'"});
    game.RunSeconds(3);
    ASSERT_TRUE(slime);
    // The slime has idled for 3 seconds when the limit drops to 2. It goes within two frames, so
    // the new value applies to time already spent and does not start a new count.
    LoadRows("GlobalTable", {"Name='InactiveMonsterInvisibleTimer' Note='2'"});
    game.RunFrames(2);
    EXPECT_FALSE(slime);
}

TEST_F(Actor, APortalAsksOnceForEachEntry) {
    EnterGame();
    arena::AddFromRow(kPortal, 500, 0, 3);
    for (int entry = 0; entry < 2; ++entry) {
        // This cell is next to the portal, and the first entry must send one request that names
        // its uid.
        me->SetPosition(kCentre + Vec3(0, 0, 2));
        EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_NPC_Talk))), 500);
        // Until the answer comes, the next request waits in the queue.
        gameServer.Reply(PacketHelper::S2C_NPC_Talk_Send, 3, 0, 500);
        game.RunSeconds(1);
        me->SetPosition(kCentre);
        game.RunSeconds(1);
        // Standing by the portal for a second and then walking away adds no request. The second
        // round shows that coming back does ask again.
        EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_NPC_Talk"), 0);
    }
}

TEST_F(Actor, AStateThatWaitsOnItsClipActsInTheNextFrameAfterTheClipStopsOrChangesAlsoOnANewModel) {
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    Character& other = arena::AddPlayer(record);
    game.RunFrames(3);
    ASSERT_TRUE(other.IsCurrentState(eIdle) && other.IsPlayAnimation("idle"));
    // Takes the idle clip away, by a stop for an empty name and otherwise by another clip. One
    // frame later the idle state must have noticed and started its own clip again.
    const auto changeClip = [&](std::string_view clip) {
        clip.empty() ? other.StopAnimation() : other.PlayAnimation(clip);
        EXPECT_FALSE(other.IsPlayAnimation("idle"));
        game.RunFrames();
        EXPECT_TRUE(other.IsPlayAnimation("idle")) << "after " << (clip.empty() ? "a stop" : clip);
    };
    changeClip("");
    changeClip("walk");

    // The new model's player is the one that the waiting state hears from.
    record._transformID = kDreadlord;
    other.SetCharacterMoveInfo(record);
    game.RunFrames(3);
    // Repeats the check on the swapped model. A state still listening to the old model's player
    // would never hear that this clip had stopped.
    changeClip("");
    changeClip("damage");

    // An attack waits on its own clip, and goes back to idle when it ends.
    other.Attack(*me, Blow(other));
    game.RunFrames();
    ASSERT_TRUE(other.IsCurrentState(eAttack) && other.IsPlayAnimation("attack"));
    EXPECT_LT(SecondsUntil([&] { return other.IsCurrentState(eIdle); }), 1);
    game.RunFrames();
    EXPECT_TRUE(other.IsPlayAnimation("idle"));
}

TEST_F(Actor, ATransformationSwapsTheModelAndKeepsTheRingThePlateAndTheCollider) {
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    Character& other = arena::AddPlayer(record);
    WorldManager::Instance->_targetEffect = other.CharacterAddEffect("TargetSelect_Effect", true);
    const Ref<SceneObject> before = other.Obj_Character;
    // The record is unchanged, so the model must be kept; the Ref to the old one staying alive
    // shows that it was not rebuilt.
    other.SetCharacterMoveInfo(record);
    EXPECT_TRUE(before);

    record._transformID = kDreadlord;
    other.SetCharacterMoveInfo(record);
    game.RunFrames();
    // The old model is gone, and with it whatever hung on it. The ring is still inside the actor,
    // so it was carried over before the old model was destroyed.
    EXPECT_FALSE(before);
    EXPECT_EQ(other.Obj_Character->Name(), "tf_dreadlord_knight");
    EXPECT_TRUE(WorldManager::Instance->_targetEffect->IsWithin(other.Object()));
    // The collider of another player runs and the own player's does not.
    EXPECT_TRUE(other.collider()->IsRunning());
    EXPECT_FALSE(me->collider()->IsRunning());
    const auto materials = [](Character& actor) {
        return actor.Object().GetInChildren<SkinnedMeshRenderer>()->SharedMaterials();
    };
    EXPECT_EQ(materials(*me).back()->GetShader()->name, "OutlineFill");
    EXPECT_NE(materials(other).back()->GetShader()->name, "OutlineFill");

    // No transformation has this number. The actor then ends up without a model and without a
    // collider, so callers have to expect null from both.
    record._transformID = 999'999;
    other.SetCharacterMoveInfo(record);
    game.RunSeconds(0.2);
    EXPECT_FALSE(other.Obj_Character);
    EXPECT_EQ(other.collider(), nullptr);
}

TEST_F(Actor, APlayerOfAClassNotKnownYetIsDressedByTheNextRecordThatNamesAKnownOneWithTheSameLook) {
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    // Class 99 is not known, so the actor exists without a model until a later record names a
    // class that is.
    record.characterTableID = 99;
    Character& other = arena::AddPlayer(record);
    EXPECT_FALSE(other.Obj_Character);
    EXPECT_EQ(other.collider(), nullptr);

    record.characterTableID = 1;
    // The record differs from the last one in its class alone. If the look were all that was
    // compared, this record would change nothing and the actor would stay bare.
    other.SetCharacterMoveInfo(record);
    ASSERT_TRUE(other.Obj_Character);
    EXPECT_TRUE(other.Obj_Character->GetInChildren<SkinnedMeshRenderer>());
    EXPECT_TRUE(other.collider() && other.collider()->IsRunning());
}

TEST_F(Actor, APlayerWhoseModelIsRebuiltWhileDeadLiesInTheDeadPoseAndCannotBeHit) {
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    Character& other = arena::AddPlayer(record);
    other.Dead();
    // The death clip passes into the lying pose, and the model is not rebuilt before that pose is
    // reached.
    SecondsUntil([&] { return other.IsPlayAnimation("dead"); });
    ASSERT_FALSE(other.collider()->IsRunning());

    // The record has to say that the player is dead as well, since the same call also brings the
    // new model.
    record.isDead = true;
    record._transformID = kDreadlord;
    other.SetCharacterMoveInfo(record);
    game.RunFrames(2);
    ASSERT_EQ(other.Obj_Character->Name(), "tf_dreadlord_knight");
    EXPECT_TRUE(other.IsPlayAnimation("dead"));
    EXPECT_FALSE(other.IsPlayAnimation("idle"));
    ASSERT_TRUE(other.collider());
    // A new model brings a collider of its own, which must be stopped again because the actor is
    // dead.
    EXPECT_FALSE(other.collider()->IsRunning()) << "taps and rays pass through the dead";
    EXPECT_TRUE(other.IsCurrentState(eDead));
}

TEST_F(Actor, EachRendererOfTheOwnModelTakesTheOutlineOnceAndKeepsAnOutlineMaterialItHasAlready) {
    // Counts by the shader's name and not by the material's, so an outline fill under a name of
    // its own is found too.
    const auto count = [](const MeshRenderer& renderer, std::string_view shader) {
        return std::ranges::count_if(renderer.SharedMaterials(), [&](const MaterialPtr& material) {
            return material->GetShader()->name == shader;
        });
    };
    const auto renderers = [](const Character& actor) {
        return actor.Obj_Character->GetAllInChildren<SkinnedMeshRenderer>();
    };
    ASSERT_FALSE(renderers(*me).empty());
    for (const MeshRenderer* renderer : renderers(*me)) {
        EXPECT_EQ(count(*renderer, "OutlineMask"), 1) << renderer->Object().Name();
        EXPECT_EQ(count(*renderer, "OutlineFill"), 1) << renderer->Object().Name();
    }

    // A model that comes with a fill of its own, under a name of its own.
    const std::string path =
        ResourceManager::CharacterPath() + TransformTable::GetProperty(kDreadlord)->GetResPath(me->_tableID);
    const auto model = ResourceManager::Instance->RetrieveObject<ObjectTemplate>(path);
    ASSERT_TRUE(model);
    // The change is made to the loaded template itself, so models built from it afterwards carry
    // the extra fill. For that reason the end of the test takes it off again.
    for (SkinnedMeshRenderer* renderer : model->Root().GetAllInChildren<SkinnedMeshRenderer>()) {
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        materials.push_back(std::make_shared<Material>("OutlineFill", "Rim"));
        renderer->SetSharedMaterials(std::move(materials));
    }
    CharacterMoveInfo record = *me->_characterMoveInfo;
    record._transformID = kDreadlord;
    me->SetCharacterMoveInfo(record);
    ASSERT_EQ(me->Obj_Character->Name(), "tf_dreadlord_knight");
    ASSERT_FALSE(renderers(*me).empty());
    for (const MeshRenderer* renderer : renderers(*me)) {
        EXPECT_EQ(count(*renderer, "OutlineMask"), 1) << renderer->Object().Name();
        EXPECT_EQ(count(*renderer, "OutlineFill"), 1) << renderer->Object().Name();
        // The mask comes last because it was appended after the fill that the template already
        // had. A second fill would have raised the count above.
        EXPECT_EQ(renderer->SharedMaterials().back()->GetShader()->name, "OutlineMask") << "only the mask was added";
    }
    // Puts the template back as it was: the fill was pushed last, so popping one material from
    // each renderer removes just that.
    for (SkinnedMeshRenderer* renderer : model->Root().GetAllInChildren<SkinnedMeshRenderer>()) {
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        materials.pop_back();
        renderer->SetSharedMaterials(std::move(materials));
    }
}

TEST_F(Actor, AMonsterGoneIdleFreesItsCellUnlessItLiesDeadOnACellTakenSince) {
    // The dead may lie for 30 seconds here, which keeps the ordinary end of a death from coming
    // before the idle limit of 2 seconds.
    LoadRows("GlobalTable", {"Name='InactiveMonsterInvisibleTimer' Note='2'", "Name='DeadAni_DurationTime' Note='30'"});
    AStar::Astar& grid = WorldManager::Instance->_astar;
    const Vec3 held = slime->_curPos;
    // Passing false marks the cell as taken, as the last check of this test confirms for the other
    // cell.
    grid.SetCollision(held, false);
    const Ref<Character> corpse = arena::AddFromRow(kSlime, 101, 3, 0);
    const Vec3 lying = corpse->_curPos;
    corpse->Dead();
    EXPECT_FALSE(grid.IsOccupied(Cell::Of(lying))) << "the dead give their cell up";
    // Stands for a newcomer on the cell that the corpse gave up. When the corpse is removed later
    // it must not free the cell a second time, for it now belongs to someone else.
    grid.SetCollision(lying, false);

    SecondsUntil([&] { return !slime && !corpse; });
    EXPECT_FALSE(grid.IsOccupied(Cell::Of(held))) << "the idle monster's own";
    EXPECT_TRUE(grid.IsOccupied(Cell::Of(lying))) << "the newcomer's";
}

TEST_F(Actor, SoundsFadeWithDistance) {
    // The volume is 1 - (d / 7)², with d the distance in cells: 6 cells give 1 - 36/49 = 13/49,
    // and at 7 cells it reaches 0.
    for (const auto& [cells, volume] : {std::pair{0, 1.0}, {6, 13.0 / 49}, {7, 0.0}}) {
        slime->SetPosition(kCentre + Vec3(cells, 0, 0));
        EXPECT_NEAR(slime->GetSoundVolume(), volume, 1e-5);
    }
}

TEST_F(Actor, EffectsFollowTheirFlagsAndTheSettings) {
    // The number of components in the actor's tree serves as the measure: it grows with the first
    // poison effect, stays the same with the second and returns to its start after the removal.
    const size_t objects = me->Object().ComponentsInTree().size();
    me->AddPoisonEffect();
    const size_t poisoned = me->Object().ComponentsInTree().size();
    me->AddPoisonEffect();
    EXPECT_GT(poisoned, objects);
    EXPECT_EQ(me->Object().ComponentsInTree().size(), poisoned);
    me->RemovePoisonEffect();
    game.RunFrames();
    EXPECT_EQ(me->Object().ComponentsInTree().size(), objects);

    EXPECT_EQ(me->CharacterAddEffect("no such effect"), nullptr);
    const Ref<SceneObject> spark = slime->CharacterAddEffectOnTop("BE_fx_hit");
    // The camera looks from the side of smaller z, so an effect shown on top is moved that way to
    // stand in front of the actor.
    EXPECT_LT(spark->Position().z, slime->GetRealPos().z - 0.3f) << "towards the camera";
    EXPECT_LT(SecondsUntil([&] { return !spark; }), 2);
    Settings().IsShow_DamageEffect = false;
    EXPECT_EQ(slime->CharacterAddEffectOnTop("BE_fx_hit"), nullptr);

    slime->AddMissEffect();
    EXPECT_EQ(ui.Text("Res_CharacterUIFx_Miss"), "Miss");
    EXPECT_LT(SecondsUntil([&] { return !ui.IsShown("Res_CharacterUIFx_Miss"); }), 1);
    // For this setting 1 means hidden, unlike the flag above, which hides when it is false.
    Settings()._miss = 1;
    slime->AddMissEffect();
    EXPECT_FALSE(ui.IsShown("Res_CharacterUIFx_Miss"));
}

TEST_F(Actor, AnArrowHomesInAndItsHitWaitsForTheEndOfTheStep) {
    Character& archer = arena::AddFromRow(kGoblinArcher, 102, -6, 0);
    AttackInfo shot = Blow(archer);
    shot.isAttackArrow = true;
    archer.Attack(me, shot);
    SecondsUntil([] { return SceneObject::FindActive("fx_arrow"); });
    // Slows the step, so that the arrow arrives while the player is still walking.
    me->SetMoveSpeed(1000);
    me->Move(kCentre + Vec3(0, 0, 1));
    // The arrow is gone and the hit is counted but not yet shown, because a walking player does
    // not take the damaged state.
    EXPECT_NEAR(SecondsUntil([&] { return me->CountDamagedState() == 1; }), 5.0 / 15, kFrames);
    EXPECT_FALSE(SceneObject::FindActive("fx_arrow"));
    SecondsUntil([&] { return !me->IsMoveState(); });
    EXPECT_TRUE(me->IsCurrentState(eDamaged));
    // The end of the step takes the waiting hit off the queue and plays it, so the count is back
    // at 0.
    EXPECT_EQ(me->CountDamagedState(), 0);
}

TEST_F(Actor, ASkillIsShortenedByHasteAndItsProjectileEndsWithItsTarget) {
    slime->SetPosition(kCentre + Vec3(6, 0, 0));
    me->_characterMoveInfo->_skillAniSpeed = 100;
    const auto cast = [&] {
        // The last argument makes the hit a critical one, which the mark below confirms.
        me->GetSkillState()->SetSkillInfo(kPowerShot, slime->GetUID(), false, true);
        me->ChangeState(eSkill);
    };
    cast();
    EXPECT_NEAR(SecondsUntil([&] { return me->IsCurrentState(eIdle); }), 0.4, kFrames);
    // The caster is idle again before this wait begins; the projectile flies on by itself and
    // strikes the slime later.
    SecondsUntil([&] { return slime->IsCurrentState(eDamaged); });
    EXPECT_TRUE(ui.IsShown("Res_CharacterUIFx_Critical"));

    cast();
    SecondsUntil([] { return SceneObject::FindActive("fx_arrow_power"); });
    // Removing the target in mid-flight has to end the projectile too, or it would go on towards
    // an actor that no longer exists.
    slime->ProcessRemove();
    game.RunFrames(2);
    EXPECT_FALSE(SceneObject::FindActive("fx_arrow_power"));
}

TEST_F(Actor, HitsTakeTheirDivisorsTimeWhereTheRowAllowsThemAndBlowsTheirAttackSpeed) {
    // The hit times below follow these values: 40 gives the slime 0.4 seconds and 20 gives the
    // player 0.2.
    LoadRows("GlobalTable",
             {"Name='DamageAniSpeedDivision_NPC' Note='40'", "Name='DamageAniSpeedDivision_PC' Note='20'"});
    constexpr int32_t kGolem = 1007;
    Character& golem = arena::AddFromRow(kGolem, 103, -3, 0);
    Character& elder = arena::AddFromRow(kElder, 101, 3, 0);
    game.RunFrames(2);
    golem.ChangeState(eDamaged);
    EXPECT_TRUE(golem.IsCurrentState(eIdle)) << "its row shows no hits";
    // A hit that waited for the end of a step is taken off the queue even when it is ignored, and the idle clip plays.
    golem.AddDamagedState();
    golem.ChangeState(eIdle);
    EXPECT_EQ(golem.CountDamagedState(), 0);
    game.RunSeconds(0.3);
    EXPECT_TRUE(golem.IsPlayAnimation("idle"));
    elder.ChangeState(eDamaged);
    EXPECT_TRUE(elder.IsCurrentState(eDamaged)) << "an NPC shows them";
    slime->ChangeState(eDamaged);
    // The slime is still in its hit, so this blow is neither carried out now nor kept for later; a
    // second after the hit it is still idle.
    slime->Attack(me, Blow(*slime));
    EXPECT_NEAR(SecondsUntil([&] { return slime->IsCurrentState(eIdle); }), 0.4, kFrames);
    game.RunSeconds(1);
    EXPECT_TRUE(slime->IsCurrentState(eIdle)) << "a blow that comes while the monster is hit is skipped";

    me->ChangeState(eDamaged);
    EXPECT_NEAR(SecondsUntil([&] { return me->IsCurrentState(eIdle); }), 0.2, kFrames);
    me->Attack(slime, Blow(*me));
    EXPECT_TRUE(me->IsCurrentState(eAttack));
    // The length of an attack comes from the blow itself: its attackSpeed of 500 means half a
    // second.
    EXPECT_NEAR(SecondsUntil([&] { return me->IsCurrentState(eIdle); }), 0.5, kFrames);
}

TEST_F(Actor, TheHiddenAreInNoStateAndAStunKeepsOneEffectForItsTime) {
    me->ChangeState(eHide);
    // Asks for each state in turn, from 0 up to eAppear. While the actor is hidden the answer is
    // no for all of them, eHide included.
    for (int type = 0; type <= static_cast<int>(eAppear); ++type) {
        EXPECT_FALSE(me->IsCurrentState(static_cast<CharacterStateType>(type))) << type;
    }

    me->_characterMoveInfo->stunTime = 1;
    me->ChangeState(eStun);
    const Ref<SceneObject> stars = me->Object().Find("fx_loop_stun");
    ASSERT_TRUE(stars);
    const size_t stunned = me->Object().ComponentsInTree().size();
    game.RunSeconds(0.3);
    EXPECT_TRUE(me->IsPlayAnimation("stun"));
    me->ChangeState(eIdle);
    me->ChangeState(eStun);
    // Leaving the stun and entering it again must reuse the running effect, so the number of
    // components stays the same.
    EXPECT_EQ(me->Object().ComponentsInTree().size(), stunned);
    me->_characterMoveInfo->stunTime = 0;
    me->ChangeState(eIdle);
    EXPECT_TRUE(stars) << "the effect outlives the state";
    // The effect lives for the stun time of 1 second it was started with, although stunTime has
    // since been set to 0. The 0.3 covers the time already run.
    EXPECT_NEAR(0.3 + SecondsUntil([&] { return !stars; }), 1, kFrames);
}

TEST_F(Actor, AnItemsHitComesAMomentLaterUnlessTheTargetDiesFirst) {
    const SkillTableData& shot = *SkillTable::GetProperty(kPowerShot);
    slime->DelayStartAddEffect(shot, false, true);
    // Half of the 0.1 seconds' delay has passed, and nothing shows on the target yet.
    game.RunSeconds(0.05);
    EXPECT_TRUE(slime->IsCurrentState(eIdle));
    EXPECT_NEAR(0.05 + SecondsUntil([&] { return slime->IsCurrentState(eDamaged); }), 0.1, kFrames);
    EXPECT_TRUE(ui.IsShown("Res_CharacterUIFx_Critical"));
    // The first mark has to be gone, or the check at the end would take it for one from the second
    // hit.
    SecondsUntil([&] { return !ui.IsShown("Res_CharacterUIFx_Critical"); });

    slime->DelayStartAddEffect(shot, false, true);
    // Dying within the delay cancels the hit, so no mark appears on the dead.
    slime->Dead();
    game.RunSeconds(0.3);
    EXPECT_FALSE(ui.IsShown("Res_CharacterUIFx_Critical"));
}

TEST_F(Actor, ASkillClipStrikesOnlyThroughTheEventsThatNameTheSkill) {
    constexpr int32_t kPowerStrike = 100101;
    me->GetSkillState()->SetSkillInfo(kPowerStrike, slime->GetUID(), false, true);
    me->ChangeState(eSkill);
    auto& events = *me->Object().GetInChildren<CharacterAnimationEvent>();
    // With the argument "1" the event does nothing here, while "0" below lands the skill's hit,
    // critical as SetSkillInfo asked.
    events.CallByName("SetAnimationEvent", "1", nullptr);
    EXPECT_FALSE(ui.IsShown("Res_CharacterUIFx_Critical"));
    events.CallByName("SetAnimationEvent", "0", nullptr);
    EXPECT_TRUE(ui.IsShown("Res_CharacterUIFx_Critical")) << "the attack event strikes while the skill plays";
}

TEST_F(Actor, AnEffectIsHeardAtTheActorsVolumeAlsoWhenItIsHiddenOrItsTemplateIsMissing) {
    const Files::Path sounds = Files::ProgramFolder() / "../site/bundles/1.0.0/sounds.bundle";
    ResourceManager::Instance->AddBundle({Bundle::OpenFile(sounds), "BundleData/Sounds/"});
    // The row names a template that does not exist but a sound that does, so what is heard can be
    // told from what is shown.
    AddEffectRow("fx_lost", "fx_nowhere", "fx_spawn_body", "sfx_summon");

    Settings()._effect_Skill = 1;
    EXPECT_EQ(me->CharacterAddEffect("fx_hit_heavy"), nullptr);
    // Taken at the player's own cell, this volume is the measure for the distance check further
    // down.
    const float full = Heard("sfx_hit_heavy");
    EXPECT_GT(full, 0) << "a hidden skill effect still sounds";

    // The silent call comes before the sounding one. The other way round, the sound would still be
    // playing and hide the difference.
    EXPECT_EQ(slime->CharacterAddEffectOnTop("fx_lost"), nullptr);
    EXPECT_LT(Heard("sfx_summon"), 0) << "on top, an effect without a template is silent";
    EXPECT_EQ(slime->CharacterAddEffect("fx_lost"), nullptr);
    // One cell away the volume is 1 - 1/49 = 48/49 of the full one.
    EXPECT_NEAR(Heard("sfx_summon"), full * 48 / 49, 1e-5) << "one cell away";

    Settings()._effect_Skill = 0;
    slime->SetPosition(kCentre + Vec3(7, 0, 0));
    EXPECT_TRUE(slime->CharacterAddEffect("fx_hit_fire"));
    // The sound does play, but at volume 0; had it not been started, the result would be -1.
    EXPECT_EQ(Heard("sfx_explosion"), 0) << "out of earshot";
}

TEST_F(Actor, AFreeEffectStandsAtItsBoneFacingAsTheActorAndAnAttachedOneFollows) {
    // A quarter turn makes the slime face along x, so an effect that takes the actor's direction
    // differs from one that keeps its own.
    slime->SetRotaionY(90);
    const SceneObject* body = slime->Object().Find("fx_spawn_body");
    ASSERT_TRUE(body);
    const Ref<SceneObject> free = slime->CharacterAddEffect("fx_hit_heavy");
    // The second argument attaches the effect to the bone, and the third keeps the rotation that
    // the template has.
    const Ref<SceneObject> upright = slime->CharacterAddEffect("fx_hit_heavy", false, true);
    const Ref<SceneObject> held = slime->CharacterAddEffect("fx_hit_heavy", true);
    ASSERT_TRUE(free && upright && held);
    EXPECT_LT(glm::distance(free->Position(), body->Position()), 1e-4f);
    EXPECT_NEAR(free->Forward().x, 1, 1e-4);
    EXPECT_NEAR(upright->Forward().z, 1, 1e-4) << "the template's own rotation";
    EXPECT_FALSE(free->IsWithin(slime->Object()));
    EXPECT_TRUE(held->IsWithin(*body));

    AddEffectRow("fx_boneless", "fx_hit_heavy", "no_such_bone", "");
    // Where the row's bone is not found, an attached effect hangs on the actor's own object at
    // offset 0, which is its feet.
    const Ref<SceneObject> atFeet = slime->CharacterAddEffect("fx_boneless", true);
    ASSERT_TRUE(atFeet);
    EXPECT_EQ(atFeet->Parent(), &slime->Object());
    EXPECT_EQ(atFeet->LocalPosition(), Vec3(0));
    // On top, the request to attach is not followed: the effect stands free in the scene.
    const Ref<SceneObject> inFront = slime->CharacterAddEffectOnTop("fx_boneless", true);
    ASSERT_TRUE(inFront);
    EXPECT_FALSE(inFront->IsWithin(slime->Object())) << "it stays where it started";
    const Vec3 middle = slime->GetRealPos() + Vec3(0, slime->GetNavMeshAgent().Height() / 2, 0);
    // It starts from the middle of the body's height and is moved one and a half radii towards the
    // camera, clear of the body.
    EXPECT_NEAR(glm::distance(inFront->Position(), middle), slime->GetNavMeshAgent().Radius() * 1.5f, 1e-4);
    EXPECT_LT(inFront->Position().z, middle.z) << "towards the camera";
}

TEST_F(Actor, AnEffectAndAPlateOnABoneStandWhereTheClipHasPosedIt) {
    AddEffectRow("fx_on_head", "fx_hit_heavy", "head", "");
    const Model& model = *me->Obj_Character->Get<Model>();
    // Mid-swing, and nothing has read the pose since the clip last moved: the bone is asked for first.
    me->Attack(slime, Blow(*me));
    game.RunSeconds(0.2);
    // The effects are created before PosedAndRest reads the skin matrices. In the other order that
    // reading might bring the pose up to date and hide an outdated bone.
    const Ref<SceneObject> free = me->CharacterAddEffect("fx_on_head");
    const Ref<SceneObject> held = me->CharacterAddEffect("fx_on_head", true);
    ASSERT_TRUE(free && held);
    const auto [head, rest] = PosedAndRest(model, "head");
    // Guards the test: were the head still in its rest pose, a bone that ignores the clip would
    // pass unnoticed.
    EXPECT_GT(glm::distance(Vec3(head[3]), rest), 0.02f) << "the swing moves the head";
    EXPECT_LT(glm::distance(free->Position(), Vec3(head[3])), 1e-4f);
    EXPECT_LT(glm::distance(held->Position(), Vec3(head[3])), 1e-4f);

    // The plate's anchor, put on the head, rides with the swing.
    SceneObject& top = *me->Object().Find("ui_top");
    // With true the anchor keeps its place in the world while its parent changes, so it has an
    // offset from the head that the check below turns by the head's matrix.
    top.SetParent(me->Object().Find("head"), true);
    game.RunFrames(3);
    const Mat4 moved = PosedAndRest(model, "head").first;
    EXPECT_GT(glm::distance(Vec3(moved[3]), Vec3(head[3])), 1e-3f) << "the swing goes on";
    ASSERT_TRUE(held);
    EXPECT_LT(glm::distance(held->Position(), Vec3(moved[3])), 1e-4f);
    EXPECT_LT(glm::distance(top.Position(), Vec3(moved * Vec4(top.LocalPosition(), 1))), 1e-4f);
    const Vec2 anchor(Camera::Main()->WorldToScreenPoint(top.Position()));
    // The plate is compared on the screen, since it is part of the UI: it has to stand within one
    // unit of the anchor's projected point.
    EXPECT_LT(glm::distance(Canvas::WorldToScreen(me->_nicknameUI->Object().Position()), anchor), 1);
}

TEST_F(Actor, StatusFlagsOfMoveRecordsKeepOneLoopEffect) {
    EnterGame();
    CharacterMoveInfo record = arena::MoveRecord(8, "Bo", -2, 0);
    Character& other = arena::AddPlayer(record);
    // Sends the record with the flag set or cleared, lets three frames pass and counts the seals
    // on the actor. A repeated flag must not add a second one.
    const auto seals = [&](bool isWordLock) {
        record._isWordLock = isWordLock;
        gameServer.Push(PacketHelper::S2C_Character_Move_Send, record);
        game.RunFrames(3);
        return CountBelow(other.Object(), "fx_loop_seal");
    };
    EXPECT_EQ(seals(true), 1);
    EXPECT_EQ(seals(true), 1);
    EXPECT_EQ(seals(false), 0);
    EXPECT_EQ(seals(true), 1);
}

TEST_F(Actor, AListShowsOnlyTheLastingStatusesOfANewcomerAndAMoveShowsThemAll) {
    EnterGame();
    const auto marked = [](int64_t uid, std::string name, int x, bool isHide) {
        CharacterMoveInfo record = arena::MoveRecord(uid, std::move(name), x, 2);
        // The four flags on this line show in a list as well as in a move record; the three on the
        // next line show with a move alone.
        record._isWordLock = record._isUltiamteProtection = record._isKillingAura = record._isBanPosition = true;
        record._isHeartTracker = record._isPoison = record.isTeleport = true;
        record._isHide = isHide;
        return record;
    };
    CharacterMoveInfo bo = marked(8, "Bo", -2, false);
    // The cloaked player stands between the two visible ones, so a loop that stopped at it would
    // leave the third without effects.
    gameServer.Push(PacketHelper::S2C_Character_MoveInfoList_Send,
                    std::vector{marked(9, "Cy", 2, true), bo, marked(10, "Di", 4, false)});
    game.RunFrames(3);
    const auto shown = [&](int64_t uid) {
        const Character* actor = WorldManager::Instance->FindCharacterFromUID(uid);
        if (!actor) throw std::runtime_error("no such actor");
        std::vector<int> counts;
        for (const char* effect :
             {"fx_loop_seal", "fx_loop_shield", "fx_loop_rage", "fx_loop_mark", "fx_loop_poison"}) {
            counts.push_back(CountBelow(actor->Object(), effect));
        }
        return counts;
    };
    // Word lock and ban position both wear the seal.
    EXPECT_EQ(shown(8), (std::vector{2, 1, 1, 0, 0})) << "a list leaves out poison, the tracker and the arrival";
    EXPECT_FALSE(SceneObject::FindActive("fx_teleport_in"));
    EXPECT_EQ(shown(9), (std::vector{0, 0, 0, 0, 0})) << "the cloaked show nothing";
    EXPECT_EQ(shown(10), shown(8)) << "the list goes on after a cloaked newcomer";

    // The same record, sent as a move, now adds the tracker's mark, the poison and the arrival
    // effect. The seals stay at two and are not doubled.
    gameServer.Push(PacketHelper::S2C_Character_Move_Send, bo);
    game.RunFrames(3);
    EXPECT_EQ(shown(8), (std::vector{2, 1, 1, 1, 1}));
    EXPECT_TRUE(SceneObject::FindActive("fx_teleport_in"));
    bo._isWordLock = bo._isUltiamteProtection = bo._isKillingAura = bo._isBanPosition = false;
    bo._isHeartTracker = bo._isPoison = bo.isTeleport = false;
    gameServer.Push(PacketHelper::S2C_Character_Move_Send, bo);
    // All flags are cleared, and three seconds leave the effects time to end.
    game.RunSeconds(3);
    EXPECT_EQ(shown(8), (std::vector{0, 0, 0, 0, 0}));

    // The weapon notice changes the record only, and only a player's.
    gameServer.Push(PacketHelper::S2C_OtherCharacterEquipWeapon_Send, int64_t{8}, int32_t{20105});
    // No actor has this uid, so the notice must pass without harm and leave the other player's
    // weapon as it was.
    gameServer.Push(PacketHelper::S2C_OtherCharacterEquipWeapon_Send, int64_t{999}, int32_t{20105});
    EXPECT_EQ(WorldManager::Instance->FindCharacterFromUID(8)->_characterMoveInfo->_equipWeaponItemTID, 20105);
}

TEST_F(Actor, TheSkillsOwnEventStrikesWhateverTheState) {
    slime->SetPosition(kCentre + Vec3(6, 0, 0));
    // The skill is prepared but its state is never entered, so the player stays idle while the
    // event arrives.
    me->GetSkillState()->SetSkillInfo(kPowerShot, slime->GetUID(), false, false);
    ASSERT_TRUE(me->IsCurrentState(eIdle));
    // The event carries the skill's number as text: "200101" is kPowerShot.
    me->Object().GetInChildren<CharacterAnimationEvent>()->CallByName("SkillAttacked", "200101");
    EXPECT_TRUE(SceneObject::FindActive("fx_arrow_power"));
}

TEST_F(Actor, AMarkStaysOverThePointOfTheHit) {
    slime->AddMissEffect();
    const Ref<SceneObject> mark = Ui::Find("Res_CharacterUIFx_Miss");
    ASSERT_TRUE(mark);
    const Vec3 placed = mark->Position();
    // The actor leaves by three cells each way, and the mark must not go with it.
    slime->SetPosition(kCentre + Vec3(3, 0, 3));
    game.RunFrames(2);
    EXPECT_LT(glm::distance(mark->Position(), placed), 1e-4f) << "the actor walks off";
    SceneObject& camera = *SceneObject::FindWithTag("CameraGroup");
    camera.SetPosition(camera.Position() + Vec3(2, 0, 0));
    game.RunFrames();
    ASSERT_TRUE(mark);
    // The mark keeps its point in the world, so when the camera moves east the mark shifts west on
    // the canvas.
    EXPECT_LT(mark->Position().x, placed.x - 0.05f) << "the camera moves east";
}

TEST_F(Actor, EachMarkStandsOverTheTopBoneWhereItIsAtThatHit) {
    // Works out the expected place from the bone as it stands now: world to viewport, then
    // viewport to canvas. The depth is dropped, as only x and y are compared.
    const auto overHead = [&] {
        const Vec3 head = Camera::Main()->WorldToViewportPoint(slime->Object().Find("ui_top")->Position());
        return Vec2(Canvas::ViewportToWorld(Vec2(head)));
    };
    for (const Vec3& step : {Vec3(0), Vec3(3, 0, 3), Vec3(-2, 0, 1)}) {
        slime->SetPosition(kCentre + step);
        game.RunFrames();
        slime->AddMissEffect();
        const Ref<SceneObject> mark = Ui::Find("Res_CharacterUIFx_Miss");
        ASSERT_TRUE(mark);
        EXPECT_LT(glm::distance(Vec2(mark->Position()), overHead()), 1e-3f) << "at " << step.x;
        // Removes the mark at once, so that Find returns the next one in the following round.
        mark->DestroyNow();
    }
}

TEST_F(Actor, AMarkWithoutItsBoneStandsOverTheActorAndOneBehindTheCameraEnds) {
    slime->Object().Find("ui_top")->DestroyNow();
    slime->AddMissEffect();
    const Ref<SceneObject> mark = Ui::Find("Res_CharacterUIFx_Miss");
    ASSERT_TRUE(mark);
    // Without the bone the mark falls back to the actor's own position, which is at its feet.
    const Vec3 feet = Camera::Main()->WorldToViewportPoint(slime->Object().Position());
    EXPECT_LT(glm::distance(Vec2(mark->Position()), Vec2(Canvas::ViewportToWorld(Vec2(feet)))), 1e-3f);
    game.RunFrames(2);
    mark->DestroyNow();

    slime->AddCriticalEffect();
    game.RunFrames();
    ASSERT_TRUE(Ui::Find("Res_CharacterUIFx_Critical"));
    // The camera looks up: the hit is now behind it.
    SceneObject::FindWithTag("CameraGroup")->SetEuler({-90, 0, 0});
    game.RunFrames();
    EXPECT_FALSE(Ui::Find("Res_CharacterUIFx_Critical")) << "a point behind the camera has no place on the screen";
}

TEST_F(Actor, WithoutTheHudsTemplatesAHitShowsNoMark) {
    // Takes away the object that holds the templates of the marks. Both calls must then do nothing
    // instead of failing.
    LinkObject::Instance->Object().DestroyNow();
    slime->AddMissEffect();
    slime->AddCriticalEffect();
    game.RunFrames();
    EXPECT_FALSE(ui.IsShown("Res_CharacterUIFx_Miss"));
    EXPECT_FALSE(ui.IsShown("Res_CharacterUIFx_Critical"));
}

}  // namespace
}  // namespace vosk::test
