/*
 * Turns a glTF file into nodes, skins and clips mirrored into left-handed space, and works out the
 * poses, boxes and packed lists drawn from them. `Load` parses the bytes, `ModelReader` builds the
 * model, and `ShareTracks` then lets clips with equal tracks hold one list between them. The
 * reader lays nodes out parent first, and each later pass over the nodes counts on that order.
 * Results such as `PosedReach` and `LayOutSkins` are kept in mutable members and checked against
 * counts of nodes, joints or clips, so changing a value in place without changing a count leaves
 * them as they were.
 */
#include "engine/render/ModelData.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/render/gltf/Meshes.h"
#include "engine/render/gltf/Parse.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

using gltf::Element;
using gltf::Extra;
using gltf::Require;

// Bounds the recursion of `AddNode`: depths 0 to 63 are taken, so a long chain of children cannot
// exhaust the stack.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxNodes = 20000;

// The comparison is false for NaN as well as for infinity and for doubles beyond the range of
// float, so one check refuses all three before the cast.
float ToFloat(double value) {
    Require(std::abs(value) <= std::numeric_limits<float>::max(), "a number is not finite");
    return static_cast<float>(value);
}

// An empty list means that the file left the property out, and the fallback stands. For a size of
// 3 the fallback's fourth component stays in the result.
Vec4 ToVector(const std::vector<double>& values, size_t size, Vec4 fallback) {
    Require(values.empty() || values.size() == size, "a node's transform has the wrong length");
    for (size_t i = 0; i < values.size(); ++i) fallback[i] = ToFloat(values[i]);
    return fallback;
}

// Negating x alone turns right-handed space into left-handed. Positions, rotations, matrices and
// bind matrices must all be mirrored along this same axis, or skinned meshes come apart.
Vec4 MirrorPosition(Vec4 value) { return {-value.x, value.y, value.z, 0}; }

// Under a mirroring of x, a turn about x keeps its sense while turns about y and z reverse, hence
// the two signs. The result is made a unit quaternion, and one of zero or infinite length becomes
// no turn at all.
Vec4 MirrorRotation(Vec4 value) {
    const float length = glm::length(value);
    return length > 0 && std::isfinite(length) ? Vec4(value.x, -value.y, -value.z, value.w) / length : Vec4(0, 0, 0, 1);
}

// Mirrors on both sides, as M * matrix * M with M = diag(-1, 1, 1, 1). The first row and first
// column change sign, except the corner they share, where the two signs cancel.
Mat4 MirrorMatrix(Mat4 matrix) {
    for (int i = 1; i < 4; ++i) {
        matrix[0][i] = -matrix[0][i];
        matrix[i][0] = -matrix[i][0];
    }
    return matrix;
}

// Splits a matrix into the position, rotation and scale that clips can move one by one. Shear has
// no place in these three and is not kept.
void Decompose(const std::vector<double>& values, ModelNode& node) {
    Require(values.size() == 16, "a node's transform has the wrong length");
    Mat4 matrix{1};
    // The file lists the matrix column by column, as glm stores it: value 13 goes to matrix[3][1],
    // the y of the translation.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = ToFloat(values[i]);
    matrix = MirrorMatrix(matrix);
    node.position = matrix[3];
    glm::mat3 axes(matrix);
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A negative determinant means that the axes mirror, which no quaternion can express. The
    // mirroring goes into the x scale: lengths 2, 3, 4 become -2, 3, 4, and dividing by -2 below
    // leaves a pure rotation.
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
    for (int i = 0; i < 3; ++i) {
        // An axis of no length has no direction to take a turn from, so the node keeps its default
        // rotation of identity.
        if (node.scale[i] == 0) return;
        // `ToFloat` is here for its check: the length of a very large axis can overflow to
        // infinity, which is refused.
        axes[i] /= ToFloat(node.scale[i]);
    }
    node.rotation = glm::normalize(glm::quat_cast(axes));
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
    if (!source.matrix.empty()) return Decompose(source.matrix, node);
    node.position = MirrorPosition(ToVector(source.translation, 3, Vec4(0)));
    // The file and `Vec4` hold a quaternion as x, y, z, w, while the constructor of `Quat` takes w
    // first.
    const Vec4 rotation = MirrorRotation(ToVector(source.rotation, 4, {0, 0, 0, 1}));
    node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
    node.scale = ToVector(source.scale, 3, Vec4(1));
}

