#include "engine/animation/BonePoser.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/animation/Keys.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Quat Slerp(Quat from, Quat to, float share) { return share > 0 ? glm::normalize(glm::slerp(from, to, share)) : from; }

void ListMovedNodes(const ModelClip& clip) {
    clip.movedNodes.clear();
    clip.trackSlots.clear();
    clip.listedFrom = clip.tracks.Watched();
    for (const ClipTrack& track : clip.tracks.Items()) {
        auto slot = std::ranges::find(clip.movedNodes, track.node);
        if (slot == clip.movedNodes.end()) slot = clip.movedNodes.insert(slot, track.node);
        clip.trackSlots.push_back(static_cast<int>(slot - clip.movedNodes.begin()));
    }
}

/// Whether `clip`'s moved nodes are listed from its present tracks. Tracks as many as before may be others.
bool AreMovedNodesListed(const ModelClip& clip) { return clip.tracks.IsWatchedBy(clip.listedFrom); }

bool IsOf(const std::weak_ptr<const ModelData>& owner, const std::shared_ptr<const ModelData>& data) {
    return !owner.owner_before(data) && !data.owner_before(owner);
}

/// Whether the two are handles to one data, which neither keeps: an empty one is none.
bool IsOf(const std::weak_ptr<const ModelData>& owner, const std::weak_ptr<const ModelData>& data) {
    return !owner.owner_before(data) && !data.owner_before(owner);
}

/// What a spherical blend between two neighbouring rotation keys needs beside the share, worked out once.
struct Arc {
    float angle = 0;
    float sinAngle = 0;
    /// The keys are so near that a straight blend serves.
    bool isStraight = true;
    /// The second key is negated, so that the blend takes the short way round.
    bool isFlipped = false;
};

Arc ArcBetween(Quat x, Quat y) {
    Arc arc;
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
    return arc;
}

/// `Slerp` from `from` to `to` along their arc: the same operations in the same order, so the result has the same
/// bits.
Quat SlerpAlong(const Arc& arc, Quat from, Quat to, float share) {
    if (!(share > 0)) return from;
    const Quat z = arc.isFlipped ? -to : to;
    const Quat blended =
        arc.isStraight ? Quat(glm::mix(from.w, z.w, share), glm::mix(from.x, z.x, share), glm::mix(from.y, z.y, share),
                              glm::mix(from.z, z.z, share))
                       : (std::sin((1.0f - share) * arc.angle) * from + std::sin(share * arc.angle) * z) / arc.sinAngle;
    return glm::normalize(blended);
}

}  // namespace

/// A clip's keys laid out to be sampled in one pass. Tracks whose keys fall at the same times, as those of a file
/// mostly do, form a group that searches its times once; a group's values at one key lie side by side, so that the
/// two keys around a moment are two short rows, and so do the arcs between its rotation keys.
struct KeySheet {
    struct Group {
        /// Into `times`, and into `values` and `arcs`, which hold `width` in a row for each of its keys.
        uint32_t firstTime = 0, firstValue = 0;
        uint32_t keys = 0, width = 0;
    };
    struct Track {
        uint32_t group = 0, column = 0;
        /// Into the clip's `movedNodes`.
        int slot = 0;
        ClipTrack::Property property = ClipTrack::Property::kPosition;
        bool stepped = false;
    };

    /// The tracks that it was made of; watched, so that their memory goes to no other tracks while it lasts.
    SharedList<ClipTrack>::Watch of;
    const std::vector<ClipTrack>* items = nullptr;
    std::vector<Group> groups;
    /// In the order of the clip's tracks, which a later track of the same node and property wins.
    std::vector<Track> tracks;
    std::vector<float> times;
    std::vector<Vec4> values;
    /// The arc from each rotation key to the next, beside the first of the two.
    std::vector<Arc> arcs;

    bool IsOf(const ModelClip& clip) const { return items == &clip.tracks.Items() && tracks.size() == items->size(); }

