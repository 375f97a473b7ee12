#include "engine/animation/BonePoser.h"

#include <bit>

#include "engine/animation/Keys.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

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

void ListMovedNodes(const ModelClip& clip) {
    clip.movedNodes.clear();
    clip.trackSlots.clear();
    for (const ClipTrack& track : clip.tracks.Items()) {
        auto slot = std::ranges::find(clip.movedNodes, track.node);
        if (slot == clip.movedNodes.end()) slot = clip.movedNodes.insert(slot, track.node);
        clip.trackSlots.push_back(static_cast<int>(slot - clip.movedNodes.begin()));
    }
}

/// The nodes of a clip's pose, each as the rest pose with the clip's tracks applied. The pose depends only on the clip
/// and the time, so actors that play one clip at one time in a frame share the work of sampling it.
class SampledPoses {
public:
    /// `keys` holds, for each track of the clip, the first key after the moment that the caller last sampled.
    const BoneTransform* Find(const std::shared_ptr<const ModelData>& data, const ModelClip& clip, float time,
                              std::vector<uint32_t>& keys) {
        if (const int64_t frame = Time::FrameCount(); frame != _frame) {
            _frame = frame;
            _count = 0;
            _values.clear();
        }
        if (2 * (_count + 1) > _slots.size()) Grow();
        const uint32_t timeBits = std::bit_cast<uint32_t>(time);
        const size_t mask = _slots.size() - 1;
        size_t index = Hash(&clip, timeBits) & mask;
        for (; _slots[index].frame == _frame; index = (index + 1) & mask) {
            Slot& slot = _slots[index];
            if (slot.clip != &clip || slot.time != timeBits) continue;
            // The clip's memory may have gone to another clip since it was sampled.
            if (!slot.data.expired()) return _values.data() + slot.first;
            slot.data = data;
            slot.first = Sample(*data, clip, time, keys);
            return _values.data() + slot.first;
        }
        ++_count;
        _slots[index] = {&clip, timeBits, _frame, data, Sample(*data, clip, time, keys)};
        return _values.data() + _slots[index].first;
    }

private:
    struct Slot {
        const ModelClip* clip = nullptr;
        uint32_t time = 0;
        /// Empty unless it is this frame.
        int64_t frame = -1;
        std::weak_ptr<const ModelData> data;
        size_t first = 0;
    };

    static size_t Hash(const ModelClip* clip, uint32_t time) {
        const uint64_t mixed = (reinterpret_cast<uintptr_t>(clip) >> 4) ^ (uint64_t{time} * 0x9e3779b97f4a7c15ull);
        return static_cast<size_t>(mixed ^ (mixed >> 29));
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<size_t>(64, 2 * _slots.size())));
        const size_t mask = _slots.size() - 1;
        for (Slot& slot : old) {
            if (slot.frame != _frame) continue;
            size_t index = Hash(slot.clip, slot.time) & mask;
            while (_slots[index].frame == _frame) index = (index + 1) & mask;
            _slots[index] = std::move(slot);
        }
    }

    /// Appends the pose to `_values` and returns where it starts.
    size_t Sample(const ModelData& data, const ModelClip& clip, float time, std::vector<uint32_t>& keys) {
        const std::vector<ClipTrack>& tracks = clip.tracks.Items();
        if (clip.trackSlots.size() != tracks.size()) ListMovedNodes(clip);
        // Keys of another clip are only a poor start.
        if (keys.size() != tracks.size()) keys.assign(tracks.size(), 0);
        const std::vector<BoneTransform>& rest = data.RestLocals();
        const size_t first = _values.size();
        for (const int node : clip.movedNodes) _values.push_back(rest[node]);
        for (size_t i = 0; i < tracks.size(); ++i) {
            const ClipTrack& track = tracks[i];
            const KeySpan span = FindKeysFrom(track.times, time, keys[i]);
            const Vec4 from = track.values[span.from], to = track.values[span.to];
            const float share = track.stepped ? 0 : span.share;
            BoneTransform& bone = _values[first + clip.trackSlots[i]];
            if (track.property == ClipTrack::Property::kRotation) {
                bone.rotation =
                    span.from + 1 == span.to ? SlerpKeys(track, span, share) : Slerp(ToQuat(from), ToQuat(to), share);
            } else {
                (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) =
                    glm::mix(from, to, share);
            }
        }
        return first;
    }

    int64_t _frame = -1;
    size_t _count = 0;
    std::vector<Slot> _slots;
    std::vector<BoneTransform> _values;
};

/// The moved nodes of each model's data before any clip, which every poser of that data starts from.
struct FirstMovedNodes {
    std::weak_ptr<const ModelData> data;
    std::shared_ptr<const BonePoser::MovedNodes> moved;
};

RunState<SampledPoses> sampledPoses;
RunState<std::vector<FirstMovedNodes>> firstMovedNodes;
/// The pose that a poser hands its model, which every poser works in, so that posing a crowd stays in the same memory.
RunState<std::vector<BoneTransform>> scratchPose;

const BoneTransform* SampledPose(const std::shared_ptr<const ModelData>& data, const ModelClip& clip, float time,
                                 std::vector<uint32_t>& keys) {
    return sampledPoses->Find(data, clip, time, keys);
}

bool IsOf(const std::weak_ptr<const ModelData>& owner, const std::shared_ptr<const ModelData>& data) {
    return !owner.owner_before(data) && !data.owner_before(owner);
}

}  // namespace