std::vector<ClipEvent> ReadEvents(const tinygltf::Value& list) {
    std::vector<ClipEvent> events;
    for (size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& source = list.Get(static_cast<int>(i));
        const auto &time = Extra(source, "time"), &method = Extra(source, "method");
        Require(time.IsNumber() && time.GetNumberAsDouble() >= 0 && method.IsString(), "an event is incomplete");
        ClipEvent event{ToFloat(time.GetNumberAsDouble()), method.Get<std::string>()};
        const auto& argument = Extra(source, "argument");
        if (argument.IsString()) event.argument = argument.Get<std::string>();
        if (argument.IsNumber()) event.argument = fmt::format("{}", argument.GetNumberAsDouble());
        events.push_back(std::move(event));
    }
    // `ReadClip` takes the last event for the latest one, which needs this order. The sort is
    // stable, so events at the same time stay in the order of the file.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

class ModelReader {
public:
    explicit ModelReader(const tinygltf::Model& file)
        : _file(file), _accessors(file), _meshes(gltf::ReadMeshes(file, _accessors)), _places(file.nodes.size(), -1) {}

    // Nodes come first, since skins and clips name nodes by their index in the file and `_places`
    // must be filled to translate them. The model is moved out at the end, so a reader serves for
    // one call.
    ModelData Read() {
        Require(!_file.scenes.empty(), "there is no scene");
        Require(_file.nodes.size() <= kMaxNodes, "there are too many nodes");
        // A file without a default scene has -1 here, and its first scene is taken.
        for (const int root : Element(_file.scenes, std::max(_file.defaultScene, 0), "no such scene").nodes) {
            AddNode(root, -1, 0);
        }
        for (const tinygltf::Skin& skin : _file.skins) _model.skins.push_back(ReadSkin(skin));
        for (const tinygltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    // Adds a node and then its children, depth first, so a parent's index is lower than its
    // children's. If the scene's root is file node 2 with child 0, then `_places[2]` is 0 and
    // `_places[0]` is 1.
    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Element(_file.nodes, index, "no such node");
        // A node that already has a place was reached a second time, through a cycle or a second
        // parent. Either would break the rule of one parent for each node.
        Require(_places[index] < 0 && depth < kMaxDepth, "the nodes do not form a tree");
        // The place is the index that the push below will give, so nothing may be added to the
        // nodes between the two.
        const int place = _places[index] = static_cast<int>(_model.nodes.size());

        ModelNode node{.name = source.name.empty() ? fmt::format("Node{}", index) : source.name, .parent = parent};
        ReadTransform(source, node);
        if (source.mesh != -1) AttachMesh(source, node);
        if (const auto& casts = Extra(source.extras, "castShadows"); casts.IsBool())
            node.castShadows = casts.Get<bool>();
        _model.nodes.push_back(std::move(node));
        for (const int child : source.children) AddNode(child, place, depth + 1);
    }

    void AttachMesh(const tinygltf::Node& source, ModelNode& node) const {
        const gltf::LoadedMesh& loaded = Element(_meshes, source.mesh, "no such mesh");
        if (!loaded.mesh) return;
        node.mesh = loaded.mesh;
        node.materials = loaded.materials;
        // A mesh without joints ignores the node's skin and is left as a rigid one.
        if (source.skin == -1 || loaded.joints == 0) return;
        // With `loaded.joints` at 5, the skin must list at least 5 joints, so that lookups by a
        // vertex's joint stay inside the skin's list.
        Require(loaded.joints <= Element(_file.skins, source.skin, "no such skin").joints.size(),
                "a vertex names a joint out of range");
        // The file's index holds for the model too, because `Read` adds the skins one for one in
        // the same order.
        node.skin = source.skin;
    }

    Skin ReadSkin(const tinygltf::Skin& source) {
        Require(source.joints.size() <= Skin::kMaxJoints, "a skin has too many joints");
        Skin skin;
        for (const int joint : source.joints) {
            // Joints are stored as places in the model, not as indexes of the file. Unlike a
            // clip's track, a joint outside the scene cannot be skipped, as vertices refer to
            // joints by position in this list.
            skin.joints.push_back(Element(_places, joint, "no such joint"));
            Require(skin.joints.back() >= 0, "a joint is not in the scene");
        }
        if (source.inverseBindMatrices != -1) {
            skin.inverseBindMatrices = _accessors.ReadMatrices(source.inverseBindMatrices);
            Require(skin.inverseBindMatrices.size() >= skin.joints.size(), "a skin lacks bind matrices");
        }
        // Brings the list to one matrix for each joint: surplus ones are cut off, and a skin
        // without any gets identities, which mirroring leaves unchanged.
        skin.inverseBindMatrices.resize(skin.joints.size(), Mat4(1));
        for (Mat4& matrix : skin.inverseBindMatrices) matrix = MirrorMatrix(matrix);
        return skin;
    }

    ModelClip ReadClip(const tinygltf::Animation& source) {
        static const std::map<std::string, ClipTrack::Property> kProperties = {
            {"translation", ClipTrack::Property::kPosition},
            {"rotation", ClipTrack::Property::kRotation},
            {"scale", ClipTrack::Property::kScale}};

        ModelClip clip(source.name, 0, false, {}, ReadEvents(Extra(source.extras, "events")));
        const auto& loop = Extra(source.extras, "loop");
        clip.loop = loop.IsBool() && loop.Get<bool>();
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const auto property = kProperties.find(channel.target_path);
            // Channels that move anything else, such as morph weights, are passed over.
            if (property == kProperties.end()) continue;
            ClipTrack track{Element(_places, channel.target_node, "a clip names no node"), property->second};
            // The node exists in the file but is not part of the scene that was read, so there is
            // nothing to move.
            if (track.node < 0) continue;
            ReadKeys(Element(source.samplers, channel.sampler, "no such sampler"), track);
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        // An event may lie after the last key: keys that end at 1.5 and an event at 2 give a
        // length of 2.
        if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
        return clip;
    }

    void ReadKeys(const tinygltf::AnimationSampler& sampler, ClipTrack& track) {
        for (const Vec4& time : _accessors.ReadVectors(sampler.input, 1)) track.times.push_back(time.x);
        // Equal neighbours pass, which lets a clip jump at one moment. `ValueAt` searches the
        // times by halves and needs them in order.
        Require(std::is_sorted(track.times.begin(), track.times.end()), "a clip's keys are out of order");
        track.stepped = sampler.interpolation == "STEP";

        const bool rotation = track.property == ClipTrack::Property::kRotation;
        const std::vector<Vec4> values = _accessors.ReadVectors(sampler.output, rotation ? 4 : 3);
        // A spline key lies between its two tangents, which are dropped.
        const size_t width = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == track.times.size() * width, "a clip's keys and values differ in number");
        // Starts at the middle of the first group and steps by whole groups. Two spline keys have
        // six values, of which 1 and 4 are taken; with a width of 1 each value is taken. Spline
        // keys are then blended like linear ones.
        for (size_t i = width / 2; i < values.size(); i += width) {
            const bool position = track.property == ClipTrack::Property::kPosition;
            track.values.push_back(rotation   ? MirrorRotation(values[i])
                                   : position ? MirrorPosition(values[i])
                                              : values[i]);
        }
    }

    const tinygltf::Model& _file;
    gltf::Accessors _accessors;
    std::vector<gltf::LoadedMesh> _meshes;
    /// For each node of the file its index in the model, or -1.
    std::vector<int> _places;
    ModelData _model;
};

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // The data pointer of an empty vector may be null, which `memcmp` must not be given, hence the
    // check for empty. Comparing bytes tells 0 from -0, as `HashTracks` does, and suits only types
    // without padding.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// Equal to the last bit, so that sampling either gives the same pose.
bool SameTracks(const std::vector<ClipTrack>& a, const std::vector<ClipTrack>& b) {
    return std::ranges::equal(a, b, [](const ClipTrack& x, const ClipTrack& y) {
        return x.node == y.node && x.property == y.property && x.stepped == y.stepped && SameBits(x.times, y.times) &&
               SameBits(x.values, y.values);
    });
}

// Reads the same bits that `SameTracks` compares, so equal tracks have equal hashes. A field added
// to one has to be weighed for the other.
size_t HashTracks(const std::vector<ClipTrack>& tracks) {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 0x100000001b3ull; };
    for (const ClipTrack& track : tracks) {
        // The fields do not overlap: stepped takes bit 0, the property bits 1 and 2, the node bit
        // 8 and up. Node 3, rotation, stepped gives 768 + 2 + 1 = 771.
        mix(static_cast<uint64_t>(track.node) << 8 | static_cast<uint64_t>(track.property) << 1 | track.stepped);
        mix(track.times.size());
        for (const float time : track.times) mix(std::bit_cast<uint32_t>(time));
        for (const Vec4& value : track.values) {
            mix(uint64_t{std::bit_cast<uint32_t>(value.x)} << 32 | std::bit_cast<uint32_t>(value.y));
            mix(uint64_t{std::bit_cast<uint32_t>(value.z)} << 32 | std::bit_cast<uint32_t>(value.w));
        }
    }
    return static_cast<size_t>(hash);
}