    /// `clip`'s, whose `trackSlots` are listed.
    static KeySheet Of(const ModelClip& clip) {
        const std::vector<ClipTrack>& source = clip.tracks.Items();
        KeySheet sheet{clip.tracks.Watched(), &source, {}, {}, {}, {}, {}};
        std::vector<std::vector<size_t>> members;
        for (size_t i = 0; i < source.size(); ++i) {
            const std::vector<float>& times = source[i].times;
            const auto same = std::ranges::find_if(members, [&](const std::vector<size_t>& group) {
                const std::vector<float>& other = source[group.front()].times;
                return other.size() == times.size() &&
                       std::memcmp(other.data(), times.data(), times.size() * sizeof(float)) == 0;
            });
            const auto group = static_cast<uint32_t>(same - members.begin());
            if (same == members.end()) members.emplace_back();
            sheet.tracks.push_back({group, static_cast<uint32_t>(members[group].size()), clip.trackSlots[i],
                                    source[i].property, source[i].stepped});
            members[group].push_back(i);
        }
        for (const std::vector<size_t>& group : members) {
            const std::vector<float>& times = source[group.front()].times;
            const auto width = static_cast<uint32_t>(group.size());
            sheet.groups.push_back({static_cast<uint32_t>(sheet.times.size()),
                                    static_cast<uint32_t>(sheet.values.size()), static_cast<uint32_t>(times.size()),
                                    width});
            sheet.times.insert(sheet.times.end(), times.begin(), times.end());
            for (size_t key = 0; key < times.size(); ++key) {
                for (const size_t track : group) {
                    const ClipTrack& keys = source[track];
                    sheet.values.push_back(keys.values[key]);
                    const bool turns = keys.property == ClipTrack::Property::kRotation && key + 1 < times.size();
                    sheet.arcs.push_back(turns ? ArcBetween(ToQuat(keys.values[key]), ToQuat(keys.values[key + 1]))
                                               : Arc{});
                }
            }
        }
        return sheet;
    }
};

namespace {

/// The sheets of tracks that clips share, so that the clips of several files read one.
RunState<std::vector<std::weak_ptr<const KeySheet>>> keySheets;

/// `clip`'s sheet, made if it has none that holds. Its `trackSlots` are listed.
const KeySheet& SheetOf(const ModelClip& clip) {
    if (clip.sheet && clip.sheet->IsOf(clip)) return *clip.sheet;
    std::vector<std::weak_ptr<const KeySheet>>& sheets = *keySheets;
    std::erase_if(sheets, [](const std::weak_ptr<const KeySheet>& sheet) { return sheet.expired(); });
    for (const std::weak_ptr<const KeySheet>& known : sheets) {
        std::shared_ptr<const KeySheet> sheet = known.lock();
        // Clips that share the tracks list the same moved nodes, in the same order.
        if (sheet && sheet->IsOf(clip)) {
            clip.sheet = std::move(sheet);
            return *clip.sheet;
        }
    }
    clip.sheet = std::make_shared<const KeySheet>(KeySheet::Of(clip));
    sheets.push_back(clip.sheet);
    return *clip.sheet;
}

/// The nodes of a clip's pose, each as the rest pose with the clip's tracks applied. The pose depends only on the
/// tracks, the rest pose of the nodes that they move and the time, so actors that play one clip at one time in a frame
/// share the work of sampling it, and so do those of model files that carry the same clip on bones that rest alike.
class SampledPoses {
public:
    /// `keys` holds, for each track of the clip, the first key after the moment that the caller last sampled; `twin`
    /// the other data whose samples of the clip's tracks the caller has found to rest as `data` does, or none.
    const BoneTransform* Find(const std::shared_ptr<const ModelData>& data, const ModelClip& clip, float time,
                              std::vector<uint32_t>& keys, std::weak_ptr<const ModelData>& twin) {
        if (const int64_t frame = Time::FrameCount(); frame != _frame) {
            _frame = frame;
            _byClip.count = _byTracks.count = 0;
            _values.clear();
        }
        const uint32_t timeBits = std::bit_cast<uint32_t>(time);
        Slot& slot = _byClip.Probe(&clip, timeBits, _frame);
        // The clip's memory may have gone to another clip since it was sampled.
        if (slot.frame == _frame && !slot.data.expired()) return _values.data() + slot.first;
        _byClip.count += slot.frame != _frame;
        slot = {&clip, timeBits, _frame, data, data.get(), Share(data, clip, time, keys, twin)};
        return _values.data() + slot.first;
    }

private:
    /// A cache line each, so that a probe reads one line for each slot that it passes.
    struct alignas(64) Slot {
        const void* key = nullptr;
        uint32_t time = 0;
        /// Empty unless it is this frame.
        int64_t frame = -1;
        /// The data of the clip; by tracks, the data whose rest pose the sample starts from. `rest` while it lasts.
        std::weak_ptr<const ModelData> data;
        const ModelData* rest = nullptr;
        size_t first = 0;
    };

