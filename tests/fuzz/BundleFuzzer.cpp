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

/// A zip that opens claims no more than the caps allow, and each entry is refused, or reads back, inflating to
/// exactly what it claims, whether it is checked in pieces or read whole.
void CheckBounds(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<Archive> zip;
    try {
        zip = Archive::OpenZip(bytes);
    } catch (const std::exception&) {
        return;
    }
    if (zip->ClaimedSize() > Archive::kLargestTotal) __builtin_trap();
    const std::atomic<bool> stop = false;
    uint64_t total = 0;
    for (size_t i = 0; i < zip->Names().size(); ++i) {
        bool isChecked = true, isRead = true;
        try {
            zip->Check(i, stop);
        } catch (const std::exception&) {
            isChecked = false;
        }
        try {
            const std::vector<uint8_t> content = zip->Read(i);
            if (content.size() > Archive::kLargestEntry) __builtin_trap();
            total += content.size();
        } catch (const std::exception&) {
            isRead = false;
        }
        if (isChecked != isRead) __builtin_trap();
    }
    if (total > zip->ClaimedSize()) __builtin_trap();
}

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
    CheckBounds(bytes);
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