/// The tracks of the clips loaded so far, by their hash, for as long as some clip holds them.
RunState<std::unordered_multimap<size_t, SharedList<ClipTrack>::Watch>> loadedTracks;

/// Gives each clip whose tracks equal those of a clip loaded before the memory of those, so that every model that
/// plays them reads the same lines.
void ShareTracks(std::vector<ModelClip>& clips) {
    auto& loaded = *loadedTracks;
    for (ModelClip& clip : clips) {
        if (clip.tracks.empty()) continue;
        const size_t hash = HashTracks(clip.tracks.Items());
        bool isShared = false;
        for (auto [at, last] = loaded.equal_range(hash); at != last && !isShared;) {
            const SharedList<ClipTrack> earlier = SharedList<ClipTrack>::Of(at->second);
            if (earlier.empty()) {
                // The clips that held these tracks are gone. Erasing leaves the other iterators
                // valid, so the walk goes on from the one returned.
                at = loaded.erase(at);
                continue;
            }
            // The hash alone is not enough: different tracks can share one, and a list with a
            // single holder can be changed in place through `Edit` after it was recorded here.
            if (SameTracks(earlier.Items(), clip.tracks.Items())) {
                clip.tracks = earlier;
                isShared = true;
            }
            ++at;
        }
        // Added only after the walk, since an insertion may rehash and invalidate its iterators.
        // The map keeps a weak handle, so it does not hold the tracks in memory.
        if (!isShared) loaded.emplace(hash, clip.tracks.Watched());
    }
}

}  // namespace

