#include "engine/render/Model.h"

#include <bit>
#include <cstring>

#include "engine/Lanes.h"
#include "engine/assets/Bundle.h"
#include "engine/render/MeshRenderer.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// The nodes' world matrices, which only skinning reads, while it works them out: one buffer for every model, so
/// that posing a crowd stays in the same memory.
RunState<std::vector<Mat4>> worlds;
/// A pose lent to the chain while its model's locals wait, in node order: one buffer for every model.
RunState<std::vector<BoneTransform>> lentLocals;
/// The pose that `SetLocals` lends to the model that asks for it, in node order; null when none came. It holds a
/// value only within the call that lends, so that a model keeps no field for it and nothing lasts from one call to
/// the next: a plain pointer, as the check of a run state would cost every model that lends.
const BoneTransform* lentPose = nullptr;

/// Whether `nodes` begins with every node below `chained`, in order.
bool IsChainInOrder(std::span<const int> nodes, size_t chained) {
    if (nodes.size() < chained) return false;
    for (size_t node = 0; node < chained; ++node) {
        if (static_cast<size_t>(nodes[node]) != node) return false;
    }
    return true;
}

/// The bit of a node in a set of nodes below 64; for any other node every bit, which the sets take for "unknown".
uint64_t Bit(int node) { return node < 64 ? uint64_t{1} << node : Model::kAllNodes; }

/// How far clips may take a skinned mesh beyond its rest pose, as a share of its longest side at rest.
constexpr float kPoseAllowance = 0.6f;
/// How far a skinned mesh may bulge beyond the poses of its clips at their keys and halfway between them, as a share
/// of its longest side at rest: a turn between two such poses is less than half of one between keys.
constexpr float kBetweenKeysAllowance = 0.1f;

/// A box in the model's space that holds the skinned mesh of `node` at rest and in the poses of the data's clips.
Bounds ReachOf(const ModelData& data, size_t node, const std::vector<Mat4>& restPose) {
    const ModelNode& owner = data.nodes[node];
    const Skin& skin = data.skins[owner.skin];
    Bounds reach;
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        reach.Add(owner.mesh->bounds.Transformed(restPose[skin.joints[i]] * skin.inverseBindMatrices[i]));
    }
    const Vec3 size = reach.Size();
    const float side = std::max({size.x, size.y, size.z});
    reach = {reach.min - side * kPoseAllowance, reach.max + side * kPoseAllowance};
    if (const Bounds& posed = data.PosedReach(node); !posed.IsEmpty()) {
        reach.Add({posed.min - side * kBetweenKeysAllowance, posed.max + side * kBetweenKeysAllowance});
    }
    return reach;
}

/// Whether `matrix` is the identity, as a rig's root's bind is; a negative zero counts as a zero.
[[gnu::always_inline]] inline bool IsIdentity(const Mat4& matrix) {
#if defined(VOSK_LANES)
    using namespace lanes;
    const Ints same = (Load(&matrix[0][0]) == Lanes{1, 0, 0, 0}) & (Load(&matrix[1][0]) == Lanes{0, 1, 0, 0}) &
                      (Load(&matrix[2][0]) == Lanes{0, 0, 1, 0}) & (Load(&matrix[3][0]) == Lanes{0, 0, 0, 1});
    return SignBits(same) == 0xf;
#else
    return matrix == Mat4(1);
#endif
}

/// 1 when the skin's first joint has the identity for its bind, as a rig's root has, and 0 otherwise. Such a joint's
/// skin matrix is its world as it stands, which the product would give but for the signs of zeros: a skinned model
/// pays one product less a frame, which counts most on a small rig.
size_t PlainJoints(const Skin& skin) { return !skin.joints.empty() && IsIdentity(skin.inverseBindMatrices[0]) ? 1 : 0; }

