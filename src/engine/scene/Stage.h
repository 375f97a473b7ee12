#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Layouts.h"
#include "engine/scene/Registry.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

/// The running components whose class overrides one per-frame callback. They may come and go while it runs.
class CallbackList {
public:
    CallbackList(ClassInfo::Callback callback, void (Component::*method)()) : _callback(callback), _method(method) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Takes note that a listed component has started, or paused or resumed this callback.
    void Refresh(const Component& component);
    void Run();

private:
    /// Whether a pass calls the component now: it has started and does not pause this callback.
    bool IsCalled(const Component& component) const;

    ClassInfo::Callback _callback;
    void (Component::*_method)();
    std::vector<Component*> _components;
    /// Beside each entry, whether a pass calls it, so that a pass reads no component that it passes over: a crowd's
    /// components lie far apart in memory.
    std::vector<uint8_t> _isCalled;
    /// Entries emptied by `Remove` since the list was last closed up.
    size_t _holes = 0;
    /// Passes that found gaps since the latest `Remove`.
    uint32_t _passesSinceRemove = 0;
};

/// Everything that a running engine holds. Internal to the scene code.
struct Stage {
    /// Absorbs the rounding in sums of frame times, so that a wait of n frames' length takes n frames.
    static constexpr double kTimeTolerance = 1e-6;

    struct Condemned {
        Ref<SceneObject> object;
        double time;
    };
    struct SceneRequest {
        int64_t frame;
        std::function<void()> run;
    };

    /// Throws when no engine is running.
    static Stage& Get();

    Registry registry;
    Layouts::Source layoutSource;

    /// Looks names up as views, without making strings.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<SceneObject*> roots;
    /// Every object that is not buried, by name, in no order.
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> objectsByName;
    std::vector<SceneObject*> dormantRoots;
    size_t objectCount = 0;
    std::string activeScene = "Default";
    std::deque<SceneRequest> sceneRequests;

    std::vector<Ref<Component>> pendingStarts;
    CallbackList callbacks[ClassInfo::kCallbackCount] = {{ClassInfo::kFixedUpdate, &Component::OnFixedUpdate},
                                                         {ClassInfo::kUpdate, &Component::OnUpdate},
                                                         {ClassInfo::kLateUpdate, &Component::OnLateUpdate}};
    /// Every routine that is not yet freed, in no order.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    uint64_t startedRoutines = 0;
    WaitingRoutines waitingRoutines;
    std::vector<RunningRoutine*> stoppedRoutines;
    /// Passes ask every routine in turn instead of reading the waiting lists; set it before any routine starts.
    bool scanAllRoutines = false;
    int64_t routinePass = 0;
    std::vector<Condemned> condemned;
    std::vector<std::unique_ptr<Referable>> graveyard;

    double clockAtStart = 0;
    double clockAtFrame = 0;
    double gameTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int frameRateCap = 60;
    SceneObject::ChangeListener changeListener = nullptr;

    /// The latest frames' times, a ring of `Engine::kTimedFrames`, and the count and sum since they were last taken.
    std::vector<float> frameSeconds;
    int64_t timedFrames = 0;
    double timedSeconds = 0;
};

}  // namespace vosk
