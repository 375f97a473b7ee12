#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/FetchAhead.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Stage.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// After a stall the game slows down rather than running hundreds of fixed steps to catch up.
constexpr double kLongestFrame = 1.0 / 3;
/// A callback list is closed up when at least one entry in this many is a gap, or once its gaps have stood this many
/// passes with none added.
constexpr size_t kMostGapsPerEntry = 4;
constexpr uint32_t kPassesOfStandingGaps = 16;

Stage* g_stage = nullptr;
RunState<ChangeStamp> g_lastStamp;

}  // namespace

Stage& Stage::Get() {
    if (!g_stage) [[unlikely]]
        throw std::logic_error("no engine is running");
    return *g_stage;
}

float Time::Delta() { return Stage::Get().delta; }
float Time::UnscaledDelta() { return Stage::Get().unscaledDelta; }
double Time::Now() { return Stage::Get().gameTime; }
double Time::RealNow() { return Clock::Now() - Stage::Get().clockAtStart; }
int64_t Time::FrameCount() { return Stage::Get().frameCount; }
float Time::Scale() { return Stage::Get().timeScale; }
void Time::SetScale(float scale) { Stage::Get().timeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

ChangeStamp NextChangeStamp() { return ++*g_lastStamp; }

bool CallbackList::IsCalled(const Component& component) const {
    return component._isStarted && !(component._pausedCallbacks & (1u << _callback));
}

void CallbackList::Add(Component& component) {
    if (!component.Class().Has(_callback)) return;
    component._listPositions[_callback] = _components.size();
    _components.push_back(&component);
    _isCalled.push_back(IsCalled(component));
}

void CallbackList::Remove(Component& component) {
    if (!component.Class().Has(_callback)) return;
    const size_t position = component._listPositions[_callback];
    _components[position] = nullptr;
    _isCalled[position] = false;
    ++_holes;
    _passesSinceRemove = 0;
}

void CallbackList::Refresh(const Component& component) {
    if (!component._isRunning || !component.Class().Has(_callback)) return;
    _isCalled[component._listPositions[_callback]] = IsCalled(component);
}

void CallbackList::Run() {
    // Closing the gaps moves only the components after the first of them, and writes the new place into each. A pass
    // steps over a gap as over a component that it does not call, so the gaps wait until they are a share of the list:
    // a crowd whose actors change state every frame then writes into its components once in many frames, not in every.
    // Gaps that stand, as that of a component disabled until it is touched, are closed up once, not stepped over in
    // every pass.
    if (_holes > 0 &&
        (_holes * kMostGapsPerEntry >= _components.size() || ++_passesSinceRemove > kPassesOfStandingGaps)) {
        size_t count = std::find(_components.begin(), _components.end(), nullptr) - _components.begin();
        for (size_t i = count; i < _components.size(); ++i) {
            Component* component = _components[i];
            if (!component) continue;
            component->_listPositions[_callback] = count;
            _isCalled[count] = _isCalled[i];
            _components[count++] = component;
        }
        _components.resize(count);
        _isCalled.resize(count);
        _holes = 0;
    }
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        // A crowd's components lie far apart in memory: the ones a few places on are fetched while this one runs.
        if (i + kFetchAhead < count && _isCalled[i + kFetchAhead]) FetchAhead(_components[i + kFetchAhead]);
        if (!_isCalled[i]) continue;
        Component* component = _components[i];
        Guarded(component->ClassName(), [&] { (component->*_method)(); });
    }
}

Engine::Engine(Registry registry) : _stage(std::make_unique<Stage>()) {
    if (g_stage) throw std::logic_error("an engine is running already");
    // Before the world loads, so that its objects lie on large pages.
    UseLargePagesForHeap();
    g_stage = _stage.get();
    _stage->registry = std::move(registry);
    _stage->clockAtStart = _stage->clockAtFrame = Clock::Now();
    // The whole ring at once, so that the frames' times take no more memory as the game runs.
    _stage->frameSeconds.reserve(kTimedFrames);
    for (const auto setUp : _stage->registry.SetUps()) Guarded("set-up", setUp);
}

Engine::~Engine() {
    NotifyAll(&Component::OnQuit);
    for (std::vector<SceneObject*>* objects : {&_stage->roots, &_stage->dormantRoots}) {
        while (!objects->empty()) objects->back()->DestroyNow();
    }
    _stage->sceneRequests.clear();
    FreeDestroyed();
    ResetRunState();
    g_stage = nullptr;
}

bool Engine::IsRunning() { return g_stage != nullptr; }

void Engine::SetFrameRateCap(int framesPerSecond) { Stage::Get().frameRateCap = std::max(framesPerSecond, 1); }

int Engine::FrameRateCap() { return Stage::Get().frameRateCap; }

