#include "engine/animation/BonePoser.h"

#include "engine/animation/Keys.h"
#include "engine/render/Model.h"

namespace vosk {
namespace {

Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Quat Slerp(Quat from, Quat to, float share) { return share > 0 ? glm::normalize(glm::slerp(from, to, share)) : from; }

}  // namespace

void BonePoser::BeginBlend() { _blendFrom = _pose; }

BonePoser::Bone BonePoser::Blended(const Bone& from, const Bone& to, float weight) {
    return {glm::mix(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight), to.isAnimated};
}

void BonePoser::Pose(const Model& model, const ModelClip& clip, float time, float weight) {
    const std::vector<ModelNode>& nodes = model.Data()->nodes;
    _pose.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        _pose[i] = {nodes[i].position, nodes[i].rotation, nodes[i].scale, _pose[i].isAnimated};
    }

    for (const ClipTrack& track : clip.tracks) {
        const KeySpan keys = FindKeys(track.times, time);
        const Vec4 from = track.values[keys.from], to = track.values[keys.to];
        const float share = track.stepped ? 0 : keys.share;
        Bone& bone = _pose[track.node];
        bone.isAnimated = true;
        if (track.property == ClipTrack::Property::kRotation) {
            bone.rotation = Slerp(ToQuat(from), ToQuat(to), share);
        } else {
            (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) = glm::mix(from, to, share);
        }
    }

    const bool isBlending = weight < 1 && _blendFrom.size() == _pose.size();
    for (size_t i = 0; i < _pose.size(); ++i) {
        Bone& bone = _pose[i];
        SceneObject* object = model.Nodes()[i];
        if (!bone.isAnimated || !object) continue;
        if (isBlending) bone = Blended(_blendFrom[i], bone, weight);
        object->SetLocalTransform(bone.position, bone.rotation, bone.scale);
    }
}

}  // namespace vosk
