#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "platform/Clock.h"

namespace vosk {
namespace {

/// Offers the same bytes as a file of every type, since checksums keep most changes to a zip from reaching a loader.
class LooseFile final : public Archive {
public:
    explicit LooseFile(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {
        _names = {"a.xml", "a.wav", "a.navmesh", "a.glb", "a.png"};
    }
    std::vector<uint8_t> Read(size_t) override { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

void UseEverything(Bundle& bundle) {
    for (const std::string& name : bundle.EntryNames()) {
        bundle.Load<TextAsset>(name);
        bundle.Load<Texture>(name);
        if (const auto clip = bundle.Load<AudioClip>(name)) clip->Length();
        if (const auto mesh = bundle.Load<CollisionMesh>(name)) mesh->Intersect({0, 9, 0}, {0.1f, -9, 0});
        if (const auto ground = bundle.Load<NavMeshData>(name)) ground->FindPath({-1, 0, 1}, {7, 0, 1});
        if (const auto object = bundle.Load<ObjectTemplate>(name)) object->Instantiate();
    }
}

}  // namespace
}  // namespace vosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    Debug::SetSink([](LogLevel, std::string_view) {});
    Clock::UseManual(0);
    Registry registry;
    RegisterEngineFeatures(registry);
    Engine engine(std::move(registry));

    const std::vector<uint8_t> bytes(data, data + size);
    std::shared_ptr<Bundle> bundle = Bundle::Open("fuzzed", bytes);
    if (!bundle) bundle = Bundle::Open("loose", std::make_unique<LooseFile>(bytes));
    UseEverything(*bundle);
    for (int frame = 0; frame < 3; ++frame) {
        Clock::Advance(0.3);
        engine.RunFrame();
    }
    Physics::RaycastAll({{0, 0, -5}});
    return 0;
}