    /// The samples of a frame by a key and a time.
    struct Table {
        std::vector<Slot> slots;
        size_t count = 0;

        /// The slot of the key and time this frame, or the empty one where it goes; at most half the slots are full.
        Slot& Probe(const void* key, uint32_t time, int64_t frame) {
            if (2 * (count + 1) > slots.size()) Grow(frame);
            const size_t mask = slots.size() - 1;
            size_t index = Hash(key, time) & mask;
            while (slots[index].frame == frame && (slots[index].key != key || slots[index].time != time))
                index = (index + 1) & mask;
            return slots[index];
        }

        /// The next slot of the key and time after `slot`, or the empty one where another goes.
        Slot& ProbeAfter(const Slot& slot, int64_t frame) {
            const size_t mask = slots.size() - 1;
            size_t index = (static_cast<size_t>(&slot - slots.data()) + 1) & mask;
            while (slots[index].frame == frame && (slots[index].key != slot.key || slots[index].time != slot.time))
                index = (index + 1) & mask;
            return slots[index];
        }

        static size_t Hash(const void* key, uint32_t time) {
            const uint64_t mixed = (reinterpret_cast<uintptr_t>(key) >> 4) ^ (uint64_t{time} * 0x9e3779b97f4a7c15ull);
            return static_cast<size_t>(mixed ^ (mixed >> 29));
        }

