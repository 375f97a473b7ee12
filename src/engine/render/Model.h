#pragma once

#include "engine/render/ModelData.h"
#include "engine/scene/Component.h"

namespace vosk {

class MeshRenderer;

/// An instance of a model file: one descendant object for each node, with a renderer where the node has a mesh.
class Model : public Component {
    VOSK_COMPONENT(Model, Component)

public:
    /// Null until there is a source.
    const std::shared_ptr<const ModelData>& Data() const { return _data; }
    /// Replaces the node objects.
    void SetData(std::shared_ptr<const ModelData> data);

    /// In the order of `ModelData::nodes`. A reference is empty once its object is destroyed.
    const std::vector<Ref<SceneObject>>& Nodes() const { return _nodes; }

    /// Whether any of its meshes is visible.
    bool IsVisible() const;

    void OnBuild() override;

private:
    void SetSource(std::string_view name);
    void BuildNodes();
    void AddRenderer(size_t index, const std::vector<Mat4>& restPose);

    std::shared_ptr<const ModelData> _data;
    std::vector<Ref<SceneObject>> _nodes;
    std::vector<Ref<MeshRenderer>> _renderers;
    bool _castShadows = true;
    Color _tint;
};

}  // namespace vosk
