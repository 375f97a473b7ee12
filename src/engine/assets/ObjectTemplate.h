#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

/// A model, effect or sound: a layout file built once as a dormant object, which is named after the file.
class ObjectTemplate {
public:
    static constexpr std::string_view kAssetExtensions = ".xml";
    static std::shared_ptr<ObjectTemplate> LoadAsset(AssetFile& file);

    explicit ObjectTemplate(SceneObject& root) : _root(root) {}
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    /// For reading what a copy will have, such as its scale.
    SceneObject& Root() const { return *_root; }
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return _root->Copy(parent); }

private:
    Ref<SceneObject> _root;
};

}  // namespace vosk
