#pragma once

#include <vector>

#include "engine/Math.h"

namespace vosk {

class Model;
struct ModelClip;

/// Moves the node objects of one model. Nodes that a clip leaves alone return to their rest pose, unless no clip has
/// ever moved them: those belong to the game.
class BonePoser {
public:
    /// Takes the present pose as the one to blend away from.
    void BeginBlend();
    /// `weight` runs from 0, the pose at `BeginBlend`, to 1, the clip alone.
    void Pose(const Model& model, const ModelClip& clip, float time, float weight);

private:
    struct Bone {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool isAnimated = false;
    };

    static Bone Blended(const Bone& from, const Bone& to, float weight);

    std::vector<Bone> _pose, _blendFrom;
};

}  // namespace vosk
