#pragma once

#include <memory>

#include "engine/scene/Registry.h"

namespace vosk {

struct Stage;

/// One run of the engine; there is at most one at a time. Ending it destroys every object and resets all `RunState`.
class Engine {
public:
    explicit Engine(Registry registry);
    ~Engine();

    /// One frame, covering the time that `Clock` has moved since the last.
    void RunFrame();
    /// Sleeps for what the frame-rate cap leaves of this frame.
    void SleepUntilNextFrame() const;
    void NotifyResumed();

    static bool IsRunning();
    /// Runs `OnStart` where it is due. The frame does so itself; so must whoever dispatches messages.
    static void RunPendingStarts();
    static void SetFrameRateCap(int framesPerSecond);
    static int FrameRateCap();

private:
    void AdvanceTime();
    void RunSteps(FramePhase phase);
    void RunFixedSteps();
    void RunSceneRequests();
    void FreeDestroyed();
    void NotifyAll(void (Component::*callback)());

    std::unique_ptr<Stage> _stage;
};

}  // namespace vosk
