#pragma once

#include <span>

#include "engine/render/ModelData.h"
#include "engine/render/Pose.h"
#include "engine/scene/Component.h"

namespace vosk {

class MeshRenderer;

/// An instance of a model file. Its pose is data: each node's local transform, and the world and skinning matrices
/// worked out from them in one pass, in node order, when a renderer asks. A node with a mesh, and each of its
/// ancestors, is a descendant object with a renderer; any other node becomes one only when code asks for it by name
/// (`SceneObject::Find`), and then stays where it would be in the tree, with the position, children and local
/// transform that the pose gives it.
class Model : public Component {
    VOSK_COMPONENT(Model, Component)

public:
    /// Null until there is a source.
    const std::shared_ptr<const ModelData>& Data() const { return _data; }
    /// Replaces the pose and the node objects.
    void SetData(std::shared_ptr<const ModelData> data);

    /// In the order of `ModelData::nodes`: the object of each node that has one. A reference is empty for a node that
    /// has not been asked for, and once its object is destroyed.
    const std::vector<Ref<SceneObject>>& Nodes() const { return _nodes; }

    /// The local transforms of the nodes, in their order.
    const std::vector<BoneTransform>& Locals() const {
        SettlePose();
        return _locals;
    }
    /// Moves each node `nodes[i]` to `pose[i]`, and its object when it has one. `which`, as long as `Locals`, marks the
    /// nodes listed; `among`, as in `HasObjectAmong`, holds them.
    void SetLocals(std::span<const int> nodes, std::span<const BoneTransform> pose, std::span<const uint8_t> which,
                   uint64_t among = kAllNodes);
    /// Until the pose is next set, `catchUp(keeper)` is called when a node is handed out by name, so that a pose that
    /// was left behind for an unseen model is right when code asks for a bone.
    void LagBehind(Component& keeper, void (*catchUp)(Component&));
    /// What the keeper of a pose put off is called on.
    struct PoseCalls {
        void (*pose)(Component& keeper, Model& model) = nullptr;
        void (*dropped)(Component& keeper) = nullptr;
        /// Asks the memory for what `pose` reads of the keeper, so that a walk over models can have it come in while
        /// it poses the one before; a hint only, which changes nothing.
        void (*fetch)(const Component& keeper) = nullptr;
    };
    /// Until the pose is next set, `calls.pose(keeper, model)` is called before the pose is read: its locals, its
    /// matrices, or a node handed out by name. For a pose that moves no node's object, which nothing else sees.
    /// `calls.dropped(keeper)`, when given, is called if the pose is given up unmade: another pose set, another
    /// keeper's put off, new data or the model gone. So the keeper knows that its pose still waits without reading the
    /// model. The keeper calls `ForgetPoseKeeper` when it goes, since the model holds it without asking a reference.
    /// `calls` is held as it is, and so lasts as long as the model may call it, as a constant does: a pose put off
    /// writes one pointer of the model.
    void PoseWhenRead(Component& keeper, const PoseCalls& calls);
    /// Told by a keeper of `PoseWhenRead` that goes while the model may outlive it: the pose that it put off, if any,
    /// is given up without a word to it, and nothing of it is read again.
    void ForgetPoseKeeper(const Component& keeper);
    /// Whether a pose that `keeper` put off still waits: nothing has read it, asked for a node or set a pose since.
    bool IsPoseWaitingFor(const Component& keeper) const { return _pendingPose && _poseKeeper == &keeper; }
    /// Asks the memory for what making the pose that waits reads of its keeper, if it says; a hint only.
    void FetchPoseKeeper() const {
        if (_pendingPose && _pendingPose->fetch && _poseKeeper) _pendingPose->fetch(*_poseKeeper);
    }
    /// Makes the pose that waits to be read now.
    void SettlePose() const;
    /// `Locals` into `out`. A pose that waits goes to `out` alone, and waits on: the model's own locals are not
    /// written, which a crowd's models would each pay for in memory that nothing else reads.
    void CopyLocals(std::vector<BoneTransform>& out) const;
    /// `Locals` as `CopyLocals` takes them, in node order, without a copy: a pose that waits is lent, and waits on.
    /// Read them before anything poses again. So a crowd's cross-fades keep only the nodes that they blend.
    const BoneTransform* LocalsAsTheyStand() const;
    /// Whether a node that has an object is marked in `which`, which is as long as `Locals`. `among`, a set of nodes
    /// that holds every node marked there, spares reading `which` when it holds no node that has an object.
    bool HasObjectAmong(std::span<const uint8_t> which, uint64_t among = kAllNodes) const {
        // The set, once known, answers at once for a pose that moves none of them, as a crowd's posing asks.
        if (_objectMask != kAllNodes && (_objectMask & among) == 0) return false;
        return HasObjectAmongListed(which, among);
    }

    /// A set of nodes below 64, a bit each, in which every bit stands for "any node".
    static constexpr uint64_t kAllNodes = ~uint64_t{0};

    /// The matrices of skin `skin` of the data, from each joint's bind space to the world.
    std::span<const Mat4> SkinMatrices(size_t skin) const;
    /// The top three rows of each of those matrices, three `Vec4` apiece, as the draw list keeps them.
    void WriteSkin(size_t skin, Vec4* rows) const;

