/*
 * Queues scene loads and unloads, and carries them out by building a layout and swapping top-level
 * objects. `Load` and `Unload` only push a closure, stamped with the current frame number, onto
 * the stage's request queue. Running that closure does the work, fills in the shared
 * `SceneOperation` and then calls the completion. `LoadNow` does the loading itself and can also
 * be called directly.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Guard.h"
#include "engine/scene/LayoutBuilder.h"
#include "engine/scene/Stage.h"

namespace vosk {
namespace {

std::shared_ptr<const SceneOperation> Request(std::function<bool()> work, Scenes::Completion done) {
    auto operation = std::make_shared<SceneOperation>();
    auto run = [operation, work = std::move(work), done = std::move(done)] {
        // The operation is written before `done` runs, so a callback that looks at it finds it
        // finished.
        const bool succeeded = work();
        *operation = {.progress = 1, .isDone = true, .hasFailed = !succeeded};
        if (done) done(succeeded);
    };
    Stage::Get().sceneRequests.push_back({Time::FrameCount(), std::move(run)});
    return operation;
}

}  // namespace

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name, Mode mode, Completion done) {
    return Request([name = std::move(name), mode] { return LoadNow(name, mode); }, std::move(done));
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name, Completion done) {
    const auto unload = [name = std::move(name)] {
        // A name that matches no object still counts as success.
        DestroyRoots([&](const std::string& scene) { return scene == name; });
        return true;
    };
    return Request(unload, std::move(done));
}

bool Scenes::LoadNow(const std::string& name, Mode mode) {
    Stage& stage = Stage::Get();
    SceneObject* holder = nullptr;
    // Building comes before any destruction: if it fails, `holder` stays null and the old scenes
    // are untouched.
    Guarded("scene " + name, [&] { holder = &LayoutBuilder::Build(name + ".xml", stage.layoutSource); });
    if (!holder) return false;
    if (mode == Mode::kSingle) {
        DestroyRoots([](const std::string&) { return true; });
        stage.activeScene = name;
    }

    // All top-level objects are in place before the first is created.
    std::vector<Component*> components;
    // Emptying the holder's child list first lets the holder be destroyed below without taking the
    // new roots along.
    for (SceneObject* root : std::exchange(holder->_children, {})) {
        root->_isDormant = false;
        root->Attach(nullptr);
        root->_scene = name;
        root->MarkAwake(false, components);
    }
    holder->DestroyNow();
    for (Component* component : components) component->Create();
    return true;
}

const std::string& Scenes::ActiveName() { return Stage::Get().activeScene; }

void Scenes::DestroyRoots(const std::function<bool(const std::string&)>& matches) {
    // Works on a copy, so destroying objects cannot disturb the iteration.
    const std::vector<SceneObject*> roots = SceneObject::Roots();
    for (SceneObject* root : roots) {
        // Objects with an empty scene name survive even a single load.
        if (!root->_parent && !root->_scene.empty() && matches(root->_scene)) root->DestroyNow();
    }
}

}  // namespace vosk
