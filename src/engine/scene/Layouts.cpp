/*
 * Loads a layout as a dormant template first; `Load` and `LoadText` then awaken that same object
 * below the parent, without a copy. The source belongs to the current `Stage`.
 */
#include "engine/scene/Layouts.h"

#include "engine/scene/LayoutBuilder.h"
#include "engine/scene/Stage.h"

namespace vosk {

void Layouts::SetSource(Source source) { Stage::Get().layoutSource = std::move(source); }

const Layouts::Source& Layouts::CurrentSource() { return Stage::Get().layoutSource; }

SceneObject& Layouts::LoadTemplate(const std::string& file, const Source& source) {
    SceneObject& holder = LayoutBuilder::Build(file, source);
    SceneObject* root = holder._children.size() == 1 ? holder._children[0] : nullptr;
    // The root has to leave the holder before `DestroyNow`, which would otherwise take it along.
    // With no root or several, everything goes with the holder before the error is thrown.
    if (root) root->BecomeTemplate(nullptr);
    holder.DestroyNow();
    if (!root) throw XmlError(file + ": expected exactly one top-level object");
    return *root;
}

SceneObject& Layouts::Load(const std::string& file, SceneObject* parent) {
    SceneObject& root = LoadTemplate(file);
    root.Awaken(parent);
    return root;
}

SceneObject& Layouts::LoadText(std::string_view text, SceneObject* parent) {
    const std::string name = "(text)";
    SceneObject& root = LoadTemplate(name, [&](const std::string& file) -> std::optional<std::string> {
        // Only the made-up name yields the given text; other names go to the current source.
        if (file == name) return std::string(text);
        return CurrentSource() ? CurrentSource()(file) : std::nullopt;
    });
    root.Awaken(parent);
    return root;
}

}  // namespace vosk