/// The top three rows of each of the skin's matrices, three `Vec4` apiece, from the joints' worlds.
[[gnu::always_inline]] inline void WriteSkinRows(const Mat4* worlds, const Skin& skin, Vec4* rows) {
    const PoseKernels& kernels = PoseKernels::Fast();
    const size_t plain = PlainJoints(skin);
    if (plain) {
#if defined(VOSK_LANES)
        // The rows of one matrix in registers, as the kernel would write them, without a call.
        using namespace lanes;
        Lanes columns[4], transposed[4];
        LoadColumns(worlds[skin.joints[0]], columns);
        Transpose(columns, transposed);
        for (int row = 0; row < 3; ++row) Store(transposed[row], &rows[row].x);
#else
        kernels.rows(&worlds[skin.joints[0]], 1, rows);
#endif
    }
    kernels.skinRows(worlds, skin.joints.data() + plain, skin.inverseBindMatrices.data() + plain,
                     skin.joints.size() - plain, rows + 3 * plain);
}

std::vector<MaterialPtr> Tinted(std::vector<MaterialPtr> materials, Color tint) {
    if (tint == Color()) return materials;
    for (MaterialPtr& material : materials) {
        material = std::make_shared<Material>(*material);
        material->SetColor("_TintColor", tint);
    }
    return materials;
}

}  // namespace

void Model::Declare(ClassInfo& type) {
    type.Attribute("source", &Model::SetSource);
    type.Field("castShadows", &Model::_castShadows);
    type.Field("color", &Model::_tint);
    type.State(&Model::_data);
    type.State(&Model::_nodes);
    type.State(&Model::_objectNodes);
    type.State(&Model::_locals);
    type.State(&Model::_localCount);
    // A copy's locals are the original's, and so away from rest where its are.
    type.State(&Model::_awayFromRest);
    type.State(&Model::_renderers);
}

void Model::SetSource(std::string_view name) {
    auto data = Assets::Find<ModelData>(name);
    if (!data) throw std::invalid_argument(fmt::format("there is no model {}", name));
    if (IsCreated()) return SetData(std::move(data));
    _data = std::move(data);
}

void Model::OnBuild() { BuildNodes(); }

void Model::OnDestroy() {
    _hasEnded = true;
    LetGoOfRenderers();
    DropPose();
    // Its skinned renderers fall back on their own meshes' bounds, which their objects' transforms move.
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->KeepBoundsBy(nullptr);
    }
}

void Model::LetGoOfRenderers() {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer.Get())) skinned->LetGo();
    }
}

void Model::SetData(std::shared_ptr<const ModelData> data) {
    _data = std::move(data);
    BuildNodes();
}

void Model::BuildNodes() {
    for (const Ref<SceneObject>& node : std::exchange(_nodes, {})) {
        if (node) node->DestroyNow();
    }
    _objectNodes.clear();
    _objectMask = 0;
    _locals.clear();
    _localCount = 0;
    _awayFromRest = 0;
    LetGoOfRenderers();
    _renderers.clear();
    _keeper = nullptr;
    DropPose();
    _poseKeeper = nullptr;
    _skinsVersion = 0;
    _hasPoseChanged = true;
    if (!_data) return;
    Object().SetPartOwner(this, -1);

    const std::vector<ModelNode>& nodes = _data->nodes;
    _nodes.resize(nodes.size());
    for (const ModelNode& node : nodes) _locals.push_back({node.position, node.rotation, node.scale});
    _localCount = static_cast<uint32_t>(_locals.size());
    // A renderer needs an object, and so do the ancestors that carry it.
    std::vector<bool> needsObject(nodes.size());
    for (size_t i = nodes.size(); i-- > 0;) {
        needsObject[i] = needsObject[i] || nodes[i].mesh;
        if (needsObject[i] && nodes[i].parent >= 0) needsObject[nodes[i].parent] = true;
    }
    // In node order, as the rest of the nodes would have been.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (needsObject[i]) MakeObject(i);
    }
    const std::vector<Mat4> restPose = _data->RestPose();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) AddRenderer(i, restPose);
    }
}

SceneObject& Model::MakeObject(size_t node) {
    if (SceneObject* existing = _nodes[node]) return *existing;
    const int parentNode = _data->nodes[node].parent;
    SceneObject& parent = parentNode < 0 ? Object() : MakeObject(parentNode);
    SceneObject& object = SceneObject::Create(_data->nodes[node].name, &parent);
    object.SetLayer(parent.Layer());
    const BoneTransform& local = _locals[node];
    object.SetLocalTransform(local.position, local.rotation, local.scale);
    object.SetPartOwner(this, static_cast<int>(node));
    _nodes[node] = object;
    _objectNodes.push_back(static_cast<int>(node));
    _objectMask |= Bit(static_cast<int>(node));
    _hasPoseChanged = true;
    return object;
}

