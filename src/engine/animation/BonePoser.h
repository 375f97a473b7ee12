#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Pose.h"

namespace vosk {

class Model;
struct ModelClip;
struct ModelData;

/// Sets the pose of one model from a clip. Nodes that a clip leaves alone return to their rest pose, unless no clip
/// has ever moved them: those belong to the game.
class BonePoser {
public:
    /// Takes the present pose of `model` as the one to blend away from.
    void BeginBlend(const Model* model);
    /// `weight` runs from 0, the pose at `BeginBlend`, to 1, the clip alone.
    void Pose(Model& model, const ModelClip& clip, float time, float weight);

private:
    /// One for each node that some clip has moved.
    std::vector<uint8_t> _isAnimated;
    /// Empty unless a blend has begun.
    std::vector<BoneTransform> _blendFrom;
};

}  // namespace vosk
