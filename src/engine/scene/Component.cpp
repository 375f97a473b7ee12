/*
 * Drives a component through its life: creation, running, routines and removal. RefreshRunning is
 * the hub: Create, SetEnabled and RunDestroy change a flag and then call it, and it brings the
 * callback lists, the queue of pending starts and OnEnable or OnDisable into line with the flags.
 * The hooks run through Guarded after the flags are set, so a hook that calls back in sees the new
 * state.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Stage.h"

namespace vosk {
namespace {

// Both parameters are taken by value, so the coroutine's frame owns them while it is suspended.
Routine Delayed(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void LogException(std::string_view where, const std::exception& error) {
    Debug::LogError("{}: {}", where, error.what());
}

Component::Component() = default;

Component::~Component() = default;

void Component::Declare(ClassInfo& type) { type.Field("enabled", &Component::_isEnabled); }

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshRunning();
}

void Component::Create() {
    if (_isCreated || _isEnding) return;
    _isCreated = true;
    Guarded(ClassName(), [&] { OnCreate(); });
    RefreshRunning();
}

// A paused component keeps its place in the callback's list, so that once resumed it runs in the same order as
// before, and in the same pass when that has not reached it yet.
void Component::PauseCallback(ClassInfo::Callback callback) {
    _pausedCallbacks |= 1u << callback;
    Stage::Get().callbacks[callback].Refresh(*this);
}

void Component::ResumeCallback(ClassInfo::Callback callback) {
    // `~` works on a promoted int, hence the cast back to the mask's eight bits. For callback 1,
    // 0b011 becomes 0b001.
    _pausedCallbacks &= static_cast<uint8_t>(~(1u << callback));
    Stage::Get().callbacks[callback].Refresh(*this);
}

void Component::RefreshRunning() {
    // Create sets _isCreated and calls this method again, which then takes the path below.
    if (!_isCreated && _createsWhenShown && IsActiveInHierarchy()) return Create();
    const bool running = _isCreated && _isEnabled && !_isEnding && IsActiveInHierarchy();
    if (running == _isRunning) return;
    _isRunning = running;
    Stage& stage = Stage::Get();
    for (CallbackList& list : stage.callbacks) running ? list.Add(*this) : list.Remove(*this);
    // Disabling and enabling again before the first start queues a second entry; RunPendingStarts
    // skips it by _isStarted.
    if (running && !_isStarted) stage.pendingStarts.emplace_back(this);
    Guarded(ClassName(), [&] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroy() {
    if (_isEnding) return;
    // Set first, so that StartRoutine refuses new routines and RefreshRunning finds the component
    // not running, which puts OnDisable before OnDestroy.
    _isEnding = true;
    StopAllRoutines();
    RefreshRunning();
    if (_isCreated) Guarded(ClassName(), [&] { OnDestroy(); });
}

void Component::Remove() {
    if (_isEnding) return;
    RunDestroy();
    if (IsDestroyed()) return;
    std::erase(_object->_components, this);
    ++_object->_componentsStamp;
    EmptyReferences();
    // The graveyard is emptied in FreeDestroyed at the end of the frame, so a component can remove
    // itself inside its own callback.
    Stage::Get().graveyard.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    RoutineHandle handle;
    if (!IsActiveInHierarchy() || _isEnding) return handle;
    RunningRoutine& running = RunningRoutine::Add(*this, std::move(routine), name);
    // Bound before Resume, as the first step may already end the routine.
    handle._routine = running;
    running.Resume();
    return handle;
}

RoutineHandle Component::RunAfter(double seconds, std::function<void()> action, std::string_view name) {
    return StartRoutine(Delayed(seconds, std::move(action)), name);
}

void Component::StopRoutine(std::string_view name) {
    // Counts down because Stop shortens the list.
    for (size_t i = _routines.size(); i-- > 0;) {
        if (_routines[i]->Name() == name) _routines[i]->Stop();
    }
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) _routines.back()->Stop();
}

bool Component::HasRoutine(std::string_view name) const {
    return std::any_of(_routines.begin(), _routines.end(), [&](const RunningRoutine* r) { return r->Name() == name; });
}

bool Component::CallByName(std::string_view method, std::string_view argument, Component* sender) {
    const MethodInfo* info = _class->FindMethod(method);
    if (info) Guarded(info->name, [&] { info->Invoke(*this, argument, sender); });
    return info != nullptr;
}

}  // namespace vosk