SceneObject* Model::FindPart(int below, std::string_view path) {
    if (!_data || IsDestroyed() || _nodes.size() != _data->nodes.size()) return nullptr;

    // The search that `SceneObject::Find` makes, over the nodes that have no object yet. Those have none below them
    // either, and children come in node order.
    const std::vector<ModelNode>& nodes = _data->nodes;
    const size_t slash = path.find('/');
    for (size_t i = below + 1; i < nodes.size(); ++i) {
        if (nodes[i].parent != below || _nodes[i]) continue;
        SceneObject* found = nullptr;
        if (nodes[i].name == path.substr(0, slash)) {
            found = slash == path.npos ? &MakeObject(i) : FindPart(static_cast<int>(i), path.substr(slash + 1));
        }
        if (found || (found = FindPart(static_cast<int>(i), path))) return found;
    }
    return nullptr;
}

void Model::OnPartAskedFor() {
    SettlePose();
    if (_keeper && _catchUp) std::exchange(_catchUp, nullptr)(*_keeper);
}

void Model::SetLocals(std::span<const int> nodes, std::span<const BoneTransform> pose, std::span<const uint8_t> which,
                      uint64_t among) {
    if (_isLending && !nodes.empty() && which.size() == _localCount && !HasObjectAmong(which, among)) {
        // The pose goes to the chain alone, and the locals wait for whoever reads them, as they did before. The chain
        // reads no node past the last joint; a copy of the locals takes them all.
        const size_t chained = _isLendingAll ? _localCount : _data->ChainLength();
        if (IsChainInOrder(nodes, chained)) {
            // A clip that moves every node of the chain, listed in node order, as a small creature's clips do, has
            // the lent pose in its own sample: the chain reads that before anything poses again.
            lentPose = pose.data();
            return;
        }
        std::vector<BoneTransform>& lent = *lentLocals;
        if (lent.size() < chained) lent.resize(chained);
        const std::vector<BoneTransform>& rest = _data->RestLocals();
        for (size_t node = 0; node < chained; ++node) {
            if (which[node]) continue;
            CopyBone(_awayFromRest & Bit(static_cast<int>(node)) ? _locals[node] : rest[node], lent[node]);
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (static_cast<size_t>(nodes[i]) < chained) CopyBone(pose[i], lent[nodes[i]]);
        }
        lentPose = lent.data();
        return;
    }
    DropPose();
    if (nodes.empty()) return;
    // A pose that stays as it was, as a paused clip's does, needs no new matrices.
    for (size_t i = 0; i < nodes.size(); ++i) {
        BoneTransform& local = _locals[nodes[i]];
        _awayFromRest |= Bit(nodes[i]);
        if (std::memcmp(&local, &pose[i], sizeof local) == 0) continue;
        CopyBone(pose[i], local);
        _hasPoseChanged = true;
    }
    _catchUp = nullptr;
    for (const int node : _objectNodes) {
        if (!which[node]) continue;
        const BoneTransform& local = _locals[node];
        if (SceneObject* object = _nodes[node]) object->SetLocalTransform(local.position, local.rotation, local.scale);
    }
}

void Model::LagBehind(Component& keeper, void (*catchUp)(Component&)) {
    if (_keeper.Get() != &keeper) _keeper = keeper;
    _catchUp = catchUp;
}

void Model::PoseWhenRead(Component& keeper, const PoseCalls& calls) {
    if (_poseKeeper != &keeper) {
        DropPose();
        _poseKeeper = &keeper;
    }
    _pendingPose = &calls;
}

void Model::ForgetPoseKeeper(const Component& keeper) {
    if (_poseKeeper != &keeper) return;
    _poseKeeper = nullptr;
    _pendingPose = nullptr;
}

