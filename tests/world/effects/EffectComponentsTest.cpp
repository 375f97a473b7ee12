/*
 * Runs small effect components in a bare engine and checks what can be seen of them: alpha, scale,
 * child count, line points, or whether the object still exists. A test loads a layout, advances
 * the clock and reads the object through a Ref, which turns false once the object is destroyed.
 * Run times add up within a test, so a check depends on the runs before it.
 */
#include "engine/render/LineRenderer.h"
#include "tests/support/EngineTest.h"
#include "world/effects/EffectMotions.h"
#include "world/effects/EffectSurfaces.h"
#include "world/effects/EffectTimers.h"

namespace vosk::test {
namespace {

class EffectComponents : public EngineTest {
protected:
    void SetUp() override {
        // Each effect component that a layout below names, as a class or as a tag, is in this
        // list.
        StartEngine<DestroyTimer, DestroyNoChild, AlphaTimer, TwinkleAlphaTimer, TargetEffect, MultipleObjectsMake,
                    JiggleBoneMax, UVAnimation, WaterAnim, LightningCS>();
    }

    static Ref<SceneObject> Load(const std::string& layout) { return Layouts::LoadText(layout); }
    static Material& MaterialOf(SceneObject* object) { return object->Get<Renderer>()->GetMaterial(); }
};

TEST_F(EffectComponents, TimersCountThirtiethsOfASecond) {
    const auto effect = Load(R"(<Object class="DestroyNoChild"><DestroyTimer LengthFrame="45"/></Object>)");
    // LengthFrame is counted from the start of the effect and not from StartFrame: the fade runs
    // from 15 / 30 = 0.5 s to 45 / 30 = 1.5 s. That is why the alpha is 0.5 at 1.0 s; a fade
    // lasting 1.5 s after its start would still be at about 0.67.
    const auto fade = Load(R"(<MeshRenderer shape="quad" class="AlphaTimer" StartFrame="15" LengthFrame="45"/>)");
    const auto instant = Load(R"(<MeshRenderer shape="quad" class="AlphaTimer" DestroyOnEnd="true"/>)");
    RunSeconds(0.48);
    EXPECT_FALSE(instant);
    EXPECT_EQ(MaterialOf(fade).GetColor().a, 1);
    RunSeconds(0.52);
    EXPECT_NEAR(MaterialOf(fade).GetColor().a, 0.5, 0.03);
    // The clock now stands at 1.46 s, just short of the timer's 1.5 s, and the next run takes it
    // to 1.6 s. The parent goes once its timer child has gone.
    RunSeconds(0.46);
    EXPECT_TRUE(effect);
    RunSeconds(0.14);
    EXPECT_FALSE(effect);
    EXPECT_EQ(MaterialOf(fade).GetColor().a, 0);
}

TEST_F(EffectComponents, ATwinkleBlinksOnlyAtItsEnd) {
    // StartTime counts back from the end: with a length of 3 and a start of 2, blinking begins at
    // 3 - 2 = 1 s.
    const auto effect = Load(R"(<MeshRenderer shape="quad" class="TwinkleAlphaTimer" LengthTime="3" StartTime="2"/>)");
    std::vector<double> changes;
    // The limit of 5 s ends the loop even if the effect never destroys itself; the check on the
    // final time then fails instead of the test hanging.
    for (float alpha = 1; effect && Time::Now() < 5; RunFrames()) {
        if (std::exchange(alpha, MaterialOf(effect).GetColor().a) != alpha) changes.push_back(Time::Now());
    }
    ASSERT_GT(changes.size(), 20u);
    EXPECT_NEAR(changes.front(), 1, 0.07);
    EXPECT_NEAR(Time::Now(), 3, 0.07);
}

TEST_F(EffectComponents, BatchesComeAfterTheirDelaysAndWithinTheirSpread) {
    const auto maker = Load(R"(<MultipleObjectsMake position="5 0 0" m_startDelay="1" m_makeDelay="0.5" m_makeCount="3"
        m_randomPos="1 0 0"><Template name="m_makeObjs"><Object scale="2"/></Template></MultipleObjectsMake>)");
    // Batches are due at 1.0, 1.5 and 2.0 s, and the checks fall at 0.9, 1.2, 1.7 and 4.7 s. The
    // long last run shows that no fourth batch follows.
    for (const auto& [seconds, count] : {std::pair{0.9, 0u}, {0.3, 1u}, {0.5, 2u}, {3.0, 3u}}) {
        RunSeconds(seconds);
        EXPECT_EQ(maker->Children().size(), count);
    }
    for (const SceneObject* copy : maker->Children()) {
        EXPECT_NEAR(copy->Position().x, 5, 1);
        EXPECT_EQ(copy->LocalScale(), Vec3(2));
    }
}

TEST_F(EffectComponents, LightningReachesItsEndWithMoreBendsWhenLonger) {
    const auto bolt = Load(R"(<Object><LightningCS name="Bolt" endPoint="End"><LineRenderer name="lightningGlowObject"/>
        </LightningCS><Object name="End"/></Object>)");
    const Ref<SceneObject> line = bolt->Find("Bolt");
    for (const auto& [distance, points] : {std::pair{6.0f, 3u}, {30.0f, 6u}}) {
        bolt->Find("End")->SetPosition({distance, 0, 0});
        RunSeconds(0.2);
        const std::vector<Vec3>& shape = line->Get<LineRenderer>()->Points();
        EXPECT_EQ(shape.size(), points);
        // The points are in the line's own space, so the last one is turned into world space
        // before it is compared with the end.
        EXPECT_NEAR(line->ToWorld(shape.back()).x, distance, 1e-3);
    }
    // A bolt whose end object is gone removes itself rather than keep its last shape.
    bolt->Find("End")->DestroyNow();
    RunFrames();
    EXPECT_FALSE(line);
}

TEST_F(EffectComponents, SheetsWrapAndWaterNeedsPairsOfTextures) {
    Load(R"(<Camera position="0 0 -5"/>)");
    const auto sheet =
        Load(R"(<MeshRenderer shape="quad" texture="glow" class="UVAnimation" Size="0.25 1" TotalFrame="4"/>)");
    const auto water =
        Load(R"(<MeshRenderer shape="quad" class="WaterAnim" texCols="glow;ring" texNors="disc;star"/>)");
    const auto odd = Load(R"(<MeshRenderer shape="quad" class="WaterAnim" texCols="glow;ring" texNors="disc"/>)");
    std::set<float> offsets;
    std::set<const Texture*> textures;
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        offsets.insert(MaterialOf(sheet).GetTextureOffset().x);
        if (const auto texture = MaterialOf(water).GetTexture()) textures.insert(texture.get());
    }
    // Four steps of 0.25 wrap before 1.0 is reached. Multiples of 0.25 are exact in a float, so
    // the set can be compared without a tolerance.
    EXPECT_EQ(offsets, (std::set{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(textures.size(), 2u);
    // Two colour textures against one normal texture: the object is destroyed and a single error
    // is logged.
    EXPECT_FALSE(odd);
    EXPECT_EQ(TakeErrors("Different number of Color & Normal texture"), 1);
}

TEST_F(EffectComponents, AJiggleBoneLagsAndSettles) {
    const auto bone = Load(R"(<JiggleBoneMax SquashAndStretch="true"/>)");
    RunFrames();
    const Vec3 rest = bone->Forward();
    bone->SetPosition({2, 0, 0});
    RunFrames();
    // The bone is moved but not turned, so any change of its forward direction is lag, and the
    // direction must return to the one it had at rest.
    EXPECT_GT(glm::distance(bone->Forward(), rest), 0.3);
    EXPECT_GT(bone->LocalScale().z, 1.1);
    RunSeconds(5);
    EXPECT_LT(glm::distance(bone->Forward(), rest), 0.01);
}

TEST_F(EffectComponents, TheTargetMarkerKnowsWhichWayIsUp) {
    // Only the exact angle of 270 lifts the pointer along z; a tenth of a degree less already
    // gives the lift along y.
    for (const auto& [angle, lift] : {std::pair{"270", Vec3(0, 0, 1)}, {"269.9", Vec3(0, 1, 0)}}) {
        const auto bone = Load(fmt::format(
            R"(<Object rotation="{} 0 0"><TargetEffect><Object name="Pointer"/></TargetEffect></Object>)", angle));
        RunFrames();
        EXPECT_EQ(bone->Find("Pointer")->LocalPosition(), lift) << angle;
    }
}

}  // namespace
}  // namespace vosk::test
