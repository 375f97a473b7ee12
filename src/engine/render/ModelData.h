#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pose.h"

namespace vosk {

struct AssetFile;
struct KeySheet;

struct ModelNode {
    std::string name;
    /// Always a lower index than the node's own; -1 for a root.
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    MeshPtr mesh;
    /// One for each part of the mesh.
    std::vector<MaterialPtr> materials;
    /// Index into `ModelData::skins`, or -1.
    int skin = -1;
    bool castShadows = true;
};

struct Skin {
    static constexpr size_t kMaxJoints = 64;

    /// Indexes of nodes.
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
};

/// A list that copies share until one of them is changed, which then takes a list of its own. Reading never copies.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
    explicit SharedList(std::vector<T> items) : _items(std::make_shared<std::vector<T>>(std::move(items))) {}

    const std::vector<T>& Items() const { return _items ? *_items : Empty(); }
    size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    const T& operator[](size_t index) const { return Items()[index]; }
    const T& at(size_t index) const { return Items().at(index); }
    const T& front() const { return Items().front(); }
    const T& back() const { return Items().back(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    /// The list alone, for changing. Every change goes through here, so that whatever only reads, even through a
    /// list that is not const, leaves the list shared.
    std::vector<T>& Edit() {
        if (!_items) {
            _items = std::make_shared<std::vector<T>>();
        } else if (_items.use_count() > 1) {
            _items = std::make_shared<std::vector<T>>(*_items);
        }
        return *_items;
    }
    void push_back(T item) { Edit().push_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        return Edit().emplace_back(std::forward<Args>(args)...);
    }
    void clear() { _items.reset(); }

    /// Whether the two read the same memory.
    bool IsSharedWith(const SharedList& other) const { return _items && _items == other._items; }
    /// Whether another list reads the same memory.
    bool IsShared() const { return _items.use_count() > 1; }
    /// A handle to the items that does not keep them.
    using Watch = std::weak_ptr<std::vector<T>>;
    Watch Watched() const { return _items; }
    /// Whether `watch` is a handle to these very items.
    bool IsWatchedBy(const Watch& watch) const { return !watch.owner_before(_items) && !_items.owner_before(watch); }
    /// The items of a handle, as another sharer of them; empty when they are gone.
    static SharedList Of(const Watch& watch) {
        SharedList list;
        list._items = watch.lock();
        return list;
    }

private:
    static const std::vector<T>& Empty() {
        static const std::vector<T> empty;
        return empty;
    }

    std::shared_ptr<std::vector<T>> _items;
};

/// The keys of one property of one node.
struct ClipTrack {
    enum class Property { kPosition, kRotation, kScale };

    int node = 0;
    Property property = Property::kPosition;
    /// Holds each value until the next key, instead of blending.
    bool stepped = false;
    /// Ascending and never empty.
    std::vector<float> times;
    /// One for each time: (x, y, z, 0), or a unit quaternion as (x, y, z, w).
    std::vector<Vec4> values;
};

struct ClipEvent {
    float time = 0;
    std::string method;
    /// The argument as text; empty when there is none.
    std::string argument;
};

/// What posing reads of the playing clip in every frame lies on its first cache line: the length and whether it
/// loops, the tracks, the nodes that they move and the events; the name and what sampling alone reads come after.
struct alignas(64) ModelClip {
    ModelClip() = default;
    explicit ModelClip(std::string name, float length = 0, bool loop = false, SharedList<ClipTrack> tracks = {},
                       std::vector<ClipEvent> events = {})
        : length(length), loop(loop), tracks(std::move(tracks)), events(std::move(events)), name(std::move(name)) {}

    float length = 0;
    bool loop = false;
    /// Model files often carry the same clip; loading gives equal tracks of every file the same memory.
    SharedList<ClipTrack> tracks;
    /// The nodes that the tracks move, each once, in the order of their first tracks; listed when the clip is first
    /// played, and again once it has other tracks.
    mutable std::vector<int> movedNodes;
    /// In order of time.
    std::vector<ClipEvent> events;
    std::string name;
    /// For each track, the index of its node in `movedNodes`, listed with them.
    mutable std::vector<int> trackSlots;
    /// The tracks that those two were listed from; watched, so that their memory goes to no other tracks meanwhile.
    mutable SharedList<ClipTrack>::Watch listedFrom;
    /// The keys of the tracks as sampling reads them, shared by the clips that share the tracks; made when the clip
    /// is first sampled, after which its keys stay as they are, as its `trackSlots` do.
    mutable std::shared_ptr<const KeySheet> sheet;
};

/// A model file as plain data in the engine's left-handed space. Every index in it has been checked.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<Skin> skins;
    std::vector<ModelClip> clips;

    /// Reads a glTF 2.0 file, binary or text. Throws `std::runtime_error`, naming `name`, when it is damaged.
    /// Buffers and images that are not embedded are looked for directly in `folder`, and refused without one.
    static std::shared_ptr<ModelData> Load(std::span<const uint8_t> file, std::string_view name,
                                           const std::filesystem::path& folder = {});

    static constexpr std::string_view kAssetExtensions = ".glb .gltf";
    static std::shared_ptr<ModelData> LoadAsset(AssetFile& file);

    /// From each node's space to the model's, in the rest pose.
    std::vector<Mat4> RestPose() const;
    /// Each node's own transform, packed, since the nodes are far apart in memory. Worked out at the first call after
    /// the number of nodes changes. Every skinned model's frame asks for these three, so the checks are inline.
    const std::vector<BoneTransform>& RestLocals() const {
        return _restLocals.size() == nodes.size() ? _restLocals : PackRestLocals();
    }
    /// Each node's `parent`, packed, worked out likewise.
    const std::vector<int>& Parents() const { return _parents.size() == nodes.size() ? _parents : PackParents(); }
    /// The number of nodes up to the skins' last joint. A parent comes before its children, so these hold every joint
    /// and its ancestors. Worked out again when the number of nodes or joints changes.
    size_t ChainLength() const {
        // A model of one skin, as most are, need not add up its skins' joints.
        if (skins.size() == 1 && _chainFor.first == nodes.size() && _chainFor.second == skins.front().joints.size())
            return _chainLength;
        return WorkOutChainLength();
    }
    /// Where each skin's matrices start in one list of every skin's, one after another, and last the length of that
    /// list. Worked out again when a skin or a joint is added or taken away.
    const std::vector<size_t>& SkinStarts() const { return AreSkinStartsCurrent() ? _skinStarts : LayOutSkins(); }
    /// A number, never 0, that changes whenever `SkinStarts` is worked out anew, so that a model that laid its own
    /// matrices out by them compares one number in a frame.
    uint32_t SkinsVersion() const {
        SkinStarts();
        return _skinsVersion;
    }
    /// The box, in the model's space, that holds the skinned mesh of node `node` in the pose of each clip at each of
    /// its keys and halfway between them; empty without clips or a skinned mesh. Worked out once for each node, and
    /// again when a node or a clip is added or taken away.
    const Bounds& PosedReach(size_t node) const;

private:
    /// A model of one skin, as most are, is checked inline, against the count of joints that the skin was laid out
    /// for, which lies beside the skins and not with the starts.
    bool AreSkinStartsCurrent() const { return skins.size() == 1 && _laidOutJoints == skins.front().joints.size(); }
    const std::vector<size_t>& LayOutSkins() const;
    const std::vector<BoneTransform>& PackRestLocals() const;
    const std::vector<int>& PackParents() const;
    size_t WorkOutChainLength() const;

    mutable std::vector<BoneTransform> _restLocals;
    mutable std::vector<int> _parents;
    /// The numbers of nodes and of joints that `_chainLength` was worked out for.
    mutable std::pair<size_t, size_t> _chainFor{0, 0};
    mutable size_t _chainLength = 0;
    mutable std::vector<size_t> _skinStarts;
    /// The joints of the one skin that `_skinStarts` was laid out for; none that a skin can have when there were
    /// other than one skin.
    mutable size_t _laidOutJoints = SIZE_MAX;
    mutable uint32_t _skinsVersion = 0;
    /// For each node, its `PosedReach` once worked out, and the numbers of nodes and clips that they hold for.
    mutable std::vector<std::optional<Bounds>> _posedReach;
    mutable size_t _posedReachClips = 0;
};

}  // namespace vosk
