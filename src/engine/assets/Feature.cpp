#include "engine/assets/Bundle.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Registry.h"

namespace vosk {
namespace {

/// The client's own layouts come first, so that no download can stand in for a shared piece by chance.
std::optional<std::string> FindLayout(const std::string& file) {
    std::shared_ptr<TextAsset> text = Assets::Package().Load<TextAsset>("layouts/" + file);
    if (!text) text = Assets::Find<TextAsset>(file);
    return text ? std::optional<std::string>(text->Text()) : std::nullopt;
}

}  // namespace

VOSK_FEATURE(engine_assets) {
    registry.AddSetUp([] { Layouts::SetSource(FindLayout); });
}

}  // namespace vosk