        void Grow(int64_t frame) {
            std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max<size_t>(64, 2 * slots.size())));
            const size_t mask = slots.size() - 1;
            for (Slot& slot : old) {
                if (slot.frame != frame) continue;
                size_t index = Hash(slot.key, slot.time) & mask;
                while (slots[index].frame == frame) index = (index + 1) & mask;
                slots[index] = std::move(slot);
            }
        }
    };

    /// Where the pose of `clip` at `time` starts in `_values`: a sample of the same tracks at that time for data that
    /// rests alike on the nodes that they move, or a new one. A data found to rest alike becomes `twin`.
    [[gnu::noinline]] size_t Share(const std::shared_ptr<const ModelData>& data, const ModelClip& clip, float time,
                                   std::vector<uint32_t>& keys, std::weak_ptr<const ModelData>& twin) {
        // Tracks that no other clip reads are sampled for their clip alone.
        if (!clip.tracks.IsShared()) return Sample(*data, clip, time, keys);
        if (2 * (_byTracks.count + 1) > _byTracks.slots.size()) _byTracks.Grow(_frame);
        const void* tracks = &clip.tracks.Items();
        const uint32_t timeBits = std::bit_cast<uint32_t>(time);
        Slot* slot = &_byTracks.Probe(tracks, timeBits, _frame);
        for (; slot->frame == _frame; slot = &_byTracks.ProbeAfter(*slot, _frame)) {
            // The tracks' memory may have gone to other tracks since they were sampled.
            if (slot->data.expired()) break;
            // The twin that the caller found in an earlier frame still rests as its data does: a crowd of several
            // files that share a clip compares their rests once, not in every frame.
            if (slot->rest == data.get() || IsOf(twin, slot->data)) return slot->first;
            if (HasSameRest(*slot->rest, *data, clip)) {
                twin = slot->data;
                return slot->first;
            }
        }
        _byTracks.count += slot->frame != _frame;
        *slot = {tracks, timeBits, _frame, data, data.get(), Sample(*data, clip, time, keys)};
        return slot->first;
    }

    /// Whether the nodes that `clip` moves rest alike in the two, bit for bit.
    static bool HasSameRest(const ModelData& sampled, const ModelData& data, const ModelClip& clip) {
        if (!AreMovedNodesListed(clip)) ListMovedNodes(clip);
        const std::vector<BoneTransform>&from = sampled.RestLocals(), &to = data.RestLocals();
        return std::ranges::all_of(
            clip.movedNodes, [&](int node) { return std::memcmp(&from[node], &to[node], sizeof(BoneTransform)) == 0; });
    }

    /// Appends the pose to `_values` and returns where it starts.
    [[gnu::noinline]] size_t Sample(const ModelData& data, const ModelClip& clip, float time,
                                    std::vector<uint32_t>& keys) {
        if (!AreMovedNodesListed(clip)) ListMovedNodes(clip);
        const KeySheet& sheet = SheetOf(clip);
        // Keys of another clip are only a poor start.
        if (keys.size() != sheet.groups.size()) keys.assign(sheet.groups.size(), 0);
        constexpr size_t kUsualGroups = 8;
        std::array<KeySpan, kUsualGroups> usual;
        std::vector<KeySpan> more(sheet.groups.size() > kUsualGroups ? sheet.groups.size() : 0);
        const std::span<KeySpan> spans = more.empty() ? std::span(usual).first(sheet.groups.size()) : more;
        for (size_t group = 0; group < spans.size(); ++group) {
            const KeySheet::Group& keyed = sheet.groups[group];
            spans[group] = FindKeysFrom(std::span(sheet.times).subspan(keyed.firstTime, keyed.keys), time, keys[group]);
        }
        const std::vector<BoneTransform>& rest = data.RestLocals();
        const size_t first = _values.size();
        for (const int node : clip.movedNodes) _values.push_back(rest[node]);
        for (const KeySheet::Track& track : sheet.tracks) {
            const KeySpan& span = spans[track.group];
            const KeySheet::Group& group = sheet.groups[track.group];
            const size_t from = group.firstValue + span.from * group.width + track.column,
                         to = group.firstValue + span.to * group.width + track.column;
            const float share = track.stepped ? 0 : span.share;
            BoneTransform& bone = _values[first + track.slot];
            if (track.property == ClipTrack::Property::kRotation) {
                bone.rotation =
                    span.from + 1 == span.to
                        ? SlerpAlong(sheet.arcs[from], ToQuat(sheet.values[from]), ToQuat(sheet.values[to]), share)
                        : Slerp(ToQuat(sheet.values[from]), ToQuat(sheet.values[to]), share);
            } else {
                (track.property == ClipTrack::Property::kPosition ? bone.position : bone.scale) =
                    glm::mix(sheet.values[from], sheet.values[to], share);
            }
        }
        return first;
    }

    int64_t _frame = -1;
    Table _byClip, _byTracks;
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
/// The pose that a blend of every node starts from, as the model hands it over, before the poser keeps it.
RunState<std::vector<BoneTransform>> blendStarts;

constexpr size_t kBoneFloats = sizeof(BoneTransform) / sizeof(float);
static_assert(offsetof(BoneTransform, scale) == PoseKernels::kUnscaledFloats * sizeof(float));

/// The first `kFloats` floats of each of `bones[nodes[i]]`, one after another.
template <size_t kFloats>
void KeepFloats(const BoneTransform* bones, std::span<const int> nodes, std::vector<float>& out) {
    out.resize(nodes.size() * kFloats);
    float* kept = out.data();
    for (const int node : nodes) {
        std::memcpy(kept, &bones[node], kFloats * sizeof(float));
        kept += kFloats;
    }
}

const BoneTransform* SampledPose(const std::shared_ptr<const ModelData>& data, const ModelClip& clip, float time,
                                 std::vector<uint32_t>& keys, std::weak_ptr<const ModelData>& twin) {
    return sampledPoses->Find(data, clip, time, keys, twin);
}

}  // namespace

/// It starts a cache line, which holds all that a pose reads of it: the data, and which nodes clips have moved.
struct alignas(64) BonePoser::MovedNodes {
    /// The model's data, whose clips are the keys of `next`.
    std::weak_ptr<const ModelData> data;
    /// One for each node that some clip has moved.
    std::vector<uint8_t> isAnimated;
    /// Those nodes, in node order, and for each node its index there, or -1. So a pose of a skeleton whose clips
    /// have moved every bone of its skin lists the skin's bones in order, which the model lends to skinning as it is.
    std::vector<int> animated;
    std::vector<int> slots;
    /// What a clip that moves a node beyond these leads to.
    mutable std::vector<std::pair<const ModelClip*, std::shared_ptr<const MovedNodes>>> next;

