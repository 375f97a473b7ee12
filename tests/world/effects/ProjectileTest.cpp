/*
 * Fires projectiles at a slime and checks when they hit, how they follow it and how they end.
 * Shoot places a shot at a chosen distance from the slime's hit point, the tests advance the game
 * by frames, and the outcome is read from the slime's state, the hit effect and the Ref to the
 * shot.
 */
#include "combat/skills/SkillTable.h"
#include "tests/world/actor/ActorFixture.h"
#include "world/actor/CharacterStates.h"
#include "world/effects/ProjectileObject.h"

namespace vosk::test {
namespace {

class Projectile : public ActorFixture {
protected:
    static constexpr int32_t kPowerShot = 200101;

    /// A shot of the power shot that starts `distance` units west of the slime's hit point.
    Ref<SceneObject> Shoot(float distance, bool isMiss = false) {
        const Vec3 hitPoint = HitPoint();
        SceneObject& shot = SceneObject::Create("shot");
        shot.SetPosition(hitPoint - Vec3(distance, 0, 0));
        shot.Add<ProjectileObject>().Shoot("fx_arrow_power", me, *slime, SkillTable::GetProperty(kPowerShot),
                                           std::nullopt, isMiss, false);
        return shot;
    }

    // Falls back to the slime's own position when its model has no such bone.
    Vec3 HitPoint() const {
        const SceneObject* bone = slime->Object().Find("fx_spawn_body");
        return (bone ? *bone : slime->Object()).Position();
    }

    // Searches the whole scene by name, so an effect left by an earlier shot counts too. A check
    // that nothing shows must come before any shot that hits.
    static bool ShowsHit() { return SceneObject::FindActive("fx_hit_heavy") != nullptr; }
};

TEST_F(Projectile, AShotHitsWithinOneUnitAndOtherwiseFliesAtFifteenUnitsASecond) {
    const Ref<SceneObject> near = Shoot(0.9f);
    game.RunFrames();
    EXPECT_TRUE(slime->IsCurrentState(eDamaged));
    EXPECT_TRUE(ShowsHit());
    game.RunFrames();
    EXPECT_FALSE(near);

    // The first shot left the slime in the damaged state, which would spoil the check that the
    // second has not hit yet.
    slime->ChangeState(eIdle);
    const Ref<SceneObject> far = Shoot(1.1f);
    game.RunFrames();
    EXPECT_FALSE(slime->IsCurrentState(eDamaged));
    EXPECT_NEAR(glm::distance(far->Position(), HitPoint()), 1.1f - 15 * GameHarness::kFrameSeconds, 0.01);
    game.RunFrames();
    EXPECT_TRUE(slime->IsCurrentState(eDamaged));
}

TEST_F(Projectile, AShotFollowsAWalkingTargetAndEndsWithIt) {
    const Ref<SceneObject> shot = Shoot(6);
    slime->SetMoveSpeed(1000);
    slime->Move(slime->_curPos + Vec3(0, 0, 2));
    // Six units at 15 units a second take about 0.4 s, so 2 s is ample.
    EXPECT_TRUE(game.RunUntil([&] { return !shot; }, 2));
    // The hit may show as a counted damage or as the current state when the shot ends; the sum
    // accepts either.
    EXPECT_GT(slime->CountDamagedState() + slime->IsCurrentState(eDamaged), 0) << "it was hit on its way";

    const Ref<SceneObject> lost = Shoot(6);
    game.RunFrames();
    slime->ProcessRemove();
    game.RunFrames();
    EXPECT_FALSE(lost) << "its target has gone";
}

TEST_F(Projectile, AMissShowsNothingAndADeadTargetOnlyTheHit) {
    // Half a unit is within hitting range, so it is the miss flag alone that holds back the effect
    // and the damage.
    const Ref<SceneObject> missed = Shoot(0.5f, true);
    game.RunFrames(2);
    EXPECT_FALSE(missed);
    EXPECT_FALSE(ShowsHit());
    EXPECT_FALSE(slime->IsCurrentState(eDamaged));

    slime->Dead();
    Shoot(0.5f);
    game.RunFrames();
    EXPECT_TRUE(ShowsHit());
    EXPECT_FALSE(slime->IsCurrentState(eDamaged));
}

}  // namespace
}  // namespace vosk::test
