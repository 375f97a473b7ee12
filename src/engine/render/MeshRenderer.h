#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vosk {

struct DrawItem;
class Model;
struct ModelData;

/// Draws a mesh: part n with material n, and the whole mesh again for each further material.
class MeshRenderer : public Renderer {
    VOSK_COMPONENT(MeshRenderer, Renderer)

public:
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    Bounds WorldBounds() const override;
    void AddTo(DrawList& list, const Bounds& bounds) const override;
    bool IsGeometry() const override { return true; }
    bool CastsShadows() const override { return castShadows; }

    // For drawing, which knows a renderer to be a mesh when culling calls it geometry. These read no line of the
    // renderer but those that drawing reads of it: for one that follows a model, not the first, with the table of
    // methods, so that a crowd's renderers take a cache line less each a frame.

    /// What `AddTo` does.
    void AddMeshTo(DrawList& list, const Bounds& bounds) const;
    /// What `WorldBounds` gives.
    Bounds MeshWorldBounds() const;
    /// Where the lines that drawing reads of the renderer begin; a place to ask for memory ahead, read from nothing.
    const void* DrawnLines() const { return &_keptAt; }
    /// Those lines hold all that drawing reads of any mesh, a skinned one's bounds and model included.
    static constexpr size_t kDrawnBytes = 2 * 64;

protected:
    /// Where the matrices that place the mesh lie in a list, and what the items that draw with them say of them. Two
    /// plain numbers, which are made and returned in registers: with a field for each, the compiler stores the fields
    /// apart and reads them back together, and such a read waits until the stores are done, at every placing.
    struct Placement {
        static constexpr uint32_t kSkinned = 1, kMirrored = 2;

        static Placement Of(uint32_t firstMatrix, uint32_t matrixCount, bool skinned, bool mirrored) {
            return {uint64_t{matrixCount} << 32 | firstMatrix, (skinned ? kSkinned : 0u) | (mirrored ? kMirrored : 0u)};
        }
        uint32_t FirstMatrix() const { return static_cast<uint32_t>(matrices); }
        uint32_t MatrixCount() const { return static_cast<uint32_t>(matrices >> 32); }
        bool IsSkinned() const { return (flags & kSkinned) != 0; }
        bool IsMirrored() const { return (flags & kMirrored) != 0; }

        /// The first matrix in the low half, their count in the high half.
        uint64_t matrices = uint64_t{1} << 32;
        uint32_t flags = 0;
    };

    /// Adds the matrices that place the mesh.
    virtual Placement Place(DrawList& list) const;
    const SceneObject* BoundsSource() const override { return &Object(); }

private:
    void SetShape(std::string_view name);
    /// Fills `_kept` from the materials and the mesh; false when there are more materials than it holds.
    bool Keep() const;
    /// Appends the kept items, placed by `placed`. Growing the list by an item is compiled into the loop, where a call
    /// for each would cost more than the item's own fields, and the fields that it would first clear are written once.
    [[gnu::flatten]] void AddKeptItems(std::vector<DrawItem>& items, float distance, Placement placed) const;

    /// What the items of one material say that the material and the mesh alone decide.
    struct KeptItem {
        const Surface* surface = nullptr;
        Mesh::Part part;
        int queue = 0;
        bool throwsShadow = false;
    };
    static constexpr size_t kKeptItems = 2;

    // The bounds of a plain mesh, which culling works out only when its object has moved, fill what is left of the
    // line where the base's fields end.
    mutable Bounds _worldBounds;
    mutable std::optional<uint32_t> _boundsVersion;

    // All that drawing reads of the renderer itself lies in two cache lines from here on, which planning asks for ahead
    // of drawing, and for a skinned renderer its bounds and its model too, which follow in the second. The items that
    // the renderer's materials make come first, kept while no material and no renderer's materials or mesh have
    // changed: the list of materials, each material and the mesh lie apart from the renderer and from one another, and
    // a frame would otherwise read them all.

    /// `Material::Changes()` when `_kept` was filled; 0 while nothing is kept.
    alignas(64) mutable uint64_t _keptAt = 0;
    mutable KeptItem _kept[kKeptItems];
    mutable uint8_t _keptCount = 0;

public:
    bool castShadows = true;

protected:
    /// The skin of the model's data that a skinned renderer draws.
    int _skin = -1;

private:
    MeshPtr _mesh;

protected:
    /// The model that a skinned renderer follows while that model lists it among its own renderers and lives; the model
    /// lets go of it when it is destroyed or builds its nodes anew. So placing reaches the model in one step, without
    /// asking a reference whether it still lives. Null for a plain renderer, and until it is first needed, as in a
    /// copy.
    mutable const Model* _follows = nullptr;
};

/// Writes the rows of the skins that wait in `list.waitingSkins`, the models of each file one after another, and
/// empties it.
void WriteWaitingSkins(DrawList& list);

/// A mesh that follows bones: it draws with the matrices of one skin of a model's pose. It is a `MeshRenderer` too.
class SkinnedMeshRenderer : public MeshRenderer {
    VOSK_COMPONENT(SkinnedMeshRenderer, MeshRenderer)

public:
    /// `skin` indexes the skins of the model's data. `reach`, in the space of the model's object, holds the mesh in
    /// any pose, so that culling needs no bones.
    void SetSkin(Model& model, int skin, Bounds reach);

    Bounds WorldBounds() const override;

protected:
    /// The model's object, when it is the renderer's or one of its ancestors.
    const SceneObject* BoundsSource() const override;

private:
    friend class Model;
    friend class MeshRenderer;

    Placement Place(DrawList& list) const override;
    /// `Place` and `WorldBounds` for one whose `_follows` is set.
    Placement PlaceFollowed(DrawList& list) const;
    Bounds FollowedBounds() const { return _reach.Transformed(_modelObject->WorldMatrix()); }
    Placement Place(DrawList& list, const Model& model, const ModelData& data, const SceneObject& modelObject) const;
    /// The model that `_follows` should hold: the live model of `_model` once it is known to list this renderer.
    const Model* Followed() const;
    /// Called by the model when it is destroyed or drops its renderers: from then on it is reached by its reference.
    void LetGo();

    // What a frame reads here of a followed model ends the line where the base's fields end, the second that drawing
    // reads: the bounds, when the model has moved, its object and its data. What a followed model never needs comes
    // after.

    // Read only when the model has moved: culling keeps the bounds while the model's object stays where it is.
    Bounds _reach;
    /// The object of `_follows`, set and cleared with it, so that working out the bounds reads neither the model nor
    /// its reference.
    mutable const SceneObject* _modelObject = nullptr;
    /// Where the model's data was in the last frame, asked for ahead; a stale place costs a wasted fetch and nothing
    /// else. While `_follows` is set it is its data, set with it: the model builds its nodes anew, and so lets go,
    /// whenever its data changes. So placing reads no line of a followed model. The data of a crowd's models is
    /// shared, so what placing reads of it, the skin's record, its joints and its bind matrices, is at hand.
    mutable const void* _lastData = nullptr;

    /// The model whose pose it follows. Placing and bounds read it only while `_follows` is unset.
    Ref<Model> _model;
    /// Whether `_model`, created, was asked whether it lists this renderer, since the reference was last set or let go.
    mutable bool _isOwnerKnown = false;
};

}  // namespace vosk