Engine::FrameTimes Engine::TakeFrameTimes() {
    Stage& stage = Stage::Get();
    FrameTimes times{.frames = stage.timedFrames};
    if (stage.timedFrames > 0) {
        times.meanSeconds = stage.timedSeconds / static_cast<double>(stage.timedFrames);
        std::vector<float>& sorted = stage.frameSeconds;
        const auto rank = static_cast<ptrdiff_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
        std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.end());
        times.percentile95Seconds = sorted[rank];
        sorted.clear();
    }
    stage.timedFrames = 0;
    stage.timedSeconds = 0;
    return times;
}

void Engine::RunFrame() {
    const auto begun = std::chrono::steady_clock::now();
    // What the heap grew by in the last frame.
    UseLargePagesForHeap();
    RunFrameSteps();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (_stage->frameSeconds.size() < kTimedFrames) {
        _stage->frameSeconds.push_back(static_cast<float>(seconds));
    } else {
        _stage->frameSeconds[_stage->timedFrames % kTimedFrames] = static_cast<float>(seconds);
    }
    ++_stage->timedFrames;
    _stage->timedSeconds += seconds;
}

void Engine::RunFrameSteps() {
    AdvanceTime();
    RunSceneRequests();
    RunSteps(FramePhase::kInput);
    RunPendingStarts();
    RunFixedSteps();
    _stage->callbacks[ClassInfo::kUpdate].Run();
    RunningRoutine::RunPass(RunningRoutine::Pass::kFrame);
    RunSteps(FramePhase::kAnimation);
    // What an update or a routine has just shown starts before it is first drawn.
    RunPendingStarts();
    _stage->callbacks[ClassInfo::kLateUpdate].Run();
    RunSteps(FramePhase::kLayout);
    RunSteps(FramePhase::kDrawing);
    RunningRoutine::RunPass(RunningRoutine::Pass::kEndOfFrame);
    FreeDestroyed();
}

void Engine::SleepUntilNextFrame() const {
    const double remaining = _stage->clockAtFrame + 1.0 / _stage->frameRateCap - Clock::Now();
    if (remaining > 0 && !Clock::IsManual()) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

void Engine::NotifyResumed() { NotifyAll(&Component::OnResume); }

void Engine::AdvanceTime() {
    const double now = Clock::Now();
    const double elapsed = std::max(now - std::exchange(_stage->clockAtFrame, now), 0.0);
    const double gameElapsed = std::min(elapsed, kLongestFrame) * _stage->timeScale;
    _stage->unscaledDelta = static_cast<float>(elapsed);
    _stage->delta = static_cast<float>(gameElapsed);
    _stage->gameTime += gameElapsed;
    ++_stage->frameCount;
}

void Engine::RunSteps(FramePhase phase) {
    for (const Registry::Step& step : _stage->registry.Steps()) {
        if (step.phase == phase) Guarded("frame step", step.run);
    }
}

void Engine::RunPendingStarts() {
    std::vector<Ref<Component>>& pending = Stage::Get().pendingStarts;
    while (!pending.empty()) {
        // The list is taken first, so hiding a parent during the pass does not put off its children.
        std::vector<Ref<Component>> due = std::exchange(pending, {});
        std::erase_if(due, [](const Ref<Component>& component) { return !component || !component->_isRunning; });
        for (const Ref<Component>& component : due) {
            if (!component || std::exchange(component->_isStarted, true)) continue;
            for (CallbackList& list : Stage::Get().callbacks) list.Refresh(*component);
            Guarded(component->ClassName(), [&] { component->OnStart(); });
        }
    }
}

void Engine::RunFixedSteps() {
    const float frameDelta = std::exchange(_stage->delta, Time::kFixedDelta);
    while (_stage->fixedTime + Time::kFixedDelta <= _stage->gameTime + Stage::kTimeTolerance) {
        _stage->fixedTime += Time::kFixedDelta;
        _stage->callbacks[ClassInfo::kFixedUpdate].Run();
        RunningRoutine::RunPass(RunningRoutine::Pass::kFixedStep);
    }
    _stage->delta = frameDelta;
}

void Engine::RunSceneRequests() {
    auto& requests = _stage->sceneRequests;
    while (!requests.empty() && requests.front().frame < _stage->frameCount) {
        const auto run = std::move(requests.front().run);
        requests.pop_front();
        Guarded("scene loading", run);
    }
}

void Engine::FreeDestroyed() {
    auto& condemned = _stage->condemned;
    for (size_t i = 0; i < condemned.size(); ++i) {
        const auto [object, time] = condemned[i];
        if (object && time <= _stage->gameTime + Stage::kTimeTolerance) object->DestroyNow();
    }
    std::erase_if(condemned, [](const Stage::Condemned& entry) { return !entry.object; });

    RunningRoutine::FreeStopped();
    while (!_stage->graveyard.empty()) std::exchange(_stage->graveyard, {}).clear();
}

void Engine::NotifyAll(void (Component::*callback)()) {
    std::vector<Component*> components;
    for (const SceneObject* root : _stage->roots) root->CollectComponents(components);
    for (Component* component : components) {
        if (component->_isCreated && !component->_isEnding)
            Guarded(component->ClassName(), [&] { (component->*callback)(); });
    }
}

}  // namespace vosk
