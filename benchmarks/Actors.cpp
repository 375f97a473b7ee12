/*
 * Times whole frames of skinned, animated figures and bounds how the cost grows from 100 actors to
 * 400. All actors share one generated figure and its looping clip, and stand on a grid below the
 * camera. Each timed pass turns them, advances the manual clock, runs the engine and plans the
 * draw lists.
 */
#include "benchmarks/Ratio.h"
#include "engine/animation/Animation.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "platform/Clock.h"

namespace vosk::bench {
namespace {

constexpr int kLimbs = 5, kBonesPerLimb = 4, kKeys = 12;

// The node index shifts the sine's phase, so the bones swing out of step. Key 12, at time 1, lies
// a full period after key 0 and repeats its rotation, so the loop closes without a jump.
ClipTrack Swing(int node) {
    ClipTrack track{node, ClipTrack::Property::kRotation};
    for (int key = 0; key <= kKeys; ++key) {
        const Quat turn = FromEuler({30 * std::sin(key * glm::two_pi<float>() / kKeys + node), 0, 0});
        track.times.push_back(static_cast<float>(key) / kKeys);
        track.values.emplace_back(turn.x, turn.y, turn.z, turn.w);
    }
    return track;
}

std::shared_ptr<ModelData> Figure() {
    auto figure = std::make_shared<ModelData>();
    figure->nodes.push_back(
        {.name = "Body", .mesh = ShapeMesh(Shape::kCube), .materials = {std::make_shared<Material>()}, .skin = 0});
    Skin& skin = figure->skins.emplace_back();
    ModelClip& clip = figure->clips.emplace_back(ModelClip{"run", 1, true});
    for (int bone = 0; bone < kLimbs * kBonesPerLimb; ++bone) {
        // Node 0 is the body, so a bone's own number is the index of the bone before it: bone 5 is
        // node 6 under node 5, while bone 4 starts a new chain with -1.
        figure->nodes.push_back({.name = "Bone", .parent = bone % kBonesPerLimb ? bone : -1, .position = {0, 0.2f, 0}});
        skin.joints.push_back(bone + 1);
        skin.inverseBindMatrices.emplace_back(1);
        clip.tracks.push_back(Swing(bone + 1));
    }
    return figure;
}

/// A frame in which every actor turns, is posed and is in view, up to the finished draw lists.
void AnimatedActors(benchmark::State& state, int count) {
    Registry registry;
    RegisterEngineFeatures(registry);
    Clock::UseManual(0);
    Engine engine(std::move(registry));
    Layouts::LoadText(R"(<Camera position="15 40 15" rotation="90 0 0"><Light/></Camera>)");

    const auto figure = Figure();
    std::vector<SceneObject*> actors;
    for (int i = 0; i < count; ++i) {
        SceneObject& actor = *actors.emplace_back(&SceneObject::Create("Actor"));
        actor.SetPosition(Vec3(i % 20, 0, i / 20) * 1.5f);
        actor.Add<Model>().SetData(figure);
        actor.Add<Animation>().Play("run");
    }
    if (Graphics::PlanFrame().views.at(0).list.items.size() != actors.size())
        state.SkipWithError("an actor is out of view");

    for (auto _ : state) {
        const Quat heading = FromEuler({0, Time::FrameCount() % 360, 0});
        for (SceneObject* actor : actors) actor->SetLocalRotation(heading);
        // A fixed step moves the clip equally far in every pass, however fast the machine runs.
        Clock::Advance(1.0 / 30);
        engine.RunFrame();
        benchmark::DoNotOptimize(Graphics::PlanFrame());
    }
}

// Linear growth would give 4; the bound leaves an eighth more.
const Ratio kActors("A frame with 400 animated actors / with 100", With(AnimatedActors, 400), With(AnimatedActors, 100),
                    AtMost(4.5));

}  // namespace
}  // namespace vosk::bench
