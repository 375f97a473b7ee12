/*
 * Checks that inactive scene objects add almost nothing to a frame. Both runs move the same 1,000
 * active objects; one also holds 50,000 inactive siblings under the same root.
 */
#include "benchmarks/Ratio.h"
#include "engine/scene/Engine.h"
#include "platform/Clock.h"

namespace vosk::bench {
namespace {

// Moves its object in every update, so that the active objects give each frame real work.
class Drifter : public Component {
    VOSK_COMPONENT(Drifter, Component)

public:
    void OnUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + Vec3(Time::Delta())); }
};

void Drifter::Declare(ClassInfo&) {}

void Frame(benchmark::State& state, int inactiveCount) {
    constexpr int kActiveCount = 1000;
    Registry registry;
    RegisterEngineFeatures(registry);
    RegisterWidgetFeatures(registry);
    Clock::UseManual(0);
    Engine engine(std::move(registry));
    SceneObject& root = SceneObject::Create("Root");
    for (int i = 0; i < kActiveCount + inactiveCount; ++i) {
        SceneObject& object = SceneObject::Create("Drifter", &root);
        object.Add<Drifter>();
        // With 50,000 inactive objects, numbers 0 to 999 stay active and 1,000 to 50,999 are
        // switched off.
        object.SetActive(i < kActiveCount);
    }
    engine.RunFrame();
    for (auto _ : state) {
        Clock::Advance(1.0 / 30);
        engine.RunFrame();
    }
}

const Ratio kInactiveObjects("Frame of 1,000 objects with 50,000 inactive ones / without", With(Frame, 50'000),
                             With(Frame, 0), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