struct BonePoser::MovedNodes {
    /// The model's data, whose clips are the keys of `next`.
    std::weak_ptr<const ModelData> data;
    /// One for each node that some clip has moved.
    std::vector<uint8_t> isAnimated;
    /// Those nodes, in the order that clips first moved them, and for each node its index there, or -1.
    std::vector<int> animated;
    std::vector<int> slots;
    /// What a clip that moves a node beyond these leads to.
    mutable std::vector<std::pair<const ModelClip*, std::shared_ptr<const MovedNodes>>> next;

    /// These and the nodes of `clip` that are not among them.
    MovedNodes With(const ModelClip& clip) const {
        MovedNodes more{data, isAnimated, animated, slots, {}};
        for (const int node : clip.movedNodes) {
            if (std::exchange(more.isAnimated[node], true)) continue;
            more.slots[node] = static_cast<int>(more.animated.size());
            more.animated.push_back(node);
        }
        return more;
    }

    /// These, of another data with `count` nodes: those that it has.
    MovedNodes For(const std::shared_ptr<const ModelData>& other, size_t count) const {
        MovedNodes kept{other, isAnimated, animated, std::vector<int>(count, -1), {}};
        kept.isAnimated.resize(count);
        std::erase_if(kept.animated, [&](int node) { return static_cast<size_t>(node) >= count; });
        for (size_t slot = 0; slot < kept.animated.size(); ++slot)
            kept.slots[kept.animated[slot]] = static_cast<int>(slot);
        return kept;
    }
};

std::span<const uint8_t> BonePoser::Animated() const {
    return _moved ? std::span<const uint8_t>(_moved->isAnimated) : std::span<const uint8_t>();
}

void BonePoser::BeginBlend(const Model* model) {
    // Before the first pose there is nothing of the clips' to blend from. A pose that waits may blend from the
    // present buffer, so it is made before the buffer is written.
    if (model && !Animated().empty()) {
        model->CopyLocals(_blendFrom);
        if (_blendFrom.size() != Animated().size()) _blendFrom.clear();
    } else {
        _blendFrom.clear();
    }
}

void BonePoser::Note(const Model& model, const ModelClip& clip) {
    const std::shared_ptr<const ModelData>& data = model.Data();
    // A clip that plays on, noted again, moves no node that it did not move before.
    const bool isSameData = _moved && IsOf(_moved->data, data);
    if (&clip == _noted && isSameData && clip.trackSlots.size() == clip.tracks.size()) return;
    _noted = nullptr;
    if (!isSameData) {
        const size_t count = data->nodes.size();
        if (_moved) {
            // Nodes that other data's clips moved stay this poser's, as far as this data has them.
            _moved = std::make_shared<const MovedNodes>(_moved->For(data, count));
        } else {
            std::vector<FirstMovedNodes>& firsts = *firstMovedNodes;
            const auto found =
                std::ranges::find_if(firsts, [&](const FirstMovedNodes& first) { return IsOf(first.data, data); });
            if (found != firsts.end()) {
                _moved = found->moved;
            } else {
                std::erase_if(firsts, [](const FirstMovedNodes& first) { return first.data.expired(); });
                _moved = std::make_shared<const MovedNodes>(
                    MovedNodes{data, std::vector<uint8_t>(count), {}, std::vector<int>(count, -1), {}});
                firsts.push_back({data, _moved});
            }
        }
    }
    if (clip.trackSlots.size() != clip.tracks.size()) ListMovedNodes(clip);
    // The data's own clips live as long as it does, so they alone may stand for a step to another set, or be known
    // again by their place.
    const std::vector<ModelClip>& clips = data->clips;
    const bool isOwn = !clips.empty() && &clip >= clips.data() && &clip < clips.data() + clips.size();
    const std::vector<uint8_t>& isAnimated = _moved->isAnimated;
    if (std::ranges::all_of(clip.movedNodes, [&](int node) { return isAnimated[node]; })) {
        if (isOwn) _noted = &clip;
        return;
    }
    for (const auto& [key, next] : _moved->next) {
        if (key == &clip) {
            _moved = next;
            _noted = &clip;
            return;
        }
    }
    auto next = std::make_shared<const MovedNodes>(_moved->With(clip));
    if (isOwn) {
        _moved->next.emplace_back(&clip, next);
        _noted = &clip;
    }
    _moved = std::move(next);
}

void BonePoser::Pose(Model& model, const ModelClip& clip, float time, float weight) {
    Note(model, clip);
    const BoneTransform* sampled = SampledPose(model.Data(), clip, time, _keys);
    const std::vector<int>& animated = _moved->animated;
    const bool blends = weight < 1 && _blendFrom.size() == _moved->isAnimated.size();
    if (!blends && animated.size() == clip.movedNodes.size()) {
        // The clip moves every node that clips have moved, so its samples are the pose as they stand.
        model.SetLocals(clip.movedNodes, std::span(sampled, clip.movedNodes.size()), _moved->isAnimated);
        return;
    }

    // Nodes that an earlier clip moved and this one leaves alone return to their rest pose.
    const std::vector<BoneTransform>& rest = model.Data()->RestLocals();
    const std::vector<int>& slots = _moved->slots;
    std::vector<BoneTransform>& pose = *scratchPose;
    pose.resize(animated.size());
    if (animated.size() != clip.movedNodes.size()) {
        for (size_t slot = 0; slot < animated.size(); ++slot) CopyBone(rest[animated[slot]], pose[slot]);
    }
    for (size_t i = 0; i < clip.movedNodes.size(); ++i) CopyBone(sampled[i], pose[slots[clip.movedNodes[i]]]);

    if (blends) PoseKernels::Fast().blend(_blendFrom.data(), animated.data(), animated.size(), weight, pose.data());
    model.SetLocals(animated, pose, _moved->isAnimated);
}

}  // namespace vosk