void Model::DropPose() {
    const PoseCalls* calls = std::exchange(_pendingPose, nullptr);
    if (calls && calls->dropped && _poseKeeper) calls->dropped(*_poseKeeper);
}

void Model::SettlePose() const {
    if (!_pendingPose) return;
    const PoseCalls* calls = std::exchange(_pendingPose, nullptr);
    // Settling changes what the pose is made of, not what it is.
    if (_poseKeeper) calls->pose(*_poseKeeper, const_cast<Model&>(*this));
}

const BoneTransform* Model::LendWholePose() const {
    Component* keeper = _poseKeeper;
    if (!_pendingPose || !keeper) return nullptr;
    _isLending = _isLendingAll = true;
    // A keeper that reads another model's pose while it poses this one leaves that model's where it found it.
    const BoneTransform* outer = std::exchange(lentPose, nullptr);
    _pendingPose->pose(*keeper, const_cast<Model&>(*this));
    _isLending = _isLendingAll = false;
    return std::exchange(lentPose, outer);
}

void Model::CopyLocals(std::vector<BoneTransform>& out) const {
    if (const BoneTransform* lent = LendWholePose()) {
        out.resize(_locals.size());
        for (size_t node = 0; node < out.size(); ++node) CopyBone(lent[node], out[node]);
        return;
    }
    const std::vector<BoneTransform>& locals = Locals();
    out.resize(locals.size());
    for (size_t node = 0; node < out.size(); ++node) CopyBone(locals[node], out[node]);
}

const BoneTransform* Model::LocalsAsTheyStand() const {
    const BoneTransform* lent = LendWholePose();
    return lent ? lent : Locals().data();
}

bool Model::HasObjectAmongListed(std::span<const uint8_t> which, uint64_t among) const {
    if (_objectMask == kAllNodes) {
        // A copy has its list and not the set, which is made once from the list when all of it is below 64.
        uint64_t mask = 0;
        for (const int node : _objectNodes) mask |= Bit(node);
        _objectMask = mask;
    }
    if ((_objectMask & among) == 0) return false;
    if (_objectMask == kAllNodes) {
        return std::ranges::any_of(_objectNodes, [&](int node) { return which[node] && _nodes[node]; });
    }
    for (uint64_t nodes = _objectMask; nodes != 0; nodes &= nodes - 1) {
        const int node = std::countr_zero(nodes);
        if (which[node] && _nodes[node]) return true;
    }
    return false;
}

void Model::OnPartMoved(int part, const SceneObject& object) {
    // Code may move a node's object itself, and the pose takes that over as a clip would. The chain reads only the
    // locals and the model's own place, so the node objects' world matrices are left for whoever reads them.
    if (part < 0 || static_cast<size_t>(part) >= _locals.size() || _nodes[part].Get() != &object) return;
    BoneTransform& local = _locals[part];
    const Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    if (position == local.position && rotation == local.rotation && scale == local.scale) return;
    local = {position, rotation, scale};
    _awayFromRest |= Bit(part);
    _hasPoseChanged = true;
}

bool Model::NoteChanges() const {
    SettlePose();
    bool hasChanged = std::exchange(_hasPoseChanged, false);
    const uint32_t placeVersion = OwnObject().TransformVersion();
    hasChanged |= std::exchange(_placeVersion, placeVersion) != placeVersion;
    // Code may add skins or joints to data that models share, which the data's version shows.
    if (const uint32_t skinsVersion = _data->SkinsVersion(); skinsVersion != _skinsVersion) {
        _skinsVersion = skinsVersion;
        _skinMatrices.resize(_data->SkinStarts().back(), Mat4(1));
        hasChanged = true;
    }
    if (hasChanged) _isSkinStored = false;
    return hasChanged;
}

const Mat4* Model::ChainWorlds(const BoneTransform* locals) const {
    std::vector<Mat4>& nodeWorlds = *worlds;
    const std::vector<int>& parents = _data->Parents();
    // The nodes after the last joint, which a doll or a weapon may have many of, move no vertex.
    const size_t needed = _data->ChainLength();
    if (nodeWorlds.size() < needed) nodeWorlds.resize(needed, Mat4(1));
    PoseKernels::Fast().chain(parents.data(), locals ? locals : _locals.data(), needed, OwnObject().WorldMatrix(),
                              nodeWorlds.data());
    return nodeWorlds.data();
}

