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

/// `Slerp` between keys `span.from` and `span.to`, with the parts that depend only on the keys worked out once for
/// the track. The same operations in the same order, so the result has the same bits.
Quat SlerpKeys(const ClipTrack& track, const KeySpan& span, float share) {
    const Quat from = ToQuat(track.values[span.from]);
    if (!(share > 0)) return from;
    if (track.arcs.size() + 1 != track.values.size()) {
        track.arcs.clear();
        for (size_t key = 0; key + 1 < track.values.size(); ++key) {
            const Quat x = ToQuat(track.values[key]), y = ToQuat(track.values[key + 1]);
            ClipTrack::Arc& arc = track.arcs.emplace_back();
            float cosTheta = glm::dot(x, y);
            if (cosTheta < 0.0f) {
                arc.isFlipped = true;
                cosTheta = -cosTheta;
            }
            arc.isStraight = cosTheta > 1.0f - glm::epsilon<float>();
            if (!arc.isStraight) {
                arc.angle = std::acos(cosTheta);
                arc.sinAngle = std::sin(arc.angle);
            }
        }
    }
    const ClipTrack::Arc& arc = track.arcs[span.from];
    const Quat to = ToQuat(track.values[span.to]);
    const Quat z = arc.isFlipped ? -to : to;
    const Quat blended =
        arc.isStraight ? Quat(glm::mix(from.w, z.w, share), glm::mix(from.x, z.x, share), glm::mix(from.y, z.y, share),
                              glm::mix(from.z, z.z, share))
                       : (std::sin((1.0f - share) * arc.angle) * from + std::sin(share * arc.angle) * z) / arc.sinAngle;
    return glm::normalize(blended);
}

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
            bone.rotation =
                keys.from + 1 == keys.to ? SlerpKeys(track, keys, share) : Slerp(ToQuat(from), ToQuat(to), share);
        } else {
            (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) = glm::mix(from, to, share);
        }
    }

    if (weight < 1 && _blendFrom.size() == nodes.size()) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (_isAnimated[i]) clipPose[i] = Blended(_blendFrom[i], clipPose[i], weight);
        }
    }
    model.SetLocals(clipPose, _isAnimated);
}

}  // namespace vosk