std::shared_ptr<ModelData> ModelData::Load(std::span<const uint8_t> file, std::string_view name,
                                           const std::filesystem::path& folder) {
    try {
        auto model = std::make_shared<ModelData>(ModelReader(gltf::Parse(file, folder)).Read());
        ShareTracks(model->clips);
        return model;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

std::shared_ptr<ModelData> ModelData::LoadAsset(AssetFile& file) { return Load(file.bytes, file.name); }

namespace {

/// A track's value at `time`: the key before it when the track holds its keys, else the straight blend of the keys
/// on either side, which for a turn, once made whole again, lies near the spherical blend.
Vec4 ValueAt(const ClipTrack& track, float time) {
    // Finds the first key later than `time`, so of several keys at one time the last counts: with
    // times 0, 1, 1, 2 and `time` 1, the blend starts from the third key.
    const auto next = std::upper_bound(track.times.begin(), track.times.end(), time);
    if (next == track.times.begin()) return track.values.front();
    const auto to = static_cast<size_t>(next - track.times.begin());
    const Vec4 before = track.values[to - 1];
    if (next == track.times.end() || track.stepped) return before;
    const float span = track.times[to] - track.times[to - 1];
    // For keys at 1 and 3, a time of 1.5 gives a share of 0.25.
    const float share = span > 0 ? (time - track.times[to - 1]) / span : 1;
    Vec4 after = track.values[to];
    if (track.property != ClipTrack::Property::kRotation) return glm::mix(before, after, share);
    // A quaternion and its negative are the same turn. Flipping one that points away makes the
    // blend go the short way round.
    if (glm::dot(before, after) < 0) after = -after;
    const Vec4 blended = glm::mix(before, after, share);
    const float length = glm::length(blended);
    return length > 0 ? blended / length : before;
}

/// Each node's matrix into the model's space, with `locals` as the nodes' own transforms.
std::vector<Mat4> Chained(const std::vector<ModelNode>& nodes, const std::vector<BoneTransform>& locals) {
    std::vector<Mat4> pose(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const BoneTransform& local = locals[i];
        const Mat4 own =
            glm::scale(glm::translate(Mat4(1), local.position) * glm::mat4_cast(local.rotation), local.scale);
        // The parent's matrix is already finished because parents have lower indexes. A point is
        // scaled first, then turned, then moved.
        pose[i] = nodes[i].parent < 0 ? own : pose[nodes[i].parent] * own;
    }
    return pose;
}

// Carries the whole mesh's box along with each joint. A skinned vertex is a weighted mean of its
// positions under its joints, so with weights that are not negative and add up to one it lies
// inside the box around all of these. The box may be larger than the mesh needs.
void AddSkinned(Bounds& reach, const Mesh& mesh, const Skin& skin, const std::vector<Mat4>& pose) {
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        reach.Add(mesh.bounds.Transformed(pose[skin.joints[i]] * skin.inverseBindMatrices[i]));
    }
}

}  // namespace

const Bounds& ModelData::PosedReach(size_t node) const {
    if (_posedReach.size() != nodes.size() || _posedReachClips != clips.size()) {
        _posedReach.assign(nodes.size(), std::nullopt);
        _posedReachClips = clips.size();
    }
    std::optional<Bounds>& kept = _posedReach.at(node);
    if (kept) return *kept;
    // Stored before the work, so that the empty box of a node without a skinned mesh is kept too
    // and not worked out again.
    Bounds& reach = kept.emplace();
    const ModelNode& owner = nodes[node];
    if (!owner.mesh || owner.skin < 0 || static_cast<size_t>(owner.skin) >= skins.size()) return reach;
    const Skin& skin = skins[owner.skin];
    const std::vector<BoneTransform>& rest = RestLocals();
    std::vector<BoneTransform> locals;
    std::vector<float> times;
    for (const ModelClip& clip : clips) {
        // The start and end count even when no key lies on them, since a pose is held before the
        // first key and after the last.
        times.assign({0, clip.length});
        for (const ClipTrack& track : clip.tracks) times.insert(times.end(), track.times.begin(), track.times.end());
        // Ordered and without repeats, neighbours in the list are neighbouring moments. Keys at
        // 0.5 and 1 in a clip of length 1 give 0, 0.5, 1, and then 0.25 and 0.75 are added.
        std::ranges::sort(times);
        times.erase(std::unique(times.begin(), times.end()), times.end());
        // Halfway between keys, where a turn bulges beyond the straight line between their poses.
        for (size_t i = 0, keys = times.size(); i + 1 < keys; ++i) times.push_back((times[i] + times[i + 1]) / 2);
        for (const float time : times) {
            // Each moment starts from the rest pose, because a clip need not move every node or
            // every property.
            locals = rest;
            for (const ClipTrack& track : clip.tracks) {
                if (track.node < 0 || static_cast<size_t>(track.node) >= locals.size() || track.times.empty() ||
                    track.values.size() != track.times.size())
                    continue;
                const Vec4 value = ValueAt(track, time);
                BoneTransform& local = locals[track.node];
                switch (track.property) {
                    case ClipTrack::Property::kPosition:
                        local.position = Vec3(value);
                        break;
                    case ClipTrack::Property::kRotation:
                        local.rotation = Quat(value.w, value.x, value.y, value.z);
                        break;
                    case ClipTrack::Property::kScale:
                        local.scale = Vec3(value);
                        break;
                }
            }
            AddSkinned(reach, *owner.mesh, skin, Chained(nodes, locals));
        }
    }
    return reach;
}

std::vector<Mat4> ModelData::RestPose() const {
    std::vector<Mat4> pose;
    pose.reserve(nodes.size());
    for (const ModelNode& node : nodes) {
        const Mat4 local =
            glm::scale(glm::translate(Mat4(1), node.position) * glm::mat4_cast(node.rotation), node.scale);
        // Reads the parent's matrix from the part of the list already built, which holds as long
        // as parents come before children.
        pose.push_back(node.parent < 0 ? local : pose[node.parent] * local);
    }
    return pose;
}

const std::vector<BoneTransform>& ModelData::PackRestLocals() const {
    _restLocals.clear();
    for (const ModelNode& node : nodes) _restLocals.push_back({node.position, node.rotation, node.scale});
    return _restLocals;
}

const std::vector<int>& ModelData::PackParents() const {
    _parents.clear();
    for (const ModelNode& node : nodes) _parents.push_back(node.parent);
    return _parents;
}

// Finds one more than the highest joint index: joints 2, 5 and 3 among 10 nodes give 6. Only the
// counts of nodes and joints decide whether it is worked out again.
size_t ModelData::WorkOutChainLength() const {
    size_t joints = 0;
    for (const Skin& skin : skins) joints += skin.joints.size();
    if (_chainFor != std::pair(nodes.size(), joints)) {
        _chainFor = {nodes.size(), joints};
        _chainLength = 0;
        for (const Skin& skin : skins) {
            for (const int joint : skin.joints) _chainLength = std::max(_chainLength, static_cast<size_t>(joint) + 1);
        }
        // Keeps the length usable as a count of nodes even if a joint's index lies beyond them.
        _chainLength = std::min(_chainLength, nodes.size());
    }
    return _chainLength;
}

const std::vector<size_t>& ModelData::LayOutSkins() const {
    // There is one start more than there are skins, the last being the total: skins of 3 and 5
    // joints give 0, 3, 8.
    bool isCurrent = _skinStarts.size() == skins.size() + 1;
    for (size_t i = 0; isCurrent && i < skins.size(); ++i) {
        isCurrent = _skinStarts[i + 1] - _skinStarts[i] == skins[i].joints.size();
    }
    // Set before the early return, so that the inline check in `AreSkinStartsCurrent` succeeds
    // next time for a single skin. For any other number of skins SIZE_MAX makes it fail, and each
    // call comes here to compare in full.
    _laidOutJoints = skins.size() == 1 ? skins.front().joints.size() : SIZE_MAX;
    if (isCurrent) return _skinStarts;
    _skinStarts.assign(1, 0);
    for (const Skin& skin : skins) _skinStarts.push_back(_skinStarts.back() + skin.joints.size());
    // The version moves only when the layout does. When the counter wraps round to 0 it goes on to
    // 1, which keeps 0 free to mean that nothing was laid out yet.
    if (++_skinsVersion == 0) _skinsVersion = 1;
    return _skinStarts;
}

}  // namespace vosk