const BoneTransform* Model::LendPose() const {
    Component* keeper = _poseKeeper;
    if (!_pendingPose || !keeper) return nullptr;
    _isLending = true;
    const BoneTransform* outer = std::exchange(lentPose, nullptr);
    _pendingPose->pose(*keeper, const_cast<Model&>(*this));
    _isLending = false;
    return std::exchange(lentPose, outer);
}

void Model::StoreSkins() const {
    const Mat4* nodeWorlds = ChainWorlds();
    const std::vector<size_t>& starts = _data->SkinStarts();
    for (size_t i = 0; i < _data->skins.size(); ++i) {
        const Skin& skin = _data->skins[i];
        Mat4* out = _skinMatrices.data() + starts[i];
        const size_t plain = PlainJoints(skin);
        if (plain) std::memcpy(static_cast<void*>(out), &nodeWorlds[skin.joints[0]], sizeof(Mat4));
        PoseKernels::Fast().skin(nodeWorlds, skin.joints.data() + plain, skin.inverseBindMatrices.data() + plain,
                                 skin.joints.size() - plain, out + plain);
    }
    _isSkinStored = true;
}

std::span<const Mat4> Model::SkinMatrices(size_t skin) const {
    NoteChanges();
    if (!_isSkinStored) StoreSkins();
    const size_t joints = _data->skins.at(skin).joints.size();
    return {_skinMatrices.data() + _data->SkinStarts()[skin], joints};
}

void Model::WriteSkin(size_t skin, Vec4* rows) const {
    const Skin& joints = _data->skins.at(skin);
    // A pose that waits to be read goes from the clip to the draw list without passing through the locals, which
    // wait on: a crowd's frame then touches one shared buffer instead of each model's locals.
    if (_data->skins.size() == 1) {
        if (const BoneTransform* lent = LendPose()) {
            // The skin that is kept no longer holds the pose, which is all that whoever reads the matrices next needs
            // to know: the changes that it notes then make no other matrices.
            _isSkinStored = false;
            WriteSkinRows(ChainWorlds(lent), joints, rows);
            return;
        }
    }
    // A pose that moves from frame to frame, as a clip's does, goes straight to the draw list: keeping it would only
    // cost its writing and reading. One that stands still is kept once and copied from then on.
    if (NoteChanges() && _data->skins.size() == 1) {
        WriteSkinRows(ChainWorlds(), joints, rows);
        return;
    }
    if (!_isSkinStored) StoreSkins();
    PoseKernels::Fast().rows(_skinMatrices.data() + _data->SkinStarts()[skin], joints.joints.size(), rows);
}

void Model::AddRenderer(size_t index, const std::vector<Mat4>& restPose) {
    const ModelNode& node = _data->nodes[index];
    MeshRenderer* renderer = nullptr;
    if (node.skin < 0) {
        renderer = &_nodes[index]->Add<MeshRenderer>();
    } else {
        auto& skinned = _nodes[index]->Add<SkinnedMeshRenderer>();
        // Listed first, so that the renderer knows at once that this model keeps it.
        _renderers.emplace_back(&skinned);
        skinned.SetSkin(*this, node.skin, ReachOf(*_data, index, restPose));
        renderer = &skinned;
    }
    renderer->SetMesh(node.mesh);
    renderer->SetSharedMaterials(Tinted(node.materials, _tint));
    renderer->castShadows = _castShadows && node.castShadows;
    if (node.skin < 0) _renderers.emplace_back(renderer);
}

bool Model::HasRenderer(const MeshRenderer& renderer) const {
    return !_hasEnded &&
           std::ranges::any_of(_renderers, [&](const Ref<MeshRenderer>& own) { return own.Get() == &renderer; });
}

bool Model::IsVisible() const {
    return std::any_of(_renderers.begin(), _renderers.end(),
                       [](const Ref<MeshRenderer>& renderer) { return renderer && renderer->IsVisible(); });
}

}  // namespace vosk
