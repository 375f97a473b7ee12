#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vosk {

/// The state of one request to `Scenes`.
struct SceneOperation {
    /// 0 to 1.
    float progress = 0;
    bool isDone = false;
    /// Set with `isDone` when the scene could not be built; an error line says why and the old scenes stay.
    bool hasFailed = false;
};

/// Loads the layout "<name>.xml" as a scene. A request never completes in the frame that made it.
class Scenes {
public:
    enum class Mode {
        /// Replaces every object that is not kept across scenes, and becomes the active scene.
        kSingle,
        kAdditive
    };
    using Completion = std::function<void(bool succeeded)>;

    static std::shared_ptr<const SceneOperation> Load(std::string name, Mode mode = Mode::kSingle,
                                                      Completion done = {});
    static std::shared_ptr<const SceneOperation> Unload(std::string name, Completion done = {});
    /// For the first scene of a run. False when it could not be built.
    static bool LoadNow(const std::string& name, Mode mode = Mode::kSingle);

    /// The scene that new top-level objects belong to.
    static const std::string& ActiveName();

private:
    static void DestroyRoots(const std::function<bool(const std::string& scene)>& matches);
};

}  // namespace vosk
