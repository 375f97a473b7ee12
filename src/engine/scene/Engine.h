#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Registry.h"

namespace vosk {

struct Stage;

/// One run of the engine; there is at most one at a time. Ending it destroys every object and resets all `RunState`.
class Engine {
public:
    /// The main thread's time in `RunFrame`, for the frames since the last `TakeFrameTimes`.
    struct FrameTimes {
        int64_t frames = 0;
        double meanSeconds = 0;
        /// Of the latest `kTimedFrames` of them.
        double percentile95Seconds = 0;
    };
    /// Enough for minutes of frames; the percentile of a longer stretch comes from its end.
    static constexpr size_t kTimedFrames = 8192;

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
    /// Starts the next stretch of frames.
    static FrameTimes TakeFrameTimes();

private:
    void RunFrameSteps();
    void AdvanceTime();
    void RunSteps(FramePhase phase);
    void RunFixedSteps();
    void RunSceneRequests();
    void FreeDestroyed();
    void NotifyAll(void (Component::*callback)());

    std::unique_ptr<Stage> _stage;
};

}  // namespace vosk