    /// Where the fields that drawing reads of it every frame lie, one cache line from there, for asking ahead.
    const void* DrawnLine() const { return &_data; }

    /// `Object()`, read from beside the pose, so that drawing reads nothing of the model's first cache line.
    const SceneObject& OwnObject() const {
        if (!_ownObject) [[unlikely]]
            _ownObject = &Object();
        return *_ownObject;
    }

    /// Whether any of its meshes is visible.
    bool IsVisible() const;
    /// Whether `renderer` is one of those that it made for its nodes, and it has not ended: one that is ending still
    /// lists its renderers, but tells them nothing more.
    bool HasRenderer(const MeshRenderer& renderer) const;

    void OnBuild() override;
    void OnDestroy() override;
    SceneObject* FindPart(int below, std::string_view path) override;
    void OnPartAskedFor() override;
    void OnPartMoved(int part, const SceneObject& object) override;

private:
    void SetSource(std::string_view name);
    void BuildNodes();
    SceneObject& MakeObject(size_t node);
    void AddRenderer(size_t index, const std::vector<Mat4>& restPose);
    /// Settles the pose. True when the pose or the model's place changed since the last call.
    bool NoteChanges() const;
    /// The world matrices of the nodes up to the skins' last joint, from `locals` or from the model's own, in a
    /// buffer that the next model's chain reuses.
    const Mat4* ChainWorlds(const BoneTransform* locals = nullptr) const;
    /// The pose that waits to be read, in node order, in a buffer that the next model's reuses, or in the caller's of
    /// `SetLocals` when that holds the chain's nodes in order; it still waits. Read it before anything poses again.
    /// Null when none waits, or when it moves a node's object.
    const BoneTransform* LendPose() const;
    /// The pose that waits, as `LendPose` lends it but with every node; null when none waits.
    const BoneTransform* LendWholePose() const;
    void StoreSkins() const;
    /// `HasObjectAmong` in full: the set made from the list when it is not known yet, and the nodes marked read.
    bool HasObjectAmongListed(std::span<const uint8_t> which, uint64_t among) const;
    /// Tells its skinned renderers that it no longer keeps them, so that they reach it by reference from then on.
    void LetGoOfRenderers();
    /// Gives up the pose that waits, unmade, and tells its keeper.
    void DropPose();

    // What posing and drawing read every frame lies on the model's third cache line, which is all that a frame reads
    // of it while its pose waits and goes to skinning, as its clip's sample or in pieces of a clip that leaves some
    // nodes at rest, as a small creature's often do: the data, the pose that waits, its object, the nodes away from
    // rest and the flags that lending sets. The line before holds what the model's own locals add: a pose that moves
    // nodes away from rest or is set, and the matrices that it keeps.
    std::vector<BoneTransform> _locals;
    // These, the flags of the line after and `_skinMatrices` at the end are worked out from the rest when they are
    // read, and never copied.
    /// The transform version of the object when the matrices were last worked out. The first call finds the pose
    /// changed in any case, as a model starts and builds with its pose changed.
    mutable uint32_t _placeVersion = 0;
    /// The data's `SkinsVersion` that `_skinMatrices` was laid out for, so that a frame compares a number instead of
    /// reading the skins; 0 before they are laid out.
    mutable uint32_t _skinsVersion = 0;

    alignas(64) std::shared_ptr<const ModelData> _data;
    /// Held as it is, as a reference would cost a frame the read of the keeper's cell, far from both: the keeper says
    /// when it goes.
    Component* _poseKeeper = nullptr;
    /// The calls of the pose that waits; null when none waits.
    mutable const PoseCalls* _pendingPose = nullptr;
    /// Its object, the same for all its life, set when first asked for.
    mutable const SceneObject* _ownObject = nullptr;
    /// The nodes whose locals may be other than the rest pose, so that the others are read from the data's rest
    /// pose, which models share; any node until they are built.
    uint64_t _awayFromRest = kAllNodes;
    /// The nodes that were given objects as a set, so that asking about them reads no list; any node until they are
    /// built, as in a copy, or when one of them is past 64, and then the list is read.
    mutable uint64_t _objectMask = kAllNodes;
    /// The length of `_locals`, so that a pose lent as its clip's sample reads nothing of them.
    uint32_t _localCount = 0;
    /// While `LendPose` asks for the waiting pose.
    mutable bool _isLending = false;
    /// Whether the lent pose is to hold every node, not just the chain's.
    mutable bool _isLendingAll = false;
    mutable bool _hasPoseChanged = true;
    /// Whether `_skinMatrices` holds the present pose.
    mutable bool _isSkinStored = false;

    std::vector<Ref<SceneObject>> _nodes;
    /// Those that were given objects, in the order they got them.
    std::vector<int> _objectNodes;
    std::vector<Ref<MeshRenderer>> _renderers;
    /// Set when it is destroyed, as its references still lead to it until its object is buried.
    bool _hasEnded = false;
    bool _castShadows = true;
    Color _tint;
    Ref<Component> _keeper;
    void (*_catchUp)(Component&) = nullptr;
    /// Every skin's matrices, one after another, as the data's `SkinStarts` lays them out.
    mutable std::vector<Mat4> _skinMatrices;
};

}  // namespace vosk
