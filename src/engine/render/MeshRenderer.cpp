#include "engine/render/MeshRenderer.h"

#include "engine/render/FramePlan.h"
#include "engine/render/Model.h"
#include "engine/scene/FetchAhead.h"

namespace vosk {
namespace {

/// Whether the matrix turns space inside out: the sign of the determinant of its top left three by three, worked out
/// in glm's order, in place, with no copy of that corner to hand to a call; every skinned renderer asks in every frame.
[[gnu::always_inline]] inline bool IsMirrored(const Mat4& m) {
    const float determinant = +m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) -
                              m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                              m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    return determinant < 0;
}

// A draw item counts the matrices of a skin in 16 bits.
static_assert(Skin::kMaxJoints <= std::numeric_limits<decltype(DrawItem::matrixCount)>::max());

/// A wall that fades keeps its shadow; glows, water and cloaked actors have none.
bool ThrowsShadow(const Surface& surface, int queue) {
    if (surface.outline != Shader::Outline::kNone || surface.color.a < surface.cutoff) return false;
    return !surface.IsBlended() || (surface.lit && queue > Material::kTransparentQueue);
}

}  // namespace

void MeshRenderer::Declare(ClassInfo& type) {
    VOSK_FIELDS(castShadows);
    type.State(&MeshRenderer::_mesh);
    type.Attribute("shape", &MeshRenderer::SetShape);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    Material::NoteChange();
    _boundsVersion.reset();
    KeepBoundsBy(BoundsSource());
}

void MeshRenderer::SetShape(std::string_view name) {
    constexpr std::string_view kNames[] = {"quad", "plane", "cube"};
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames)) throw std::invalid_argument(fmt::format("there is no shape {}", name));
    SetMesh(ShapeMesh(static_cast<Shape>(found - kNames)));
}

Bounds MeshRenderer::WorldBounds() const {
    const uint32_t version = Object().TransformVersion();
    if (std::exchange(_boundsVersion, version) != version) {
        _worldBounds = _mesh ? _mesh->bounds.Transformed(Object().WorldMatrix()) : Bounds();
    }
    return _worldBounds;
}

MeshRenderer::Placement MeshRenderer::Place(DrawList& list) const {
    return Placement::Of(list.AddMatrix(Object().WorldMatrix()), 1, false, IsMirrored(Object().WorldMatrix()));
}

bool MeshRenderer::Keep() const {
    const std::vector<MaterialPtr>& materials = SharedMaterials();
    if (materials.size() > kKeptItems) return false;
    for (size_t i = 0; i < materials.size(); ++i) {
        const Material& material = *materials[i];
        const bool extra = i >= _mesh->parts.size();
        const Surface& surface = material.Resolve();
        const int queue = material.RenderQueue();
        _kept[i] = {.surface = &surface,
                    .part = extra ? Mesh::Part{0, static_cast<uint32_t>(_mesh->indices.size())} : _mesh->parts[i],
                    .queue = queue,
                    .throwsShadow = !extra && ThrowsShadow(surface, queue)};
    }
    _keptCount = static_cast<uint8_t>(materials.size());
    _keptAt = Material::Changes();
    return true;
}

void MeshRenderer::AddKeptItems(std::vector<DrawItem>& items, float distance, Placement placed) const {
    // Read before the items are stored, so that the stores that growing the list makes are left out.
    const Mesh* const mesh = _mesh.get();
    const bool mayThrowShadow = castShadows;
    for (size_t i = 0, count = _keptCount; i < count; ++i) {
        const KeptItem kept = _kept[i];
        // Each field is stored straight into the list. An item made aside and copied in would be read back in wide
        // pieces before its narrow fields had all been stored, and each such read waits for the stores.
        DrawItem& item = items.emplace_back();
        item.mesh = mesh;
        item.part = kept.part;
        item.surface = kept.surface;
        item.queue = kept.queue;
        item.distance = distance;
        item.firstMatrix = placed.FirstMatrix();
        item.matrixCount = static_cast<uint16_t>(placed.MatrixCount());
        item.skinned = placed.IsSkinned();
        item.mirrored = placed.IsMirrored();
        item.castsShadow = mayThrowShadow && kept.throwsShadow;
    }
}

void MeshRenderer::AddTo(DrawList& list, const Bounds& bounds) const { AddMeshTo(list, bounds); }

Bounds MeshRenderer::MeshWorldBounds() const {
    // Only a skinned renderer follows a model.
    if (_follows) return static_cast<const SkinnedMeshRenderer*>(this)->FollowedBounds();
    return WorldBounds();
}

void MeshRenderer::AddMeshTo(DrawList& list, const Bounds& bounds) const {
    if (!_mesh) return;
    const float distance = list.DistanceTo(bounds.Center());
    if (_keptAt == Material::Changes() || Keep()) {
        AddKeptItems(list.items, distance,
                     _follows ? static_cast<const SkinnedMeshRenderer*>(this)->PlaceFollowed(list) : Place(list));
        return;
    }
    // The list of materials lies apart from the renderer; it comes in while the mesh is placed, which for a skinned
    // one means posing it.
    const std::vector<MaterialPtr>& materials = SharedMaterials();
    FetchLines(materials.data(), materials.size() * sizeof(MaterialPtr));
    const Placement placed = Place(list);
    for (size_t i = 0; i < materials.size(); ++i) {
        const Material& material = *materials[i];
        const bool extra = i >= _mesh->parts.size();
        DrawItem& item = list.items.emplace_back();
        const Surface& surface = material.Resolve();
        const int queue = material.RenderQueue();
        item.mesh = _mesh.get();
        item.part = extra ? Mesh::Part{0, static_cast<uint32_t>(_mesh->indices.size())} : _mesh->parts[i];
        item.surface = &surface;
        item.queue = queue;
        item.distance = distance;
        item.firstMatrix = placed.FirstMatrix();
        item.matrixCount = static_cast<uint16_t>(placed.MatrixCount());
        item.skinned = placed.IsSkinned();
        item.mirrored = placed.IsMirrored();
        item.castsShadow = castShadows && !extra && ThrowsShadow(surface, queue);
    }
}

