/*
 * Builds a layout file into one dormant object from which copies are made, and destroys that
 * object together with the template.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Layouts.h"

namespace vosk {

std::shared_ptr<ObjectTemplate> ObjectTemplate::LoadAsset(AssetFile& file) {
    const Assets::HomeScope home(file.bundle);
    SceneObject& root = Layouts::LoadTemplate(file.name, [&](const std::string& name) {
        // The file's own layout comes from the bytes at hand; other names go to the current source
        // while this bundle is the default home.
        return name == file.name ? std::string(file.Text()) : Layouts::CurrentSource()(name);
    });
    root.SetName(file.Stem());
    return std::make_shared<ObjectTemplate>(root);
}

ObjectTemplate::~ObjectTemplate() {
    if (_root) _root->DestroyNow();
}

}  // namespace vosk
