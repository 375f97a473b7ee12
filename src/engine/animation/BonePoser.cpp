#include "engine/animation/BonePoser.h"

#include "engine/animation/Keys.h"
#include "engine/render/Model.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// The clip's pose over the rest pose, which every poser works in, so that posing a crowd stays in the same memory.
RunState<std::vector<BoneTransform>> scratchPose;

Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Quat Slerp(Quat from, Quat to, float share) { return share > 0 ? glm::normalize(glm::slerp(from, to, share)) : from; }

BoneTransform Blended(const BoneTransform& from, const BoneTransform& to, float weight) {
    return {glm::mix(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

}  // namespace

void BonePoser::BeginBlend(const Model* model) {
    // Before the first pose there is nothing of the clips' to blend from.
    if (model && _isAnimated.size() == model->Locals().size()) {
        _blendFrom = model->Locals();
    } else {
        _blendFrom.clear();
    }
}

void BonePoser::Pose(Model& model, const ModelClip& clip, float time, float weight) {
    const std::vector<ModelNode>& nodes = model.Data()->nodes;
    const std::vector<BoneTransform>& rest = model.Data()->RestLocals();
    _isAnimated.resize(nodes.size());
    std::vector<BoneTransform>& clipPose = *scratchPose;
    clipPose.assign(rest.begin(), rest.end());

    for (const ClipTrack& track : clip.tracks) {
        const KeySpan keys = FindKeys(track.times, time);
        const Vec4 from = track.values[keys.from], to = track.values[keys.to];
        const float share = track.stepped ? 0 : keys.share;
        BoneTransform& bone = clipPose[track.node];
        _isAnimated[track.node] = true;
        if (track.property == ClipTrack::Property::kRotation) {
            bone.rotation = Slerp(ToQuat(from), ToQuat(to), share);
        } else {
            (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) = glm::mix(from, to, share);
        }
    }

    const bool isBlending = weight < 1 && _blendFrom.size() == nodes.size();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!_isAnimated[i]) continue;
        model.SetLocal(i, isBlending ? Blended(_blendFrom[i], clipPose[i], weight) : clipPose[i]);
    }
}

}  // namespace vosk