void SkinnedMeshRenderer::Declare(ClassInfo& type) {
    type.State(&SkinnedMeshRenderer::_model);
    type.State(&SkinnedMeshRenderer::_skin);
    type.State(&SkinnedMeshRenderer::_reach);
}

void SkinnedMeshRenderer::SetSkin(Model& model, int skin, Bounds reach) {
    const auto& data = model.Data();
    if (!data || skin < 0 || static_cast<size_t>(skin) >= data->skins.size()) {
        throw std::invalid_argument("the model has no such skin");
    }
    const size_t joints = data->skins[skin].joints.size();
    if (joints != data->skins[skin].inverseBindMatrices.size() || joints == 0 || joints > Skin::kMaxJoints) {
        throw std::invalid_argument("the bones do not fit the skin");
    }
    LetGo();
    _model = model;
    _skin = skin;
    _reach = reach;
    Followed();
    KeepBoundsBy(BoundsSource());
}

const Model* SkinnedMeshRenderer::Followed() const {
    if (_follows || _isOwnerKnown) return _follows;
    const Model* model = _model.Get();
    // Only a model that has been created is told when it is destroyed, and so only such a one is followed.
    if (!model || !model->IsCreated()) return nullptr;
    _isOwnerKnown = true;
    if (model->HasRenderer(*this)) {
        _follows = model;
        _modelObject = &model->Object();
        _lastData = model->Data().get();
    }
    return _follows;
}

void SkinnedMeshRenderer::LetGo() {
    _follows = nullptr;
    _modelObject = nullptr;
    _isOwnerKnown = false;
}

const SceneObject* SkinnedMeshRenderer::BoundsSource() const {
    const Model* model = _model.Get();
    if (!model) return MeshRenderer::BoundsSource();
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (object == &model->Object()) return object;
    }
    return nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // Culling asks only when the model's object has moved, and keeps the answer; so nothing is kept here, where it
    // would cost a cache line a renderer more.
    if (_modelObject || Followed()) return _reach.Transformed(_modelObject->WorldMatrix());
    const Model* model = _model.Get();
    if (!model) return MeshRenderer::WorldBounds();
    return _reach.Transformed(model->Object().WorldMatrix());
}

MeshRenderer::Placement SkinnedMeshRenderer::Place(DrawList& list) const {
    if (_follows) return PlaceFollowed(list);
    const Model* model;
    if ((model = Followed()) || (model = _model.Get())) return Place(list, *model, *model->Data(), model->OwnObject());
    return MeshRenderer::Place(list);
}

MeshRenderer::Placement SkinnedMeshRenderer::PlaceFollowed(DrawList& list) const {
    FetchAhead(_lastData);
    // A followed model's data and object are known here, so a skin that waits to be written reads nothing of the
    // model until then. One written at once reads the model's one line that drawing reads of it.
    if (!list.waitingSkins) FetchLines(_follows->DrawnLine(), 64);
    return Place(list, *_follows, *static_cast<const ModelData*>(_lastData), *_modelObject);
}

MeshRenderer::Placement SkinnedMeshRenderer::Place(DrawList& list, const Model& model, const ModelData& data,
                                                   const SceneObject& modelObject) const {
    const Skin& skin = data.skins.at(_skin);
    const size_t count = skin.joints.size();
    const uint32_t first = list.AddUnsetMatrices(count);
    if (list.waitingSkins) {
        list.waitingSkins->Add(&data, model, static_cast<uint32_t>(_skin), first);
    } else {
        model.WriteSkin(_skin, list.matrixRows.data() + 3 * size_t{first});
    }
    _lastData = &data;
    return Placement::Of(first, static_cast<uint32_t>(count), true, IsMirrored(modelObject.WorldMatrix()));
}

void WriteWaitingSkins(DrawList& list) {
    WaitingSkins* waiting = list.waitingSkins;
    if (!waiting) return;
    for (const WaitingSkins::File& file : waiting->files) {
        for (uint32_t i = file.first; i != WaitingSkins::kNone;) {
            const WaitingSkins::Skin& skin = waiting->skins[i];
            i = skin.next;
            // The next model's one line that skinning reads of it comes in while this one is posed, and so does the
            // one after that, while the pose that the next waits on, whose keeper its line names, is asked for.
            if (i != WaitingSkins::kNone) {
                const WaitingSkins::Skin& next = waiting->skins[i];
                if (next.next != WaitingSkins::kNone) FetchLines(waiting->skins[next.next].model->DrawnLine(), 64);
                FetchLines(next.model->DrawnLine(), 64);
                next.model->FetchPoseKeeper();
            }
            skin.model->WriteSkin(skin.skin, list.matrixRows.data() + 3 * size_t{skin.firstMatrix});
        }
    }
    waiting->Clear();
}

}  // namespace vosk
