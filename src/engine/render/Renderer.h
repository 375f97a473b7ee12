#pragma once

#include <optional>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vosk {

struct CullRecord;
struct DrawList;
class Renderer;

/// An event of a renderer's visibility. Each change to its handlers tells the renderer, which so knows without looking
/// whether anyone listens to it.
class VisibilityEvent : Event {
public:
    explicit VisibilityEvent(Renderer& renderer) : _renderer(renderer) {}
    VisibilityEvent(const VisibilityEvent&) = delete;
    VisibilityEvent& operator=(const VisibilityEvent&) = delete;

    void Add(Component* owner, std::function<void()> handler) {
        Event::Add(owner, std::move(handler));
        Changed();
    }
    void Add(std::function<void()> handler) { Add(nullptr, std::move(handler)); }
    bool AddByName(Component& target, std::string_view call) {
        const bool isAdded = Event::AddByName(target, call);
        Changed();
        return isAdded;
    }
    void Set(Component* owner, std::function<void()> handler) {
        Event::Set(owner, std::move(handler));
        Changed();
    }
    void Set(std::function<void()> handler) { Set(nullptr, std::move(handler)); }
    void Clear() {
        Event::Clear();
        Changed();
    }
    using Event::Invoke;
    using Event::IsEmpty;

private:
    void Changed();

    Renderer& _renderer;
};

/// Base of everything that a camera draws. Disabling it hides it.
class Renderer : public Component {
    VOSK_COMPONENT(Renderer, Component)

public:
    /// Changing one of these changes every renderer that shares it.
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials.list; }
    /// Null entries are dropped.
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    /// This renderer's own materials, copied from the shared ones at the first call.
    const std::vector<MaterialPtr>& Materials();
    /// The first of `Materials`.
    Material& GetMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// A box that holds `WorldBounds` and costs much less, for culling: what lies out of view is then never asked for
    /// its bounds. None when there is no such box, and then culling asks for `WorldBounds`.
    virtual std::optional<Bounds> RoughWorldBounds() const { return std::nullopt; }
    /// Whether it is running and inside the view of a camera, or in the overlay. It does not depend on drawing being
    /// on.
    bool IsVisible() const;
    /// Whether it lies below one of the overlay's roots. The answer is kept until its ancestry or the roots change.
    bool IsInOverlay() const;
    /// The same, for the scene's present `overlayVersion`, without looking the scene up when the answer is kept.
    bool IsInOverlay(uint32_t overlayVersion) const {
        return _overlayCheck == overlayVersion ? _isInOverlay : IsInOverlay();
    }

    /// Sent at the end of a frame in which `IsVisible` changed, and for one that is visible when first listened to.
    VisibilityEvent becameVisible{*this};
    VisibilityEvent becameInvisible{*this};

    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAncestryChanged() override;
    void OnLayerChanged() override;

    // For the renderer's own use.
    virtual void AddTo(DrawList& list, const Bounds& bounds) const = 0;
    /// For one whose rough box a view touches: adds its items if its true bounds touch `frustum` too, as
    /// `WorldBounds`, the frustum's answer for them and then `AddTo` would. A renderer that works out its bounds while
    /// it writes its items, in one pass, takes them back when the answer is no. One whose items the device places
    /// may add them on the rough box alone, as `AddTo` would: the device leaves out what lies beyond the view.
    virtual void AddToIfTouching(DrawList& list, const Frustum& frustum) const;
    /// True for a mesh, false for particles and lines.
    virtual bool IsGeometry() const { return false; }
    /// Whether `RoughWorldBounds` may give a box.
    virtual bool HasRoughBounds() const { return false; }
    /// Whether its items are drawn wherever its rough box touches a view, without asking for its true bounds: what
    /// the device places, it also leaves out beyond the view.
    virtual bool IsDrawnByRoughBounds() const { return false; }
    /// Only geometry casts shadows.
    virtual bool CastsShadows() const { return false; }
    static void SendVisibilityNotices();
    /// The running renderers that have handlers for either notice, in the scene's order.
    static std::vector<Ref<Renderer>> ListenedTo();
    /// From now on culling keeps the bounds while the transform version of `source` stays, or asks for them every frame
    /// when it is null. `source` must be the renderer's object or one of its ancestors.
    void KeepBoundsBy(const SceneObject* source);

protected:
    virtual Material DefaultMaterial() const { return Material(); }
    /// The object whose transform version alone changes `WorldBounds`, if there is one: the renderer's object or one
    /// of its ancestors.
    virtual const SceneObject* BoundsSource() const { return nullptr; }

private:
    struct MaterialList {
        std::vector<MaterialPtr> list;
        /// Those of the list that belong to this renderer alone.
        std::vector<MaterialPtr> own;

        /// A copy shares the shared materials and gets its own of the others.
        MaterialList& operator=(const MaterialList& other);
        bool Owns(const MaterialPtr& material) const;
    };

    /// In a layout the material that copies of the object will share; afterwards the renderer's own.
    Material& AttributeMaterial();
    void SetShaderName(std::string_view name);
    void SetTextureName(std::string_view name);
    void SetColor(Color color) { AttributeMaterial().SetColor(color); }
    void SetEmission(Color color) { AttributeMaterial().SetColor("_EmissionColor", color); }
    void SetQueue(int queue) { AttributeMaterial().SetRenderQueue(queue); }
    friend class VisibilityEvent;
    void NoteVisibility(bool visible);
    /// Joins or leaves the renderers that are listened to.
    void NoteListeners();
    /// Null while it is not running.
    CullRecord* Record() const;

    MaterialList _materials;
    size_t _sceneIndex = 0;
    bool _wasVisible = false;
    bool _isListenedTo = false;
    /// The version of the overlay's roots for which `_isInOverlay` holds; 0 when it holds for none.
    mutable uint32_t _overlayCheck = 0;
    mutable bool _isInOverlay = false;
};

/// A built-in texture or an image asset. Throws when there is neither.
std::shared_ptr<Texture> RequireTexture(std::string_view name);

}  // namespace vosk
