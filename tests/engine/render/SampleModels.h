/*
 * Finds, reads and loads sample models by their path below one folder, for tests that need real
 * files.
 */
#pragma once

#include "engine/render/ModelData.h"
#include "platform/Files.h"

namespace vosk::test {

/// Files of Debian's assimp-testmodels package.
inline std::filesystem::path SamplePath(std::string_view name) {
    return std::filesystem::path("/usr/share/assimp/models/glTF2") / name;
}

inline std::vector<uint8_t> SampleBytes(std::string_view name) {
    const std::string bytes = Files::Read(SamplePath(name)).value();
    return {bytes.begin(), bytes.end()};
}

// The name also goes to Load as the model's name, which refusal messages are expected to begin
// with.
inline std::shared_ptr<ModelData> LoadSample(std::string_view name) {
    return ModelData::Load(SampleBytes(name), name, SamplePath(name).parent_path());
}

}  // namespace vosk::test
