#pragma once

#include <cstdint>
#include <span>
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
    /// Takes the nodes that `clip` moves as this poser's, as `Pose` does, without posing.
    void Note(const Model& model, const ModelClip& clip);
    /// One for each node of the model last posed or noted: whether some clip has moved it.
    std::span<const uint8_t> Animated() const { return _isAnimated; }

private:
    /// One for each node that some clip has moved.
    std::vector<uint8_t> _isAnimated;
    /// Those nodes, in the order that clips first moved them, and for each node its index there, or -1.
    std::vector<int> _animated;
    std::vector<int> _slots;
    /// Empty unless a blend has begun.
    std::vector<BoneTransform> _blendFrom;
};

}  // namespace vosk
