#include "engine/scene/SceneObject.h"
#include "foundation/util/SystemUtil.h"

namespace vosk {

Ref<SceneObject> SystemUtil::FindChild(Ref<SceneObject> cur, std::string_view name) {
    if (cur->Name() == name) return cur;
    // The same search as `Find`'s, which reaches a model's bones too; a name with a slash is no path here.
    if (name.find('/') == name.npos) return cur->Find(name);
    for (SceneObject* child : cur->Children())
        if (Ref<SceneObject> found = FindChild(child, name)) return found;
    return cur->FindPart(name);
}

Ref<SceneObject> SystemUtil::GetChildObjectByName(Ref<SceneObject> parent, std::string_view name) {
    const auto found = std::ranges::find(parent->Children(), name, &SceneObject::Name);
    return found == parent->Children().end() ? nullptr : *found;
}

void SystemUtil::SetActiveRecursively(Ref<SceneObject> root, bool active) {
    const std::vector<Ref<SceneObject>> children(root->Children().begin(), root->Children().end());
    root->SetActive(active);
    for (const Ref<SceneObject>& child : children)
        if (child) SetActiveRecursively(child, active);
}

void SystemUtil::SetLayer(Ref<SceneObject> root, int layer) { root->SetLayerRecursively(layer); }

}  // namespace vosk
