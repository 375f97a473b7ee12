#pragma once

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

namespace vosk {

/// Behaviour on a scene object; see docs/engine.md for the life cycle.
/// A class with `static inline Ref<Self> Instance;` has it set before any `OnCreate` of its scene runs.
/// A component starts on a cache line, so that what a frame step reads of it takes one line.
class alignas(64) Component : public Referable {
    VOSK_COMPONENT(Component, Referable)

public:
    Component();
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    const ClassInfo& Class() const { return *_class; }
    std::string_view ClassName() const { return _class->Name(); }

    /// These three speak of the component's object.
    void SetActive(bool active) { _object->SetActive(active); }
    bool IsActive() const { return _object->IsActive(); }
    bool IsActiveInHierarchy() const { return _object->IsActiveInHierarchy(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: created, enabled, and active in the hierarchy.
    bool IsRunning() const { return _isRunning; }
    bool IsCreated() const { return _isCreated; }
    /// Leaves the component out of the frame's calls of one of its callbacks until it resumes them, while it stays
    /// enabled: for one that is drawn or touched but has nothing to do a frame until something changes.
    void PauseCallback(ClassInfo::Callback callback);
    void ResumeCallback(ClassInfo::Callback callback);
    bool IsCallbackPaused(ClassInfo::Callback callback) const { return _pausedCallbacks & (1u << callback); }
    bool IsStarted() const { return _isStarted; }

    /// Runs the first step at once. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// A routine that runs `action` after that much game time.
    RoutineHandle RunAfter(double seconds, std::function<void()> action, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool HasRoutine(std::string_view name) const;

    /// Calls a declared method, guarded. False when the class has none of that name.
    bool CallByName(std::string_view method, std::string_view argument = {}, Component* sender = nullptr);

    /// Takes this component off its object at once.
    void Remove();

    /// Once for a component made by a layout or by `Add`, not for a copy: its attributes and children are there, its
    /// references are not bound yet. The place to add the objects that it is made of.
    virtual void OnBuild() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    /// The application has come back to the foreground.
    virtual void OnResume() {}
    /// `child` was added, removed, reordered, shown or hidden. Must only take note, not change the tree.
    virtual void OnChildrenChanged(const SceneObject& child) {}
    /// The object or one of its ancestors has a new parent. Must only take note, not change the tree.
    virtual void OnAncestryChanged() {}
    /// After the layer of its object has changed.
    virtual void OnLayerChanged() {}
    /// For a component that keeps parts of its object's tree as data, as a model keeps its bones: the part at `path`
    /// (as `SceneObject::Find` reads it) below its part `below`, or below its object for -1, made an object when first
    /// asked for. See `SceneObject::SetPartOwner`.
    virtual SceneObject* FindPart([[maybe_unused]] int below, [[maybe_unused]] std::string_view path) {
        return nullptr;
    }
    /// `Find` or `FindPart` has just handed out one of this component's parts.
    virtual void OnPartAskedFor() {}
    /// The local transform of `object`, which stands for this component's part `part`, has just changed. Must only
    /// take note.
    virtual void OnPartMoved([[maybe_unused]] int part, [[maybe_unused]] const SceneObject& object) {}

private:
    friend class CallbackList;
    friend class Engine;
    friend class RunningRoutine;
    friend class SceneObject;
    friend class Scenes;

    void Create();
    void RefreshRunning();
    void RunDestroy();

    // A frame step reads the first cache line alone: the object, the class and the flags, beside the table of
    // methods.
    SceneObject* _object = nullptr;
    const ClassInfo* _class = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _createsWhenShown = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isEnding = false;
    uint8_t _pausedCallbacks = 0;
    std::vector<RunningRoutine*> _routines;
    size_t _listPositions[ClassInfo::kCallbackCount] = {};
};

/// Copies the object of `original`, usually a template, below `parent` and returns the copy's component.
template <class T>
T& Instantiate(const Ref<T>& original, SceneObject* parent = nullptr) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return original->Copy(parent);
    } else {
        return *original->Object().Copy(parent).template Get<T>();
    }
}

}  // namespace vosk