    /// These and the nodes of `clip` that are not among them.
    MovedNodes With(const ModelClip& clip) const {
        MovedNodes more{data, isAnimated, {}, std::vector<int>(slots.size(), -1), {}};
        for (const int node : clip.movedNodes) more.isAnimated[node] = true;
        for (size_t node = 0; node < more.isAnimated.size(); ++node) {
            if (!more.isAnimated[node]) continue;
            more.slots[node] = static_cast<int>(more.animated.size());
            more.animated.push_back(static_cast<int>(node));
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

void BonePoser::Take(std::shared_ptr<const MovedNodes> moved) {
    _moved = std::move(moved);
    _movedData = _moved->data;
    _isAnimated = _moved->isAnimated.data();
    _nodeCount = static_cast<uint32_t>(_moved->isAnimated.size());
    _animatedCount = static_cast<uint32_t>(_moved->animated.size());
    _animatedSet = 0;
    for (const int node : _moved->animated) _animatedSet |= node < 64 ? uint64_t{1} << node : ~uint64_t{0};
}

std::span<const uint8_t> BonePoser::Animated() const { return {_isAnimated, _nodeCount}; }

void BonePoser::BeginBlend(const Model* model, const ModelClip* next) {
    // Before the first pose there is nothing of the clips' to blend from. A pose that waits may blend from the
    // present buffer, so it is made before the buffer, or which nodes it holds, is written.
    if (!model || !_moved || _moved->isAnimated.empty()) {
        _blendSet.reset();
        _blendFrom.clear();
        return;
    }
    // A clip that moves no node beyond those that clips have moved blends only those: a crowd's cross-fades keep
    // the nodes that they blend, in the order that they are blended, and not every node of the model.
    const std::shared_ptr<const MovedNodes> set = _moved;
    const auto isCovered = [&] {
        if (!next || !IsOf(_movedData, model->Data())) return false;
        if (!AreMovedNodesListed(*next)) ListMovedNodes(*next);
        const std::vector<uint8_t>& isAnimated = set->isAnimated;
        return std::ranges::all_of(next->movedNodes, [&](int node) {
            return static_cast<size_t>(node) < isAnimated.size() && isAnimated[node];
        });
    };
    if (isCovered()) {
        const BoneTransform* locals = model->LocalsAsTheyStand();
        // Making the pose that waited notes nothing new, unless its clip's tracks have changed.
        if (_moved == set) {
            _blendSet = set;
            // A player's bones mostly keep their size, which then takes a blend no memory.
            const std::vector<int>& nodes = set->animated;
            const bool isUnscaled = std::ranges::all_of(nodes, [&](int node) { return locals[node].scale == Vec3(1); });
            isUnscaled ? KeepFloats<PoseKernels::kUnscaledFloats>(locals, nodes, _blendFrom)
                       : KeepFloats<kBoneFloats>(locals, nodes, _blendFrom);
            return;
        }
    }
    std::vector<BoneTransform>& starts = *blendStarts;
    model->CopyLocals(starts);
    _blendSet.reset();
    if (starts.size() != _moved->isAnimated.size()) {
        _blendFrom.clear();
        return;
    }
    _blendFrom.resize(starts.size() * kBoneFloats);
    std::memcpy(_blendFrom.data(), starts.data(), _blendFrom.size() * sizeof(float));
}

bool BonePoser::HasNoted(const Model& model, const ModelClip& clip) const {
    return &clip == _noted && _moved && IsOf(_movedData, model.Data()) && clip.tracks.IsWatchedBy(_notedTracks);
}

void BonePoser::Note(const Model& model, const ModelClip& clip) {
    // A clip that plays on, noted again, moves no node that it did not move before.
    if (HasNoted(model, clip)) return;
    const std::shared_ptr<const ModelData>& data = model.Data();
    const bool isSameData = _moved && IsOf(_movedData, data);
    _noted = nullptr;
    // A twin holds for the tracks of one clip on one data, as they were.
    _twin.reset();
    if (!isSameData) {
        const size_t count = data->nodes.size();
        if (_moved) {
            // Nodes that other data's clips moved stay this poser's, as far as this data has them.
            Take(std::make_shared<const MovedNodes>(_moved->For(data, count)));
        } else {
            std::vector<FirstMovedNodes>& firsts = *firstMovedNodes;
            const auto found =
                std::ranges::find_if(firsts, [&](const FirstMovedNodes& first) { return IsOf(first.data, data); });
            if (found != firsts.end()) {
                Take(found->moved);
            } else {
                std::erase_if(firsts, [](const FirstMovedNodes& first) { return first.data.expired(); });
                Take(std::make_shared<const MovedNodes>(
                    MovedNodes{data, std::vector<uint8_t>(count), {}, std::vector<int>(count, -1), {}}));
                firsts.push_back({data, _moved});
            }
        }
    }
    if (!AreMovedNodesListed(clip)) ListMovedNodes(clip);
    _notedTracks = clip.tracks.Watched();
    // The data's own clips live as long as it does, so they alone may stand for a step to another set, or be known
    // again by their place.
    const std::vector<ModelClip>& clips = data->clips;
    const bool isOwn = !clips.empty() && &clip >= clips.data() && &clip < clips.data() + clips.size();
    const auto holds = [&](const MovedNodes& moved) {
        return std::ranges::all_of(clip.movedNodes, [&](int node) { return moved.isAnimated[node]; });
    };
    if (holds(*_moved)) {
        if (isOwn) _noted = &clip;
        return;
    }
    // A step that the clip took with other tracks may leave some of its nodes out.
    const auto step = std::ranges::find(_moved->next, &clip, [](const auto& known) { return known.first; });
    if (step != _moved->next.end() && holds(*step->second)) {
        Take(step->second);
        _noted = &clip;
        return;
    }
    auto next = std::make_shared<const MovedNodes>(_moved->With(clip));
    if (isOwn) {
        step != _moved->next.end() ? void(step->second = next) : void(_moved->next.emplace_back(&clip, next));
        _noted = &clip;
    }
    Take(std::move(next));
}

void BonePoser::Pose(Model& model, const ModelClip& clip, float time, float weight) {
    // A clip that plays on, as it does in nearly every frame, is known without a call.
    if (!HasNoted(model, clip)) Note(model, clip);
    const BoneTransform* sampled = SampledPose(model.Data(), clip, time, _keys, _twin);
    // A blend of the set's nodes holds while the set does: a clip that moves others, or other data, leaves it.
    const bool blends = weight < 1 && !_blendFrom.empty() &&
                        (_blendSet ? _blendSet == _moved : _blendFrom.size() == kBoneFloats * _nodeCount);
    if (!blends && _animatedCount == clip.movedNodes.size()) {
        // The clip moves every node that clips have moved, so its samples are the pose as they stand.
        model.SetLocals(clip.movedNodes, std::span(sampled, clip.movedNodes.size()), Animated(), _animatedSet);
        return;
    }
    const std::vector<int>& animated = _moved->animated;

    // Nodes that an earlier clip moved and this one leaves alone return to their rest pose.
    const std::vector<BoneTransform>& rest = model.Data()->RestLocals();
    const std::vector<int>& slots = _moved->slots;
    std::vector<BoneTransform>& pose = *scratchPose;
    pose.resize(animated.size());
    if (animated.size() != clip.movedNodes.size()) {
        for (size_t slot = 0; slot < animated.size(); ++slot) CopyBone(rest[animated[slot]], pose[slot]);
    }
    for (size_t i = 0; i < clip.movedNodes.size(); ++i) CopyBone(sampled[i], pose[slots[clip.movedNodes[i]]]);

    if (blends) {
        const PoseKernels& kernels = PoseKernels::Fast();
        if (_blendSet && _blendFrom.size() == PoseKernels::kUnscaledFloats * animated.size()) {
            kernels.blendUnscaled(_blendFrom.data(), animated.size(), weight, pose.data());
        } else {
            kernels.blend(reinterpret_cast<const BoneTransform*>(_blendFrom.data()),
                          _blendSet ? nullptr : animated.data(), animated.size(), weight, pose.data());
        }
    }
    model.SetLocals(animated, pose, Animated(), _animatedSet);
}

}  // namespace vosk
