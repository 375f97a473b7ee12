#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vosk {

struct DrawItem;
class Model;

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

    bool castShadows = true;

protected:
    /// Adds the matrices that place the mesh, and names them in `item`.
    virtual void Place(DrawList& list, DrawItem& item) const;
    const SceneObject* BoundsSource() const override { return &Object(); }

    // All that drawing reads of the renderer itself lies in its first four cache lines, which planning asks for ahead
    // of drawing: the materials, the mesh, and for a skinned renderer the skin and its model, which are kept here for
    // it. The bounds that culling works out when the object has moved come after.

    /// The skin of the model's data that a skinned renderer draws.
    int _skin = -1;

private:
    MeshPtr _mesh;

protected:
    /// The model whose pose a skinned renderer follows; none for a plain one.
    Ref<Model> _model;

private:
    void SetShape(std::string_view name);

    mutable Bounds _worldBounds;
    mutable std::optional<uint32_t> _boundsVersion;
};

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
    void Place(DrawList& list, DrawItem& item) const override;

    // Read only when the model has moved: culling keeps the bounds while the model's object stays where it is.
    Bounds _reach;
    /// The model's object, which a component keeps for life, so that working out the bounds does not read the model.
    /// Null until it is first needed, as in a copy.
    mutable const SceneObject* _modelObject = nullptr;
};

}  // namespace vosk
