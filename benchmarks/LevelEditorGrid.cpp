/*
 * Times the level editor's collision grid in two ways: rebuilding it over an existing grid against
 * building it from nothing, and running a frame with the grid present against one without it. Each
 * workload makes its own engine and loads a small editor scene from text, and setup and clean-up
 * stay outside the timing.
 */
#include "benchmarks/Ratio.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "platform/Clock.h"
#include "tools/editor/LevelEditor.h"

namespace vosk::bench {
namespace {

constexpr const char* kEditor = R"(<Object class="LevelEditor">
  <Object name="CameraTarget"/>
  <Object name="_mainCameraObj"/>
  <Template name="Res_CollisionCube"><BoxCollider size="0.5"/></Template>
</Object>)";

struct EditingScene {
    EditingScene() : engine(MakeRegistry()) { Clock::UseManual(0); }

    static Registry MakeRegistry() {
        Registry registry;
        RegisterEngineFeatures(registry);
        registry.Add<LevelEditor>();
        return registry;
    }

    LevelEditor& Load() { return *Layouts::LoadText(kEditor).Get<LevelEditor>(); }
    void RunFrame() {
        // The manual clock moves by a fixed step, so a slow machine simulates the same time per
        // frame as a fast one.
        Clock::Advance(1.0 / 30);
        engine.RunFrame();
    }

    Engine engine;
};

/// The rebuild itself; the first starts from an empty grid. Freeing the cubes it replaced, at the end of the frame,
/// is left out of both: it is the price of the cubes that were made before.
void Rebuild(benchmark::State& state, bool again) {
    EditingScene scene;
    LevelEditor& editor = scene.Load();
    for (auto _ : state) {
        // Destroying the cubes, clearing the list and running a frame, all untimed, give every
        // pass an empty grid.
        if (!again) {
            state.PauseTiming();
            for (Ref<SceneObject>& cube : editor.ColiderObj) cube->Destroy();
            editor.ColiderObj.clear();
            scene.RunFrame();
            state.ResumeTiming();
        } else if (editor.ColiderObj.empty()) {
            // Reached when there is no grid yet, so that the timed call below has cubes to
            // replace.
            state.PauseTiming();
            editor.RebuildGrid();
            scene.RunFrame();
            state.ResumeTiming();
        }
        editor.RebuildGrid();
        state.PauseTiming();
        scene.RunFrame();
        state.ResumeTiming();
    }
}

void FrameAtRest(benchmark::State& state, bool withGrid) {
    EditingScene scene;
    LevelEditor& editor = scene.Load();
    if (withGrid) editor.RebuildGrid();
    // Takes the first frame after loading and building out of the measurement.
    scene.RunFrame();
    for (auto _ : state) scene.RunFrame();
}

const Ratio kSecondRebuild("Second rebuild of the 65,536-cube collision grid / first, freeing left out",
                           With(Rebuild, true), With(Rebuild, false), AtMost(1.2));
const Ratio kGridAtRest("Frame at rest with the collision grid, drawing left out / without", With(FrameAtRest, true),
                        With(FrameAtRest, false), AtMost(1.5));

}  // namespace
}  // namespace vosk::bench
