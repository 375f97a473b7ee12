/*
 * Keeps a renderer's materials, its place in the scene and the notices of its visibility. Enabling
 * adds the renderer to two parallel lists of `RenderScene`, and `_sceneIndex` is its place in
 * both, so the lists must always be changed together. Changes of ancestry or layer are written
 * into its `CullRecord`, which culling reads in its stead. Materials start out shared and are
 * copied when the renderer first asks for its own. `SendVisibilityNotices` compares `IsVisible`
 * with the last answer for the running renderers that have handlers.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Bundle.h"
#include "engine/render/BuiltInTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// Every renderer that has handlers for a visibility notice, running or not, in no order.
RunState<std::vector<Ref<Renderer>>> listenedRenderers;

}  // namespace

// A built-in texture wins over an asset of the same name.
TexturePtr RequireTexture(std::string_view name) {
    if (TexturePtr texture = BuiltInTexture(name)) return texture;
    if (TexturePtr texture = Assets::Find<Texture>(name)) return texture;
    throw std::invalid_argument(fmt::format("there is no texture {}", name));
}

void Renderer::Declare(ClassInfo& type) {
    type.State(&Renderer::_materials);
    type.Attribute("shader", &Renderer::SetShaderName);
    type.Attribute("texture", &Renderer::SetTextureName);
    type.Attribute("color", &Renderer::SetColor);
    type.Attribute("emission", &Renderer::SetEmission);
    type.Attribute("queue", &Renderer::SetQueue);
}

bool Renderer::MaterialList::Owns(const MaterialPtr& material) const {
    return std::find(own.begin(), own.end(), material) != own.end();
}

Renderer::MaterialList& Renderer::MaterialList::operator=(const MaterialList& other) {
    Material::NoteChange();
    list = other.list;
    own.clear();
    for (MaterialPtr& material : list) {
        // Ownership is looked up in `other` before the entry is replaced, since the fresh copy is
        // unknown there. The copy goes into both lists, so changing it leaves the source renderer
        // alone.
        if (other.Owns(material)) own.push_back(material = std::make_shared<Material>(*material));
    }
    return *this;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    Material::NoteChange();
    std::erase(materials, nullptr);
    // Own materials that stay in the new list remain own, so `Materials` does not copy them again.
    // This has to read `materials` before it is moved from.
    std::erase_if(_materials.own,
                  [&](const MaterialPtr& own) { return std::count(materials.begin(), materials.end(), own) == 0; });
    _materials.list = std::move(materials);
}

const std::vector<MaterialPtr>& Renderer::Materials() {
    for (MaterialPtr& material : _materials.list) {
        if (_materials.Owns(material)) continue;
        // Each entry is copied by itself: a shared material listed twice becomes two separate own
        // ones.
        _materials.own.push_back(material = std::make_shared<Material>(*material));
        Material::NoteChange();
    }
    return _materials.list;
}

Material& Renderer::GetMaterial() {
    // The list may be empty, for instance after `SetSharedMaterials` with nothing but nulls, and
    // `front` needs an entry. The qualified call runs this class's step alone, not an override.
    Renderer::OnBuild();
    return *Materials().front();
}

Material& Renderer::AttributeMaterial() {
    Renderer::OnBuild();
    return IsCreated() ? GetMaterial() : *_materials.list.front();
}

void Renderer::SetShaderName(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    if (!shader) throw std::invalid_argument(fmt::format("there is no shader {}", name));
    AttributeMaterial().SetShader(shader);
}

void Renderer::SetTextureName(std::string_view name) {
    AttributeMaterial().SetTexture("_MainTex", RequireTexture(name));
}

void Renderer::OnBuild() {
    if (!_materials.list.empty()) return;
    _materials.list.push_back(std::make_shared<Material>(DefaultMaterial()));
    Material::NoteChange();
}

void Renderer::OnEnable() {
    RenderScene& scene = RenderScene::Get();
    // The size before the push is the index that the renderer is about to get.
    _sceneIndex = scene.renderers.size();
    scene.renderers.push_back(this);
    scene.cullRecords.push_back({.renderer = this,
                                 .boundsSource = BoundsSource(),
                                 .layer = static_cast<uint8_t>(Object().Layer()),
                                 .isGeometry = IsGeometry(),
                                 .hasRoughBounds = !IsGeometry() && HasRoughBounds()});
}

void Renderer::OnDisable() {
    RenderScene& scene = RenderScene::Get();
    std::vector<Renderer*>& renderers = scene.renderers;
    // The last renderer fills the gap, so removal takes constant time but changes the order:
    // disabling A in A, B, C leaves C, B, with C's index going from 2 to 0. When this renderer is
    // itself the last, the assignments change nothing.
    renderers[_sceneIndex] = renderers.back();
    renderers[_sceneIndex]->_sceneIndex = _sceneIndex;
    renderers.pop_back();
    scene.cullRecords[_sceneIndex] = scene.cullRecords.back();
    scene.cullRecords.pop_back();
    // Comes after both lists are whole again, because a handler may run here.
    NoteVisibility(false);
}

CullRecord* Renderer::Record() const {
    std::vector<CullRecord>& records = RenderScene::Get().cullRecords;
    // `_sceneIndex` is 0 before the first enabling and keeps its old value after disabling, so it
    // may name another renderer's record; the pointer tells them apart.
    if (_sceneIndex >= records.size() || records[_sceneIndex].renderer != this) return nullptr;
    return &records[_sceneIndex];
}

void Renderer::OnAncestryChanged() {
    // `overlayVersion` starts at 1, so 0 marks the kept answer as out of date.
    _overlayCheck = 0;
    if (CullRecord* record = Record()) {
        record->overlayCheck = 0;
        KeepBoundsBy(BoundsSource());
    }
}

void Renderer::OnLayerChanged() {
    if (CullRecord* record = Record()) record->layer = static_cast<uint8_t>(Object().Layer());
}

void Renderer::KeepBoundsBy(const SceneObject* source) {
    if (CullRecord* record = Record()) {
        record->boundsSource = source;
        // The kept version was counted on the former source, and the new one could happen to have
        // the same number.
        record->boundsKnown = false;
    }
}

void Renderer::AddToIfTouching(DrawList& list, const Frustum& frustum) const {
    if (const Bounds bounds = WorldBounds(); frustum.Touches(bounds)) AddTo(list, bounds);
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const RenderScene& scene = RenderScene::Get();
    if (IsInOverlay()) return true;
    const Bounds bounds = WorldBounds();
    return std::any_of(scene.cameras.begin(), scene.cameras.end(), [&](const Camera* camera) {
        return camera->draws && camera->ShowsLayer(Object().Layer()) && camera->Sees(bounds);
    });
}

bool Renderer::IsInOverlay() const {
    const RenderScene& scene = RenderScene::Get();
    if (_overlayCheck != scene.overlayVersion) {
        _isInOverlay = scene.IsInOverlay(Object());
        _overlayCheck = scene.overlayVersion;
    }
    return _isInOverlay;
}

void Renderer::NoteVisibility(bool visible) {
    // The new state is stored before the event is sent, so a handler that leads back here with the
    // same state sends nothing twice.
    if (std::exchange(_wasVisible, visible) != visible) (visible ? becameVisible : becameInvisible).Invoke(*this);
}

void Renderer::NoteListeners() {
    const bool isListenedTo = !becameVisible.IsEmpty() || !becameInvisible.IsEmpty();
    // Only the step between no handlers and some matters: a second handler changes nothing here,
    // so the renderer is never listed twice.
    if (std::exchange(_isListenedTo, isListenedTo) == isListenedTo) return;
    std::vector<Ref<Renderer>>& listened = *listenedRenderers;
    if (isListenedTo) {
        listened.emplace_back(this);
    } else {
        std::erase_if(listened, [&](const Ref<Renderer>& renderer) { return !renderer || renderer.Get() == this; });
    }
}

void VisibilityEvent::Changed() { _renderer.NoteListeners(); }

std::vector<Ref<Renderer>> Renderer::ListenedTo() {
    std::vector<Ref<Renderer>>& listened = *listenedRenderers;
    std::erase_if(listened, [](const Ref<Renderer>& renderer) { return !renderer; });
    const std::vector<Renderer*>& renderers = RenderScene::Get().renderers;
    std::vector<Ref<Renderer>> running;
    for (const Ref<Renderer>& renderer : listened) {
        const size_t index = renderer->_sceneIndex;
        // The list also holds renderers that are not running, whose index may be stale, hence the
        // check that the scene has this very renderer there.
        if (index < renderers.size() && renderers[index] == renderer.Get()) running.push_back(renderer);
    }
    std::ranges::sort(running, {}, [](const Ref<Renderer>& renderer) { return renderer->_sceneIndex; });
    return running;
}

void Renderer::SendVisibilityNotices() {
    // Only the few renderers that are listened to are visited, and a crowd's renderers are left in memory.
    for (const Ref<Renderer>& renderer : ListenedTo()) {
        // `ListenedTo` returned a copy, so handlers may add or remove listeners during the loop.
        // One may also destroy a renderer whose turn is still to come, which the reference then
        // shows.
        if (renderer) renderer->NoteVisibility(renderer->IsVisible());
    }
}

}  // namespace vosk
