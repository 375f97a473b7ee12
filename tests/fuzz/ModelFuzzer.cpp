/*
 * Loads the input as a model and aborts if a model that loads holds an index outside the array it
 * points into; a std::runtime_error counts as a proper refusal.
 */
#include "engine/render/ModelData.h"

namespace {

/// The renderer and the clip player follow these indexes unchecked.
void CheckIndexes(const vosk::ModelData& model) {
    const auto require = [](bool condition) { condition ? void() : std::abort(); };
    for (const vosk::ModelNode& node : model.nodes) {
        if (!node.mesh) continue;
        for (const uint32_t index : node.mesh->indices) require(index < node.mesh->vertices.size());
        if (node.skin < 0) continue;
        for (const vosk::Vertex& vertex : node.mesh->vertices) {
            // A skin number past the list makes at() throw std::out_of_range, which is no
            // runtime_error, so it ends the run too.
            for (int i = 0; i < 4; ++i) require(vertex.joints[i] < model.skins.at(node.skin).joints.size());
        }
    }
    for (const vosk::ModelClip& clip : model.clips) {
        for (const vosk::ClipTrack& track : clip.tracks) {
            // The cast turns a negative node into a huge number, so one comparison covers both
            // ends.
            require(static_cast<size_t>(track.node) < model.nodes.size() && track.times.size() == track.values.size());
        }
    }
    model.RestPose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        CheckIndexes(*vosk::ModelData::Load({data, size}, "model"));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
