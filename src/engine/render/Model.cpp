#include "engine/render/Model.h"

#include "engine/assets/Bundle.h"
#include "engine/render/MeshRenderer.h"

namespace vosk {
namespace {

/// How far clips may take a skinned mesh beyond its rest pose, as a share of its longest side.
constexpr float kPoseAllowance = 0.6f;

Bounds ReachOf(const Mesh& mesh, const Skin& skin, const std::vector<Mat4>& restPose) {
    Bounds reach;
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        reach.Add(mesh.bounds.Transformed(restPose[skin.joints[i]] * skin.inverseBindMatrices[i]));
    }
    const Vec3 size = reach.Size();
    const float allowance = std::max({size.x, size.y, size.z}) * kPoseAllowance;
    return {reach.min - allowance, reach.max + allowance};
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
    type.State(&Model::_renderers);
}

void Model::SetSource(std::string_view name) {
    auto data = Assets::Find<ModelData>(name);
    if (!data) throw std::invalid_argument(fmt::format("there is no model {}", name));
    if (IsCreated()) return SetData(std::move(data));
    _data = std::move(data);
}

void Model::OnBuild() { BuildNodes(); }

void Model::SetData(std::shared_ptr<const ModelData> data) {
    _data = std::move(data);
    BuildNodes();
}

void Model::BuildNodes() {
    for (const Ref<SceneObject>& node : std::exchange(_nodes, {})) {
        if (node) node->DestroyNow();
    }
    _renderers.clear();
    if (!_data) return;
    for (const ModelNode& node : _data->nodes) {
        SceneObject& object = SceneObject::Create(node.name, node.parent < 0 ? &Object() : _nodes[node.parent].Get());
        object.SetLayer(Object().Layer());
        object.SetLocalTransform(node.position, node.rotation, node.scale);
        _nodes.emplace_back(object);
    }
    const std::vector<Mat4> restPose = _data->RestPose();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (_data->nodes[i].mesh) AddRenderer(i, restPose);
    }
}

void Model::AddRenderer(size_t index, const std::vector<Mat4>& restPose) {
    const ModelNode& node = _data->nodes[index];
    MeshRenderer* renderer = nullptr;
    if (node.skin < 0) {
        renderer = &_nodes[index]->Add<MeshRenderer>();
    } else {
        const Skin& skin = _data->skins[node.skin];
        std::vector<Ref<SceneObject>> bones;
        for (const int joint : skin.joints) bones.push_back(_nodes[joint]);
        auto& skinned = _nodes[index]->Add<SkinnedMeshRenderer>();
        skinned.SetSkin({_data, &skin}, std::move(bones), Object(), ReachOf(*node.mesh, skin, restPose));
        renderer = &skinned;
    }
    renderer->SetMesh(node.mesh);
    renderer->SetSharedMaterials(Tinted(node.materials, _tint));
    renderer->castShadows = _castShadows && node.castShadows;
    _renderers.emplace_back(renderer);
}

bool Model::IsVisible() const {
    return std::any_of(_renderers.begin(), _renderers.end(),
                       [](const Ref<MeshRenderer>& renderer) { return renderer && renderer->IsVisible(); });
}

}  // namespace vosk
